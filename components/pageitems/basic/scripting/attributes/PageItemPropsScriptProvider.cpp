/*
 * Maps script properties to graphic attributes through one table and runs each access in three
 * steps. The first step creates a utility for the target and request, the second finds the
 * property's row and lets its handler read or collect a value, and the third applies what a put
 * has collected. The utility is the only state and lives from the first step to the third, so the
 * steps must run in that order. Handlers for values that depend on each other can apply collected
 * values earlier, during the second step.
 */
#include "host/scripting/CScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/attributes/AttributeRow.h"
#include "pageitems/basic/scripting/attributes/PageItemAttrScriptUtility.h"

namespace {

using Utility = PageItemAttrScriptUtility;

// The numbers are written out because the attribute holds them as integers: changing one would
// change the meaning of values already stored.
enum class ArrowheadAlignment : int32_t { kInsidePath = 0, kOutsidePath = 1 };

constexpr CodeTable<LineCap> kCapCodes{
    {en_ButtCap, LineCap::kButt}, {en_RoundCap, LineCap::kRound}, {en_ProjectingCap, LineCap::kProjecting}};
constexpr CodeTable<LineJoin> kJoinCodes{
    {en_MiterJoin, LineJoin::kMiter}, {en_RoundJoin, LineJoin::kRound}, {en_BevelJoin, LineJoin::kBevel}};
constexpr CodeTable<ArrowheadAlignment> kArrowheadCodes{{en_InsidePath, ArrowheadAlignment::kInsidePath},
                                                        {en_OutsidePath, ArrowheadAlignment::kOutsidePath}};

// The order is least, most, default. Unlike the default of -1 for corner radii, the defaults here,
// 4 and 100, lie within their own ranges.
constexpr RealLimits kMiterLimits{1, 500, 4};
constexpr RealLimits kArrowheadScaleLimits{1, 1000, 100};

constexpr auto kAsColor = kBy<&Utility::AccessColorAttribute>;
constexpr auto kAsTint = kBy<&Utility::AccessTint>;
constexpr auto kAsCorner = kBy<&Utility::AccessCornerOption>;
// The four numbered radii use this plain form, one attribute each. p_CornerRadius has a handler of
// its own because it can stand for all four corners.
constexpr auto kAsRadius = kAsUnit<UnitType::kHorizontal, kCornerRadiusLimits>;
constexpr auto kAsGradient = kBy<&Utility::AccessGradientAttribute>;

// A row's handler takes just the utility, property and attribute, while AccessOverprint also needs
// the matching colour and tint. Passing those two as template arguments gives each pair a function
// that fits a row.
template <const ClassID& kColor, const ClassID& kTint>
ErrorCode Overprint(Utility& utility, ScriptID property, ClassID attribute) {
    return utility.AccessOverprint(property, attribute, kColor, kTint);
}

// A property must have a row here, or AccessProperty fails for it. Several properties may share an
// attribute: p_CornerOption, p_CornerEffect and p_CornerOption1 all name the first corner's, and
// the two dash properties each show one half of kDashValuesAttrBoss. The handler therefore has to
// tell by the property what is meant.
constexpr AttributeRow<Utility> kProperties[] = {
    {p_FillColor, kFillSwatchAttrBoss, kAsColor},
    {p_FillTint, kFillTintAttrBoss, kAsTint},
    {p_OverprintFill, kFillOverprintAttrBoss, Overprint<kFillSwatchAttrBoss, kFillTintAttrBoss>},
    {p_StrokeColor, kStrokeSwatchAttrBoss, kAsColor},
    {p_StrokeTint, kStrokeTintAttrBoss, kAsTint},
    {p_OverprintStroke, kStrokeOverprintAttrBoss, Overprint<kStrokeSwatchAttrBoss, kStrokeTintAttrBoss>},
    {p_GapColor, kGapSwatchAttrBoss, kAsColor},
    {p_GapTint, kGapTintAttrBoss, kAsTint},
    {p_GapOverprint, kGapOverprintAttrBoss, Overprint<kGapSwatchAttrBoss, kGapTintAttrBoss>},
    {p_Nonprinting, kNonprintingAttrBoss, kAsFlag},

    {p_StrokeWeight, kStrokeWeightAttrBoss, kBy<&Utility::AccessStrokeWeight>},
    {p_StrokeType, kGraphicStyleStrokeLineImplAttrBoss, kBy<&Utility::AccessStrokeType>},
    {p_StrokeAlignment, kStrokeAlignmentAttrBoss, kBy<&Utility::AccessStrokeAlignment>},
    {p_StrokeDashAndGap, kDashValuesAttrBoss, kBy<&Utility::AccessDashes>},
    {p_StrokeCornerAdjustment, kDashValuesAttrBoss, kBy<&Utility::AccessDashes>},
    {p_MiterLimit, kMiterLimitAttrBoss, kAsReal<kMiterLimits>},
    {p_EndCap, kEndCapAttrBoss, kByCode<kCapCodes>},
    {p_EndJoin, kEndJoinAttrBoss, kByCode<kJoinCodes>},

    {p_LeftLineEnd, kLeftLineEndAttrBoss, kBy<&Utility::AccessLineEnd>},
    {p_RightLineEnd, kRightLineEndAttrBoss, kBy<&Utility::AccessLineEnd>},
    {p_LeftArrowHeadScale, kLeftArrowheadScaleAttrBoss, kAsReal<kArrowheadScaleLimits>},
    {p_RightArrowHeadScale, kRightArrowheadScaleAttrBoss, kAsReal<kArrowheadScaleLimits>},
    {p_ArrowHeadAlignment, kArrowheadAlignmentAttrBoss, kByCode<kArrowheadCodes>},

    {p_CornerOption, kCornerOption1AttrBoss, kBy<&Utility::AccessAllCornerOptions>},
    {p_CornerEffect, kCornerOption1AttrBoss, kBy<&Utility::AccessAllCornerOptions>},
    {p_CornerOption1, kCornerOption1AttrBoss, kAsCorner},
    {p_CornerOption2, kCornerOption2AttrBoss, kAsCorner},
    {p_CornerOption3, kCornerOption3AttrBoss, kAsCorner},
    {p_CornerOption4, kCornerOption4AttrBoss, kAsCorner},
    {p_CornerRadius, kCornerRadius1AttrBoss, kBy<&Utility::AccessAllCornerRadii>},
    {p_CornerRadius1, kCornerRadius1AttrBoss, kAsRadius},
    {p_CornerRadius2, kCornerRadius2AttrBoss, kAsRadius},
    {p_CornerRadius3, kCornerRadius3AttrBoss, kAsRadius},
    {p_CornerRadius4, kCornerRadius4AttrBoss, kAsRadius},

    {p_GradientFillAngle, kGradientFillAngleAttrBoss, kAsGradient},
    {p_GradientFillLength, kGradientFillLengthAttrBoss, kAsGradient},
    {p_GradientFillStart, kGradientFillStartAttrBoss, kAsGradient},
    {p_GradientFillHiliteLength, kGradientFillHiliteLengthAttrBoss, kAsGradient},
    {p_GradientFillHiliteAngle, kGradientFillHiliteAngleAttrBoss, kAsGradient},
    {p_GradientStrokeAngle, kGradientStrokeAngleAttrBoss, kAsGradient},
    {p_GradientStrokeLength, kGradientStrokeLengthAttrBoss, kAsGradient},
    {p_GradientStrokeStart, kGradientStrokeStartAttrBoss, kAsGradient},
    {p_GradientStrokeHiliteLength, kGradientStrokeHiliteLengthAttrBoss, kAsGradient},
    {p_GradientStrokeHiliteAngle, kGradientStrokeHiliteAngleAttrBoss, kAsGradient},
};

/// The graphic attributes of items, object styles, the defaults and a search. What one request puts is applied
/// together.
class PageItemPropsScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    // A new utility replaces any that is still held, so values collected for an earlier target
    // can't reach this one.
    ErrorCode PreAccessProperty(ScriptID, IScriptRequestData& request, IScript* object) override {
        utility_.emplace(object, request);
        return kSuccess;
    }

    // On a put, success here can mean that the value is merely collected. An error from applying
    // it may come only from PostAccessProperty.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData&, IScript*) override {
        const auto* row = FindRow(kProperties, property);
        return Verify(row != nullptr, "Unexpected property ID") ? row->AccessThrough(utility_) : kFailure;
    }

    ErrorCode PostAccessProperty(ScriptID, IScriptRequestData& request, IScript*) override {
        // Moving the utility out first empties the member whatever the result, so a failed apply
        // leaves nothing behind for the next request. A second call without a new
        // PreAccessProperty finds no utility and fails.
        auto utility = std::exchange(utility_, std::nullopt);
        if (!Verify(utility.has_value(), "gasu != nil")) return kFailure;
        return request.IsPropertyPut() ? utility->ApplyScriptCmd() : kSuccess;
    }

private:
    // Empty outside a request. It is a member because the collected values must outlast the single
    // AccessProperty call.
    std::optional<Utility> utility_;
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemPropsScriptProvider, kPageItemPropsScriptProviderImpl);
