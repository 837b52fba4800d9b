#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

const ScriptTable kAlignScripting{
    Provider(kAlignDistributeScriptProviderImpl).Methods({c_Document}, {m_Align, m_Distribute}),
    Provider(kAlignDistributePropertiesScriptProviderImpl)
        .ReadOnly({c_Application}, {p_AlignDistributePreferences})
        .Properties({c_AlignDistributePreferences},
                    {p_AlignDistributeBounds, p_DistributeByValueEnabled, p_DistributeByValue,
                     p_DistributeSpacingEnabled, p_DistributeSpacingValue}),
};

namespace {

using Value = ParameterValue;
constexpr auto kRequired = MethodParameter::Need::kRequired;

}  // namespace

const MethodParameterTable kAlignMethodParameters{
    {kAlignDistributeScriptProviderImpl,
     {
         {m_Align,
          {{p_AlignDistributeItems, Value::kObjects, kRequired},
           {p_AlignOption, Value::kEnumeration},
           {p_AlignDistributeBounds, Value::kEnumeration},
           {p_KeyObject, Value::kObject}}},
         {m_Distribute,
          {{p_AlignDistributeItems, Value::kObjects, kRequired},
           {p_DistributeSpacing, Value::kEnumeration},
           {p_AlignDistributeBounds, Value::kEnumeration},
           {p_UseAlignDistributeValue, Value::kBoolean},
           {p_AlignDistributeValue, Value::kLength},
           {p_KeyObject, Value::kObject}}},
     }},
};
