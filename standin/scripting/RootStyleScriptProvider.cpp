/*
 * Serves a style root's children as script collections, filtered by the interface that belongs to
 * the requested object type. Counting and indexing share one filtered walk, so an index from 0 to
 * the count less one refers to the same child in both. Lookup by name bypasses that walk and asks
 * the style hierarchy directly, then applies the same interface test to what it finds.
 */
#include "host/scripting/CRootStyleRepresentScriptProvider.h"
#include "host/scripting/HostScriptIDs.h"
#include "host/styles/IStyleGroupHierarchy.h"

namespace {

/// The parent's children that carry `iid`, in order, until `visit` answers false.
template <class Visit>
void ForEachChild(const IScript* parent, VoIID iid, Visit visit) {
    const auto group = Query<IStyleGroupHierarchy>(parent);
    // A parent without a style hierarchy, or a type without an interface, behaves like an empty
    // collection and is no error.
    if (!group || !iid) return;
    IDataBase* database = GetDataBase(parent);
    for (int32_t n = 0, count = group->GetChildCount(); n < count; ++n) {
        const UIDRef child(database, group->GetChildUID(n));
        // The interface is tested first, so `visit` sees matching children only and can count them
        // without tests of its own.
        if (Has(Query<IVoUnknown>(child), iid) && !visit(child)) return;
    }
}

}  // namespace

ErrorCode CRootStyleRepresentScriptProvider::HandleMethod(ScriptID method, IScriptRequestData& request,
                                                          IScript* object) {
    // Creation is taken out here because its target is the parent of the new style; other methods
    // keep the inherited handling.
    if (method == m_Create) return CreateStyleObject(&request, object);
    return RepresentScriptProvider::HandleMethod(method, request, object);
}

int32_t CRootStyleRepresentScriptProvider::GetNumObjects(const IScriptRequestData& request, IScript* parent) {
    VoIID iid;
    GetObjectTypeIID(iid, &request);
    int32_t count = 0;
    // The comma expression counts the child and then yields true, so the walk never stops early.
    ForEachChild(parent, iid, [&](const UIDRef&) { return ++count, true; });
    return count;
}

ErrorCode CRootStyleRepresentScriptProvider::AppendNthObject(const IScriptRequestData& request, IScript* parent,
                                                             int32_t index, ScriptList& objects) {
    // A negative index names no child, rather than the first.
    if (index < 0) return kSuccess;
    VoIID iid;
    GetObjectTypeIID(iid, &request);
    int32_t at = 0;
    ForEachChild(parent, iid, [&](const UIDRef& child) {
        // For index 2, the first two matches are passed with `at` at 0 and 1; the third, met at 2,
        // is taken, and false ends the walk.
        if (at++ < index) return true;
        // A matching child without IScript is still counted by GetNumObjects but adds nothing
        // here, and GetObject then answers success without a value.
        if (auto script = Query<IScript>(child)) objects.push_back(std::move(script));
        return false;
    });
    return kSuccess;
}

ErrorCode CRootStyleRepresentScriptProvider::GetObjectByName(IScriptRequestData& request, IScript* parent) {
    VoIID iid;
    GetObjectTypeIID(iid, &request);
    const auto group = Query<IStyleGroupHierarchy>(parent);
    auto name = request.GetNameParameter().GetString();
    if (!group || !name) return kScriptMissingObjectError;
    // The hierarchy is searched with the translated name, so this has to come before FindByName.
    name->Translate();
    const UIDRef found(GetDataBase(parent), group->FindByName(*name));
    // A zero UID means nothing was found. An item that has the name but lacks the interface of the
    // requested type is treated as missing too.
    const auto script = found.uid && Has(Query<IVoUnknown>(found), iid) ? Query<IScript>(found) : nullptr;
    if (!script) return kScriptMissingObjectError;
    request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::Object(script));
    return kSuccess;
}
