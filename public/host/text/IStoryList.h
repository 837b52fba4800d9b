#pragma once

#include "host/database/UIDList.h"
#include "host/text/TextIDs.h"

/// On a document.
class IStoryList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTORYLIST;

    /// The oldest first. Takes time in proportion to the document.
    virtual UIDList GetStories() const = 0;
};
