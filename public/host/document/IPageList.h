#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On which side of its spread's binding a page lies. The only page of a spread has no side.
enum class PageType : int32_t { kLeft = 0, kSingle = 1, kRight = 2 };

/// On a document: the pages of all its spreads, in order, without those of the masters.
class IPageList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGELIST;

    virtual int32_t GetPageCount() const = 0;

    /// None outside the list.
    virtual UID GetNthPageUID(int32_t index) const = 0;

    /// -1 for what is not listed.
    virtual int32_t GetPageIndex(UID page) const = 0;
    /// Into the document's `ISectionList`; -1 for what is not listed.
    virtual int32_t GetSectionIndex(UID page, bool includeHidden) const = 0;

    /// Also for a master's page. `kSingle` for what is no page.
    virtual PageType GetPageType(UID page) const = 0;
};
