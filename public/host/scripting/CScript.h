#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/scripting/IScript.h"
#include "host/values/VoString.h"

class IVoStream;

/// What the two bases below share: class inheritance, and a class that can be set.
class CScriptBase : public CVoUnknown<IScript> {
public:
    using CVoUnknown::CVoUnknown;

    /// None until one is set.
    ScriptID GetObjectType(const RequestContext&) const override { return type_; }
    void SetObjectType(ScriptID type) override { type_ = type; }
    bool IsObjectType(const RequestContext& context, ScriptID type) const override;

private:
    ScriptID type_;
};

/// The base of the script object of a persistent boss. It is found by its UID, and stores its label.
class CScript : public CScriptBase {
public:
    using CScriptBase::CScriptBase;

    /// The parent is the root of the database, and the parent of a document is the application.
    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext& context) const override;
    IDataBase* GetDataBase(const RequestContext&) const override { return ::GetDataBase(this); }
    bool HasBeenDeleted(const RequestContext&) const override { return !GetUIDRef(this).Exists(); }
    ScriptObject GetScriptObject(const RequestContext& context) const override;
    bool IsEqual(const IScript* other, const RequestContext&) const override { return IsSameObject(this, other); }

    const VoString& GetTag() const { return tag_; }
    void SetTag(const VoString& tag) { Store(tag_, tag); }

    void ReadWrite(IVoStream& stream) { tag_.ReadWrite(stream); }

private:
    VoString tag_;
};

/// The base of a script object that no database holds, such as a preference object. It shares its parent's database and
/// fate. `IPrivateScriptUtils::CreateProxyScriptObject` makes one.
class CProxyScript : public CScriptBase {
public:
    using CScriptBase::CScriptBase;

    void SetParent(IScript* parent) { parent_ = InterfacePtr<IScript>(parent); }

    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext& context) const override;
    IDataBase* GetDataBase(const RequestContext& context) const override;
    bool HasBeenDeleted(const RequestContext& context) const override;
    ScriptObject GetScriptObject(const RequestContext& context) const override;

    /// Proxies of one class with one parent are equal.
    bool IsEqual(const IScript* other, const RequestContext& context) const override;

private:
    InterfacePtr<IScript> parent_;
};
