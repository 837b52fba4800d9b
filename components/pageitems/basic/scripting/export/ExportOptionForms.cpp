#include "pageitems/basic/scripting/export/ExportOptionForms.h"

#include <cmath>

ScriptData ByResolution::ToScript(VoReal resolution) const {
    for (const auto& [code, value] : kCodes) {
        if (std::abs(resolution - value) < 1e-8) return ScriptData::Enumeration(code);
    }
    return ScriptData::Enumeration({});
}

ErrorOr<VoReal> ByResolution::FromScript(ScriptCall& call) const {
    const auto code = call.NewValue(As::kEnumeration);
    if (!code) return Failure{call.Error()};
    if (*code == en_Nothing) return 72.0;
    // Another code would have written 72 in an undo step of its own, for a request that named no resolution.
    const auto resolution = kCodes.ValueOf(*code);
    return resolution ? ErrorOr<VoReal>(*resolution) : Failure{call.Invalid(call.ID())};
}

void AsXMPProperty::Carry::Fill(NewCommand& command, const XMPPropertyName& name) {
    command.SetAt<IStringData>(IID_IMETADATAFIRSTSTRINGDATA, name.nameSpace)
        .SetAt<IStringData>(IID_IMETADATASECONDSTRINGDATA, name.property);
}

Attribute AsXMPProperty::Carry::Criterion(ClassID attributeClass, const XMPPropertyName& name) {
    VoString joined = name.nameSpace;
    joined.Append(VoString::FromUTF8(":")).Append(name.property);
    return MakeCriterion<IAttrStringData>(attributeClass, std::move(joined));
}

std::optional<XMPPropertyName> AsXMPProperty::Carry::CriterionIn(const AttributeBossList& criteria,
                                                                 ClassID attributeClass) {
    const auto held = criteria.QueryByClassID<IAttrStringData>(attributeClass);
    if (!held) return std::nullopt;
    const WideString& text = held->Get().Text();
    const auto colon = text.find(u':');
    // A text without a colon is all namespace, rather than read past its end.
    if (colon == WideString::npos) return XMPPropertyName{VoString(text), {}};
    return XMPPropertyName{VoString(text.substr(0, colon)), VoString(text.substr(colon + 1))};
}

ScriptData AsXMPProperty::ToScript(const XMPPropertyName& name) const {
    return ScriptData::List({ScriptData::String(name.nameSpace), ScriptData::String(name.property)});
}

ErrorOr<XMPPropertyName> AsXMPProperty::FromScript(ScriptCall& call) const {
    const auto strings = call.NewValue(As::ListOf(As::kString));
    if (!strings) return Failure{call.Error()};
    // Fewer than two strings are refused, rather than read past the list's end.
    if (strings->size() < 2) return Failure{call.Invalid(call.ID())};
    return XMPPropertyName{(*strings)[0], (*strings)[1]};
}
