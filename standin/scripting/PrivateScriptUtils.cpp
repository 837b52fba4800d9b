/*
 * Offers shared services to script code: it finds the application, document and workspace, reads
 * location parameters, makes proxy objects and hands out providers. The document and workspace are
 * found through the object's own GetDataBase, so a proxy works as well, by way of its parent. The
 * only state used here is providers_, which fills on demand.
 */
#include "scripting/PrivateScriptUtils.h"

#include <algorithm>

#include "host/document/IDocument.h"
#include "host/scripting/CScript.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "objectmodel/HostImplementation.h"
#include "scripting/ScriptTable.h"

bool PrivateScriptUtils::IsKindOf(ScriptID scriptClass, ScriptID base) const {
    return ScriptTables::IsKindOf(scriptClass, base);
}

InterfacePtr<IScript> PrivateScriptUtils::QueryApplication() const { return QuerySessionPreferences<IScript>(); }

InterfacePtr<IScript> PrivateScriptUtils::QueryDocument(const IScript* object, const RequestContext& context) const {
    return object ? Query<IScript>(::QueryDocument(object->GetDataBase(context))) : nullptr;
}

InterfacePtr<IVoUnknown> PrivateScriptUtils::QueryWorkspace(const IScript* object,
                                                            const RequestContext& context) const {
    // Without an object, or without a workspace for its database, the session's workspace is used.
    const auto workspace = ::QueryWorkspace(object ? object->GetDataBase(context) : nullptr);
    return workspace ? workspace : QuerySessionPreferences<IWorkspace>();
}

// Both parameters are optional, and without them the result is en_Unknown with no reference. A
// position of en_Before without p_KeyObject also passes, so callers must expect a null reference.
ErrorOr<ScriptLocation> PrivateScriptUtils::GetLocationParameter(IScriptRequestData& request,
                                                                 ScriptID siblingClass) const {
    const Utils<IScriptErrorUtils> errors;
    ScriptLocation location{en_Unknown, nullptr};
    if (const ScriptData* position = request.ExtractRequestData(p_ReferenceObjectPosition)) {
        constexpr ScriptID kPositions[] = {en_Before, en_After, en_AtBeginning, en_AtEnd, en_Unknown};
        // A value that is no enumeration becomes an empty ScriptID, which the list below then
        // refuses.
        location.position = position->GetEnumeration().value_or(ScriptID());
        if (std::ranges::count(kPositions, location.position) == 0) {
            return Failure{errors->SetInvalidValueError(request, p_ReferenceObjectPosition)};
        }
    }
    if (const ScriptData* reference = request.ExtractRequestData(p_KeyObject)) {
        location.reference = reference->QueryObject();
        // Only before and after need a reference of the sibling class. The other positions take
        // any object.
        const bool isSibling = location.position == en_Before || location.position == en_After;
        if (!location.reference ||
            (isSibling && !location.reference->IsObjectType(request.GetRequestContext(), siblingClass))) {
            return Failure{errors->SetInvalidValueError(request, p_KeyObject)};
        }
    }
    return location;
}

bool PrivateScriptUtils::IsNothingValue(const ScriptData& value) const { return value.GetEnumeration() == en_Nothing; }

// Gives null if the boss's script is not a CProxyScript. Type and parent are set before the object
// is handed out, as its answers depend on both.
InterfacePtr<IScript> PrivateScriptUtils::CreateProxyScriptObject(ClassID proxyBoss, ScriptID type,
                                                                  IScript* parent) const {
    auto script = CreateObject<IScript>(proxyBoss);
    auto* proxy = dynamic_cast<CProxyScript*>(script.get());
    if (!proxy) return nullptr;
    proxy->SetObjectType(type);
    proxy->SetParent(parent);
    return script;
}

// Creates a provider at its first use and returns the same one afterwards. If creation gives null,
// the next call tries again.
IScriptProvider* PrivateScriptUtils::FindProvider(ImplementationID implementation) {
    auto& provider = providers_[implementation];
    if (!provider) provider = CreateObject<IScriptProvider>(ScriptTables::BossOfProvider(implementation));
    return provider;
}

DEFINE_HOST_IMPLEMENTATION(PrivateScriptUtils);
