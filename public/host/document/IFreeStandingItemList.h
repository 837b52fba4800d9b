#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"

/// On a document, in a host that keeps items on no spread. To scripts, their parent is the document.
class IFreeStandingItemList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFREESTANDINGITEMLIST;

    virtual UIDList GetItems() const = 0;
};
