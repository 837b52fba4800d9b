#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

const ScriptTable kTransformScripting{
    Provider(kPageItemScript40ProviderImpl, kRk4ScriptVersion)
        .Properties({c_PageItem},
                    {p_RotationAngle, p_AbsoluteRotationAngle, p_ShearAngle, p_AbsoluteShearAngle, p_HorizontalScale,
                     p_AbsoluteHorizontalScale, p_VerticalScale, p_AbsoluteVerticalScale, p_ContentType})
        .Methods({c_PageItem}, {m_Move, m_Rotate, m_Shear, m_Resize, m_Flip, m_Fit, m_RedefineScaling, m_CodeUxfm,
                                m_CodeRRes, m_CodeSskw, m_TransformAgain, m_TransformAgainIndividually,
                                m_TransformSequenceAgain, m_TransformSequenceAgainIndividually}),

    Provider(kPageItemScript50ProviderImpl, kRk5ScriptVersion)
        .Properties({c_PageItem}, {p_FlipState, p_AbsoluteFlipState})
        .Methods({c_PageItem}, {m_Transform, m_TransformValuesOf, m_ClearTransformations, m_RedefineScalingTo, m_Resize,
                                m_SetBounds, m_ResolveBoundsPoints, m_ResolveLocation, m_ConvertShape}),

    Provider(kPageItemScript70ProviderImpl, kRk7ScriptVersion)
        .Properties({c_PageItem},
                    {p_HorizontalLayoutConstraints, p_VerticalLayoutConstraints, p_ParentPage, p_Name, p_Visible})
        .Methods({c_PageItem}, {m_ClearFrameFittingOptions}),
};

namespace {

using Value = ParameterValue;
constexpr auto kRequired = MethodParameter::Need::kRequired;
constexpr auto kEither = MethodParameter::Need::kEither;

}  // namespace

const MethodParameterTable kTransformMethodParameters{
    {kPageItemScript40ProviderImpl,
     {
         {m_Move, {{p_By, Value::kOffset, kEither}, {p_KeyObject, Value::kDestination, kEither}}},
         {m_Rotate,
          {{p_By, Value::kNumber, kRequired},
           {p_CodePSra, Value::kNumber},
           {p_TransformOrigin, Value::kLocation},
           {p_CodePRrt, Value::kBoolean},
           {p_CodeRrot, Value::kBoolean},
           {p_CodeSscl, Value::kBoolean}}},
         {m_Shear,
          {{p_By, Value::kNumber, kRequired},
           {p_CodePSra, Value::kNumber},
           {p_TransformOrigin, Value::kLocation},
           {p_CodePRsh, Value::kBoolean},
           {p_CodeRshr, Value::kBoolean},
           {p_CodeSscl, Value::kBoolean}}},
         {m_Resize,
          {{p_HorizontalScale, Value::kNumber, kEither},
           {p_VerticalScale, Value::kNumber, kEither},
           {p_TransformOrigin, Value::kLocation},
           {p_CodePRsc, Value::kBoolean},
           {p_CodeRscl, Value::kBoolean},
           {p_CodeSscl, Value::kBoolean}}},
         {m_Flip, {{p_Given, Value::kEnumeration, kRequired}, {p_TransformOrigin, Value::kLocation}}},
         {m_Fit, {{p_Given, Value::kEnumeration, kRequired}}},
         {m_RedefineScaling, {}},
         {m_CodeUxfm, {}},
         {m_CodeRRes, {}},
         {m_CodeSskw, {}},
         {m_TransformAgain, {}},
         {m_TransformAgainIndividually, {}},
         {m_TransformSequenceAgain, {}},
         {m_TransformSequenceAgainIndividually, {}},
     }},
    {kPageItemScript50ProviderImpl,
     {
         {m_Transform,
          {{p_In, Value::kEnumeration, kRequired},
           {p_CodeZpnt, Value::kLocation, kRequired},
           {p_CodeSeeR, Value::kBoolean},
           {p_TransformMatrixObject, Value::kMatrix, kRequired},
           {p_MatrixTo, Value::kEnumerations}}},
         {m_TransformValuesOf, {{p_In, Value::kEnumeration, kRequired}}},
         {m_ClearTransformations, {}},
         {m_RedefineScalingTo, {{p_To, Value::kPoint}}},
         {m_Resize,
          {{p_In, Value::kSpace, kRequired},
           {p_CodeZpnt, Value::kLocation, kRequired},
           {p_CodeSeeR, Value::kBoolean},
           {p_By, Value::kEnumeration, kRequired},
           {p_CodeBoxD, Value::kNumbers, kRequired},
           {p_CodeRPer, Value::kBoolean}}},
         {m_SetBounds, {{p_In, Value::kSpace, kRequired}, {p_CodeBoxC, Value::kNumbers, kRequired}}},
         {m_ResolveBoundsPoints,
          {{p_In, Value::kEnumeration, kRequired},
           {p_BoundsKind, Value::kEnumeration, kRequired},
           {p_Corner, Value::kEnumerations}}},
         {m_ResolveLocation,
          {{p_Corner, Value::kLocation, kRequired},
           {p_In, Value::kEnumeration, kRequired},
           {p_CodeSeeR, Value::kBoolean}}},
         {m_ConvertShape,
          {{p_Given, Value::kEnumeration, kRequired},
           {p_NumberOfSides, Value::kInteger},
           {p_InsetPercentage, Value::kInteger},
           {p_CornerRadius, Value::kLength}}},
     }},
    {kPageItemScript70ProviderImpl, {{m_ClearFrameFittingOptions, {}}}},
};
