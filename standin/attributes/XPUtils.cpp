#include "attributes/XPUtils.h"

#include "attributes/EffectScalingRecorder.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "objectmodel/HostImplementation.h"

ErrorCode XPUtils::ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const {
    return changes.IsEmpty() ? kSuccess : Utils<IGraphicAttributeUtils>()->ApplyAttributes(changes, items);
}

std::vector<ClassID> XPUtils::GetSwatchAttributeClasses() const {
    std::vector<ClassID> classes;
    for (const auto& color : effectColors) classes.push_back(color.first);
    return classes;
}

DEFINE_HOST_IMPLEMENTATION(XPUtils);
DEFINE_HOST_IMPLEMENTATION(EffectScalingRecorder);
