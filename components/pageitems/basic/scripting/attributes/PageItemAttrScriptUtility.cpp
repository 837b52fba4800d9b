#include "pageitems/basic/scripting/attributes/PageItemAttrScriptUtility.h"

#include <algorithm>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptEnumProvider.h"
#include "host/styles/StyleIDs.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

constexpr VoReal kFullTint = 100;
constexpr RealLimits kTintLimits{0, kFullTint, -1};
constexpr RealLimits kPlainRadiusLimits{0, 800, 0};
constexpr RealLimits kGradientAngleLimits{-360, 360, 0};
constexpr RealLimits kGradientLengthLimits{0, 103680, 0};

enum class GradientValue { kAngle, kLength, kPoint };

struct GradientRow {
    ScriptID property;
    ScriptID color;
    GradientValue value;
};

constexpr GradientRow kGradientRows[] = {
    {p_GradientFillAngle, p_FillColor, GradientValue::kAngle},
    {p_GradientFillLength, p_FillColor, GradientValue::kLength},
    {p_GradientFillStart, p_FillColor, GradientValue::kPoint},
    {p_GradientFillHiliteLength, p_FillColor, GradientValue::kLength},
    {p_GradientFillHiliteAngle, p_FillColor, GradientValue::kAngle},
    {p_GradientStrokeAngle, p_StrokeColor, GradientValue::kAngle},
    {p_GradientStrokeLength, p_StrokeColor, GradientValue::kLength},
    {p_GradientStrokeStart, p_StrokeColor, GradientValue::kPoint},
    {p_GradientStrokeHiliteLength, p_StrokeColor, GradientValue::kLength},
    {p_GradientStrokeHiliteAngle, p_StrokeColor, GradientValue::kAngle},
};

/// Reads an enumeration as the class of the provider that answers to it.
auto AsClassOf(ServiceID service) {
    return [service](const ScriptData& data, const RequestContext&) -> std::optional<ClassID> {
        const auto code = data.GetEnumeration();
        if (code == en_None) return kInvalidClass;
        for (const auto& provider : QueryServices<IScriptEnumProvider>(service)) {
            if (provider->GetScriptEnum() == code) return GetClass(provider);
        }
        return std::nullopt;
    };
}

ErrorCode AnswerClass(const ScriptCall& call, ServiceID service, ClassID value) {
    if (!value) return call.Answer(ScriptData::Enumeration(en_None));
    for (const auto& provider : QueryServices<IScriptEnumProvider>(service)) {
        if (GetClass(provider) == value) return call.Answer(ScriptData::Enumeration(provider->GetScriptEnum()));
    }
    ASSERT_FUNC(
        "ScriptIDMap::TranslateToScriptID failed to find a scripting enum to match the current value of a property");
    return kFailure;
}

/// The attributes of the style's list `listIID` when the style enables the category of `attribute`; else nil.
const AttributeBossList* QueryEnabledByStyle(ClassID attribute, const UIDRef& style, VoIID listIID) {
    const auto styles = Utils<IObjectStylesScriptUtils>();
    if (!styles) return nullptr;
    const auto handler = QueryGraphicAttrHandler();
    if (!Verify(handler != nullptr, "iObjectStyleHandler != nil")) return nullptr;
    const auto list = Query<IObjectAttributeList>(style, listIID);
    return styles->HasCategoryAttribute(style, attribute, listIID, list, handler);
}

bool HoldsSameValue(const AttributeBossList* enabled, const UIDRef& item, ClassID attribute) {
    const Attribute held = Query<IGraphicAttributeOwner>(item)->QueryAttribute(attribute);
    return enabled && held && enabled->ContainsExact(*held);
}

}  // namespace

PageItemAttrScriptUtility::PageItemAttrScriptUtility(IScript* target, IScriptRequestData& request)
    : GraphicAttrScriptUtility(target, target, request, IID_IGFXOBJECTATTRIBUTELIST) {}

ErrorCode PageItemAttrScriptUtility::AccessTint(ScriptID property, ClassID attribute) {
    if (Request().IsPropertyPut()) return AccessVoRealAttribute(property, attribute, kTintLimits);
    if (IsGivenByComparedStyle(attribute)) return kScriptMissingDataError;
    const auto value = Read(attribute);
    if (!value) return AnswerFailure(property, value.Error());
    const VoReal tint = std::get<VoReal>(*value);
    return CallFor(property).Answer(ScriptData::Real(AreEqual(tint, kFullTint) ? kTintLimits.byDefault : tint));
}

ErrorCode PageItemAttrScriptUtility::AccessLineEnd(ScriptID property, ClassID attribute) {
    return AccessClassEnum(property, attribute, kLineEndService);
}

ErrorCode PageItemAttrScriptUtility::AccessCornerOption(ScriptID property, ClassID attribute) {
    return AccessClassEnum(property, attribute, kCornerOptionService);
}

ErrorCode PageItemAttrScriptUtility::AccessAllCornerOptions(ScriptID property, ClassID firstCorner) {
    if (Request().IsPropertyPut() && !CallFor(property).IsAtLeast(kRk5ScriptVersion)) {
        for (const ClassID corner : {kCornerOption2AttrBoss, kCornerOption4AttrBoss, kCornerOption3AttrBoss}) {
            AccessCornerOption(property, corner);
        }
    }
    return AccessCornerOption(property, firstCorner);
}

ErrorCode PageItemAttrScriptUtility::AccessAllCornerRadii(ScriptID property, ClassID firstCorner) {
    const ScriptCall call = CallFor(property);
    const bool isPlain = !call.IsAtLeast(kRk3ScriptVersion) || call.IsFVX();
    const auto access = [&](ClassID corner) {
        return isPlain ? AccessVoRealAttribute(property, corner, kPlainRadiusLimits)
                       : AccessUnitAttribute(property, corner, UnitType::kHorizontal, kCornerRadiusLimits);
    };
    if (Request().IsPropertyPut() && (isPlain || !call.IsAtLeast(kRk5ScriptVersion))) {
        for (const ClassID corner : {kCornerRadius2AttrBoss, kCornerRadius3AttrBoss, kCornerRadius4AttrBoss}) {
            access(corner);
        }
    }
    return access(firstCorner);
}

ErrorCode PageItemAttrScriptUtility::AccessGradientAttribute(ScriptID property, ClassID attribute) {
    const auto row = std::ranges::find(kGradientRows, property, &GradientRow::property);
    if (!Verify(row != std::end(kGradientRows),
                "PageItemAttrScriptUtility::AccessGradientAttribute, property is not a gradient attribute property.")) {
        return kFailure;
    }
    // The gradient swatch has to be in place before its geometry.
    bool& applied = row->color == p_FillColor ? fillApplied_ : strokeApplied_;
    if (GetOwnerKind() == OwnerKind::kItems && !std::exchange(applied, true)) {
        if (const ErrorCode error = ApplyIfAlsoPut(row->color)) return error;
    }
    if (row->value == GradientValue::kPoint) return AccessVoPointAttribute(property, attribute);
    if (row->value == GradientValue::kAngle) return AccessVoRealAttribute(property, attribute, kGradientAngleLimits);
    return AccessUnitAttribute(property, attribute, UnitType::kHorizontal, kGradientLengthLimits);
}

ErrorCode PageItemAttrScriptUtility::AccessClassEnum(ScriptID property, ClassID attribute, ServiceID service) {
    ScriptCall call = CallFor(property);
    if (Request().IsPropertyPut()) {
        if (RemoveIfNothing(call, attribute)) return kSuccess;
        const auto value = call.NewValue(AsClassOf(service));
        return value ? AddValue(attribute, *value) : call.Error();
    }
    const auto value = Read(attribute);
    if (IsSearch() && value.Error() == kNoValueError && !call.IsAtLeast(kRk4ScriptVersion)) {
        return AnswerClass(call, service, kInvalidClass);
    }
    if (!value) return AnswerFailure(property, value.Error());
    return IsGivenByComparedStyle(attribute) ? kNoValueError : AnswerClass(call, service, std::get<ClassID>(*value));
}

bool PageItemAttrScriptUtility::RemoveIfNothing(const ScriptCall& call, ClassID attribute) {
    const ScriptData* data = Request().ExtractRequestData(call.ID());
    if (!data || !Utils<IPrivateScriptUtils>()->IsNothingValue(*data)) return false;
    RemoveAttribute(attribute);
    return true;
}

ErrorCode PageItemAttrScriptUtility::ApplyIfAlsoPut(ScriptID property) {
    return Request().IsPropertyPut() && Request().ExtractRequestData(property) ? ApplyScriptCmd() : kSuccess;
}

UIDList PageItemAttrScriptUtility::ItemsTaking(ClassID attribute) const {
    return Utils<IPageItemScriptUtils>()->FilterItemsSupportingAttribute(GetItems(), attribute);
}

ErrorOr<AttributeValue> PageItemAttrScriptUtility::Read(ClassID attribute) const {
    if (GetOwnerKind() != OwnerKind::kItems) return ReadValue(attribute);
    return ReadCommonValue(ItemsTaking(attribute), attribute);
}

bool PageItemAttrScriptUtility::IsGivenByComparedStyle(ClassID attribute) const {
    const auto compared = GetStyleComparison();
    if (!compared) return false;
    const VoIID list = compared->list;
    Verify(list == IID_IGFXOBJECTATTRIBUTELIST || list == IID_IXPOBJECTATTRIBUTELIST ||
               list == IID_IFRAMEFITTINGOBJECTATTRIBUTELIST,
           "(handlerInterface == IID_IGFXOBJECTATTRIBUTELIST) || (handlerInterface == IID_IXPOBJECTATTRIBUTELIST) || "
           "(handlerInterface == IID_IFRAMEFITTINGOBJECTATTRIBUTELIST)");
    const UIDList items = ItemsTaking(attribute);
    return !items.IsEmpty() &&
           HoldsSameValue(QueryEnabledByStyle(attribute, compared->style, list), items.First(), attribute);
}

bool PageItemAttrScriptUtility::IsGivenByOwnStyle(ClassID attribute) const {
    Verify(attribute == kGraphicStyleStrokeLineImplAttrBoss, "attrID == kGraphicStyleStrokeLineImplAttrBoss");
    if (!GetStyleComparison()) return false;
    const UIDList items = ItemsTaking(attribute);
    const auto applied = items.IsEmpty() ? nullptr : Query<IUIDData>(items.First(), IID_IOBJECTSTYLEUIDDATA);
    if (!applied) return false;
    const AttributeBossList* enabled = QueryEnabledByStyle(attribute, applied->Get(), IID_IGFXOBJECTATTRIBUTELIST);
    // A style that enables strokes names their type.
    if (enabled) Verify(enabled->ContainsAttribute(attribute), "iStrokeTypeAttribute && iStrokeTypeClassID");
    return HoldsSameValue(enabled, items.First(), attribute);
}
