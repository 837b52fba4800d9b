/*
 * Script access to graphic attributes comes in two parts. Small service bosses stand for the
 * corner options and line ends, each with a provider for its script enumeration value. The script
 * table then says which object classes expose which properties, and through which provider. Two
 * shared class lists keep the related property groups consistent.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

namespace {

// Registering each option under the corner service lets code find the options by service instead
// of naming them. Corner attributes hold a ClassID, so a further shape needs a boss of its own and
// not just another number.
BossEntry CornerOption(ClassID option, ImplementationID code) {
    return ServiceBoss(option, {kCornerOptionService}, {{IID_ISCRIPTENUMPROVIDER, code}});
}

/// Only stored: the stand-in neither draws nor measures line ends.
BossEntry LineEndKind(ClassID kind, ImplementationID code) {
    return ServiceBoss(kind, {kLineEndService}, {{IID_ISCRIPTENUMPROVIDER, code}});
}

// The corner bosses and the line ends go through separate helpers because they differ in service
// ID; the enumeration interface is the same for both.
const BossTable kAttributeScriptBosses{
    AddTo(kUtilsBoss, {{IID_ISTROKESTYLESCRIPTUTILS, "StrokeStyleScriptUtils"_impl}}),
    CornerOption(kRoundedCornerBoss, "RoundedCornerEnum"_impl),
    CornerOption(kInverseRoundedCornerBoss, "InverseRoundedCornerEnum"_impl),
    CornerOption(kBevelCornerBoss, "BevelCornerEnum"_impl),
    LineEndKind("ArrowLineEnd"_class, "ArrowLineEndEnum"_impl),
    LineEndKind("CircleLineEnd"_class, "CircleLineEndEnum"_impl),
    LineEndKind("BarLineEnd"_class, "BarLineEndEnum"_impl),
};

// Painting properties are also offered on the find and change preferences. This list must be
// defined above kAttributeScripting, whose initializer reads it.
const Provider::IDs kPainted{c_PageItem, c_ObjectStyle, c_PageItemDefaults, c_FindObjectPreferences,
                             c_ChangeObjectPreferences};
// Unlike kPainted, this list holds the document and the application but not the find and change
// preferences.
const Provider::IDs kOptionOwners{c_PageItem, c_ObjectStyle, c_PageItemDefaults, c_Document, c_Application};

// Options objects are reached through a read-only property, while their fields are listed as
// ordinary properties of the object itself. For example, a page item gives p_FrameFittingOptions,
// and p_LeftCrop is then set on that object. The find and change preferences take the fitting
// fields directly, with no options object between.
const ScriptTable kAttributeScripting{
    Provider(kPageItemPropsScriptProviderImpl)
        .Properties(kPainted, {p_FillColor, p_FillTint, p_OverprintFill, p_StrokeColor, p_StrokeTint, p_OverprintStroke,
                               p_GapColor, p_GapTint, p_GapOverprint, p_Nonprinting})
        .Properties(kPainted, {p_StrokeWeight, p_StrokeType, p_StrokeAlignment, p_StrokeDashAndGap,
                               p_StrokeCornerAdjustment, p_MiterLimit, p_EndCap, p_EndJoin})
        .Properties(kPainted,
                    {p_LeftLineEnd, p_RightLineEnd, p_LeftArrowHeadScale, p_RightArrowHeadScale, p_ArrowHeadAlignment})
        .Properties(kPainted, {p_CornerOption, p_CornerEffect, p_CornerOption1, p_CornerOption2, p_CornerOption3,
                               p_CornerOption4})
        .Properties(kPainted, {p_CornerRadius, p_CornerRadius1, p_CornerRadius2, p_CornerRadius3, p_CornerRadius4})
        .Properties(kPainted, {p_GradientFillAngle, p_GradientFillLength, p_GradientFillStart,
                               p_GradientFillHiliteLength, p_GradientFillHiliteAngle})
        .Properties(kPainted, {p_GradientStrokeAngle, p_GradientStrokeLength, p_GradientStrokeStart,
                               p_GradientStrokeHiliteLength, p_GradientStrokeHiliteAngle}),

    Provider(kPageItemFVXPropsScriptProviderImpl)
        .Properties({c_PageItem},
                    {p_ItemTransform, p_ItemGeometry, p_ContentGeometry, p_PathGeometry, p_PathBoundingBox,
                     p_GraphicBounds, p_GraphicContent, p_GraphicProxy, p_StoryOffset}),

    Provider("FindObjectScriptProvider"_impl).ReadOnly({c_Application}, {p_FindObjectPreferences}),
    Provider("ChangeObjectScriptProvider"_impl).ReadOnly({c_Application}, {p_ChangeObjectPreferences}),
    Provider(kPageItemDefaultScriptProviderImpl).ReadOnly({c_Application, c_Document}, {p_PageItemDefaults}),

    Provider(kPolygonPrefsScriptProviderImpl)
        .ReadOnly({c_Application, c_Document}, {p_PolygonPreferences})
        .Properties({c_PolygonPreferences}, {p_NumberOfSides, p_InsetPercentage}),

    Provider(kFrameFittingScriptProviderImpl)
        .ReadOnly(kOptionOwners, {p_FrameFittingOptions})
        .Properties(
            {c_FrameFittingOptions, c_FindObjectPreferences, c_ChangeObjectPreferences},
            {p_LeftCrop, p_TopCrop, p_RightCrop, p_BottomCrop, p_FittingAlignment, p_FittingOnEmptyFrame, p_AutoFit}),

    Provider(kLayoutAttributesScriptProviderImpl)
        .ReadOnly(kOptionOwners, {p_TransformAttributeOptions})
        .Properties({c_TransformAttributeOptions}, {p_LayoutPositionX, p_LayoutPositionY, p_LayoutWidth, p_LayoutHeight,
                                                    p_CodeTLRp, p_CodeTTrP, p_CodeTARa}),
};

}  // namespace
