/*
 * Keeps the attributes meant for new items in the workspace's own attribute list, and applies them
 * to items on request. Each kind of item gets the whole stored list or a selection from it, and
 * all of them pass through Apply. GraphicState holds nothing itself and answers from the attribute
 * owner beside it.
 */
#include "attributes/AttributeClass.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicState.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "objectmodel/HostImplementation.h"

namespace {

// An empty list returns before the items are walked.
void Apply(const AttributeBossList& attributes, const UIDList& items) {
    if (attributes.IsEmpty()) return;
    for (const auto& list : ItemsWith<IGraphicStyleAttributeBossList>(items)) list->ApplyAttributes(attributes);
}

/// The defaults are the workspace's own stored attributes.
class NewItemGraphicDefaults final : public CVoUnknown<INewItemGraphicDefaults> {
public:
    using CVoUnknown::CVoUnknown;

    const AttributeBossList& GetDefaults() const override { return stored_.GetAttributes(); }
    // Merges rather than replaces: stored classes that are missing from `attributes` keep their
    // values.
    void SetDefaults(const AttributeBossList& attributes) override { stored_.ApplyAttributes(attributes); }

    void ApplyItemDefaults(const UIDList& items) const override { Apply(GetDefaults(), items); }
    void ApplyGraphicFrameDefaults(const UIDList& items) const override { Apply(FittingDefaults(), items); }
    void ApplyTextFrameDefaults(const UIDList& items) const override {
        Apply(AttributeBossUtilities::FindUniqueAttributes(GetDefaults(), FittingDefaults()), items);
    }
    void ApplyMode5Defaults(const UIDList& items) const override { ApplyTextFrameDefaults(items); }

private:
    // Built afresh on each call, so it follows the latest SetDefaults.
    AttributeBossList FittingDefaults() const {
        AttributeBossList fitting;
        for (const Attribute& attribute : GetDefaults()) {
            if (IsOfFamily(GetClass(attribute), AttributeFamily::kFitting)) fitting.ApplyAttribute(attribute);
        }
        return fitting;
    }

    // Bound once, at construction, so the boss must carry this interface from the start.
    IGraphicStyleAttributeBossList& stored_ = *Sibling<IGraphicStyleAttributeBossList>();
};

/// The stand-in has no tools, so they hold the defaults.
class GraphicState final : public CVoUnknown<IGraphicState> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetStrokeSwatch(ClassID swatchClass) const override {
        const UIDRef swatch{GetDataBase(this), *Sibling<IGraphicAttributeOwner>()->Get<UID>(kStrokeSwatchAttrBoss)};
        // The class must match exactly; a stroke swatch of any other class gives kInvalidUID.
        return GetClass(swatch) == swatchClass ? swatch.uid : kInvalidUID;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NewItemGraphicDefaults);
DEFINE_HOST_IMPLEMENTATION(GraphicState);
