#pragma once

#include "host/database/UIDList.h"
#include "pageitems/queries/QueryIDs.h"

enum class GuideOrientations : int32_t { kNone = 0, kVertical = 1, kHorizontal = 2, kBoth = 3 };

struct GuideCounts {
    int32_t vertical = 0;
    int32_t horizontal = 0;

    bool operator==(const GuideCounts&) const = default;
};

/// Tells the guides of a list apart by their orientation.
class IGuideSelectionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGUIDESELECTIONUTILS;

    /// Looks no further than the first item that is no guide.
    virtual GuideOrientations GetGuideFlagState(const UIDList& items) const = 0;
    /// Passes over what is no guide.
    virtual GuideCounts CountGuidesByFlag(const UIDList& items) const = 0;
};
