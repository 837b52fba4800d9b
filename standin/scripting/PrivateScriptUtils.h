/*
 * Holds session-wide scripting state behind the IPrivateScriptUtils interface. Three flags are
 * public members, so code with the concrete object writes them directly while interface users can
 * read them through const getters. Questions about style parents are answered from the request
 * context alone, without touching this state. FindProvider is not part of the overridden
 * interface, which is why callers such as ScriptEngine go through Get().
 */
#pragma once

#include <unordered_map>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptProvider.h"

class PrivateScriptUtils final : public CVoUnknown<IPrivateScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // The downcast is unchecked, so it holds only while the object registered for
    // IPrivateScriptUtils is this class.
    static PrivateScriptUtils& Get() { return static_cast<PrivateScriptUtils&>(*Utils<IPrivateScriptUtils>()); }

    bool AreEventsWanted() const override { return eventsWanted; }
    RequestContext GetEngineContext() const override { return {}; }
    bool IsRebuildingDocument() const override { return rebuildingDocument; }
    bool ReusesAnchorCharacters(const RequestContext&) const override { return reusesAnchorCharacters; }

    bool IsKindOf(ScriptID scriptClass, ScriptID base) const override;
    InterfacePtr<IScript> QueryApplication() const override;
    InterfacePtr<IScript> QueryDocument(const IScript* object, const RequestContext& context) const override;
    InterfacePtr<IVoUnknown> QueryWorkspace(const IScript* object, const RequestContext& context) const override;
    ErrorOr<ScriptLocation> GetLocationParameter(IScriptRequestData& request, ScriptID siblingClass) const override;
    bool IsNothingValue(const ScriptData& value) const override;
    InterfacePtr<IScript> CreateProxyScriptObject(ClassID proxyBoss, ScriptID type, IScript* parent) const override;
    bool UsesDocumentAsStyleParent(const RequestContext& context) const override { return context.stylesUnderDocument; }
    bool UsesRootGroupAsStyleParent(const RequestContext& context) const override {
        return context.stylesUnderRootGroup;
    }

    /// The session's boss of a provider, borrowed; nil when its implementation is not installed.
    IScriptProvider* FindProvider(ImplementationID implementation);

    bool eventsWanted = false;
    bool rebuildingDocument = false;
    bool reusesAnchorCharacters = false;

private:
    // FindProvider lends bare pointers, and ScriptEngine keeps them in its Access and Batch
    // records during a request, so dropping an entry meanwhile could leave them dangling.
    std::unordered_map<ImplementationID, InterfacePtr<IScriptProvider>> providers_;
};
