/*
 * Binds the export option properties and methods to one script provider. Page items and object
 * styles offer p_ObjectExportOptions, which is itself read-only, while the single settings are
 * writable properties of c_ObjectExportOptions. The find and change preferences take the same
 * settings, except for the p_Code group, which is listed for c_ObjectExportOptions alone, as are
 * the two methods.
 */
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

namespace {

// The search takes the same properties, and refuses those that it holds no criterion for.
const ScriptTable kExportScripting{
    Provider(kObjectExportOptionsScriptProviderImpl)
        .ReadOnly({c_PageItem, c_ObjectStyle}, {p_ObjectExportOptions})
        .Properties({c_ObjectExportOptions, c_FindObjectPreferences, c_ChangeObjectPreferences},
                    {p_AltTextSourceType, p_ActualTextSourceType, p_AltTextCustomText, p_ActualTextCustomText,
                     p_AltTextMetadataProperty, p_ActualTextMetadataProperty, p_AltTextGenerationError})
        .Properties({c_ObjectExportOptions, c_FindObjectPreferences, c_ChangeObjectPreferences},
                    {p_ApplyTagType, p_ImageConversionType, p_ImageResolution, p_JPEGOptionsFormat,
                     p_JPEGOptionsQuality, p_GIFOptionsPalette, p_GIFOptionsInterlaced, p_PreserveAppearanceFromLayout})
        .Properties({c_ObjectExportOptions, c_FindObjectPreferences, c_ChangeObjectPreferences},
                    {p_CustomLayout, p_CustomLayoutType, p_CustomImageAlignment, p_ImageAlignment, p_ImageSpaceBefore,
                     p_ImageSpaceAfter, p_SpaceUnit, p_UseImagePageBreak, p_ImagePageBreak})
        .Properties(
            {c_ObjectExportOptions, c_FindObjectPreferences, c_ChangeObjectPreferences},
            {p_CustomSizeType, p_CustomSize, p_EpubType, p_EpubARIARole, p_EpubARIALabel, p_EpubARIALabelSourceType})
        .Properties({c_ObjectExportOptions},
                    {p_CodePISz, p_CodeUoim, p_CodeUeim, p_CodeOcHe, p_CodeOcWi, p_CodeCHeT, p_CodeCWiT, p_CodeCIcv})
        .Methods({c_ObjectExportOptions}, {m_GetAltText, m_GetActualText}),
};

}  // namespace

// Both methods take no parameters, which the empty lists state outright. The provider and method
// IDs must be the ones used in the script table above, since they tie a row to its method.
const MethodParameterTable kExportMethodParameters{
    {kObjectExportOptionsScriptProviderImpl, {{m_GetAltText, {}}, {m_GetActualText, {}}}},
};
