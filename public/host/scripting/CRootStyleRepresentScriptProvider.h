#pragma once

#include "host/scripting/RepresentScriptProvider.h"

/// The base of a provider of the styles and style groups inside a group of a tree of styles, the root group among
/// them. It counts, indexes and names the parent group's children of the request's desired type, and hands `m_Create`
/// to `CreateStyleObject`.
class CRootStyleRepresentScriptProvider : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

protected:
    /// The interface that the objects of the request's desired type carry; none for a type that is not the provider's.
    virtual void GetObjectTypeIID(VoIID& iid, const IScriptRequestData* request) const = 0;

    /// Makes a style or a group inside `parent`, and answers it under `m_Create`.
    virtual ErrorCode CreateStyleObject(IScriptRequestData* request, IScript* parent) = 0;

    ErrorCode HandleMethod(ScriptID method, IScriptRequestData& request, IScript* object) override;
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override;
    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override;

    /// The child of that name, if it is of the desired type; `kScriptMissingObjectError` when there is none.
    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override;
};
