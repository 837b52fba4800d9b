#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/IXPUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

void AppendOwnSwatches(const IGraphicStyleAttributeBossList& attributes, UIDList& swatches) {
    const auto append = [&](ClassID attributeClass) {
        const auto swatch = attributes.QueryAttribute<IAttrUIDData>(attributeClass);
        if (swatch && !swatches.Contains(swatch->Get())) swatches.Append(swatch->Get());
    };
    append(kStrokeSwatchAttrBoss);
    append(kFillSwatchAttrBoss);
    for (const ClassID effectSwatch : Utils<IXPUtils>()->GetSwatchAttributeClasses()) append(effectSwatch);
    append(kGapSwatchAttrBoss);
}

class BasicSwatchReferenceData final : public CVoUnknown<ISwatchReferenceData> {
public:
    using CVoUnknown::CVoUnknown;

    void GetSwatchReferences(UIDList& swatches) const override {
        if (const auto* attributes = Sibling<IGraphicStyleAttributeBossList>())
            AppendOwnSwatches(*attributes, swatches);
        for (const auto& child : ItemsWith<ISwatchReferenceData>(GetChildren(GetUIDRef(this)))) {
            child->GetSwatchReferences(swatches);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(BasicSwatchReferenceData, kBasicSwatchReferenceDataImpl);
