/*
 * Two tables declare the align and distribute calls for scripts, one binding methods and
 * preferences to their providers, the other giving each method's parameters. They meet through the
 * provider and method IDs, so a method has to appear under the same provider in both.
 */
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

// The preferences object is read-only on the application, while its own fields are listed as plain
// properties.
const ScriptTable kAlignScripting{
    Provider(kAlignDistributeScriptProviderImpl).Methods({c_Document}, {m_Align, m_Distribute}),
    Provider(kAlignDistributePropertiesScriptProviderImpl)
        .ReadOnly({c_Application}, {p_AlignDistributePreferences})
        .Properties({c_AlignDistributePreferences},
                    {p_AlignDistributeBounds, p_DistributeByValueEnabled, p_DistributeByValue,
                     p_DistributeSpacingEnabled, p_DistributeSpacingValue}),
};

using namespace ParameterRows;

// Just the item list is marked required in either method.
const MethodParameterTable kAlignMethodParameters{
    {kAlignDistributeScriptProviderImpl,
     {
         {m_Align,
          {{p_AlignDistributeItems, kObjects, kRequired},
           {p_AlignOption, kEnumeration},
           {p_AlignDistributeBounds, kEnumeration},
           {p_KeyObject, kObject}}},
         {m_Distribute,
          {{p_AlignDistributeItems, kObjects, kRequired},
           {p_DistributeSpacing, kEnumeration},
           {p_AlignDistributeBounds, kEnumeration},
           {p_UseAlignDistributeValue, kBoolean},
           {p_AlignDistributeValue, kLength},
           {p_KeyObject, kObject}}},
     }},
};
