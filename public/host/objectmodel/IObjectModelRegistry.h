#pragma once

#include "host/objectmodel/ImplementationHooks.h"

/// Makes a boss of the class that nobody refers to yet, or answers nil.
using BossFactory = VoControllingUnknown* (*)(ClassID classID);

/// On the session: where a plug-in hands in what it implements.
class IObjectModelRegistry : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTMODELREGISTRY;

    virtual void InstallBossFactory(PluginID plugIn, ClassID classID, BossFactory createBoss) = 0;
    virtual void InstallImplementation(PluginID plugIn, ImplementationID id, const ImplementationHooks& hooks) = 0;
};

/// Whether bosses of a class carry an interface whose implementation is installed.
bool ClassHasInterface(ClassID classID, VoIID iid);

/// Whether a class is `base` or extends it.
bool IsSubclass(ClassID classID, ClassID base);
