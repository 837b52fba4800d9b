/*
 * Lays out the tree of script classes, each row giving a parent and the classes directly beneath
 * it.
 */
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

// A parent may have several rows, as c_Object does. The tree is read by following rows:
// c_MathMLItem lies under c_SVG, then c_Graphic, c_PageItem and c_Object, four steps up.
const ScriptClassTable kScriptClasses{
    {c_Object,
     {c_Application, c_Document, c_Spread, c_MasterSpread, c_Page, c_Layer, c_Guide, c_Swatch, c_StrokeStyle,
      c_PageItem, c_PlaceGun, c_CodeCSnp, c_CodeAPrc, c_TransformationMatrix, c_ObjectStyle}},

    {c_PageItem, {c_SplineItem, c_TextFrame, c_TextPath, c_Group, c_HtmlItem, c_Graphic, c_EPSText}},
    {c_SplineItem, {c_Rectangle, c_Oval, c_Polygon, c_GraphicLine, c_FlexObject}},
    {c_TextFrame, {c_CodeEntf}},
    {c_Graphic, {c_Image, c_PDF, c_EPS, c_PICT, c_WMF, c_SVG, c_PlacedHostPage}},
    {c_SVG, {c_MathMLItem}},

    {c_Object, {c_CodeCflo, c_Text, c_CodeHitx, c_CodeFNcl, c_Note, c_Change, c_Table, c_Cell}},
    {c_Text, {c_CodeCha, c_CodeCins, c_CodeTxsr}},

    {c_Object,
     {c_PageItemDefaults, c_PolygonPreferences, c_FrameFittingOptions, c_TransformAttributeOptions,
      c_AlignDistributePreferences, c_FindObjectPreferences, c_ChangeObjectPreferences, c_ObjectExportOptions}},
};
