/*
 * Describes the parts of an object style that scripts reach as objects of their own. The class
 * table declares those classes, the script table assigns their properties and methods to five
 * providers, and the parameter table covers the two providers that have methods. For flexible
 * layout and effects, a script reads a property of the style to get the settings object and then
 * changes values on that object.
 */
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

namespace {

// The settings objects of object styles: their flexible layout, their export tags and their transparency effects; and
// the switches of their size and position.
const ScriptClassTable kObjectStyleSettingsClasses{
    {c_Object,
     {c_FlexLayoutSettings, c_ObjectStyleExportTagMap, c_ObjStyleXPPageItemSettingsCategory,
      c_ObjStyleXPStrokeSettingsCategory, c_ObjStyleXPFillSettingsCategory, c_ObjStyleXPContentSettingsCategory}},
};

// The properties that lead to settings objects are ReadOnly: a script may set p_FlexDirection on
// the object it gets from p_FlexLayoutSettings, but cannot put another object in its place. The
// four effect categories share one list of switches, so a switch added there appears on the item,
// stroke, fill and content settings alike. The five properties of the style's own export tag row
// occur again on the export tag map, so a change to one list probably concerns the other.
const ScriptTable kObjectStyleSettingsScripting{
    Provider(kObjectStylesFlexLayoutScriptProviderImpl)
        .ReadOnly({c_ObjectStyle}, {p_FlexLayoutSettings})
        .Properties(
            {c_FlexLayoutSettings},
            {p_FlexHeightMode, p_FlexWidthMode, p_FlexItemHeightMode, p_FlexItemWidthMode, p_FlexDirection, p_FlexWrap,
             p_FlexJustification, p_FlexAlignItems, p_FlexAlignContent, p_FlexClipContent, p_FlexTopPadding,
             p_FlexRightPadding, p_FlexBottomPadding, p_FlexLeftPadding, p_FlexRowGap, p_FlexColumnGap}),
    Provider(kObjectStyleExportTagScriptProviderImpl)
        .Properties({c_ObjectStyle},
                    {p_CodeExem, p_CodeExrj, p_EpubARIARole, p_EpubARIALabel, p_EpubARIALabelSourceType}),
    Provider(kObjectStyleExportTagValuesScriptProviderImpl)
        .Properties({c_ObjectStyleExportTagMap},
                    {p_ExportTag, p_ExportClass, p_ExportTagAttributes, p_ExportType, p_CodeExem, p_CodeExrj,
                     p_EpubARIARole, p_EpubARIALabel, p_EpubARIALabelSourceType})
        .Methods({c_ObjectStyleExportTagMap}, {m_Create, m_Delete})
        .Collections({c_ObjectStyleExportTagMap}),
    Provider(kObjectStylesXPEffectsScriptProviderImpl)
        .ReadOnly({c_ObjectStyle}, {p_PageItemTransparencySettings, p_StrokeTransparencySettings,
                                    p_FillTransparencySettings, p_ContentTransparencySettings})
        .Properties({c_ObjStyleXPPageItemSettingsCategory, c_ObjStyleXPStrokeSettingsCategory,
                     c_ObjStyleXPFillSettingsCategory, c_ObjStyleXPContentSettingsCategory},
                    {p_EnableTransparency, p_EnableDropShadow, p_EnableFeather, p_EnableInnerShadow, p_EnableOuterGlow,
                     p_EnableInnerGlow, p_EnableBevelAndEmboss, p_EnableSatin, p_EnableDirectionalFeather,
                     p_EnableGradientFeather}),
    Provider(kObjectStyleScriptProvider130Impl)
        .Methods({c_ObjectStyle}, {m_ChangeDimensionAttributes, m_ChangePositionAttributes}),
};

}  // namespace

using namespace ParameterRows;

namespace {

// Shared by the size and the position method, whose arguments are the same: which attributes, and
// a boolean. It has to stay above the table that uses it, since objects in one file are
// initialised in the order of their definition and the table would otherwise read a vector not yet
// constructed.
const std::vector<MethodParameter> kSizeAndPositionSwitch{{p_WhichAttributes, kEnumeration, kRequired},
                                                          {p_CodePaTr, kBoolean, kRequired}};

}  // namespace

// All four strings are required to create an export tag entry, so a script with nothing to say for
// one of them still has to pass it.
const MethodParameterTable kObjectStyleSettingsMethodParameters{
    {kObjectStyleExportTagValuesScriptProviderImpl,
     {
         {m_Create,
          {{p_ExportType, kString, kRequired},
           {p_ExportTag, kString, kRequired},
           {p_ExportClass, kString, kRequired},
           {p_ExportTagAttributes, kString, kRequired}}},
         {m_Delete, {}},
     }},
    {kObjectStyleScriptProvider130Impl,
     {{m_ChangeDimensionAttributes, kSizeAndPositionSwitch}, {m_ChangePositionAttributes, kSizeAndPositionSwitch}}},
};
