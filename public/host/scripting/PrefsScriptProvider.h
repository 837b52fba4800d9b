#pragma once

#include <vector>

#include "host/scripting/RepresentScriptProvider.h"

/// The base of the provider of a class of which each owner has exactly one object, reached through a property. A
/// provider may define several such classes, each with its own property.
class SingletonScriptProvider : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    /// Serves the owner's properties.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override;

protected:
    /// The object is a proxy of `proxyBoss`, and its parent is the owner.
    void DefineSingleton(ScriptID objectClass, ScriptID property, ClassID proxyBoss);

    int32_t GetNumObjects(const IScriptRequestData&, IScript*) override { return 1; }

    /// The object of the request's desired class.
    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override;

private:
    struct Singleton {
        ScriptID objectClass;
        ScriptID property;
        ClassID proxyBoss;
    };

    static InterfacePtr<IScript> CreateSingleton(const Singleton& singleton, IScript* owner);

    std::vector<Singleton> singletons_;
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
