#pragma once

#include "host/database/UIDRef.h"
#include "host/text/TextIDs.h"

/// On what a story's table character stands for.
class ITableFrame : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITABLEFRAME;

    /// The object that carries the `ITableModel`.
    virtual UIDRef GetTable() const = 0;
};
