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
