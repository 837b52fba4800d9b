#pragma once

#include "host/database/UIDList.h"
#include "host/text/TextIDs.h"

class ITableModel : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITABLEMODEL;

    /// Row by row. Each is a `kTextCellBoss` or a `kGraphicCellBoss`.
    virtual UIDList GetCells() const = 0;
};
