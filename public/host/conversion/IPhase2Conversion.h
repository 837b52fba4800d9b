#pragma once

#include <map>
#include <optional>

#include "host/conversion/ConversionIDs.h"
#include "host/database/UIDRef.h"
#include "host/database/VersionID.h"

/// The data of the `kPhase2ConversionService` signal, which is sent when an older file has become a document again,
/// before anyone hears that it was opened, also when the file held nothing of a plug-in. What the responders change
/// cannot be undone.
class IPhase2Conversion : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPHASE2CONVERSION;

    virtual void Set(const UIDRef& document, std::map<PluginID, FormatVersion> storedFormats) = 0;
    virtual UIDRef GetDocument() const = 0;

    /// None when the file held nothing of the plug-in.
    virtual std::optional<FormatVersion> GetStoredFormat(PluginID plugIn) const = 0;
    /// The format that the plug-in's data now has; none for a plug-in that stores nothing.
    virtual std::optional<FormatVersion> GetTargetFormat(PluginID plugIn) const = 0;
};
