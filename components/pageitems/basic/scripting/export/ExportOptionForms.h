#pragma once

#include <optional>
#include <type_traits>

#include "host/attributes/AttributeIDs.h"
#include "host/commands/CmdUtils.h"
#include "host/scripting/CodeTable.h"
#include "host/values/ErrorOr.h"
#include "pageitems/basic/scripting/export/ExportOptionsTarget.h"
#include "pageitems/export/ExportIDs.h"

// The properties of export options are one family: each finds its target, answers the field or sends a new value down
// one of three ways. A property is a row that says which field, in which form, through which command and criterion.

/// How a value goes to a command and to a criterion of the search, behind value interfaces.
template <class Value, class CommandData, class CriterionData>
struct Carried {
    static void Fill(NewCommand& command, const Value& value) {
        command.Set<CommandData>(static_cast<typename CommandData::Value>(value));
    }
    static Attribute Criterion(ClassID attributeClass, const Value& value) {
        return MakeCriterion<CriterionData>(attributeClass, static_cast<typename CriterionData::Value>(value));
    }
    static std::optional<Value> CriterionIn(const AttributeBossList& criteria, ClassID attributeClass) {
        const auto held = criteria.QueryByClassID<CriterionData>(attributeClass);
        return held ? std::optional(static_cast<Value>(held->Get())) : std::nullopt;
    }
};

/// A value that scripts read and write as it is stored. `tidy`, when there is one, checks a new value and may change
/// it; its failure is the result of the put.
template <class Value, class CommandData, class CriterionData, auto kGetter, auto kMake>
struct Plain {
    using Carry = Carried<Value, CommandData, CriterionData>;

    ErrorOr<Value> (*tidy)(Value) = nullptr;

    ScriptData ToScript(const Value& value) const { return kMake(value); }
    ErrorOr<Value> FromScript(ScriptCall& call) const {
        auto value = call.NewValue(As::kGotBy<kGetter>);
        if (!value) return Failure{call.Error()};
        return tidy ? tidy(*std::move(value)) : ErrorOr<Value>(*std::move(value));
    }
};

using AsFlag = Plain<bool, IBoolData, IAttrBoolData, &ScriptData::GetBoolean, &ScriptData::Boolean>;
using AsReal = Plain<VoReal, IRealData, IAttrRealData, &ScriptData::GetVoReal, &ScriptData::Real>;
using AsText = Plain<VoString, IStringData, IAttrStringData, &ScriptData::GetString, &ScriptData::String>;

/// An enumeration, stored as its number.
template <class Enum>
struct ByCode {
    using Carry = Carried<Enum, IIntData, IAttrIntData>;

    CodeTable<Enum> codes;
    ScriptID fallback{};  ///< Answered for a stored value outside the table.
    /// The result of a code outside the table, which changes nothing; none gives the invalid value of the property.
    std::optional<ErrorCode> unknown{};

    ScriptData ToScript(Enum value) const { return ScriptData::Enumeration(codes.CodeOf(value).value_or(fallback)); }
    ErrorOr<Enum> FromScript(ScriptCall& call) const {
        const auto code = call.NewValue(As::kEnumeration);
        if (!code) return Failure{call.Error()};
        if (const auto value = codes.ValueOf(*code)) return *value;
        // A code of none of the values would answer success for a change that was never made.
        return Failure{unknown ? *unknown : call.Invalid(call.ID())};
    }
};

/// The resolution, a real, as one of four codes.
struct ByResolution {
    using Carry = Carried<VoReal, IRealData, IAttrRealData>;

    static constexpr CodeTable<VoReal> kCodes{
        {en_Ppi72, 72.0}, {en_Ppi96, 96.0}, {en_Ppi150, 150.0}, {en_Ppi300, 300.0}};

    /// Code 0 for a resolution that is none of the four.
    ScriptData ToScript(VoReal resolution) const;
    /// 'nada' gives 72; any other code outside the table is refused.
    ErrorOr<VoReal> FromScript(ScriptCall& call) const;
};

/// An XMP property, as a list of its namespace and its name. A criterion holds both in one text, joined by a colon.
struct AsXMPProperty {
    struct Carry {
        static void Fill(NewCommand& command, const XMPPropertyName& name);
        static Attribute Criterion(ClassID attributeClass, const XMPPropertyName& name);
        static std::optional<XMPPropertyName> CriterionIn(const AttributeBossList& criteria, ClassID attributeClass);
    };

    ScriptData ToScript(const XMPPropertyName& name) const;
    ErrorOr<XMPPropertyName> FromScript(ScriptCall& call) const;
};

/// A field of the record, by its getter and setter.
template <auto kGet, auto kSet>
struct Field {
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(kGet), const IObjectExportOptions&>>;

    static Value Get(const IObjectExportOptions& options) { return (options.*kGet)(); }
    static void Set(IObjectExportOptions& options, const Value& value) {
        if constexpr (std::is_same_v<Value, XMPPropertyName>) {
            (options.*kSet)(value.nameSpace, value.property);
        } else {
            (options.*kSet)(value);
        }
    }
};

/// One property of the family.
template <auto kGet, auto kSet, class Form>
struct Option {
    using Field = ::Field<kGet, kSet>;

    const char* accessor;  ///< The name under which a nil object is reported.
    Form form;
    ClassID command;       ///< Of an item, and of a style that does not change through an edit.
    ClassID criterion{};   ///< None when the search holds no such criterion.
    bool viaStyle = true;  ///< Whether a style changes through an edit of the style.
};

template <const auto& kOption>
ErrorCode GetOption(ScriptCall& call) {
    using Option = std::remove_cvref_t<decltype(kOption)>;
    const auto target = ExportOptionsTarget::Find(call, kOption.accessor, bool(kOption.criterion));
    if (!target) return kFailure;
    if (target->kind != ExportOptionsTarget::Kind::kSearch) {
        return call.Answer(kOption.form.ToScript(Option::Field::Get(*target->options)));
    }
    const auto criterion = decltype(kOption.form)::Carry::CriterionIn(target->Criteria(), kOption.criterion);
    return call.Answer(criterion ? kOption.form.ToScript(*criterion) : ScriptData::Enumeration(en_Nothing));
}

template <const auto& kOption>
ErrorCode PutOption(ScriptCall& call) {
    using Option = std::remove_cvref_t<decltype(kOption)>;
    using Carry = typename decltype(kOption.form)::Carry;
    const auto target = ExportOptionsTarget::Find(call, kOption.accessor, bool(kOption.criterion));
    if (!target) return kFailure;
    if (target->Clears(call)) return ChangeCriteria(*target, {.put = {}, .removed = {kOption.criterion}});
    const auto value = kOption.form.FromScript(call);
    if (!value) return value.Error();

    using enum ExportOptionsTarget::Kind;
    if (target->kind == kObjectStyle && kOption.viaStyle) {
        return EditStyleOptions(call, *target,
                                [&](IObjectExportOptions& scratch) { Option::Field::Set(scratch, *value); });
    }
    if (target->kind == kSearch) {
        const Attribute criterion = Carry::Criterion(kOption.criterion, *value);
        return criterion ? ChangeCriteria(*target, {.put = {criterion}, .removed = {}}) : kFailure;
    }
    NewCommand command(kOption.command, target->Owner());
    Carry::Fill(command, *value);
    return command.Process();  // The command's result reaches the script: a failed change is not a success.
}
