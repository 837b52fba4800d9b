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
