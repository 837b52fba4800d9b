#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ImplementationHooks.h"

struct HostImplementation {
    HostImplementation(const char* name, const ImplementationHooks& hooks);

    /// For an implementation that the module knows by its number.
    HostImplementation(ImplementationID id, const ImplementationHooks& hooks);
};

/// Makes a class of the stand-in, or of a test, available to boss tables as `"Class"_impl`.
#define DEFINE_HOST_IMPLEMENTATION(Class) static const HostImplementation k##Class##Record(#Class, kHooksOf<Class>)
