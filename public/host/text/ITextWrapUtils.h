#pragma once

#include <array>

#include "host/database/UIDList.h"
#include "host/text/IStandOffData.h"
#include "host/values/VoReal.h"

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

class ITextWrapUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTWRAPUTILS;

    /// The defaults for what text cannot wrap around.
    virtual ContourOptions GetContourOptions(const UIDRef& item) const = 0;
    /// One undo step. Passes over what text cannot wrap around.
    virtual void SetContourOptions(const UIDList& items, const ContourOptions& options) const = 0;
};
