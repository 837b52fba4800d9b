#pragma once

#include <array>

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"
#include "host/values/VoReal.h"

/// How text keeps clear of an item.
enum class WrapMode : int32_t { kNone = 0, kBoundingBox = 1, kContour = 2 };

/// Where the outline of `WrapMode::kContour` comes from.
enum class ContourKind : int32_t { kOwnPath = 0, kPlacedGraphic = 6 };

/// How the outline that text wraps around is found.
struct ContourOptions {
    ContourKind kind = ContourKind::kOwnPath;
    std::array<VoReal, 4> margins{};
    bool isInverted = false;
    bool includesInsideEdges = false;
    int16_t threshold = 0;
    int32_t pathIndex = 0;

    bool operator==(const ContourOptions&) const = default;
};

/// On page items, and as the default on a document's workspace: the text wrap.
class IStandOffData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTANDOFFDATA;

    virtual WrapMode GetWrapMode() const = 0;
    virtual void SetWrapMode(WrapMode mode) = 0;

    virtual ContourKind GetContourKind() const = 0;
    /// That kind, with all that goes with it.
    virtual const ContourOptions& GetContourOptions() const = 0;
    virtual void SetContourOptions(const ContourOptions& options) = 0;

    /// The stand-off that this wrap is drawn with, or none.
    virtual UID GetStandOffUID() const = 0;
};
