#pragma once

#include <compare>
#include <cstdint>

#include "host/objectmodel/IDType.h"
#include "host/values/VoReal.h"

struct ScriptVersion {
    int32_t major = 0;
    int32_t minor = 0;

    auto operator<=>(const ScriptVersion&) const = default;
};

inline constexpr ScriptVersion kRk2ScriptVersion{2, 0};
inline constexpr ScriptVersion kRk3ScriptVersion{3, 0};
inline constexpr ScriptVersion kRk4ScriptVersion{4, 0};
inline constexpr ScriptVersion kRk5ScriptVersion{5, 0};
inline constexpr ScriptVersion kRk6ScriptVersion{6, 0};
inline constexpr ScriptVersion kRk7ScriptVersion{7, 0};
inline constexpr ScriptVersion kCurrentScriptVersion = kRk7ScriptVersion;

/// Which unit a script's measurement is in.
enum class UnitType : int32_t {
    kHorizontal = 0,
    kVertical = 1,
    kPoints = 2,
    kStroke = 5,
};

/// The terms on which a script talks to the host.
struct RequestContext {
    ScriptVersion version = kCurrentScriptVersion;
    bool isFVX = false;   ///< The request comes from the older XML interchange format.
    bool isFvML = false;  ///< It comes from the newer one.
    ClassID client{};     ///< Who runs the script; none for a user.

    // Which parent a top-level style reports: the root style group, else the document; and whether every style reports
    // the document, as before style groups. Read them through `IPrivateScriptUtils`.
    bool stylesUnderRootGroup = false;
    bool stylesUnderDocument = false;

    // The size of the script's units, in points.
    VoReal horizontalUnit = 1;
    VoReal verticalUnit = 1;
    VoReal strokeUnit = 1;
};
