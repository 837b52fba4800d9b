#pragma once

#include <vector>

#include "host/objectmodel/InterfacePtr.h"
#include "host/scripting/RequestContext.h"
#include "host/scripting/ScriptingIDs.h"

struct ScriptObject;

/// Makes its boss an object that scripts can name.
class IScript : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPT;

    /// The most specific script class.
    virtual ScriptID GetObjectType(const RequestContext& context) const = 0;

    /// Overrides the class for as long as the object stays in memory.
    virtual void SetObjectType(ScriptID type) = 0;

    /// Whether the object is of that class, or of one that inherits from it.
    virtual bool IsObjectType(const RequestContext& context, ScriptID type) const = 0;

    /// An interface of the object's parent as scripts see it; nil when there is none.
    virtual InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext& context) const = 0;

    /// The database that the object belongs to, even when its own boss is not stored.
    virtual IDataBase* GetDataBase(const RequestContext& context) const = 0;

    virtual bool HasBeenDeleted(const RequestContext& context) const = 0;

    /// What finds the object again.
    virtual ScriptObject GetScriptObject(const RequestContext& context) const = 0;

    /// Whether both stand for the same thing, as two proxies may.
    virtual bool IsEqual(const IScript* other, const RequestContext& context) const = 0;
};

using ScriptList = std::vector<InterfacePtr<IScript>>;
