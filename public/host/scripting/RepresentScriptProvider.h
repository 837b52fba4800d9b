#pragma once

#include "host/scripting/CScriptProvider.h"

/// The base of a provider that also finds the objects of a class under a parent.
class RepresentScriptProvider : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    /// A negative index counts from the end. One outside the collection succeeds, and answers nothing.
    ErrorCode GetObject(IScriptRequestData& request, IScript* parent) override;

protected:
    virtual int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) = 0;
    virtual ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                                      ScriptList& objects) = 0;

    /// Asks for each index in turn. Override it where that would collect the objects again and again.
    virtual ErrorCode AppendAllObjects(const IScriptRequestData& request, IScript* parent, ScriptList& objects);

    /// Answers the first object whose `p_Name` is the request's name or, before version 7.0, whose label is.
    /// `kScriptMissingObjectError` when there is none.
    virtual ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent);

    /// The objects whose property reads as `value`.
    ErrorCode AppendObjectsWhose(const IScriptRequestData& request, IScript* parent, ScriptID property,
                                 const ScriptData& value, ScriptList& objects);
};
