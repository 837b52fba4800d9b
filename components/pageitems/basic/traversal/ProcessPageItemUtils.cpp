#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IMultiStateObject.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IGraphicCellContent.h"
#include "host/text/ITableFrame.h"
#include "host/text/ITableModel.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/ITextUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IProcessPageItemUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

void AppendItemsOnPages(UIDList& list, const ISpreadList* spreads) {
    if (!spreads) return;
    for (const auto& spread : ItemsWith<ISpread>(spreads->GetSpreads())) {
        for (int32_t page = 0; page < spread->GetNumPages(); ++page) {
            list.Append(spread->GetItemsOnPage(page, {.pasteboard = true}));
        }
    }
}

class ProcessPageItemUtils final : public CVoUnknown<IProcessPageItemUtils> {
public:
    using CVoUnknown::CVoUnknown;

    void CollectMasterSpreadItems(UIDList& list, const UIDRef& document) const override {
        AppendItemsOnPages(list, Query<IMasterSpreadList>(document));
    }

    void CollectSpreadItems(UIDList& list, const UIDRef& document) const override {
        AppendItemsOnPages(list, Query<ISpreadList>(document));
    }

    void CollectAllItems(UIDList& list, const UIDRef& document) const override {
        list.Append(TopLevelItems(document));
        ExpandNestedItems(list);
    }

    // The list grows as it is walked.
    void ExpandNestedItems(UIDList& list) const override {
        for (int32_t i = 0; i < list.Length(); ++i) AppendNestedItems(list, list.GetRef(i));
    }

    void AppendFrameChildren(UIDList& list, const UIDRef& item) const override { list.Append(GetChildren(item)); }
    void AppendInlineChildren(UIDList& list, const UIDRef& item) const override { list.Append(GetChildren(item)); }
    void AppendGroupChildren(UIDList& list, const UIDRef& item) const override { list.Append(GetChildren(item)); }

    void AppendStateContents(UIDList& list, const UIDRef& item) const override {
        const auto states = Query<IMultiStateObject>(item);
        if (!states) return;
        const int32_t active = states->GetActiveState();
        for (int32_t state = 0; state < states->GetStateCount(); ++state) {
            states->SetActiveState(state);
            if (const UIDRef content = GetChildren(item).First()) list.Append(content);
            states->SetActiveState(active);
        }
    }

    void AppendTextFrameOwnedItems(UIDList& list, const UIDRef& item) const override {
        const auto frame = Query<IGraphicFrameData>(item);
        const auto text = frame ? Query<ITextFrameAutoSizeData>(item.database, frame->GetTextContentUID()) : nullptr;
        const auto story = text ? text->QueryTextModel() : nullptr;
        if (!story) return;
        for (const OwnedItem& owned : Utils<ITextUtils>()->GetOwnedItemsInRange(*story, 0, story->GetTotalLength())) {
            list.Append(UIDRef{item.database, owned.uid});
        }
    }

    void AppendTextOnPathOwnedItems(UIDList& list, const UIDRef& item) const override {
        if (const auto path = Query<ITextOnPathData>(item)) {
            AppendTextFrameOwnedItems(list, {item.database, path->GetTextOnPathUID()});
        }
    }

    void AppendGraphicCellContents(UIDList& list, const UIDRef& item) const override {
        const auto frame = Query<ITableFrame>(item);
        const auto table = frame ? Query<ITableModel>(frame->GetTable()) : nullptr;
        if (!table) return;
        for (const auto& cell : ItemsWith<IGraphicCellContent>(table->GetCells())) {
            if (GetClass(cell) != kGraphicCellBoss) continue;
            const UIDList content = GetChildren({item.database, cell->GetContentRootUID()});
            if (Verify(content.Length() == 1, "Graphic cell has unexpected number of children")) list.Append(content);
        }
    }

    bool DocumentHasHTMLItem(const UIDRef& document) const override {
        const Utils<IPageItemTypeUtils> type;
        UIDList list = TopLevelItems(document);
        for (int32_t i = 0; i < list.Length(); ++i) {
            const UIDRef item = list.GetRef(i);
            if (type->IsHTMLItem(item)) return true;
            if (type->IsGroup(item) || type->IsFrameTypeOneOrThree(item)) list.Append(GetChildren(item));
        }
        return false;
    }

private:
    UIDList TopLevelItems(const UIDRef& document) const {
        UIDList items(document.database);
        CollectMasterSpreadItems(items, document);
        CollectSpreadItems(items, document);
        return items;
    }

    void AppendNestedItems(UIDList& list, const UIDRef& item) const {
        const Utils<IPageItemTypeUtils> type;
        if (type->IsTableFrame(item)) return AppendGraphicCellContents(list, item);
        if (type->HasTextOnPath(item)) return AppendTextOnPathOwnedItems(list, item);
        if (type->IsTextFrame(item)) return AppendTextFrameOwnedItems(list, item);

        if (type->IsGroup(item)) AppendGroupChildren(list, item);
        if (type->IsInline(item)) return AppendInlineChildren(list, item);
        AppendStateContents(list, item);
        if (type->IsFrameTypeOneOrThree(item)) AppendFrameChildren(list, item);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ProcessPageItemUtils, kProcessPageItemUtilsImpl);
