#pragma once

#include <optional>

#include "host/conversion/ConversionIDs.h"
#include "host/database/VersionID.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"

struct ConversionStep {
    VersionID from;
    VersionID to;

    constexpr bool operator==(const ConversionStep&) const = default;
};

enum class ConversionStatus : int32_t { kNothingToConvert = 0, kMustConvert = 1, kMustRemove = 2 };

/// A provider of `kConversionService`: rewrites the stored data of an older file before any object is made from it.
/// A file goes through every step that leads to a format newer than its own, in order.
class IConversionProvider : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONVERSIONPROVIDER;

    virtual int32_t CountConversions() const = 0;

    /// None for a step that does not exist.
    virtual std::optional<ConversionStep> GetNthConversion(int32_t step) const = 0;

    virtual ConversionStatus ShouldConvertImplementation(ImplementationID implementation, ClassID owner,
                                                         int32_t step) const = 0;

    /// `in` holds one record. Answers the implementation that the record belongs to from now on, or none to drop it.
    /// If neither stream is touched, the record stays as it is; if it is read in part, the file counts as damaged.
    virtual ImplementationID ConvertImplementation(ImplementationID implementation, ClassID owner, int32_t step,
                                                   IVoStream& in, IVoStream& out) const = 0;
};

/// A provider for the formats of one plug-in.
class CConversionProvider : public CVoUnknown<IConversionProvider> {
protected:
    CConversionProvider(IVoUnknown* boss, PluginID plugIn) : CVoUnknown(boss), plugIn_(plugIn) {}

    ConversionStep Step(FormatVersion from, FormatVersion to) const { return {{plugIn_, from}, {plugIn_, to}}; }

private:
    PluginID plugIn_;
};
