#include <algorithm>
#include <array>
#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "objectmodel/BossTable.h"
#include "pageitems/export/ExportIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

using enum AttributeFamily;

const AttributeClass kAttributeClasses[] = {
    {kFillSwatchAttrBoss, "Fill Color", kFill, UID(), kObjStylesObfcCategory},
    {kFillTintAttrBoss, "Fill Tint", kFill, 100.0, kObjStylesObfcCategory},
    {kFillOverprintAttrBoss, "Overprint Fill", kFill, false, kObjStylesObfcCategory},
    {kNonprintingAttrBoss, "Nonprinting", kFill, false, kObjStylesGfxUndescribedCategory},

    {kStrokeSwatchAttrBoss, "Stroke Color", kPath, UID(), kObjStylesObscCategory},
    {kStrokeWeightAttrBoss, "Stroke Weight", kPath, 0.0, kObjStylesObscCategory},
    {kStrokeTintAttrBoss, "Stroke Tint", kPath, 100.0, kObjStylesObscCategory},
    {kStrokeOverprintAttrBoss, "Overprint Stroke", kPath, false, kObjStylesObscCategory},
    {kStrokeAlignmentAttrBoss, "Stroke Alignment", kPath, 0, kObjStylesObscCategory},
    {kGraphicStyleStrokeLineImplAttrBoss, "Stroke Type", kPath, StrokeType{kSolidStrokeBoss, UID()},
     kObjStylesObscCategory},
    {kDashValuesAttrBoss, "Dashes and Gaps", kPath, DashPattern{}, kObjStylesObscCategory},
    {kGapSwatchAttrBoss, "Gap Color", kPath, UID(), kObjStylesObscCategory},
    {kGapTintAttrBoss, "Gap Tint", kPath, 100.0, kObjStylesObscCategory},
    {kGapOverprintAttrBoss, "Overprint Gap", kPath, false, kObjStylesObscCategory},
    {kEndCapAttrBoss, "End Cap", kPath, 0, kObjStylesObscCategory},
    {kEndJoinAttrBoss, "Join", kPath, 0, kObjStylesObscCategory},
    {kMiterLimitAttrBoss, "Miter Limit", kPath, 4.0, kObjStylesObscCategory},

    {kLeftLineEndAttrBoss, "Line Start", kPath, ClassID(), kObjStylesObscCategory},
    {kRightLineEndAttrBoss, "Line End", kPath, ClassID(), kObjStylesObscCategory},
    {kLeftArrowheadScaleAttrBoss, "Line Start Scale", kPath, 100.0, kObjStylesObscCategory},
    {kRightArrowheadScaleAttrBoss, "Line End Scale", kPath, 100.0, kObjStylesObscCategory},
    {kArrowheadAlignmentAttrBoss, "Arrowhead Alignment", kPath, 0, kObjStylesObscCategory},

    {kCornerOption1AttrBoss, "Top Left Corner", kPath, ClassID(), kObjStylesObccCategory},
    {kCornerOption2AttrBoss, "Top Right Corner", kPath, ClassID(), kObjStylesObccCategory},
    {kCornerOption3AttrBoss, "Bottom Left Corner", kPath, ClassID(), kObjStylesObccCategory},
    {kCornerOption4AttrBoss, "Bottom Right Corner", kPath, ClassID(), kObjStylesObccCategory},
    {kCornerRadius1AttrBoss, "Top Left Corner Size", kPath, 12.0, kObjStylesObccCategory2},
    {kCornerRadius2AttrBoss, "Top Right Corner Size", kPath, 12.0, kObjStylesObccCategory2},
    {kCornerRadius3AttrBoss, "Bottom Left Corner Size", kPath, 12.0, kObjStylesObccCategory2},
    {kCornerRadius4AttrBoss, "Bottom Right Corner Size", kPath, 12.0, kObjStylesObccCategory2},

    {kGradientFillAngleAttrBoss, "Fill Gradient Angle", kPath, 0.0, kObjStylesObfcCategory},
    {kGradientFillLengthAttrBoss, "Fill Gradient Length", kPath, 0.0, kObjStylesObfcCategory},
    {kGradientFillStartAttrBoss, "Fill Gradient Start", kPath, VoPoint{}, kObjStylesObfcCategory},
    {kGradientFillHiliteLengthAttrBoss, "Fill Gradient Highlight Length", kPath, 0.0, kObjStylesObfcCategory},
    {kGradientFillHiliteAngleAttrBoss, "Fill Gradient Highlight Angle", kPath, 0.0, kObjStylesObfcCategory},
    {kGradientStrokeAngleAttrBoss, "Stroke Gradient Angle", kPath, 0.0, kObjStylesObscCategory},
    {kGradientStrokeLengthAttrBoss, "Stroke Gradient Length", kPath, 0.0, kObjStylesObscCategory},
    {kGradientStrokeStartAttrBoss, "Stroke Gradient Start", kPath, VoPoint{}, kObjStylesObscCategory},
    {kGradientStrokeHiliteLengthAttrBoss, "Stroke Gradient Highlight Length", kPath, 0.0, kObjStylesObscCategory},
    {kGradientStrokeHiliteAngleAttrBoss, "Stroke Gradient Highlight Angle", kPath, 0.0, kObjStylesObscCategory},

    {kFrameFittingTypeAttrBoss, "Fitting", kFitting, 0, kObjStylesFrameFittingCategory},
    {kFrameFittingReferencePointAttrBoss, "Align From", kFitting, 4, kObjStylesFrameFittingCategory},
    {kFrameFittingCropLeftAttrBoss, "Crop Left", kFitting, 0.0, kObjStylesFrameFittingCategory},
    {kFrameFittingCropTopAttrBoss, "Crop Top", kFitting, 0.0, kObjStylesFrameFittingCategory},
    {kFrameFittingCropRightAttrBoss, "Crop Right", kFitting, 0.0, kObjStylesFrameFittingCategory},
    {kFrameFittingCropBottomAttrBoss, "Crop Bottom", kFitting, 0.0, kObjStylesFrameFittingCategory},
    {kFrameFittingAutoFitAttrBoss, "Auto-Fit", kFitting, false, kObjStylesFrameFittingCategory},

    {kLayoutPositionXAttrBoss, "X Position", kLayout, 0.0, CategoryID()},
    {kLayoutPositionYAttrBoss, "Y Position", kLayout, 0.0, CategoryID()},
    {kLayoutWidthAttrBoss, "Width", kLayout, 0.0, CategoryID()},
    {kLayoutHeightAttrBoss, "Height", kLayout, 0.0, CategoryID()},
    {kLayoutLeftReferenceAttrBoss, "X Measured From", kLayout, 0, CategoryID()},
    {kLayoutTopReferenceAttrBoss, "Y Measured From", kLayout, 0, CategoryID()},
    {kLayoutReferencePointAttrBoss, "Reference Point", kLayout, 0, CategoryID()},

    // Enumerations hold the numbers that the export options store.
    {kOEAltTextSourceAttrBoss, "Alt Text Source", kExportOptions, 5, CategoryID()},
    {kOECustomAltTextAttrBoss, "Custom Alt Text", kExportOptions, VoString(), CategoryID()},
    {kOEAltTextMetadataAttrBoss, "Alt Text Metadata", kExportOptions, VoString(), CategoryID()},
    {kOEActualTextSourceAttrBoss, "Actual Text Source", kExportOptions, 5, CategoryID()},
    {kOECustomActualTextAttrBoss, "Custom Actual Text", kExportOptions, VoString(), CategoryID()},
    {kOEActualTextMetadataAttrBoss, "Actual Text Metadata", kExportOptions, VoString(), CategoryID()},
    {kOETagTypeAttrBoss, "Tag Type", kExportOptions, 0, CategoryID()},
    {kOECustomConvAttrBoss, "Custom Image Conversion", kExportOptions, false, CategoryID()},
    {kOEUseOriginalImageAttrBoss, "Use Original Image", kExportOptions, false, CategoryID()},
    {kOECustomContentConvAttrBoss, "Custom Content Conversion", kExportOptions, false, CategoryID()},
    {kOEImageTypeAttrBoss, "Image Format", kExportOptions, 1, CategoryID()},
    {kOEImageResolutionAttrBoss, "Image Resolution", kExportOptions, 300.0, CategoryID()},
    {kOEJPEGEncodingAttrBoss, "JPEG Encoding", kExportOptions, 0, CategoryID()},
    {kOEJPEGQualityAttrBoss, "JPEG Quality", kExportOptions, 2, CategoryID()},
    {kOEGIFPaletteTypeAttrBoss, "GIF Palette", kExportOptions, 0, CategoryID()},
    {kOEGIFInterlacedAttrBoss, "GIF Interlace", kExportOptions, true, CategoryID()},
    {kOECustomLayoutAttrBoss, "Custom Image Layout", kExportOptions, false, CategoryID()},
    {kOECustomLayoutTypeAttrBoss, "Custom Image Layout Type", kExportOptions, 2, CategoryID()},
    {kOEImageAlignmentAttrBoss, "Image Alignment", kExportOptions, 0, CategoryID()},
    {kOEImageSpaceBeforeAttrBoss, "Space Before Image", kExportOptions, 0.0, CategoryID()},
    {kOEImageSpaceAfterAttrBoss, "Space After Image", kExportOptions, 0.0, CategoryID()},
    {kOEUseImagePageBreakAttrBoss, "Image Page Break", kExportOptions, false, CategoryID()},
    {kOEImagePageBreakAttrBoss, "Image Page Break Position", kExportOptions, 0, CategoryID()},
};

/// What the attributes of each kind derive from, in the order of the kinds in `AttributeValue`.
constexpr std::array<ClassID, std::variant_size_v<AttributeValue>> kBaseOfKind{
    "BoolAttr"_class,   "IntAttr"_class,        "RealAttr"_class, "PointAttr"_class,  "ClassIDAttr"_class,
    "SwatchAttr"_class, "StrokeTypeAttr"_class, "DashAttr"_class, "StringAttr"_class,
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
    Boss("StringAttr"_class, {{IID_IATTRSTRINGDATA, "AttrStringData"_impl}}),
};

const auto kClassesByID = [] {
    std::unordered_map<ClassID, const AttributeClass*> byID;
    for (const AttributeClass& row : kAttributeClasses) {
        const ClassID base = kBaseOfKind[row.initial.index()];
        // Each class also tells object styles its category, and is listed for them before any handler is made.
        BossEntry entry = Boss(row.id, base,
                               {
                                   {IID_IGRAPHICATTRIBUTEINFO, "GraphicAttribute"_impl},
                                   {IID_IOBJECTSTYLEATTRINFO, "AttributeStyleInfo"_impl},
                                   {IID_IZ3SERVICEPROVIDER, "TableServiceProvider"_impl},
                               });
        // The module names the categories of export options.
        if (row.family == kExportOptions) {
            std::erase_if(entry.rows, [](const InterfaceRow& info) { return info.iid == IID_IOBJECTSTYLEATTRINFO; });
        }
        entry.services = {kObjStylesAttrInfoService};
        const BossTable boss{entry};
        byID.emplace(row.id, &row);
    }
    return byID;
}();

}  // namespace

std::span<const AttributeClass> AllAttributeClasses() { return kAttributeClasses; }

bool IsGradientAttribute(ClassID id) {
    constexpr ClassID kGradientClasses[]{
        kGradientFillAngleAttrBoss,         kGradientFillLengthAttrBoss,      kGradientFillStartAttrBoss,
        kGradientFillHiliteLengthAttrBoss,  kGradientFillHiliteAngleAttrBoss, kGradientStrokeAngleAttrBoss,
        kGradientStrokeLengthAttrBoss,      kGradientStrokeStartAttrBoss,     kGradientStrokeHiliteLengthAttrBoss,
        kGradientStrokeHiliteAngleAttrBoss,
    };
    return std::ranges::find(kGradientClasses, id) != std::end(kGradientClasses);
}

const AttributeClass* FindAttributeClass(ClassID id) {
    const auto found = kClassesByID.find(id);
    return found == kClassesByID.end() ? nullptr : found->second;
}
