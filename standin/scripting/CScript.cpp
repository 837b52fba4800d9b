/*
 * Gives script objects their place in the object tree and their specifiers. A CScript has a UID,
 * so it finds its parent through the root of its database and is specified by ID. A CProxyScript
 * takes its database, deletion state and identity from parent_ and is specified as a property of
 * that parent.
 */
#include "host/scripting/CScript.h"

#include "host/scripting/ScriptData.h"
#include "objectmodel/HostImplementation.h"
#include "scripting/PrivateScriptUtils.h"
#include "scripting/ScriptTable.h"

bool CScriptBase::IsObjectType(const RequestContext& context, ScriptID type) const {
    return ScriptTables::IsKindOf(GetObjectType(context), type);
}

// Climbs from an object to the root of its database, from there to the application, and then to
// null.
InterfacePtr<IVoUnknown> CScript::QueryParent(VoIID iid, const RequestContext& context) const {
    const UIDRef root = GetRootRef(GetDataBase(context));
    if (root != GetUIDRef(this)) return Query<IVoUnknown>(root, iid);
    const auto application = PrivateScriptUtils::Get().QueryApplication();
    // Without this test the application would be its own parent, and a walk upwards would not end.
    return IsSameObject(application, this) ? nullptr : Query<IVoUnknown>(application, iid);
}

ScriptObject CScript::GetScriptObject(const RequestContext& context) const {
    return {ScriptData::Integer(static_cast<int32_t>(GetUID(this).Get())), GetObjectType(context), en_ByID};
}

InterfacePtr<IVoUnknown> CProxyScript::QueryParent(VoIID iid, const RequestContext&) const {
    return Query<IVoUnknown>(parent_, iid);
}

IDataBase* CProxyScript::GetDataBase(const RequestContext& context) const {
    return parent_ ? parent_->GetDataBase(context) : nullptr;
}

bool CProxyScript::HasBeenDeleted(const RequestContext& context) const {
    return parent_ && parent_->HasBeenDeleted(context);
}

ScriptObject CProxyScript::GetScriptObject(const RequestContext& context) const {
    return {ScriptData::Object(parent_), GetObjectType(context), en_ByProperty};
}

// Compares type and then parents, so two separate proxies for the same thing are equal.
bool CProxyScript::IsEqual(const IScript* other, const RequestContext& context) const {
    if (!other || other->GetObjectType(context) != GetObjectType(context)) return false;
    const auto othersParent = Query<IScript>(other->QueryParent(IID_ISCRIPT, context));
    return parent_ ? parent_->IsEqual(othersParent, context) : !othersParent;
}

DEFINE_HOST_IMPLEMENTATION(CProxyScript);
