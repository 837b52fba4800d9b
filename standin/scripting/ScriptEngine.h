#pragma once

#include <functional>
#include <span>

#include "host/scripting/IScriptRequestData.h"

struct ScriptBinding;

/// What came of a request.
struct ScriptAnswer {
    ErrorCode error = kSuccess;  ///< The first.
    ScriptID id{};               ///< After a failure: the property, method or parameter at fault.

    /// A list when several targets answered one each. After a range error, the value at fault.
    ScriptData value{};

    /// For a method one by one: the outcome of each target that the provider reported by itself, in order.
    std::vector<ErrorCode> outcomes{};
};

/// Plays requests on the terms that its members give. A put or a method is one undo step, and changes nothing when it
/// fails; only one by one do the targets that succeeded stay changed.
struct ScriptEngine {
    RequestContext context{};
    ObjectMode objectMode = ObjectMode::kTogether;
    ErrorMode errorMode = ErrorMode::kStopAtFirstError;

    /// Unless empty, shown each binding that is to serve a method, once the targets are found alive and before anything
    /// is done. It may throw, to refuse the call.
    std::function<void(const ScriptBinding&)> onMethodBinding{};

    ScriptAnswer Get(IScript* object, ScriptID property) const;

    /// The fill colour, stroke colour, stroke weight and stroke type go first, and the rest in the order given.
    ScriptAnswer Set(IScript* object, std::span<const ScriptParameter> values) const;

    /// `objectClass` is the class that `m_Create` makes. Without targets it chooses the provider, and is by default
    /// `c_PageItem`.
    ScriptAnswer Call(const ScriptList& objects, ScriptID method, std::span<const ScriptParameter> parameters = {},
                      ScriptID objectClass = {}) const;

    // The objects of a class under a parent.
    ScriptAnswer GetAll(IScript* parent, ScriptID objectClass) const;
    ScriptAnswer Count(IScript* parent, ScriptID objectClass) const;
    ScriptAnswer GetNth(IScript* parent, ScriptID objectClass, int32_t index) const;
    ScriptAnswer GetByName(IScript* parent, ScriptID objectClass, const ScriptData& name) const;
};
