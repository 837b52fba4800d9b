// Weight, colour, type, alignment and dashes of a stroke depend on each other.

#include <algorithm>

#include "host/attributes/GfxStylesUtils.h"
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicState.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IStrokeStyleScriptUtils.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/attributes/PageItemAttrScriptUtility.h"

namespace {

// The last number, -1, is the default and lies outside the range of 0 to 800, so a check against
// the range alone would refuse it.
constexpr RealLimits kWeightLimits{0, 800, -1};
constexpr std::size_t kMostDashLengths = 6;

constexpr CodeTable<StrokeAlignment> kAlignmentCodes{
    {en_CenterAlignment, StrokeAlignment::kCenter},
    {en_InsideAlignment, StrokeAlignment::kInside},
    {en_OutsideAlignment, StrokeAlignment::kOutside},
};

constexpr CodeTable<DashCornerAdjustment> kAdjustmentCodes{
    {en_None, DashCornerAdjustment::kNone},
    {en_AdjustDashes, DashCornerAdjustment::kDashes},
    {en_AdjustGaps, DashCornerAdjustment::kGaps},
    {en_AdjustDashesAndGaps, DashCornerAdjustment::kDashesAndGaps},
};

// Weights and dash lengths of a put are both read in this unit, so a bare number from a script
// older than kRk2ScriptVersion is taken as points.
UnitType StrokeUnit(const ScriptCall& call) {
    return call.IsAtLeast(kRk2ScriptVersion) ? UnitType::kStroke : UnitType::kPoints;
}

// A weight is valid when clamping leaves it as it was: 800 stays 800, while 801 becomes 800 and
// -0.5 becomes 0, so both are refused. The default of -1 would fail that test too and is let
// through first.
bool IsValidWeight(VoReal weight) {
    return AreEqual(weight, kWeightLimits.byDefault) ||
           AreEqual(weight, std::clamp(weight, kWeightLimits.least, kWeightLimits.most));
}

/// What paints a stroke that had no colour.
UID NewStrokeSwatch(IDataBase* database) {
    const auto swatches = Utils<ISwatchUtils>();
    const auto state = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults<IGraphicState>(database);
    // Without a graphic state there is no held swatch, and a held None would leave the stroke
    // invisible. Both cases end in black.
    const UID held = state ? state->GetStrokeSwatch(kColorSwatchBoss) : kInvalidUID;
    return held && held != swatches->GetNoneSwatchUID(database) ? held : swatches->GetBlackSwatchUID(database);
}

// An item without a stroke type counts as not dashed.
bool IsDashed(const UIDRef& item) {
    const auto type = Query<IGraphicAttributeOwner>(item)->Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss);
    return type && type->kind == kDashedStrokeBoss;
}

// An item without the attribute gives an empty default pattern, so the comparison in AccessDashes
// has a value for each dashed item.
DashPattern DashesOf(const UIDRef& item) {
    return Query<IGraphicAttributeOwner>(item)->Get<DashPattern>(kDashValuesAttrBoss).value_or(DashPattern());
}

/// Compares only the half of a pattern that the property shows.
bool AgreeIn(ScriptID property, const DashPattern& a, const DashPattern& b) {
    if (property == p_StrokeCornerAdjustment) return a.cornerAdjustment == b.cornerAdjustment;
    // The number of lengths counts as well as their order: 3, 2 does not agree with 3, 2, 1.
    return std::ranges::equal(a.lengths, b.lengths, AreEqual);
}

ErrorCode AnswerDashes(const ScriptCall& call, const DashPattern& dashes) {
    if (call.ID() == p_StrokeCornerAdjustment) return call.AnswerCode(kAdjustmentCodes, dashes.cornerAdjustment);
    ScriptListData lengths;
    for (const VoReal length : dashes.lengths) {
        // Scripts before kRk2ScriptVersion get plain numbers here, later ones get values that
        // carry the stroke unit.
        lengths.push_back(call.IsAtLeast(kRk2ScriptVersion)
                              ? ScriptData::Unit(length, UnitType::kStroke, call.Context())
                              : ScriptData::Real(length));
    }
    return call.Answer(ScriptData::List(std::move(lengths)));
}

}  // namespace

// A put first settles the colour, then checks the weight, and only then adds a colour where the
// weight would otherwise not show. The weight itself is collected last, so a refused one is never
// added.
ErrorCode PageItemAttrScriptUtility::AccessStrokeWeight(ScriptID property, ClassID attribute) {
    ScriptCall call = CallFor(property);
    if (!Request().IsPropertyPut()) return AccessUnitAttribute(property, attribute, StrokeUnit(call), kWeightLimits);
    if (!Verify(DataBase() != nullptr, "Interface IDataBase not accessible in PageItemPropScriptProvider")) {
        return kFailure;
    }

    // Taken before a colour of the same request replaces the one that the tools hold.
    const UID newStroke = NewStrokeSwatch(DataBase());
    if (const ErrorCode error = ApplyIfAlsoPut(p_StrokeColor)) return error;
    // "Nothing" ends the put here, before a weight is read, so no colour is added for it either.
    if (RemoveIfNothing(call, attribute)) return kSuccess;
    const auto weight = call.NewValue(As::Unit(StrokeUnit(call)));
    if (!weight) return call.Error();
    if (!IsValidWeight(*weight)) return call.OutOfRange(property, *Request().ExtractRequestData(property));

    // Defaults need their render data changed along with the swatch, which is why they take a path
    // of their own. For other owners a swatch collected beside the weight is enough.
    if (GetOwnerKind() == OwnerKind::kDefaults) {
        if (const ErrorCode error = UpdateDefaultStroke(*weight, newStroke)) return error;
    } else if (NeedsStrokeColor(call)) {
        AddValue(kStrokeSwatchAttrBoss, newStroke);
    }
    return AddValue(attribute, *weight);
}

/// The defaults have a stroke colour exactly when they have a weight.
ErrorCode PageItemAttrScriptUtility::UpdateDefaultStroke(VoReal weight, UID newStroke) {
    // The swatch attribute is collected only after the render data has taken the same swatch, so a
    // failed update does not leave the attribute naming another paint.
    const auto paintWith = [&](ClassID renderingClass, UID swatch) {
        const ErrorCode error = GfxStylesUtils::UpdateDefinitionRenderData(renderingClass, {DataBase(), swatch},
                                                                           GfxStylesUtils::Paint::kStroke);
        return error != kSuccess ? error : AddValue(kStrokeSwatchAttrBoss, swatch);
    };
    // Weight 0 takes the colour away and centres the stroke, the same rule that
    // AccessStrokeAlignment keeps for a stroke without weight. The default of -1 is not zero and
    // goes on to the branch below.
    if (IsZero(weight)) {
        AddValue(kStrokeAlignmentAttrBoss, static_cast<int32_t>(StrokeAlignment::kCenter));
        return paintWith(kNoneSwatchBoss, Utils<ISwatchUtils>()->GetNoneSwatchUID(DataBase()));
    }
    const auto state = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults<IGraphicState>(DataBase());
    // A colour that the defaults already have is kept. Going from 0 to 2 paints with newStroke,
    // going from 2 to 3 changes no colour.
    return state && state->GetStrokeSwatch(kNoneSwatchBoss) ? paintWith(kColorSwatchBoss, newStroke) : kSuccess;
}

/// Whether the target has neither weight nor colour, so that a weight alone would not show.
bool PageItemAttrScriptUtility::NeedsStrokeColor(const ScriptCall& call) const {
    // A search must not gain a colour criterion that the script did not ask for, and scripts older
    // than kRk5ScriptVersion keep a weight that comes without a colour.
    if (IsSearch() || !call.IsAtLeast(kRk5ScriptVersion) || call.IsFVX()) return false;
    const auto owner = Query<IGraphicAttributeOwner>(Owner());
    if (!owner) return false;
    const auto values = Utils<IGraphicAttrValueUtils>();
    // A weight that can't be read counts as 0. Both tests must hold: an item of weight 2 with the
    // None swatch keeps None, and one of weight 0 with a black swatch keeps black.
    return IsZero(values->GetStrokeWeight(owner).value_or(0)) &&
           values->GetStrokeSwatch(owner) == Utils<ISwatchUtils>()->GetNoneSwatchUID(DataBase());
}

ErrorCode PageItemAttrScriptUtility::AccessStrokeType(ScriptID property, ClassID attribute) {
    if (Request().IsPropertyPut()) return PutStrokeType(property, attribute);
    // A value that comes from the target's own style is answered as missing data, before the
    // attribute is read.
    if (IsGivenByOwnStyle(attribute)) return kScriptMissingDataError;
    const auto type = Read(attribute);
    if (!type) return AnswerFailure(property, type.Error());
    return Utils<IStrokeStyleScriptUtils>()->AppendStrokeStyle(Request(), Target(), property,
                                                               {DataBase(), std::get<StrokeType>(*type)});
}

ErrorCode PageItemAttrScriptUtility::PutStrokeType(ScriptID property, ClassID attribute) {
    const auto style = Utils<IStrokeStyleScriptUtils>()->ExtractStrokeStyle(Request(), Target(), property);
    if (!style) return style.Error();
    // Only the type is stored, without the database it came from, so a style of another database
    // would lose its meaning here.
    if (style->database != DataBase()) return CallFor(property).Invalid(property);
    // The unspecified kind is not stored as a value: it takes the attribute away instead.
    if (style->type.kind != kUnspecifiedStrokeBoss) return AddValue(attribute, style->type);
    RemoveAttribute(attribute);
    return kSuccess;
}

ErrorCode PageItemAttrScriptUtility::AccessStrokeAlignment(ScriptID property, ClassID attribute) {
    if (!Request().IsPropertyPut()) return AccessEnumAttribute(property, attribute, kAlignmentCodes);
    // The weight has to be applied before it is read below. When one request puts weight 4 and
    // inside alignment on an item of weight 0, the read would otherwise still find 0 and centre
    // the stroke.
    if (const ErrorCode error = ApplyIfAlsoPut(p_StrokeWeight)) return error;
    ScriptCall call = CallFor(property);
    const auto alignment = call.NewValue(kAlignmentCodes);
    if (!alignment) return call.Error();

    const auto weight = Read(kStrokeWeightAttrBoss);
    // Items must have a readable weight. For other owners an unreadable one counts as no weight,
    // which leads to centre.
    if (!weight && GetOwnerKind() == OwnerKind::kItems) return weight.Error();
    const bool hasWeight = weight && !IsZero(std::get<VoReal>(*weight));
    // Without a weight the script's alignment is replaced by centre, and the put still goes on as
    // usual.
    return AddValue(attribute, static_cast<int32_t>(hasWeight ? *alignment : StrokeAlignment::kCenter));
}

ErrorCode PageItemAttrScriptUtility::AccessDashes(ScriptID property, ClassID attribute) {
    // Styles don't offer dashes.
    if (GetOwnerKind() == OwnerKind::kObjectStyle) return kNoValueError;
    ScriptCall call = CallFor(property);
    // A search has criteria instead of items to filter and compare, so its value is read directly.
    if (IsSearch() && Request().IsPropertyGet()) {
        const auto dashes = Read(attribute);
        return dashes ? AnswerDashes(call, std::get<DashPattern>(*dashes)) : AnswerFailure(property, dashes.Error());
    }
    const UIDList stroked = ItemsTaking(kGraphicStyleStrokeLineImplAttrBoss);
    if (stroked.IsEmpty()) return kNoValueError;
    // The filter below looks at the stroke type that the items have by then. A request that makes
    // a solid stroke dashed and also gives its dashes would find no dashed item if the type were
    // still waiting.
    if (const ErrorCode error = ApplyIfAlsoPut(p_StrokeType)) return error;
    const UIDList dashed = stroked.Where(IsDashed);
    // Two results tell the cases apart: no value when no item takes a stroke type at all, missing
    // data when some do but none is dashed.
    if (dashed.IsEmpty()) return kScriptMissingDataError;

    // The first dashed item is the measure for a get, where the others must agree with it, and the
    // starting pattern for a put.
    const DashPattern first = DashesOf(dashed.First());
    if (Request().IsPropertyPut()) return PutDashes(call, attribute, first);
    for (const UIDRef item : dashed) {
        if (!AgreeIn(property, DashesOf(item), first)) return kMixedValuesError;
    }
    return AnswerDashes(call, first);
}

/// Both properties are one attribute, so either takes whatever the request has of both.
ErrorCode PageItemAttrScriptUtility::PutDashes(ScriptCall& call, ClassID attribute, DashPattern dashes) {
    const auto adjustment = call.Optional(p_StrokeCornerAdjustment, kAdjustmentCodes);
    const auto lengths = call.Optional(p_StrokeDashAndGap, As::ListOf(As::Unit(StrokeUnit(call))));
    // The refusal is not returned here: the check below picks it up, along with a failure to read
    // either property.
    if (lengths && lengths->size() > kMostDashLengths) call.Invalid(p_StrokeDashAndGap);
    if (call.Failed()) return call.Error();
    // What the request leaves out stays as it was in the starting pattern. With lengths 3, 2 and a
    // request for en_AdjustGaps alone, the result is 3, 2 with gaps adjusted. When both are given,
    // either property builds the same pattern.
    if (adjustment) dashes.cornerAdjustment = *adjustment;
    if (lengths) dashes.lengths = *lengths;
    return AddValue(attribute, dashes);
}
