#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"

/// A run of pages: from its first up to the first of the next section.
class ISection : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISECTION;

    virtual UID GetFirstPageUID() const = 0;
    virtual void SetFirstPageUID(UID page) = 0;
    /// This host hides no pages, so `includeHidden` changes nothing.
    virtual int32_t GetPageCount(bool includeHidden) const = 0;
};

/// On a document: its sections, in page order. The first page always starts one.
class ISectionList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISECTIONLIST;

    virtual UIDList GetSections() const = 0;
    /// Starts a section at a page, inside a command or a sequence. False where one starts already, and for what is not
    /// in the page list.
    virtual bool StartSection(UID page) = 0;
};
