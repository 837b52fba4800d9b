/*
 * Reads and writes layout position, size and reference attributes for scripts. It picks the unit
 * axis, limits or code table by attribute, leaves the access to the base class, and applies the
 * command after a successful put.
 */
#include "host/scripting/TransformAttrsScriptUtility.h"

#include "pageitems/scripting/AnchorCodes.h"

namespace {

enum class PositionReference : int32_t { kPageEdge = 0, kPageMargin = 1 };

constexpr CodeTable<PositionReference> kReferenceCodes{
    {en_FromPageEdge, PositionReference::kPageEdge},
    {en_FromPageMargin, PositionReference::kPageMargin},
};

constexpr VoReal kLargestPage = 15552;
// A position may be negative, down to -15552, but a size starts at 0.
constexpr RealLimits kPositionLimits{-kLargestPage, kLargestPage, 0};
constexpr RealLimits kSizeLimits{0, kLargestPage, 0};

}  // namespace

// The height attribute, for example, is a size but not across, so it gets vertical units and
// limits from 0 to 15552.
ErrorCode TransformAttrsScriptUtility::AccessUnitAttribute(ScriptID property, ClassID attribute) {
    const bool isSize = attribute == kLayoutWidthAttrBoss || attribute == kLayoutHeightAttrBoss;
    const bool isAcross = attribute == kLayoutWidthAttrBoss || attribute == kLayoutPositionXAttrBoss;
    return ApplyUnlessFailed(GraphicAttrScriptUtility::AccessUnitAttribute(
        property, attribute, isAcross ? UnitType::kHorizontal : UnitType::kVertical,
        isSize ? kSizeLimits : kPositionLimits));
}

ErrorCode TransformAttrsScriptUtility::AccessEnumAttribute(ScriptID property, ClassID attribute) {
    return ApplyUnlessFailed(attribute == kLayoutReferencePointAttrBoss
                                 ? GraphicAttrScriptUtility::AccessEnumAttribute(property, attribute, kAnchorCodes)
                                 : GraphicAttrScriptUtility::AccessEnumAttribute(property, attribute, kReferenceCodes));
}

// The access has already run when its result arrives here. A get, or a put that failed, returns
// that result and applies nothing.
ErrorCode TransformAttrsScriptUtility::ApplyUnlessFailed(ErrorCode result) {
    return result == kSuccess && Request().IsPropertyPut() ? ApplyScriptCmd() : result;
}
