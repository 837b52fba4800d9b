#include "values/StringTable.h"

// The words of the undo steps whose names the module gives as keys. Names that are words already need no row.
const StringTable kStepStrings{
    {"#SetPageItemNameCmd", "Set Item Name"},
    {"Aln_Type", "Set Align To"},
    {"CopyOneObjectStyleCmdName", "Copy Object Style"},
    {"ExportObjectStylesCmd", "Export Object Styles"},
    {"ImportObjectStylesCmd", "Import Object Styles"},
    {"RedefineScalingMenuString", "Redefine Scaling"},
    {"Set Custom Size EditBox Export Option", "Set Custom Size Edit Box Export Option"},
    {"Set SVG ExportType Export Option", "Set SVG Export Type Option"},
    {"Set_Distribute_State", "Use Distribute Spacing"},
    {"Set_Distribute_Value", "Set Distribute Spacing"},
    {"SmartCropPreference", "Set Content-Aware Fit as Default"},
    {"TransformFlipItem", "Flip"},
    {"TransformMoveItem", "Move"},
    {"TransformRotateItem", "Rotate"},
    {"TransformScaleItem", "Scale"},
    {"TransformSkewItem", "Skew"},
    {"TransformTransformItem", "Transform"},
    {"kUnlockAllInDocumentSequence", "Unlock All in Document"},
    {"kUnlockAllOnSpreadSequence", "Unlock All on Spread"},
};
