/*
 * Supplies default behaviour for script providers, in three layers that fall back on one another.
 * The base runs a method over a list of targets and answers the parent property; the collection
 * layer turns a by-name, by-index, count or all request into calls to the virtual GetNumObjects
 * and AppendNthObject; the singleton layer serves proxy objects through both properties and
 * collections. Values go back by being appended to the request, and the returned error code says
 * only whether that worked.
 */
#include <algorithm>

#include "host/scripting/HostScriptIDs.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "scripting/PrivateScriptUtils.h"
#include "scripting/ScriptEngine.h"

namespace {

// The value is appended before success is returned, so a caller can end with this call; it cannot
// report a failure of its own.
ErrorCode Answer(IScriptRequestData& request, IScript* target, ScriptID id, ScriptData value) {
    request.AppendReturnData(target, id, std::move(value));
    return kSuccess;
}

}  // namespace

void CScriptProvider::HandleMethodOnObjects(ScriptID method, IScriptRequestData& request, const ScriptList& objects) {
    for (const auto& object : objects) {
        // Working on one object may have deleted a later one.
        const bool isGone = object->HasBeenDeleted(request.GetRequestContext());
        // The deletion test comes first, and HandleMethod is not entered for a target that is
        // gone; either way the outcome is recorded for that object.
        request.SetErrorForObject(object, method,
                                  isGone ? kScriptObjectDeletedError : HandleMethod(method, request, object));
        // Reads the outcome back from the request, which relies on SetErrorForObject having just
        // added a result at the end.
        const bool failed = request.GetResults().back().error != kSuccess;
        if (failed && request.GetErrorMode() == ErrorMode::kStopAtFirstError) return;
    }
}

// The end of the fallback chain: a property that no derived class took and that is not the parent
// is unsupported.
ErrorCode CScriptProvider::AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) {
    return property == p_Parent ? AccessParent(request, object) : kScriptUnsupportedError;
}

ErrorCode CScriptProvider::AccessParent(IScriptRequestData& request, IScript* object) {
    if (!request.IsPropertyGet()) return Utils<IScriptErrorUtils>()->SetReadOnlyError(request, p_Parent);
    const auto parent = Query<IScript>(object->QueryParent(IID_ISCRIPT, request.GetRequestContext()));
    return Answer(request, object, p_Parent, ScriptData::Object(parent));
}

ErrorCode RepresentScriptProvider::GetObject(IScriptRequestData& request, IScript* parent) {
    const RequestInfo& info = request.GetRequestInfo();
    ScriptList objects;
    switch (info.objectForm) {
        case ObjectForm::kByName: return GetObjectByName(request, parent);
        case ObjectForm::kCount:
            return Answer(request, parent, info.desiredType, ScriptData::Integer(GetNumObjects(request, parent)));
        case ObjectForm::kByIndex: {
            const int32_t count = GetNumObjects(request, parent);
            // A negative index counts from the end: with five objects, -1 becomes 4 and -5 becomes
            // 0, while -6 becomes -1 and is caught by the next test.
            const int32_t index = info.index < 0 ? info.index + count : info.index;
            // An index outside the collection succeeds with nothing appended, unlike an unknown
            // name, which is kScriptMissingObjectError.
            if (index < 0 || index >= count) return kSuccess;
            const ErrorCode error = AppendNthObject(request, parent, index, objects);
            // AppendNthObject may succeed without adding anything, so the list has to be tested
            // before front() is used.
            if (error != kSuccess || objects.empty()) return error;
            return Answer(request, parent, info.desiredType, ScriptData::Object(objects.front()));
        }
        case ObjectForm::kAll: break;
    }
    if (const ErrorCode error = AppendAllObjects(request, parent, objects)) return error;
    return Answer(request, parent, info.desiredType, ScriptData::Objects(std::move(objects)));
}

ErrorCode RepresentScriptProvider::AppendAllObjects(const IScriptRequestData& request, IScript* parent,
                                                    ScriptList& objects) {
    // The count is taken once, before the loop, so AppendNthObject must not change how many
    // objects the parent has. The first error ends the walk and leaves the objects found so far in
    // the list.
    for (int32_t index = 0, count = GetNumObjects(request, parent); index < count; ++index) {
        if (const ErrorCode error = AppendNthObject(request, parent, index, objects)) return error;
    }
    return kSuccess;
}

ErrorCode RepresentScriptProvider::GetObjectByName(IScriptRequestData& request, IScript* parent) {
    // Which property counts as the name depends on the script version of the request, so the same
    // name can find different objects under different versions.
    const ScriptID property = request.GetRequestContext().version >= kRk7ScriptVersion ? p_Name : p_CodePtag;
    ScriptList named;
    if (const ErrorCode error = AppendObjectsWhose(request, parent, property, request.GetNameParameter(), named)) {
        return error;
    }
    // Several objects may share the name; the first in collection order wins.
    if (named.empty()) return kScriptMissingObjectError;
    return Answer(request, parent, request.GetDesiredType(), ScriptData::Object(named.front()));
}

ErrorCode RepresentScriptProvider::AppendObjectsWhose(const IScriptRequestData& request, IScript* parent,
                                                      ScriptID property, const ScriptData& value, ScriptList& objects) {
    ScriptList candidates;
    if (const ErrorCode error = AppendAllObjects(request, parent, candidates)) return error;
    // The nested engine takes over the request's context, so the property is resolved under the
    // same script version. Each Get makes a request of its own and leaves the results of this one
    // alone.
    const ScriptEngine engine{request.GetRequestContext()};
    for (auto& candidate : candidates) {
        const ScriptAnswer answer = engine.Get(candidate, property);
        // A candidate whose property cannot be read is passed over and does not fail the search.
        // The comparison also looks at the kind of value: integer 1 does not match real 1.0.
        if (answer.error == kSuccess && answer.value == value) objects.push_back(std::move(candidate));
    }
    return kSuccess;
}

void SingletonScriptProvider::DefineSingleton(ScriptID objectClass, ScriptID property, ClassID proxyBoss) {
    singletons_.push_back({objectClass, property, proxyBoss});
}

ErrorCode SingletonScriptProvider::AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) {
    // A property without a singleton definition goes on to the base class, which is how the parent
    // property still gets answered here.
    const auto singleton = std::ranges::find(singletons_, property, &Singleton::property);
    if (singleton == singletons_.end()) return RepresentScriptProvider::AccessProperty(property, request, object);
    if (!request.IsPropertyGet()) return Utils<IScriptErrorUtils>()->SetReadOnlyError(request, property);
    const auto created = CreateSingleton(*singleton, object);
    return created ? Answer(request, object, property, ScriptData::Object(created)) : kFailure;
}

ErrorCode SingletonScriptProvider::AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t,
                                                   ScriptList& objects) {
    // With exactly one definition the requested type is not looked at; with several it selects the
    // definition. The index plays no part, so bounds rest on the caller, as in GetObject, which
    // checks against GetNumObjects.
    const auto singleton = singletons_.size() == 1
                               ? singletons_.begin()
                               : std::ranges::find(singletons_, request.GetDesiredType(), &Singleton::objectClass);
    // With no definitions, or none for the requested type, the search ends at end(), which must
    // not be dereferenced and becomes kFailure below.
    auto created = singleton == singletons_.end() ? nullptr : CreateSingleton(*singleton, parent);
    if (!created) return kFailure;
    objects.push_back(std::move(created));
    return kSuccess;
}

InterfacePtr<IScript> SingletonScriptProvider::CreateSingleton(const Singleton& singleton, IScript* owner) {
    return PrivateScriptUtils::Get().CreateProxyScriptObject(singleton.proxyBoss, singleton.objectClass, owner);
}
