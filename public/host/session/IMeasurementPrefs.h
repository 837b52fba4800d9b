#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/session/SessionIDs.h"
#include "host/values/VoReal.h"
#include "host/values/VoString.h"

/// On a workspace, or on whatever stands for one: the units in which lengths are shown to the user.
class IMeasurementPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMEASUREMENTPREFS;

    /// Kinds of unit that count in the workspace's own custom unit of points.
    static constexpr ClassID kCustomPointsKind{0x1201};
    static constexpr ClassID kCustomPicasKind{0x1202};  ///< Twelve custom points each.

    virtual ClassID GetHorizontalUnit() const = 0;
    virtual ClassID GetVerticalUnit() const = 0;
    virtual ClassID GetHorizontalKind() const = 0;
    virtual ClassID GetVerticalKind() const = 0;
    /// The size of the custom unit, in points of 1/72 inch.
    virtual VoReal GetCustomPointsPerUnit() const = 0;
    /// The unit of stroke weights.
    virtual ClassID GetStrokeUnit() const = 0;
};

/// On the session: the units that the host knows.
class IUnitRegistry : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IUNITREGISTRY;

    virtual bool HasUnit(ClassID unit) const = 0;
    /// A length in points, in the unit.
    virtual VoReal PointsToUnits(ClassID unit, VoReal points) const = 0;
    /// The number as the unit writes it, with a '.' for its decimal point.
    virtual VoString FormatNumber(ClassID unit, VoReal number) const = 0;
};

/// On the session: how the user's locale writes numbers.
class INumberFormat : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INUMBERFORMAT;

    virtual char16_t GetDecimalSeparator() const = 0;
};
