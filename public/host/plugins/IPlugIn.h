#pragma once

#include "host/objectmodel/IDType.h"
#include "host/plugins/FvFile.h"

class ISession;

/// What the host sees of a module. The order of the operations is part of the binary interface.
class IPlugIn {
public:
    /// Prepares the module for use in `theSession`; false refuses.
    virtual bool Load(ISession* theSession) = 0;
    /// Undoes `Load`; false refuses.
    virtual bool Unload() = 0;
    /// Whether the host may drop the library before the session ends.
    virtual bool CanUnloadEarly() const = 0;
    /// Whether the module may be used in execution contexts other than the main one.
    virtual bool SupportsBackgroundContexts() const = 0;
    /// Tells the module that memory is short.
    virtual void Purge() = 0;

    /// 0 until the host has given one.
    virtual PluginID GetPluginID() const = 0;
    virtual void SetPluginID(PluginID id) = 0;

    /// The file that holds the module's resources.
    virtual FvFile GetResourceFile() const = 0;

    /// Hands the module's boss factories and implementations to the registry of the calling context's session.
    virtual void LoadFactories(PluginID id, ISession* theSession) = 0;

    virtual ~IPlugIn() = default;
};

/// The one symbol that a module exports. Every call answers the same object, which the module owns.
extern "C" IPlugIn* GetPlugIn();
