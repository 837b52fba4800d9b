#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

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

namespace {

using Value = ParameterValue;
constexpr auto kRequired = MethodParameter::Need::kRequired;
constexpr auto kEither = MethodParameter::Need::kEither;

const std::vector<MethodParameter> kPathOperation{{p_With, Value::kObjects, kRequired}};
const std::vector<MethodParameter> kMathMLRequest{{p_MathMLRequestString, Value::kString, kRequired}};

}  // namespace

const MethodParameterTable kPageItemMethodParameters{
    {kPageItemScriptProviderImpl,
     {
         {m_Create,
          {{p_ReferenceObjectPosition, Value::kEnumeration},
           {p_KeyObject, Value::kObject},
           {c_Layer, Value::kObjects},
           {p_ItemLayer, Value::kObjects},
           {p_NumberOfSides, Value::kInteger},
           {p_InsetPercentage, Value::kNumber},
           {p_GroupItems, Value::kObjects}}},
         {m_Delete, {}},
         {m_Duplicate, {{p_By, Value::kOffset}, {p_KeyObject, Value::kDestination}}},
         {m_Move, {{p_By, Value::kOffset, kEither}, {p_KeyObject, Value::kDestination, kEither}}},
         {m_Ungroup, {}},
         {m_Unlink, {{p_From, Value::kEnumeration, kRequired}}},
         {m_CodeCtRt, {}},
         {m_Rotate,
          {{p_By, Value::kNumber, kRequired},
           {p_TransformOrigin, Value::kLocation},
           {p_CodePRrt, Value::kBoolean},
           {p_CodeRrot, Value::kBoolean}}},
         {m_Resize,
          {{p_HorizontalScale, Value::kNumber, kEither},
           {p_VerticalScale, Value::kNumber, kEither},
           {p_TransformOrigin, Value::kLocation},
           {p_CodePRsc, Value::kBoolean},
           {p_CodeRscl, Value::kBoolean}}},
         {m_Shear,
          {{p_By, Value::kNumber, kRequired},
           {p_TransformOrigin, Value::kLocation},
           {p_CodePRsh, Value::kBoolean},
           {p_CodeRshr, Value::kBoolean}}},
         {m_RedefineScaling, {}},
         {m_CodeUxfm, {}},
         {m_Fit, {{p_Given, Value::kEnumeration, kRequired}}},
         {m_BringToFront, {{p_KeyObject, Value::kObject}}},
         {m_BringForward, {}},
         {m_SendBackward, {}},
         {m_SendToBack, {{p_KeyObject, Value::kObject}}},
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
