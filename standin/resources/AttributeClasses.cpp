#include <array>
#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "objectmodel/BossTable.h"

namespace {

using enum AttributeFamily;

const AttributeClass kAttributeClasses[] = {
    {kFillSwatchAttrBoss, "Fill Color", kFill, UID()},
    {kFillTintAttrBoss, "Fill Tint", kFill, 100.0},
    {kFillOverprintAttrBoss, "Overprint Fill", kFill, false},
    {kNonprintingAttrBoss, "Nonprinting", kFill, false},

    {kStrokeSwatchAttrBoss, "Stroke Color", kPath, UID()},
    {kStrokeWeightAttrBoss, "Stroke Weight", kPath, 0.0},
    {kStrokeTintAttrBoss, "Stroke Tint", kPath, 100.0},
    {kStrokeOverprintAttrBoss, "Overprint Stroke", kPath, false},
    {kStrokeAlignmentAttrBoss, "Stroke Alignment", kPath, 0},
    {kGraphicStyleStrokeLineImplAttrBoss, "Stroke Type", kPath, StrokeType{kSolidStrokeBoss, UID()}},
    {kDashValuesAttrBoss, "Dashes and Gaps", kPath, DashPattern{}},
    {kGapSwatchAttrBoss, "Gap Color", kPath, UID()},
    {kGapTintAttrBoss, "Gap Tint", kPath, 100.0},
    {kGapOverprintAttrBoss, "Overprint Gap", kPath, false},
    {kEndCapAttrBoss, "End Cap", kPath, 0},
    {kEndJoinAttrBoss, "Join", kPath, 0},
    {kMiterLimitAttrBoss, "Miter Limit", kPath, 4.0},

    {kLeftLineEndAttrBoss, "Line Start", kPath, ClassID()},
    {kRightLineEndAttrBoss, "Line End", kPath, ClassID()},
    {kLeftArrowheadScaleAttrBoss, "Line Start Scale", kPath, 100.0},
    {kRightArrowheadScaleAttrBoss, "Line End Scale", kPath, 100.0},
    {kArrowheadAlignmentAttrBoss, "Arrowhead Alignment", kPath, 0},

    {kCornerOption1AttrBoss, "Top Left Corner", kPath, ClassID()},
    {kCornerOption2AttrBoss, "Top Right Corner", kPath, ClassID()},
    {kCornerOption3AttrBoss, "Bottom Left Corner", kPath, ClassID()},
    {kCornerOption4AttrBoss, "Bottom Right Corner", kPath, ClassID()},
    {kCornerRadius1AttrBoss, "Top Left Corner Size", kPath, 12.0},
    {kCornerRadius2AttrBoss, "Top Right Corner Size", kPath, 12.0},
    {kCornerRadius3AttrBoss, "Bottom Left Corner Size", kPath, 12.0},
    {kCornerRadius4AttrBoss, "Bottom Right Corner Size", kPath, 12.0},

    {kGradientFillAngleAttrBoss, "Fill Gradient Angle", kPath, 0.0},
    {kGradientFillLengthAttrBoss, "Fill Gradient Length", kPath, 0.0},
    {kGradientFillStartAttrBoss, "Fill Gradient Start", kPath, VoPoint{}},
    {kGradientFillHiliteLengthAttrBoss, "Fill Gradient Highlight Length", kPath, 0.0},
    {kGradientFillHiliteAngleAttrBoss, "Fill Gradient Highlight Angle", kPath, 0.0},
    {kGradientStrokeAngleAttrBoss, "Stroke Gradient Angle", kPath, 0.0},
    {kGradientStrokeLengthAttrBoss, "Stroke Gradient Length", kPath, 0.0},
    {kGradientStrokeStartAttrBoss, "Stroke Gradient Start", kPath, VoPoint{}},
    {kGradientStrokeHiliteLengthAttrBoss, "Stroke Gradient Highlight Length", kPath, 0.0},
    {kGradientStrokeHiliteAngleAttrBoss, "Stroke Gradient Highlight Angle", kPath, 0.0},

    {kFrameFittingTypeAttrBoss, "Fitting", kFitting, 0},
    {kFrameFittingReferencePointAttrBoss, "Align From", kFitting, 4},
    {kFrameFittingCropLeftAttrBoss, "Crop Left", kFitting, 0.0},
    {kFrameFittingCropTopAttrBoss, "Crop Top", kFitting, 0.0},
    {kFrameFittingCropRightAttrBoss, "Crop Right", kFitting, 0.0},
    {kFrameFittingCropBottomAttrBoss, "Crop Bottom", kFitting, 0.0},
    {kFrameFittingAutoFitAttrBoss, "Auto-Fit", kFitting, false},

    {kLayoutPositionXAttrBoss, "X Position", kLayout, 0.0},
    {kLayoutPositionYAttrBoss, "Y Position", kLayout, 0.0},
    {kLayoutWidthAttrBoss, "Width", kLayout, 0.0},
    {kLayoutHeightAttrBoss, "Height", kLayout, 0.0},
    {kLayoutLeftReferenceAttrBoss, "X Measured From", kLayout, 0},
    {kLayoutTopReferenceAttrBoss, "Y Measured From", kLayout, 0},
    {kLayoutReferencePointAttrBoss, "Reference Point", kLayout, 0},
};

/// What the attributes of each kind derive from, in the order of the kinds in `AttributeValue`.
constexpr std::array<ClassID, std::variant_size_v<AttributeValue>> kBaseOfKind{
    "BoolAttr"_class,    "IntAttr"_class,    "RealAttr"_class,       "PointAttr"_class,
    "ClassIDAttr"_class, "SwatchAttr"_class, "StrokeTypeAttr"_class, "DashAttr"_class,
};

const BossTable kBases{
    Boss("BoolAttr"_class, {{IID_IATTRBOOLDATA, "AttrBoolData"_impl}}),
    Boss("IntAttr"_class, {{IID_IATTRINTDATA, "AttrIntData"_impl}}),
    Boss("RealAttr"_class, {{IID_IATTRREALDATA, "AttrRealData"_impl}}),
    Boss("PointAttr"_class, {{IID_IATTRPOINTDATA, "AttrPointData"_impl}}),
    Boss("ClassIDAttr"_class, {{IID_IATTRCLASSIDDATA, "AttrClassIDData"_impl}}),
    Boss("SwatchAttr"_class, {{IID_IATTRUIDDATA, "AttrUIDData"_impl}}),
    Boss("StrokeTypeAttr"_class,
         {{IID_IATTRCLASSIDDATA, "StrokeKindData"_impl}, {IID_IATTRUIDDATA, "StrokeStyleData"_impl}}),
    Boss("DashAttr"_class, {{IID_IDASHVALUES, "DashValues"_impl}, kUIDData}),
};

const auto kClassesByID = [] {
    std::unordered_map<ClassID, const AttributeClass*> byID;
    for (const AttributeClass& row : kAttributeClasses) {
        const ClassID base = kBaseOfKind[row.initial.index()];
        const BossTable boss{Boss(row.id, base, {{IID_IGRAPHICATTRIBUTEINFO, "GraphicAttribute"_impl}})};
        byID.emplace(row.id, &row);
    }
    return byID;
}();

}  // namespace

const AttributeClass* FindAttributeClass(ClassID id) {
    const auto found = kClassesByID.find(id);
    return found == kClassesByID.end() ? nullptr : found->second;
}
