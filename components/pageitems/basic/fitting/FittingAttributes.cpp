/*
 * Translates fitting options between a struct and graphic attributes, and merges the options of
 * several owners into one struct. A field on which the owners differ becomes mixed, and a mixed
 * field produces no attribute when the struct is turned back into a list. One table pairs the crop
 * attributes with the rectangle's edges, and reading, merging, writing and the mixed test all loop
 * over it.
 */
#include "pageitems/basic/fitting/FittingAttributes.h"

#include <algorithm>

#include "host/attributes/IGraphicAttributeOwner.h"

namespace {

struct CropEdge {
    ClassID attributeClass;
    VoReal VoRect::*amount;
};

constexpr CropEdge kCropEdges[] = {
    {kFrameFittingCropLeftAttrBoss, &VoRect::left},
    {kFrameFittingCropTopAttrBoss, &VoRect::top},
    {kFrameFittingCropRightAttrBoss, &VoRect::right},
    {kFrameFittingCropBottomAttrBoss, &VoRect::bottom},
};

}  // namespace

FrameFittingOptions ReadFittingOptions(const IGraphicAttributeOwner& owner) {
    FrameFittingOptions options{
        .referencePoint = owner.Get<ReferencePoint>(kFrameFittingReferencePointAttrBoss).value_or(kMixedReferencePoint),
        .fittingType = owner.Get<FittingType>(kFrameFittingTypeAttrBoss).value_or(FittingType::kNone),
        .autoFit = owner.Get<bool>(kFrameFittingAutoFitAttrBoss).value_or(false) ? AutoFit::kOn : AutoFit::kOff,
    };
    for (const auto& [attributeClass, amount] : kCropEdges) {
        options.cropAmounts.*amount = owner.Get<VoReal>(attributeClass).value_or(0);
    }
    return options;
}

void MergeFrameFittingOptions(FrameFittingOptions& merged, const FrameFittingOptions& other) {
    // A mixed field stays mixed through later merges, whether the next owner differs or is mixed
    // itself. Left crops of 5, 5 and 8 give 5 after the second owner and mixed after the third.
    if (merged.referencePoint != other.referencePoint) merged.referencePoint = kMixedReferencePoint;
    if (merged.fittingType != other.fittingType) merged.fittingType = FittingType::kMixed;
    if (merged.autoFit != other.autoFit) merged.autoFit = AutoFit::kMixed;
    for (const CropEdge& edge : kCropEdges) {
        VoReal& amount = merged.cropAmounts.*edge.amount;
        if (!AreEqual(amount, other.cropAmounts.*edge.amount)) amount = kMixedCrop;
    }
}

AttributeBossList ToAttributes(const FrameFittingOptions& options) {
    AttributeBossList attributes;
    const auto addUnless = [&](bool isMixed, ClassID attributeClass, auto value) {
        if (!isMixed) attributes.ApplyAttribute(MakeAttribute(attributeClass, value));
    };

    // These names bind by position, so they must follow the order in which FrameFittingOptions
    // declares its fields.
    const auto& [point, crops, type, autoFit] = options;
    addUnless(point == kMixedReferencePoint, kFrameFittingReferencePointAttrBoss, point);
    addUnless(type == FittingType::kMixed, kFrameFittingTypeAttrBoss, type);
    for (const auto& [attributeClass, amount] : kCropEdges) {
        // Edges are judged one by one: a mixed top leaves out only the top attribute, while a crop
        // of zero is still written.
        addUnless(IsMixedCrop(crops.*amount), attributeClass, crops.*amount);
    }
    addUnless(autoFit == AutoFit::kMixed, kFrameFittingAutoFitAttrBoss, autoFit == AutoFit::kOn);
    return attributes;
}

bool HasMixedCrop(const VoRect& cropAmounts) {
    return std::ranges::any_of(kCropEdges, [&](const CropEdge& edge) { return IsMixedCrop(cropAmounts.*edge.amount); });
}
