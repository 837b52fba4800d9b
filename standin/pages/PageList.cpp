/*
 * Answers questions about the pages of a document by gathering them from its spreads, in spread
 * order, at each call. A page's index is its place in that gathered list, so it changes when pages
 * or spreads before it do.
 */
#include "host/document/IPageList.h"
#include "host/document/ISectionList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Stores nothing: the spreads know their pages.
class PageList final : public CVoUnknown<IPageList> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetPageCount() const override { return Pages().Length(); }
    UID GetNthPageUID(int32_t index) const override { return Pages()[index]; }
    int32_t GetPageIndex(UID page) const override { return Pages().Location(page); }

    int32_t GetSectionIndex(UID page, bool /*includeHidden*/) const override {
        // Gathered once for the whole count, since each call of Pages walks all spreads.
        const UIDList pages = Pages();
        const int32_t index = pages.Location(page);
        const auto hasBegun = [&](const ISection* section) {
            return pages.Location(section->GetFirstPageUID()) <= index;
        };
        // Counts the sections that begin at or before the page. With sections starting at indexes
        // 0 and 4, page 5 gives 2 - 1 = 1; a page before the first section gives -1.
        return std::ranges::count_if(ItemsWith<ISection>(Sibling<ISectionList>()->GetSections()), hasBegun) - 1;
    }

    PageType GetPageType(UID page) const override {
        const auto hierarchy = Query<IHierarchy>(GetDataBase(this), page);
        const auto spread = hierarchy ? hierarchy->QueryNearest<ISpread>() : nullptr;
        const int32_t index = spread ? spread->GetPageIndex(page) : -1;
        if (index < 0 || spread->GetNumPages() == 1) return PageType::kSingle;
        // The division rounds down: of three pages, index 0 is left, and 1 and 2 are right.
        return index < spread->GetNumPages() / 2 ? PageType::kLeft : PageType::kRight;
    }

private:
    UIDList Pages() const {
        UIDList pages;
        for (const auto& spread : ItemsWith<ISpread>(GetSpreads(GetDataBase(this)))) pages.Append(spread->GetPages());
        return pages;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PageList);
