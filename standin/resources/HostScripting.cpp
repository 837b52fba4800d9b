/*
 * Declares the script properties and collections that the host provider answers for.
 */
#include "objectmodel/BossTable.h"
#include "scripting/ScriptTable.h"

// A swatch's name and color can only be read.
const ScriptTable kHostScripting{
    Provider("HostScriptProvider"_impl)
        .ReadOnly({c_Object}, {p_Parent})
        .Properties({c_Object}, {p_CodePtag})
        .ReadOnly({c_Swatch}, {p_Name, p_ColorValue})
        .Collections({c_Spread, c_MasterSpread, c_Page, c_Layer, c_Swatch}),
};
