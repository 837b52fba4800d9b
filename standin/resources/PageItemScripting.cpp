/*
 * Tells the script system what page items offer: their geometry, transforms, stacking order, path
 * operations and MathML calls, and the lists of items and graphics that documents, pages, text and
 * other containers give. The script table assigns these to two providers, and the parameter table
 * describes the arguments of the first one's methods. The second has read-only properties and no
 * methods, so it has no entry there. Every method named in the first table has a row in the
 * second, with an empty list where it takes nothing.
 */
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

// Scale, rotation and shear come in pairs, a plain value and an absolute one, and both of each
// pair are under Properties and not ReadOnly, so the provider has to handle writes to either. The
// facts about an image, such as its type name and its resolution, can be read but not set.
const ScriptTable kPageItemScripting{
    Provider(kPageItemScriptProviderImpl)
        .Collections({c_PageItem})
        .Properties({c_PageItem}, {p_CodeIbov, p_CodeIbel, p_GeometricBounds, p_VisibleBounds})
        .Properties({c_PageItem},
                    {p_HorizontalScale, p_AbsoluteHorizontalScale, p_VerticalScale, p_AbsoluteVerticalScale,
                     p_RotationAngle, p_AbsoluteRotationAngle, p_ShearAngle, p_AbsoluteShearAngle})
        .Properties({c_PageItem}, {p_LocalDisplaySetting, p_ItemLayer, p_Locked, p_ContentType, p_UseSVGAs})
        .Properties({c_PageItem}, {p_IsMathMLObject, p_MathMLFlag, p_MathMLSourceString})
        .ReadOnly({c_PageItem}, {p_ImageTypeName, p_ImageColorSpace, p_ActualPpi, p_EffectivePpi})
        .Methods({c_PageItem}, {m_Create, m_Delete, m_Duplicate, m_Move, m_Ungroup, m_Unlink, m_CodeCtRt})
        .Methods({c_PageItem}, {m_Rotate, m_Resize, m_Shear, m_RedefineScaling, m_CodeUxfm, m_Fit})
        .Methods({c_PageItem}, {m_BringToFront, m_BringForward, m_SendBackward, m_SendToBack})
        .Methods({c_PageItem}, {m_IntersectPath, m_UnionPath, m_DifferencePath, m_ReverseDifferencePath,
                                m_ExclusiveOrPath, m_MakeCompoundPath, m_ReleaseCompoundPath})
        .Methods({c_PageItem}, {m_CreateMathML, m_MathMLGlobalRequest, m_MathMLItemRequest, m_GetMathMLSessionString109,
                                m_GetMathMLSessionString110}),

    Provider(kAllPageItemsScriptProviderImpl)
        .ReadOnly({c_Document, c_Spread, c_MasterSpread, c_Page, c_Layer, c_PageItem, c_PlaceGun, c_CodeCSnp,
                   c_CodeAPrc, c_CodeCflo, c_Text, c_CodeHitx, c_CodeFNcl, c_Note, c_Change, c_Table, c_Cell},
                  {p_AllPageItems, p_AllGraphics}),
};

using namespace ParameterRows;

namespace {

// The six operations that combine paths share this list, so a change here reaches them all;
// m_ReleaseCompoundPath takes no arguments. The list is defined ahead of the table because objects
// in one file are initialised in the order of their definition.
const std::vector<MethodParameter> kPathOperation{{p_With, kObjects, kRequired}};
const std::vector<MethodParameter> kMathMLRequest{{p_MathMLRequestString, kString, kRequired}};

}  // namespace

// A move can be given as an offset in p_By or a destination in p_KeyObject, and marks both
// kEither: neither is required by itself. A duplicate takes the same two without that mark, so it
// may be called with no arguments. m_Resize treats its horizontal and vertical scale as a move
// treats its pair. The key c_Layer under m_Create is a class ID among property IDs, and stands
// beside p_ItemLayer with the same type, so the provider has to look for a layer under both.
const MethodParameterTable kPageItemMethodParameters{
    {kPageItemScriptProviderImpl,
     {
         {m_Create,
          {{p_ReferenceObjectPosition, kEnumeration},
           {p_KeyObject, kObject},
           {c_Layer, kObjects},
           {p_ItemLayer, kObjects},
           {p_NumberOfSides, kInteger},
           {p_InsetPercentage, kNumber},
           {p_GroupItems, kObjects}}},
         {m_Delete, {}},
         {m_Duplicate, {{p_By, kOffset}, {p_KeyObject, kDestination}}},
         {m_Move, {{p_By, kOffset, kEither}, {p_KeyObject, kDestination, kEither}}},
         {m_Ungroup, {}},
         {m_Unlink, {{p_From, kEnumeration, kRequired}}},
         {m_CodeCtRt, {}},
         {m_Rotate,
          {{p_By, kNumber, kRequired}, {p_TransformOrigin, kLocation}, {p_CodePRrt, kBoolean}, {p_CodeRrot, kBoolean}}},
         {m_Resize,
          {{p_HorizontalScale, kNumber, kEither},
           {p_VerticalScale, kNumber, kEither},
           {p_TransformOrigin, kLocation},
           {p_CodePRsc, kBoolean},
           {p_CodeRscl, kBoolean}}},
         {m_Shear,
          {{p_By, kNumber, kRequired}, {p_TransformOrigin, kLocation}, {p_CodePRsh, kBoolean}, {p_CodeRshr, kBoolean}}},
         {m_RedefineScaling, {}},
         {m_CodeUxfm, {}},
         {m_Fit, {{p_Given, kEnumeration, kRequired}}},
         {m_BringToFront, {{p_KeyObject, kObject}}},
         {m_BringForward, {}},
         {m_SendBackward, {}},
         {m_SendToBack, {{p_KeyObject, kObject}}},
         {m_IntersectPath, kPathOperation},
         {m_UnionPath, kPathOperation},
         {m_DifferencePath, kPathOperation},
         {m_ReverseDifferencePath, kPathOperation},
         {m_ExclusiveOrPath, kPathOperation},
         {m_MakeCompoundPath, kPathOperation},
         {m_ReleaseCompoundPath, {}},
         {m_CreateMathML, {}},
         {m_MathMLGlobalRequest, kMathMLRequest},
         {m_MathMLItemRequest, kMathMLRequest},
         {m_GetMathMLSessionString109, {}},
         {m_GetMathMLSessionString110, {}},
     }},
};
