#pragma once

#include "host/database/UIDList.h"
#include "host/placing/PlacingIDs.h"

class ICopyUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICOPYUTILS;

    /// Copies the items with all that they own, inside a command or a sequence. The copies come in the items' order,
    /// with their matrices and without a parent. Another database gets the swatches that they need and it lacks.
    /// A failure sets the global error code and gives an empty list.
    virtual UIDList CopyItems(const UIDList& items, IDataBase* target) const = 0;

    /// Whether the database holds the clipboard.
    virtual bool IsScrapDataBase(IDataBase* database) const = 0;
};
