#pragma once

#include <array>

#include "host/attributes/AttributeBossList.h"
#include "pageitems/fitting/FrameFittingOptions.h"

class IGraphicAttributeOwner;

// Fitting options are stored as seven graphic attributes.

inline constexpr std::array kFittingAttributeClasses{
    kFrameFittingTypeAttrBoss,    kFrameFittingReferencePointAttrBoss, kFrameFittingCropLeftAttrBoss,
    kFrameFittingCropTopAttrBoss, kFrameFittingCropRightAttrBoss,      kFrameFittingCropBottomAttrBoss,
    kFrameFittingAutoFitAttrBoss,
};

/// An absent reference point reads as mixed, and every other absent attribute as zero.
FrameFittingOptions ReadFittingOptions(const IGraphicAttributeOwner& owner);

/// Marks as mixed each field of `merged` in which `other` differs.
void MergeFrameFittingOptions(FrameFittingOptions& merged, const FrameFittingOptions& other);

/// One attribute for each field that is not mixed.
AttributeBossList ToAttributes(const FrameFittingOptions& options);

bool HasMixedCrop(const VoRect& cropAmounts);
