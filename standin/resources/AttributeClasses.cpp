/*
 * One table describes the graphic attributes: class ID, display name, family, initial value and
 * object style category. At static initialization a loop over it builds a boss for each row,
 * deriving from a base chosen by the type of the initial value, and fills an index by class ID.
 * Callers can then walk the whole table or look up a single row, and both ways lead to the same
 * static rows. The order of definitions matters: the table and the bases come before the loop that
 * uses them.
 */
#include <algorithm>
#include <array>
#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/export/ExportIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

using enum AttributeFamily;

// The type of the initial value matters as much as the value, because it selects the base boss and
// so the data interface. Writing 0 gives an integer attribute, 0.0 a real one and false a boolean
// one; among the eight gradient feather settings, number 3 is an integer and the others are reals.
// Family and style category are independent: the fill gradient rows are in kPath, yet share their
// category with the fill color. An empty CategoryID() marks a row that no object style category
// covers, as for layout, export options and flexible layout.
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

    // The switches of the transparency effects, and the settings of gradient feathers and shadows that the stand-in
    // knows. Enumerations start at 0, which turns shadows and feathers off.
    {kXPObjectObtcAttrBoss, "Object Blending", kTransparency, 0, kObjStylesXPPageItemObtcCategory},
    {kXPFillObtcAttrBoss, "Fill Blending", kTransparency, 0, kObjStylesXPFillObtcCategory},
    {kXPStrokeObtcAttrBoss, "Stroke Blending", kTransparency, 0, kObjStylesXPStrokeObtcCategory},
    {kXPContentObtcAttrBoss, "Content Blending", kTransparency, 0, kObjStylesXPContentObtcCategory},
    {kXPObjectObvgAttrBoss, "Object Feather", kTransparency, 0, kObjStylesXPPageItemObvgCategory},
    {kXPFillObvgAttrBoss, "Fill Feather", kTransparency, 0, kObjStylesXPFillObvgCategory},
    {kXPStrokeObvgAttrBoss, "Stroke Feather", kTransparency, 0, kObjStylesXPStrokeObvgCategory},
    {kXPContentObvgAttrBoss, "Content Feather", kTransparency, 0, kObjStylesXPContentObvgCategory},
    {kXPObjectObdsAttrBoss, "Object Drop Shadow", kTransparency, 0, kObjStylesXPPageItemObdsCategory},
    {kXPFillObdsAttrBoss, "Fill Drop Shadow", kTransparency, 0, kObjStylesXPFillObdsCategory},
    {kXPStrokeObdsAttrBoss, "Stroke Drop Shadow", kTransparency, 0, kObjStylesXPStrokeObdsCategory},
    {kXPContentObdsAttrBoss, "Content Drop Shadow", kTransparency, 0, kObjStylesXPContentObdsCategory},
    {kXPObjectObisAttrBoss, "Object Inner Shadow", kTransparency, false, kObjStylesXPPageItemObisCategory},
    {kXPFillObisAttrBoss, "Fill Inner Shadow", kTransparency, false, kObjStylesXPFillObisCategory},
    {kXPStrokeObisAttrBoss, "Stroke Inner Shadow", kTransparency, false, kObjStylesXPStrokeObisCategory},
    {kXPContentObisAttrBoss, "Content Inner Shadow", kTransparency, false, kObjStylesXPContentObisCategory},
    {kXPObjectObigAttrBoss, "Object Inner Glow", kTransparency, false, kObjStylesXPPageItemObigCategory},
    {kXPFillObigAttrBoss, "Fill Inner Glow", kTransparency, false, kObjStylesXPFillObigCategory},
    {kXPStrokeObigAttrBoss, "Stroke Inner Glow", kTransparency, false, kObjStylesXPStrokeObigCategory},
    {kXPContentObigAttrBoss, "Content Inner Glow", kTransparency, false, kObjStylesXPContentObigCategory},
    {kXPObjectObogAttrBoss, "Object Outer Glow", kTransparency, false, kObjStylesXPPageItemObogCategory},
    {kXPFillObogAttrBoss, "Fill Outer Glow", kTransparency, false, kObjStylesXPFillObogCategory},
    {kXPStrokeObogAttrBoss, "Stroke Outer Glow", kTransparency, false, kObjStylesXPStrokeObogCategory},
    {kXPContentObogAttrBoss, "Content Outer Glow", kTransparency, false, kObjStylesXPContentObogCategory},
    {kXPObjectObbeAttrBoss, "Object Bevel and Emboss", kTransparency, false, kObjStylesXPPageItemObbeCategory},
    {kXPFillObbeAttrBoss, "Fill Bevel and Emboss", kTransparency, false, kObjStylesXPFillObbeCategory},
    {kXPStrokeObbeAttrBoss, "Stroke Bevel and Emboss", kTransparency, false, kObjStylesXPStrokeObbeCategory},
    {kXPContentObbeAttrBoss, "Content Bevel and Emboss", kTransparency, false, kObjStylesXPContentObbeCategory},
    {kXPObjectObsaAttrBoss, "Object Satin", kTransparency, false, kObjStylesXPPageItemObsaCategory},
    {kXPFillObsaAttrBoss, "Fill Satin", kTransparency, false, kObjStylesXPFillObsaCategory},
    {kXPStrokeObsaAttrBoss, "Stroke Satin", kTransparency, false, kObjStylesXPStrokeObsaCategory},
    {kXPContentObsaAttrBoss, "Content Satin", kTransparency, false, kObjStylesXPContentObsaCategory},
    {kXPObjectObdfAttrBoss, "Object Directional Feather", kTransparency, false, kObjStylesXPPageItemObdfCategory},
    {kXPFillObdfAttrBoss, "Fill Directional Feather", kTransparency, false, kObjStylesXPFillObdfCategory},
    {kXPStrokeObdfAttrBoss, "Stroke Directional Feather", kTransparency, false, kObjStylesXPStrokeObdfCategory},
    {kXPContentObdfAttrBoss, "Content Directional Feather", kTransparency, false, kObjStylesXPContentObdfCategory},
    {kXPObjectObgfAttrBoss, "Object Gradient Feather", kTransparency, false, kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 1), "Object Gradient Feather Setting 1", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 2), "Object Gradient Feather Setting 2", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 3), "Object Gradient Feather Setting 3", kTransparency, 0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 4), "Object Gradient Feather Setting 4", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 5), "Object Gradient Feather Setting 5", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 6), "Object Gradient Feather Setting 6", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 7), "Object Gradient Feather Setting 7", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {GradientFeatherSetting(kXPObjectObgfAttrBoss, 8), "Object Gradient Feather Setting 8", kTransparency, 0.0,
     kObjStylesXPPageItemObgfCategory},
    {kXPFillObgfAttrBoss, "Fill Gradient Feather", kTransparency, false, kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 1), "Fill Gradient Feather Setting 1", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 2), "Fill Gradient Feather Setting 2", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 3), "Fill Gradient Feather Setting 3", kTransparency, 0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 4), "Fill Gradient Feather Setting 4", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 5), "Fill Gradient Feather Setting 5", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 6), "Fill Gradient Feather Setting 6", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 7), "Fill Gradient Feather Setting 7", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {GradientFeatherSetting(kXPFillObgfAttrBoss, 8), "Fill Gradient Feather Setting 8", kTransparency, 0.0,
     kObjStylesXPFillObgfCategory},
    {kXPStrokeObgfAttrBoss, "Stroke Gradient Feather", kTransparency, false, kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 1), "Stroke Gradient Feather Setting 1", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 2), "Stroke Gradient Feather Setting 2", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 3), "Stroke Gradient Feather Setting 3", kTransparency, 0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 4), "Stroke Gradient Feather Setting 4", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 5), "Stroke Gradient Feather Setting 5", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 6), "Stroke Gradient Feather Setting 6", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 7), "Stroke Gradient Feather Setting 7", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {GradientFeatherSetting(kXPStrokeObgfAttrBoss, 8), "Stroke Gradient Feather Setting 8", kTransparency, 0.0,
     kObjStylesXPStrokeObgfCategory},
    {kXPContentObgfAttrBoss, "Content Gradient Feather", kTransparency, false, kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 1), "Content Gradient Feather Setting 1", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 2), "Content Gradient Feather Setting 2", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 3), "Content Gradient Feather Setting 3", kTransparency, 0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 4), "Content Gradient Feather Setting 4", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 5), "Content Gradient Feather Setting 5", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 6), "Content Gradient Feather Setting 6", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 7), "Content Gradient Feather Setting 7", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {GradientFeatherSetting(kXPContentObgfAttrBoss, 8), "Content Gradient Feather Setting 8", kTransparency, 0.0,
     kObjStylesXPContentObgfCategory},
    {kXPObjectObdsColorAttrBoss, "Object Drop Shadow Color", kTransparency, UID(), kObjStylesXPPageItemObdsCategory},

    // Whether a frame lays out its children.
    {kFlexLayoutAttrBoss, "Flex Layout", kFlexLayout, false, CategoryID()},
};

/// What the attributes of each kind derive from, in the order of the kinds in `AttributeValue`.
constexpr std::array<ClassID, std::variant_size_v<AttributeValue>> kBaseOfKind{
    "BoolAttr"_class,   "IntAttr"_class,        "RealAttr"_class, "PointAttr"_class,  "ClassIDAttr"_class,
    "SwatchAttr"_class, "StrokeTypeAttr"_class, "DashAttr"_class, "StringAttr"_class,
};

// Each base supplies the data interface for one kind of value, and the attribute classes inherit
// it instead of listing it themselves. The class names must be spelled exactly as in kBaseOfKind,
// or the derived bosses would name a base that has no rows here. Two kinds need a pair of
// interfaces: a stroke type keeps its kind as a class ID and its style as a UID, and a dash
// pattern has a UID beside its values. This table stands before kClassesByID so that the bases are
// constructed first.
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

// The lambda is called on the spot, so the bosses are built and the index filled once, during
// static initialization. Objects at namespace scope in one source file are initialized from top to
// bottom, which is why this must stay below kAttributeClasses, kBaseOfKind and kBases. Across
// source files that order is not fixed, so a static initializer elsewhere must not count on the
// index being ready. Afterwards the map is const and is just read.
const auto kClassesByID = [] {
    // The values point into kAttributeClasses and own nothing. The array has static storage, so
    // the pointers stay good until the program ends.
    std::unordered_map<ClassID, const AttributeClass*> byID;
    // The loop variable has to be a reference, because its address goes into the map below. A copy
    // would die at the end of each pass and leave the map with a dangling pointer.
    for (const AttributeClass& row : kAttributeClasses) {
        // The index of the variant's active alternative picks the base, so kBaseOfKind must follow
        // the order of the alternatives in AttributeValue. For example, the fill tint starts at
        // 100.0, a real, which has index 2 and gives RealAttr; the fill color starts as a UID,
        // index 5, and gives SwatchAttr. The compiler checks the order not at all, and the count
        // just one way: surplus entries fail to compile, but a missing one becomes a default
        // ClassID. A new alternative therefore needs an entry here and a boss in kBases.
        const ClassID base = kBaseOfKind[row.initial.index()];
        // Each class is listed for object styles, which ask it its category before any handler is made.
        BossEntry entry = Boss(row.id, base,
                               {
                                   {IID_IGRAPHICATTRIBUTEINFO, "GraphicAttribute"_impl},
                                   {IID_IZ3SERVICEPROVIDER, kProcessGfxAttrsObjStylesServiceProviderImpl},
                               });
        // The module names the categories of export options and flexible layout; the host those of its own
        // attributes. A class that no style carries answers as unsupported.
        if (row.family != kExportOptions && row.family != kFlexLayout) {
            // Any row that gets this far answers the style question through one of two
            // implementations. With a category, as for the stroke weight, it is the general
            // attribute style info; without one, as for the X position and the other layout rows,
            // it is the fallback that reports no support. Moving a layout row into an object style
            // therefore takes no change here: giving it a category in the table switches the
            // implementation. Adding this interface to export options or flexible layout would
            // compete with the categories their module already names.
            entry.rows.push_back(
                {IID_IOBJECTSTYLEATTRINFO, row.styleCategory ? "AttributeStyleInfo"_impl : kObjectStyleAttrInfoImpl});
        }
        // The table is constructed from the entry as it is now, so any optional row must be
        // appended before this line. Each pass makes a table with a single boss, since the rows
        // depend on the family and category of the attribute.
        const BossTable boss{entry};
        // emplace keeps an existing key, so if two rows shared a class ID, lookups would find the
        // earlier one, although a boss table would have been built for both. Class IDs in
        // kAttributeClasses should therefore be unique, including those computed by
        // GradientFeatherSetting from a feather class and a number from 1 to 8.
        byID.emplace(row.id, &row);
    }
    // Returning the map by value costs no copy of its contents, and the stored pointers are
    // unaffected, as they refer to the array and not to the map.
    return byID;
}();

}  // namespace

// Hands out a view of the static table without copying it, in the order in which the rows are
// written. The caller must not assume that rows of one family form one uninterrupted run by
// category: fill gradients, for instance, come after the corners, far from the fill color.
std::span<const AttributeClass> AllAttributeClasses() { return kAttributeClasses; }

// True for the ten settings that shape a gradient, five for the fill and five for the stroke:
// angle, length, start, highlight length and highlight angle. The family cannot answer this, since
// these rows share kPath with stroke weight, corners and line ends. Gradient feathers do not
// count: kXPObjectObgfAttrBoss and its numbered settings give false, as does a swatch attribute
// even when its swatch could be a gradient.
bool IsGradientAttribute(ClassID id) {
    // A new gradient attribute has to be entered here as well as in kAttributeClasses, because
    // nothing ties the two lists together.
    constexpr ClassID kGradientClasses[]{
        kGradientFillAngleAttrBoss,         kGradientFillLengthAttrBoss,      kGradientFillStartAttrBoss,
        kGradientFillHiliteLengthAttrBoss,  kGradientFillHiliteAngleAttrBoss, kGradientStrokeAngleAttrBoss,
        kGradientStrokeLengthAttrBoss,      kGradientStrokeStartAttrBoss,     kGradientStrokeHiliteLengthAttrBoss,
        kGradientStrokeHiliteAngleAttrBoss,
    };
    // A linear scan is enough for ten IDs; reaching the end means that the ID is not in the list.
    return std::ranges::find(kGradientClasses, id) != std::end(kGradientClasses);
}

// Looks up the row for a class through the index that the static initializer built, in constant
// time on average instead of a walk over the table. The caller gets a pointer to the shared const
// row, which it must neither delete nor expect to differ between calls with the same ID.
const AttributeClass* FindAttributeClass(ClassID id) {
    // find is used rather than operator[], which would insert a missing key and so does not
    // compile on a const map.
    const auto found = kClassesByID.find(id);
    // An unknown ID, including a base such as BoolAttr that has no row in the table, yields null,
    // so callers must test the result before reading the family or initial value.
    return found == kClassesByID.end() ? nullptr : found->second;
}
