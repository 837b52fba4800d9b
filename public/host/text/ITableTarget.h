#pragma once

#include "host/database/UIDList.h"
#include "host/text/TextIDs.h"
#include "host/values/ErrorCode.h"

/// On the script object of a cell, which may stand for a whole area of the grid.
class ITableTarget : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITABLETARGET;

    /// The object that carries the `ITableModel`.
    virtual UIDRef GetTable() const = 0;

    /// The cells of the area, in the table's order.
    virtual UIDList GetCells() const = 0;
};

/// On a table.
class ITableCommands : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITABLECOMMANDS;

    /// Makes an item without a parent the content of the cells.
    virtual ErrorCode SetCellContent(const UIDList& cells, const UIDRef& item) = 0;
};
