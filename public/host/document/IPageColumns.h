#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"

/// The way in which columns follow one another.
enum class ColumnDirection : int32_t { kAcross = 0, kDown = 1 };

struct PageColumnSettings {
    int32_t count = 1;
    VoReal gutter = 12;
    ColumnDirection direction = ColumnDirection::kAcross;

    bool operator==(const PageColumnSettings&) const = default;
};

/// On a page: how the room inside its margins is divided.
class IPageColumns : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGECOLUMNS;

    virtual PageColumnSettings GetColumns() const = 0;
    virtual void SetColumns(const PageColumnSettings& columns) = 0;
};
