#pragma once

#include <span>

#include "host/scripting/ScriptData.h"

enum class RequestKind : int32_t { kMethod = 0, kPropertyGet = 1, kPropertyPut = 2, kGetObject = 3 };

/// How a method treats several targets.
enum class ObjectMode : int32_t { kTogether = 0, kOneByOne = 1, kAsSelection = 2 };

/// What follows when one of several targets fails.
enum class ErrorMode : int32_t { kContinue = 0, kStopAtFirstError = 1, kSkipLockedItems = 2 };

/// What a lookup wants of a collection.
enum class ObjectForm : int32_t { kAll, kCount, kByIndex, kByName };

/// What a request asks for, apart from its parameters.
struct RequestInfo {
    RequestKind kind = RequestKind::kMethod;
    RequestContext context{};
    ScriptID desiredType{};  ///< The script class of the objects that are looked up.
    ScriptID objectClass{};  ///< The script class of the object to create, else that of the first target.
    ObjectForm objectForm = ObjectForm::kAll;
    int32_t index = 0;  ///< The key of a lookup by index.
    ScriptData name{};  ///< The key of a lookup by name.
    ObjectMode objectMode = ObjectMode::kTogether;
    ErrorMode errorMode = ErrorMode::kStopAtFirstError;
};

struct ScriptParameter {
    ScriptID id;
    ScriptData value;

    bool operator==(const ScriptParameter&) const = default;
};

/// One answer of a provider: a value, or how the request went.
struct ScriptResult {
    ScriptList targets;
    ScriptID id;
    ScriptData value;
    ErrorCode error = kSuccess;
};

/// The parameter or property that made a request fail.
struct ScriptFault {
    ErrorCode error = kSuccess;
    ScriptID id{};
    ScriptData value{};  ///< Of a range error.
};

/// One request of a script, or one recorded for replay: its parameters and, once served, its results.
/// `CreateObject<IScriptRequestData>(kScriptRequestDataBoss)` makes an empty one.
class IScriptRequestData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCRIPTREQUESTDATA;

    virtual void SetRequestInfo(RequestInfo info) = 0;
    virtual const RequestInfo& GetRequestInfo() const = 0;

    bool IsPropertyGet() const { return GetRequestInfo().kind == RequestKind::kPropertyGet; }
    bool IsPropertyPut() const { return GetRequestInfo().kind == RequestKind::kPropertyPut; }
    const RequestContext& GetRequestContext() const { return GetRequestInfo().context; }
    ScriptID GetDesiredType() const { return GetRequestInfo().desiredType; }
    ScriptID GetObjectClass() const { return GetRequestInfo().objectClass; }
    const ScriptData& GetNameParameter() const { return GetRequestInfo().name; }
    ObjectMode GetObjectMode() const { return GetRequestInfo().objectMode; }
    ErrorMode GetErrorMode() const { return GetRequestInfo().errorMode; }

    /// Says which method a recorded request replays.
    virtual void SetTag(RequestTag tag) = 0;
    virtual RequestTag GetTag() const = 0;

    /// Sets a parameter, or the value of a property to put. One that is set again keeps its place.
    virtual void InsertRequestData(ScriptID id, ScriptData value) = 0;

    /// Nil when the request lacks it. Borrowed until the next parameter is set.
    virtual const ScriptData* ExtractRequestData(ScriptID id) const = 0;

    /// In the order in which they were set.
    virtual std::span<const ScriptParameter> GetParameters() const = 0;

    virtual void AppendReturnDataForObjects(ScriptList targets, ScriptID id, ScriptData value) = 0;
    void AppendReturnData(IScript* target, ScriptID id, ScriptData value) {
        AppendReturnDataForObjects({InterfacePtr<IScript>(target)}, id, std::move(value));
    }

    /// Reports how the request went, which may be `kSuccess`.
    virtual void SetErrorForObjects(ScriptList targets, ScriptID id, ErrorCode error) = 0;

    /// Reports one target's outcome, and clears the global error code so that the next target starts afresh. One by
    /// one, a failure takes back what changed since the target before.
    virtual void SetErrorForObject(IScript* target, ScriptID id, ErrorCode error) = 0;

    /// In the order in which they were given.
    virtual std::span<const ScriptResult> GetResults() const = 0;

    /// For `IScriptErrorUtils`. The first fault with a code stands until another code is noted.
    virtual void SetFault(ScriptFault fault) = 0;
    virtual const ScriptFault& GetFault() const = 0;
};
