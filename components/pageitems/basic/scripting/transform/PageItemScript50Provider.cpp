/*
 * Binds the script IDs of the transform interface to static handlers through two constant tables,
 * which the constructor hands to the base class.
 */
#include "pageitems/basic/scripting/transform/PageItemScript50Provider.h"

#include "libs/publiclib/plugins/Registration.h"

namespace {

using Provider = PageItemScript50Provider;

// Both properties share one pair of accessors, which tell them apart by the ID of the call.
constexpr PropertyRow kProperties[] = {
    {p_FlipState, Provider::GetFlipState, Provider::PutFlipState},
    {p_AbsoluteFlipState, Provider::GetFlipState, Provider::PutFlipState},
};

// SetBounds alone goes without kAllObjects, and its handler works on call.Item() where the others
// take call.Items().
constexpr MethodRow kMethods[] = {
    {m_Transform, Provider::Transform, MethodRow::kAllObjects},
    {m_TransformValuesOf, Provider::TransformValuesOf, MethodRow::kAllObjects},
    {m_ClearTransformations, Provider::ClearTransformations, MethodRow::kAllObjects},
    {m_RedefineScalingTo, Provider::RedefineScalingTo, MethodRow::kAllObjects},
    {m_Resize, Provider::Resize, MethodRow::kAllObjects},
    {m_SetBounds, Provider::SetBounds},
    {m_ResolveBoundsPoints, Provider::ResolveBoundsPoints, MethodRow::kAllObjects},
    {m_ResolveLocation, Provider::ResolveItemLocations, MethodRow::kAllObjects},
    {m_ConvertShape, Provider::ConvertShape, MethodRow::kAllObjects},
};

}  // namespace

PageItemScript50Provider::PageItemScript50Provider(IVoUnknown* boss)
    : TableScriptProvider(boss, kProperties, kMethods) {}

DEFINE_IMPLEMENTATION(PageItemScript50Provider, kPageItemScript50ProviderImpl);
