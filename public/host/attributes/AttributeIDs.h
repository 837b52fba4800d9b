#pragma once

#include "host/objectmodel/IDType.h"

/// IGraphicAttributeOwner: the effective attributes of an item or the defaults.
inline constexpr VoIID IID_IGRAPHICATTRIBUTEOWNER{0x6E02};
inline constexpr VoIID IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST{0x6E03};
inline constexpr VoIID IID_IGRAPHICSTATE{0x6E06};  ///< IGraphicState: the current stroke and fill of a database.
/// IGraphicAttributeTarget: which attributes an item accepts.
inline constexpr VoIID IID_IGRAPHICATTRIBUTETARGET{0x6E08};
inline constexpr VoIID IID_IGRAPHICATTRIBUTEINFO{0x6E1D};
inline constexpr VoIID IID_IGRAPHICSTATE_CHANGE{0x6E22};       ///< Protocol: the default attributes changed.
inline constexpr VoIID IID_IGRAPHICATTRIBUTES_CHANGE{0x6E23};  ///< Protocol: the attributes of items changed.
/// IRemoveAttributesCmdData: the attribute classes to remove.
inline constexpr VoIID IID_IREMOVEATTRIBUTESCMDDATA{0x6E2B};
inline constexpr VoIID IID_IGFXSTATEATTRLISTDATA{0x6E2F};
inline constexpr VoIID IID_IAPPLYATTRIBUTESCMDDATA{0x6E30};  ///< IApplyAttributesCmdData: the attributes to apply.
inline constexpr VoIID IID_INEWITEMGRAPHICDEFAULTS{0x6E31};
inline constexpr VoIID IID_IGRAPHICATTRIBUTESUITE{0x6E32};
/// IGraphicStyleDescriptor: a read-only view of the attributes of a graphic style.
inline constexpr VoIID IID_IGRAPHICSTYLEDESCRIPTOR{0x6E1C};
/// IGradientAttributeSuite: the gradient attributes of a selection.
inline constexpr VoIID IID_IGRADIENTATTRIBUTESUITE{0x550C};
/// IGradientAttributeUtils: the gradient attributes that travel with gradient swatches.
inline constexpr VoIID IID_IGRADIENTATTRIBUTEUTILS{0x550F};
inline constexpr VoIID IID_IGRAPHICATTRVALUEUTILS{0x16D9};
inline constexpr VoIID IID_IGRAPHICATTRIBUTEUTILS{0x16DA};
inline constexpr VoIID IID_IATTRUIDDATA{0x133};
inline constexpr VoIID IID_IATTRCLASSIDDATA{0x6E0E};
inline constexpr VoIID IID_IATTRBOOLDATA{0x6E0F};
inline constexpr VoIID IID_IATTRINTDATA{0x6E11};
inline constexpr VoIID IID_IATTRREALDATA{0x6E12};
inline constexpr VoIID IID_IATTRSTRINGDATA{0x1B08};
inline constexpr VoIID IID_IATTRPOINTDATA{0x7000A};  ///< IAttrPointData: a point-valued attribute.
inline constexpr VoIID IID_IARROWHEAD{0x1625};       ///< IArrowhead: the bounds of a line end.
inline constexpr VoIID IID_IDASHVALUES{0x5A02};      ///< IDashValues: dashes, gaps and corner adjustment.
inline constexpr VoIID IID_ISTROKESTYLELIST{0x5A05};
/// IStrokeStyleUtils: brings the stroke styles that attributes name into a database.
inline constexpr VoIID IID_ISTROKESTYLEUTILS{0x5A0E};
inline constexpr VoIID IID_ISWATCHLIST{0x1F02};
inline constexpr VoIID IID_ISWATCHUTILS{0x16108};
inline constexpr VoIID IID_ISWATCHRENDERINGDATA{0x14C};
inline constexpr VoIID IID_IGRADIENTFILL{0x5501};       ///< On a swatch that is a gradient.
inline constexpr VoIID IID_ISWATCHIMPORTUTILS{0x1F21};  ///< ISwatchImportUtils: adopts the swatches of a pasted item.
inline constexpr VoIID IID_ISWATCHREPLACEMENTDATA{0x1F24};
inline constexpr VoIID IID_ISWATCHMAPPINGDATA{0x1F25};
inline constexpr VoIID IID_ISWATCHREFERENCEDATA{0x1F27};
inline constexpr VoIID IID_IXPUTILS{0x10818};
/// IXPAttributeSuite: the transparency effects of a selection, or of the defaults.
inline constexpr VoIID IID_IXPATTRIBUTESUITE{0x1080E};
/// IEffectScalingUtils: scales the sizes of transparency effects.
inline constexpr VoIID IID_IEFFECTSCALINGUTILS{0x1081D};

inline constexpr ClassID kStrokeSwatchAttrBoss{0x6E64};
inline constexpr ClassID kStrokeWeightAttrBoss{0x6E65};
inline constexpr ClassID kStrokeTintAttrBoss{0x6E66};
inline constexpr ClassID kStrokeOverprintAttrBoss{0x6E67};
inline constexpr ClassID kFillSwatchAttrBoss{0x6E68};
inline constexpr ClassID kFillTintAttrBoss{0x6E69};
inline constexpr ClassID kFillOverprintAttrBoss{0x6E6A};
inline constexpr ClassID kGapSwatchAttrBoss{0x6E89};
inline constexpr ClassID kGapTintAttrBoss{0x6E8A};
inline constexpr ClassID kGapOverprintAttrBoss{0x6E8B};
inline constexpr ClassID kEndCapAttrBoss{0x6E6B};
inline constexpr ClassID kEndJoinAttrBoss{0x6E6C};
inline constexpr ClassID kMiterLimitAttrBoss{0x6E6D};
inline constexpr ClassID kGraphicStyleStrokeLineImplAttrBoss{0x6E6E};  ///< The stroke type.
inline constexpr ClassID kStrokeAlignmentAttrBoss{0x6E8C};
inline constexpr ClassID kDashValuesAttrBoss{0x5A35};
inline constexpr ClassID kLeftLineEndAttrBoss{0x6E71};
inline constexpr ClassID kRightLineEndAttrBoss{0x6E72};
inline constexpr ClassID kLeftArrowheadScaleAttrBoss{0x6E95};
inline constexpr ClassID kRightArrowheadScaleAttrBoss{0x6E96};
inline constexpr ClassID kArrowheadAlignmentAttrBoss{0x6E84};
inline constexpr ClassID kNonprintingAttrBoss{0x6E78};
inline constexpr ClassID kUndescribedGraphicAttrBoss{0x6E73};  ///< Descriptions of styles leave it out.

inline constexpr ClassID kCornerOption1AttrBoss{0x6E6F};
inline constexpr ClassID kCornerOption2AttrBoss{0x6E91};
inline constexpr ClassID kCornerOption3AttrBoss{0x6E8F};
inline constexpr ClassID kCornerOption4AttrBoss{0x6E90};
inline constexpr ClassID kCornerRadius1AttrBoss{0x6E70};
inline constexpr ClassID kCornerRadius2AttrBoss{0x6E94};
inline constexpr ClassID kCornerRadius3AttrBoss{0x6E92};
inline constexpr ClassID kCornerRadius4AttrBoss{0x6E93};

inline constexpr ClassID kGradientFillAngleAttrBoss{0x551E};
inline constexpr ClassID kGradientFillLengthAttrBoss{0x551F};
inline constexpr ClassID kGradientFillStartAttrBoss{0x5520};
inline constexpr ClassID kGradientFillHiliteLengthAttrBoss{0x5522};
inline constexpr ClassID kGradientFillHiliteAngleAttrBoss{0x5523};
inline constexpr ClassID kGradientFillRadiusAttrBoss{0x5521};  ///< Not kept by this host's items.
inline constexpr ClassID kGradientStrokeAngleAttrBoss{0x5524};
inline constexpr ClassID kGradientStrokeLengthAttrBoss{0x5525};
inline constexpr ClassID kGradientStrokeStartAttrBoss{0x5526};
inline constexpr ClassID kGradientStrokeRadiusAttrBoss{0x5527};  ///< Not kept by this host's items.
inline constexpr ClassID kGradientStrokeHiliteLengthAttrBoss{0x5528};
inline constexpr ClassID kGradientStrokeHiliteAngleAttrBoss{0x5529};

inline constexpr ClassID kFrameFittingTypeAttrBoss{0x6E7C};
inline constexpr ClassID kFrameFittingReferencePointAttrBoss{0x6E7D};
inline constexpr ClassID kFrameFittingCropLeftAttrBoss{0x6E7E};
inline constexpr ClassID kFrameFittingCropTopAttrBoss{0x6E7F};
inline constexpr ClassID kFrameFittingCropRightAttrBoss{0x6E80};
inline constexpr ClassID kFrameFittingCropBottomAttrBoss{0x6E81};
inline constexpr ClassID kFrameFittingAutoFitAttrBoss{0x6E83};

inline constexpr ClassID kLayoutPositionXAttrBoss{0x6E98};
inline constexpr ClassID kLayoutPositionYAttrBoss{0x6E99};
inline constexpr ClassID kLayoutWidthAttrBoss{0x6E9A};
inline constexpr ClassID kLayoutHeightAttrBoss{0x6E9B};
inline constexpr ClassID kLayoutLeftReferenceAttrBoss{0x6E9D};   ///< What X is measured from.
inline constexpr ClassID kLayoutTopReferenceAttrBoss{0x6E9E};    ///< What Y is measured from.
inline constexpr ClassID kLayoutReferencePointAttrBoss{0x6EA0};  ///< The point of the item that is positioned.

inline constexpr ClassID kColorSwatchBoss{0x1F05};
inline constexpr ClassID kGradientSwatchBoss{0x5503};
inline constexpr ClassID kNoneSwatchBoss{0x6E0B};
inline constexpr ClassID kSolidStrokeBoss{0x7000B};
inline constexpr ClassID kDashedStrokeBoss{0x5A2A};
inline constexpr ClassID kUnspecifiedStrokeBoss{0x1040C};  ///< Stands for no stroke type at all.
inline constexpr ClassID kRoundedCornerBoss{0x5A15};
inline constexpr ClassID kInverseRoundedCornerBoss{0x5A16};
inline constexpr ClassID kBevelCornerBoss{0x5A18};

inline constexpr ClassID kApplyAttributesCmdBoss{0x6E4D};
inline constexpr ClassID kRemoveAttributesCmdBoss{0x6E43};
inline constexpr ClassID kClearGfxStateAttrsCmdBoss{0x6E4B};

inline constexpr ServiceID kLineEndService{0x6E02};
inline constexpr ServiceID kCornerOptionService{0x6E03};

/// What the reference index reports as the holder of an item's swatch references.
inline constexpr ImplementationID kGraphicStyleAttributeBossListImpl{0x6E03};

// The switches of the transparency effects, each for the object, its fill, its stroke and its content. The nine
// settings of a gradient feather follow its switch.
inline constexpr ClassID kXPObjectObtcAttrBoss{0x10817};
inline constexpr ClassID kXPFillObtcAttrBoss{0x108D9};
inline constexpr ClassID kXPStrokeObtcAttrBoss{0x10892};
inline constexpr ClassID kXPContentObtcAttrBoss{0x1EB29};
inline constexpr ClassID kXPObjectObvgAttrBoss{0x10821};
inline constexpr ClassID kXPFillObvgAttrBoss{0x108E6};
inline constexpr ClassID kXPStrokeObvgAttrBoss{0x1089F};
inline constexpr ClassID kXPContentObvgAttrBoss{0x1EB36};
inline constexpr ClassID kXPObjectObdsAttrBoss{0x1081A};
inline constexpr ClassID kXPFillObdsAttrBoss{0x108DC};
inline constexpr ClassID kXPStrokeObdsAttrBoss{0x10895};
inline constexpr ClassID kXPContentObdsAttrBoss{0x1EB2C};
inline constexpr ClassID kXPObjectObisAttrBoss{0x1084D};
inline constexpr ClassID kXPFillObisAttrBoss{0x108EC};
inline constexpr ClassID kXPStrokeObisAttrBoss{0x108A5};
inline constexpr ClassID kXPContentObisAttrBoss{0x1EB3C};
inline constexpr ClassID kXPObjectObigAttrBoss{0x1085F};
inline constexpr ClassID kXPFillObigAttrBoss{0x108FE};
inline constexpr ClassID kXPStrokeObigAttrBoss{0x108B7};
inline constexpr ClassID kXPContentObigAttrBoss{0x1EB4E};
inline constexpr ClassID kXPObjectObogAttrBoss{0x10857};
inline constexpr ClassID kXPFillObogAttrBoss{0x108F6};
inline constexpr ClassID kXPStrokeObogAttrBoss{0x108AF};
inline constexpr ClassID kXPContentObogAttrBoss{0x1EB46};
inline constexpr ClassID kXPObjectObbeAttrBoss{0x10868};
inline constexpr ClassID kXPFillObbeAttrBoss{0x1EB07};
inline constexpr ClassID kXPStrokeObbeAttrBoss{0x108C0};
inline constexpr ClassID kXPContentObbeAttrBoss{0x1EB57};
inline constexpr ClassID kXPObjectObsaAttrBoss{0x10878};
inline constexpr ClassID kXPFillObsaAttrBoss{0x1EB17};
inline constexpr ClassID kXPStrokeObsaAttrBoss{0x108D0};
inline constexpr ClassID kXPContentObsaAttrBoss{0x1EB67};
inline constexpr ClassID kXPObjectObdfAttrBoss{0x1EB74};
inline constexpr ClassID kXPFillObdfAttrBoss{0x1EB7E};
inline constexpr ClassID kXPStrokeObdfAttrBoss{0x1EB79};
inline constexpr ClassID kXPContentObdfAttrBoss{0x1EB83};
inline constexpr ClassID kXPObjectObgfAttrBoss{0x1EB8A};
inline constexpr ClassID kXPFillObgfAttrBoss{0x1EB9C};
inline constexpr ClassID kXPStrokeObgfAttrBoss{0x1EB93};
inline constexpr ClassID kXPContentObgfAttrBoss{0x1EBA5};
/// Setting `n`, 1 to 8, of a gradient feather: the classes that follow its switch.
constexpr ClassID GradientFeatherSetting(ClassID feather, int32_t n) { return ClassID(feather.Get() + n); }
/// The colour of an object's drop shadow.
inline constexpr ClassID kXPObjectObdsColorAttrBoss{0x10837};
