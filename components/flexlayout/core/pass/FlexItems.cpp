#include "flexlayout/core/pass/FlexItems.h"
#include "host/items/IHierarchy.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const UIDRef& item) {
    const auto frame = Query<IHierarchy>(item);
    if (!frame || frame->GetChildCount() == 0 || !Utils<IPageItemTypeUtils>()->IsTextFrame(item)) return nullptr;
    const auto text = Query<ITextFrameAutoSizeData>(frame->QueryChild(0));
    return text && text->GetAutoSizeKind() != AutoSizeKind::kOff ? text : nullptr;
}

bool IsAutoSizingTextFrame(const UIDRef& item) { return QueryAutoSizingText(item) != nullptr; }
