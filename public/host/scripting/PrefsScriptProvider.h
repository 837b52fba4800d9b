#pragma once

#include "host/scripting/RepresentScriptProvider.h"

/// The base of the provider of a class of which each owner has exactly one object, reached through a property.
class SingletonScriptProvider : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    /// Serves the owner's property.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override;

protected:
    /// The object is a proxy of `proxyBoss`, and its parent is the owner.
    void DefineSingleton(ScriptID objectClass, ScriptID property, ClassID proxyBoss);

    int32_t GetNumObjects(const IScriptRequestData&, IScript*) override { return 1; }
    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override;

private:
    InterfacePtr<IScript> CreateSingleton(IScript* owner) const;

    ScriptID objectClass_;
    ScriptID property_;
    ClassID proxyBoss_;
};

/// The base of the provider of a preference object. Its constructor calls `DefinePreference`.
class PrefsScriptProvider : public SingletonScriptProvider {
public:
    using SingletonScriptProvider::SingletonScriptProvider;

protected:
    void DefinePreference(ScriptID objectClass, ScriptID property, ClassID proxyBoss = kPreferencesScriptObjectBoss) {
        DefineSingleton(objectClass, property, proxyBoss);
    }
};
