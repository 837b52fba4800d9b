/*
 * Divides the pages of a document into sections. A section stores only its first page; where it
 * ends follows from the next section in the list, or from the end of the document. That works only
 * while the list is in page order, which StartSection keeps by inserting each new section right
 * behind the one that holds its page.
 */
#include "host/document/IPageList.h"
#include "host/document/ISectionList.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class Section final : public CVoUnknown<ISection> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetFirstPageUID() const override { return firstPage_; }
    void SetFirstPageUID(UID page) override { Store(firstPage_, page); }

    int32_t GetPageCount(bool /*includeHidden*/) const override {
        const auto pages = Query<IPageList>(GetRootRef(GetDataBase(this)));
        const UIDList sections = Query<ISectionList>(pages)->GetSections();
        const auto next = Query<ISection>(sections.GetRef(sections.Location(GetUID(this)) + 1));
        // With ten pages and sections starting at indexes 0 and 4, the first has 4 - 0 = 4 pages
        // and the last, which has no next, 10 - 4 = 6.
        const int32_t end = next ? pages->GetPageIndex(next->GetFirstPageUID()) : pages->GetPageCount();
        return end - pages->GetPageIndex(firstPage_);
    }

    void ReadWrite(IVoStream& stream) { stream.XferReference(firstPage_); }

private:
    UID firstPage_;
};

class SectionList final : public CVoUnknown<ISectionList> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetSections() const override { return UIDList(GetDataBase(this), sections_); }

    bool StartSection(UID page) override {
        const auto* pages = Sibling<IPageList>();
        if (pages->GetPageIndex(page) < 0) return false;
        const int32_t index = pages->GetSectionIndex(page, true);
        const auto current = Query<ISection>(GetSections().GetRef(index));
        // A page that already starts a section cannot start another.
        if (current && current->GetFirstPageUID() == page) return false;

        const UID section = GetDataBase(this)->NewUID(kSectionBoss);
        Query<ISection>(GetDataBase(this), section)->SetFirstPageUID(page);
        // The list is changed in place and not through Store, so PreDirty is called by hand,
        // before the change.
        PreDirty();
        // An index of -1, for a page before all sections, inserts at the front; an index of 1
        // inserts at position 2.
        sections_.insert(sections_.begin() + (index + 1), section);
        return true;
    }

    void ReadWrite(IVoStream& stream) {
        stream.XferList(sections_, sizeof(UID), [&](UID& section) { stream.XferObject(section); });
    }

private:
    std::vector<UID> sections_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(Section);
DEFINE_HOST_IMPLEMENTATION(SectionList);
