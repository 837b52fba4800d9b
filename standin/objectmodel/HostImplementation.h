#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ImplementationHooks.h"

struct HostImplementation {
    HostImplementation(const char* name, const ImplementationHooks& hooks);
};

/// Makes a class of the stand-in, or of a test, available to boss tables as `"Class"_impl`.
#define DEFINE_HOST_IMPLEMENTATION(Class) static const HostImplementation k##Class##Record(#Class, kHooksOf<Class>)
