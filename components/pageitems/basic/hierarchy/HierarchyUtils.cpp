/*
 * Offers hierarchy helpers to other code: adding and removing items, filtering them by spread,
 * turning pages into spreads and back, and sorting pages by section. The page and spread
 * conversions append to the caller's list and expect it to belong to the same database as the
 * input. `SplitPageUIDsBySection` is built on `GetSectionPageUIDs`, calling it once for each round
 * of its loop.
 */
#include <unordered_set>

#include "host/document/IPageList.h"
#include "host/document/ISectionList.h"
#include "host/document/ISpread.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IPlacedItemAdapter.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/AddToParent.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"

namespace {

using UIDSet = std::unordered_set<UID>;

// A set holds bare UIDs without their database, so it can only be compared with objects of the
// same database.
UIDSet SetOf(const UIDList& objects) { return {objects.UIDs().begin(), objects.UIDs().end()}; }

bool CanReceive(const UIDList* out, const UIDList& in) { return out && out->GetDataBase() == in.GetDataBase(); }

class HierarchyUtils final : public CVoUnknown<IHierarchyUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode AddToHierarchy(const UIDRef& child, UID parent, int32_t position) const override {
        return AddToParent(child, {child.database, parent}, position);
    }

    ErrorCode RemoveFromHierarchy(const UIDList& items) const override {
        return NewCommand(kRemoveFromHierarchyCmdBoss, items).Process();
    }

    void KeepItemsOnSpread(UID spread, UIDList* items) const override {
        if (!Verify(items, "nil item list?")) return;
        Verify(!items->IsEmpty(), "empty item list?");
        Verify(spread, "keepSpreadUID is kInvalidUID?");
        // Items without a hierarchy go too, since they have no spread to compare.
        items->RemoveIf([&](const UIDRef& item) {
            const auto hierarchy = Query<IHierarchy>(item);
            return !hierarchy || hierarchy->GetSpreadUID() != spread;
        });
    }

    void CollapsePageUIDsToSpreadUIDs(const UIDList& pages, UIDList* spreads, bool wholeSpreadsOnly) const override {
        Verify(CanReceive(spreads, pages), "spreadUIDList must be non nil and must match pageUIDList's database.");
        const UIDSet listed = SetOf(pages);
        const auto isListed = [&](const UIDRef& page) { return listed.contains(page.uid); };

        // Results are gathered here first, so that the early return below leaves the caller's list
        // as it was.
        UIDList found(pages.GetDataBase());
        UIDSet met;
        for (const auto& page : ItemsWith<IHierarchy>(pages)) {
            const auto spread = Query<ISpread>(page->QueryRoot());
            if (!spread) continue;
            // A list with something else in it gives nothing at all.
            if (!Verify(spread->GetPageIndex(GetUID(page)) >= 0,
                        "Non pageUID passed to CollapsePageUIDsToSpreadUIDs? Can't find spread for this UID")) {
                return;
            }
            // Pages 2 and 3 of one spread both lead to it; the second finds it in `met` and is
            // passed over, so no spread is added twice.
            if (!met.insert(GetUID(spread)).second) continue;
            // With `wholeSpreadsOnly`, a spread of pages 2 and 3 is left out if only page 2 is
            // listed.
            if (!wholeSpreadsOnly || std::ranges::all_of(spread->GetPages(), isListed)) found.Append(GetUIDRef(spread));
        }
        if (spreads) spreads->Append(found);
    }

    void ExpandSpreadUIDsToPageUIDs(const UIDList& spreads, UIDList* pages) const override {
        Verify(CanReceive(pages, spreads), "pageUIDList must be non nil and must match spreadUIDList's database.");
        if (!pages) return;
        for (const UIDRef entry : spreads) {
            if (const auto spread = Query<ISpread>(entry)) {
                pages->Append(spread->GetPages());
            } else if (Has(entry, IID_IPAGEMARGINS)) {
                // An entry with page margins is taken as a page already and kept. Anything else
                // that is no spread is dropped.
                pages->Append(entry);
            }
        }
    }

    UIDList GetSectionPageUIDs(const UIDRef& page, bool includeHidden) const override {
        UIDList found(page.database);
        const auto pages = Query<IPageList>(GetRootRef(page.database));
        const int32_t index = pages ? pages->GetSectionIndex(page.uid, includeHidden) : -1;
        // An index of -1 stands for a missing page list as well as a page without a section; both
        // give an empty list.
        if (!Verify(index >= 0, "Can't locate section for this page.")) return found;

        const auto section = Query<ISection>(Query<ISectionList>(pages)->GetSections().GetRef(index));
        // A section is a run of consecutive page indexes: with its first page at index 4 and a
        // count of 3, pages 4, 5 and 6 are taken.
        const int32_t first = pages->GetPageIndex(section->GetFirstPageUID());
        const int32_t count = section->GetPageCount(includeHidden);
        for (int32_t i = 0; i < count; ++i) found.Append(pages->GetNthPageUID(first + i));
        return found;
    }

    std::vector<UIDList> SplitPageUIDsBySection(const UIDList& pages, bool includeHidden) const override {
        std::vector<UIDList> sections;
        // Each round takes the section of the first page left and strikes its pages from a copy of
        // the input. The result holds whole sections, not just the pages asked for: with sections
        // of pages 1 to 5 and 6 to 10, the input 3, 9 gives two lists of five pages.
        for (UIDList left = pages; !left.IsEmpty();) {
            const UIDSet taken = SetOf(sections.emplace_back(GetSectionPageUIDs(left.First(), includeHidden)));
            const int32_t before = left.Length();
            left.RemoveIf([&](const UIDRef& page) { return taken.contains(page.uid); });
            // A round that removes nothing would repeat for ever, as when the first page left has
            // no section. The remaining pages then join the first list and the loop ends.
            if (!Verify(left.Length() < before, "Something went wrong, didn't remove any pages.")) {
                sections.front().Append(left);
                break;
            }
        }
        return sections;
    }

    InterfacePtr<IHierarchy> QueryLogicalParent(const IHierarchy* item) const override {
        if (!Verify(item, "pi != nil")) return nullptr;
        // The real parent wins. Only an item without one is traced through its placed item adapter
        // to the owner.
        if (auto parent = item->QueryParent()) return parent;
        const auto adapter = Query<IPlacedItemAdapter>(item);
        return adapter ? Query<IHierarchy>(adapter->GetOwner()) : nullptr;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(HierarchyUtils, kHierarchyUtilsImpl);
