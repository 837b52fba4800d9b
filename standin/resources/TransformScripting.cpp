/*
 * Declares what scripts can do to the geometry of page items, in two tables. The first gives each
 * provider its script version, properties and methods; the second gives the parameters of those
 * methods. They are joined by provider and method ID, so a method added to one needs its row under
 * the same provider in the other.
 */
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

// Both the first and the second provider list m_Resize, so its ID alone does not settle which
// parameters apply; the provider does.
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

using namespace ParameterRows;

namespace {

/// An angle, and the axis of a shear, about the origin; in the parent's space or not, added on or not, and with the
/// content or not.
std::vector<MethodParameter> TurnedBy(ScriptID inParent, ScriptID relative) {
    // Only the amount is required. The two IDs passed in differ between rotating and shearing,
    // while the last flag is the same for both and so is fixed here. Both arguments have the type
    // ScriptID, so swapping them compiles and silently exchanges the two flags.
    return {{p_By, kNumber, kRequired}, {p_CodePSra, kNumber}, {p_TransformOrigin, kLocation},
            {inParent, kBoolean},       {relative, kBoolean},  {p_CodeSscl, kBoolean}};
}

}  // namespace

// A row without a third value is neither kRequired nor kEither. The kEither rows come in pairs: a
// move is given by an offset or a destination, and the older m_Resize by a horizontal or a
// vertical scale, so neither row of a pair can be marked as required. A method without parameters
// still has an empty list. The type of p_In depends on the method, kSpace for m_Resize and
// m_SetBounds but kEnumeration for m_Transform, so its row cannot be shared.
const MethodParameterTable kTransformMethodParameters{
    {kPageItemScript40ProviderImpl,
     {
         {m_Move, {{p_By, kOffset, kEither}, {p_KeyObject, kDestination, kEither}}},
         {m_Rotate, TurnedBy(p_CodePRrt, p_CodeRrot)},
         {m_Shear, TurnedBy(p_CodePRsh, p_CodeRshr)},
         {m_Resize,
          {{p_HorizontalScale, kNumber, kEither},
           {p_VerticalScale, kNumber, kEither},
           {p_TransformOrigin, kLocation},
           {p_CodePRsc, kBoolean},
           {p_CodeRscl, kBoolean},
           {p_CodeSscl, kBoolean}}},
         {m_Flip, {{p_Given, kEnumeration, kRequired}, {p_TransformOrigin, kLocation}}},
         {m_Fit, {{p_Given, kEnumeration, kRequired}}},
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
          {{p_In, kEnumeration, kRequired},
           {p_CodeZpnt, kLocation, kRequired},
           {p_CodeSeeR, kBoolean},
           {p_TransformMatrixObject, kMatrix, kRequired},
           {p_MatrixTo, kEnumerations}}},
         {m_TransformValuesOf, {{p_In, kEnumeration, kRequired}}},
         {m_ClearTransformations, {}},
         {m_RedefineScalingTo, {{p_To, kPoint}}},
         {m_Resize,
          {{p_In, kSpace, kRequired},
           {p_CodeZpnt, kLocation, kRequired},
           {p_CodeSeeR, kBoolean},
           {p_By, kEnumeration, kRequired},
           {p_CodeBoxD, kNumbers, kRequired},
           {p_CodeRPer, kBoolean}}},
         {m_SetBounds, {{p_In, kSpace, kRequired}, {p_CodeBoxC, kNumbers, kRequired}}},
         {m_ResolveBoundsPoints,
          {{p_In, kEnumeration, kRequired}, {p_BoundsKind, kEnumeration, kRequired}, {p_Corner, kEnumerations}}},
         {m_ResolveLocation,
          {{p_Corner, kLocation, kRequired}, {p_In, kEnumeration, kRequired}, {p_CodeSeeR, kBoolean}}},
         {m_ConvertShape,
          {{p_Given, kEnumeration, kRequired},
           {p_NumberOfSides, kInteger},
           {p_InsetPercentage, kInteger},
           {p_CornerRadius, kLength}}},
     }},
    {kPageItemScript70ProviderImpl, {{m_ClearFrameFittingOptions, {}}}},
};
