/*
 * Handles the action event of a frame that holds a graphic: the first linked item of the active
 * selection is handed to the edit-original utilities, and the result is true only when they report
 * success.
 */
#include "host/items/IGraphicFrameData.h"
#include "host/items/IPageItemEventAction.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IEditOriginalUtils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Opens the original of a placed graphic for editing.
class CPageItemEventAction final : public CVoUnknown<IPageItemEventAction> {
public:
    using CVoUnknown::CVoUnknown;

    bool PerformAction() override {
        const Utils<IActiveSelectionUtils> selection;
        if (!HoldsGraphic() || !selection) return false;
        const auto suite = selection->QuerySuite<ILinkedItemsSuite>();
        // The first of the selection, which need not be this item.
        const UIDRef item = suite ? suite->GetLinkedItems().First() : UIDRef();
        const Utils<IEditOriginalUtils> editor;
        // The tests run from left to right, so an empty selection or a missing utility ends in
        // false before anything is opened.
        return item && editor && editor->CanEditOriginal(item) && editor->EditOriginal(item, kNullAppInfo) == kSuccess;
    }

    bool PerformAlternateAction() override { return false; }

private:
    bool HoldsGraphic() const {
        const auto* frame = Sibling<IGraphicFrameData>();
        // Having content is not enough, since that content may be text; a text content UID rules
        // the frame out.
        return frame && frame->IsGraphicFrame() && frame->HasContent() && !frame->GetTextContentUID();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(CPageItemEventAction, kCPageItemEventActionImpl);
