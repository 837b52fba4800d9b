#pragma once

#include "host/plugins/IPlugIn.h"

/// The module's plug-in object, which `GetPlugIn` answers.
class PlugIn final : public IPlugIn {
public:
    bool Load(ISession* theSession) override;
    bool Unload() override { return true; }
    bool CanUnloadEarly() const override { return false; }
    bool SupportsBackgroundContexts() const override { return true; }
    void Purge() override {}

    PluginID GetPluginID() const override { return pluginID_; }
    void SetPluginID(PluginID id) override { pluginID_ = id; }

    FvFile GetResourceFile() const override;
    void LoadFactories(PluginID id, ISession* theSession) override;

private:
    PluginID pluginID_;
};
