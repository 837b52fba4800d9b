#pragma once

#include "host/conversion/ConversionIDs.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/VoString.h"

/// Names a table of error messages among the resources of a plug-in.
using ErrorTableID = IDType<struct ErrorTableTag>;

/// On a provider of `kErrorStringService`: puts the error codes of one plug-in into words.
class IErrorStringService : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IERRORSTRINGSERVICE;

    /// `context` is the object that failed, and may be nil.
    virtual bool HasUserErrorString(ErrorCode code, const IVoUnknown* context) const = 0;
    /// Empty for a code of someone else.
    virtual VoString GetUserErrorString(ErrorCode code, const IVoUnknown* context) const = 0;
};

/// Answers from a table, whatever the context.
class CErrorStringService : public CVoUnknown<IErrorStringService> {
public:
    CErrorStringService(IVoUnknown* boss, PluginID plugIn, ErrorTableID table)
        : CVoUnknown(boss), plugIn_(plugIn), table_(table) {}

    bool HasUserErrorString(ErrorCode code, const IVoUnknown* context) const final;
    VoString GetUserErrorString(ErrorCode code, const IVoUnknown* context) const final;

private:
    const PluginID plugIn_;
    const ErrorTableID table_;
};

namespace ErrorUtils {

/// A sentence for the user, from whichever service knows the code. One that none knows is given by its number.
VoString VoGetErrorString(ErrorCode code);

}  // namespace ErrorUtils
