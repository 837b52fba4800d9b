#pragma once

#include "host/scripting/IScript.h"
#include "host/values/ErrorOr.h"

class IScriptRequestData;
class ScriptData;

/// Where `m_Create` is to put the new object.
struct ScriptLocation {
    /// `en_Before`, `en_After`, `en_AtBeginning`, `en_AtEnd`, or `en_Unknown` when none is given.
    ScriptID position;
    InterfacePtr<IScript> reference;  ///< Nil when none is given.
};

/// What the scripting engine offers to script providers and to those who send events.
class IPrivateScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATESCRIPTUTILS;

    /// False while no script listens to any event.
    virtual bool AreEventsWanted() const = 0;

    /// For walking script objects outside any script's request.
    virtual RequestContext GetEngineContext() const = 0;

    /// Whether the host is rebuilding a document through scripting, when locks stop nothing.
    virtual bool IsRebuildingDocument() const = 0;

    /// Whether the text that the request works on has its anchor characters already.
    virtual bool ReusesAnchorCharacters(const RequestContext& context) const = 0;

    /// Whether the script class is `base`, or inherits from it.
    virtual bool IsKindOf(ScriptID scriptClass, ScriptID base) const = 0;

    /// Its database is the session's.
    virtual InterfacePtr<IScript> QueryApplication() const = 0;

    /// Nil for an object that belongs to no document.
    virtual InterfacePtr<IScript> QueryDocument(const IScript* object, const RequestContext& context) const = 0;

    /// The workspace of the object's document, else the session's.
    virtual InterfacePtr<IVoUnknown> QueryWorkspace(const IScript* object, const RequestContext& context) const = 0;

    /// Reads `p_ReferenceObjectPosition` and `p_KeyObject`. Before and after take only a reference of `siblingClass`.
    virtual ErrorOr<ScriptLocation> GetLocationParameter(IScriptRequestData& request, ScriptID siblingClass) const = 0;

    /// Whether the value is `en_Nothing`.
    virtual bool IsNothingValue(const ScriptData& value) const = 0;

    /// Nil unless the `IScript` of `proxyBoss` derives from `CProxyScript`.
    virtual InterfacePtr<IScript> CreateProxyScriptObject(ClassID proxyBoss, ScriptID type, IScript* parent) const = 0;

    /// Whether every style of the request reports its document as parent, whatever group holds it.
    virtual bool UsesDocumentAsStyleParent(const RequestContext& context) const = 0;

    /// Whether a top-level style of the request reports the root style group as parent.
    virtual bool UsesRootGroupAsStyleParent(const RequestContext& context) const = 0;
};
