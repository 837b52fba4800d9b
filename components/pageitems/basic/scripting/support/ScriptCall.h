#pragma once

#include <functional>

#include "host/scripting/CodeTable.h"
#include "host/scripting/IScriptRequestData.h"
#include "pageitems/basic/scripting/support/ValueForms.h"
#include "pageitems/scripting/ScriptIDs.h"

/// One property or method of a request, with its targets. It reads the parameters, owns their errors, and answers.
///
///     const auto angle = call.Required(p_By, As::kReal);
///     const bool relative = call.Optional(p_CodeRrot, As::kBoolean).value_or(false);
///     if (call.Failed()) return call.Error();
///
/// The first failure stands, so any number of reads share one test.
class ScriptCall {
public:
    ScriptCall(ScriptID id, IScriptRequestData& request, IScript* object)
        : id_(id), request_(request), object_(object) {}
    ScriptCall(ScriptID id, IScriptRequestData& request, const ScriptList& objects)
        : id_(id), request_(request), object_(objects.empty() ? nullptr : objects.front().get()), objects_(&objects) {}

    ScriptID ID() const { return id_; }
    IScriptRequestData& Request() const { return request_; }
    const RequestContext& Context() const { return request_.GetRequestContext(); }
    bool IsFVX() const { return Context().isFVX; }
    bool IsAtLeast(ScriptVersion version) const { return Context().version >= version; }

    /// The target, or the first of several. Nil only when a method on all objects is called on none.
    IScript* Object() const { return object_; }
    UIDRef Item() const { return GetUIDRef(object_); }
    ScriptList Objects() const { return objects_ ? *objects_ : ScriptList{InterfacePtr<IScript>(object_)}; }

    /// Empty when the targets lie in several databases, which `TableScriptProvider` has refused already.
    UIDList Items() const { return objects_ ? ItemsOf(*objects_).value_or(UIDList()) : UIDList(Item()); }

    bool Has(ScriptID parameter) const { return request_.ExtractRequestData(parameter) != nullptr; }

    /// Nothing when the parameter is absent or has another form. Neither is a failure.
    template <class Form>
    std::optional<As::ValueOf<Form>> IfReadable(ScriptID parameter, const Form& form) const {
        const ScriptData* data = request_.ExtractRequestData(parameter);
        return data ? form(*data, Context()) : std::nullopt;
    }

    /// Another form is an invalid value.
    template <class Form>
    std::optional<As::ValueOf<Form>> Optional(ScriptID parameter, const Form& form) {
        auto value = IfReadable(parameter, form);
        if (!value && Has(parameter)) Invalid(parameter);
        return value;
    }

    /// Absence is an extract error, and another form an invalid value.
    template <class Form>
    std::optional<As::ValueOf<Form>> Required(ScriptID parameter, const Form& form) {
        if (!Has(parameter)) Missing(parameter);
        return Optional(parameter, form);
    }

    /// The value that a property is set to.
    template <class Form>
    std::optional<As::ValueOf<Form>> NewValue(const Form& form) {
        return Required(id_, form);
    }

    // Each of these makes the call fail, unless it has already, and answers `Error()`.
    ErrorCode Missing(ScriptID parameter);
    ErrorCode Invalid(ScriptID parameter);
    ErrorCode OutOfRange(ScriptID parameter, const ScriptData& value);
    ErrorCode ReadOnly();

    /// Whether the value lies between the bounds, both included. If not, the call fails with a range error.
    bool CheckRange(ScriptID parameter, VoReal value, VoReal least, VoReal most);

    bool Failed() const { return error_ != kSuccess; }
    ErrorCode Error() const { return error_; }

    // Each of these gives the script its result, and answers `kSuccess`.
    ErrorCode Answer(ScriptData value) const;
    ErrorCode AnswerUnit(VoReal points, UnitType type) const {
        return Answer(ScriptData::Unit(points, type, Context()));
    }

    /// A nil object for one that is dead or has no script object.
    ErrorCode AnswerItem(const UIDRef& item) const { return Answer(ScriptData::Object(Query<IScript>(item))); }
    ErrorCode AnswerItems(const UIDList& items) const { return Answer(ScriptData::Objects(ScriptsOf(items))); }

    /// `kFailure`, and no result, for a value that has no code.
    template <class Value>
    ErrorCode AnswerCode(const CodeTable<Value>& table, const std::type_identity_t<Value>& value) const {
        const auto code = table.CodeOf(value);
        return code ? Answer(ScriptData::Enumeration(*code)) : kFailure;
    }

    /// Runs `action` on all the items and answers its result. When the request asks for one by one, runs it on each,
    /// reports each outcome, stops as the error mode says, and answers `kSuccess`.
    ErrorCode RunByObjectMode(const UIDList& items, const std::function<ErrorCode(const UIDList&)>& action) const;

private:
    ScriptID id_;
    IScriptRequestData& request_;
    IScript* object_;
    const ScriptList* objects_ = nullptr;
    ErrorCode error_ = kSuccess;
};
