/*
 * Keeps the flex settings of a container and whether they are enabled, and stores both. New
 * attributes pass through Set, which first looks for contradictions with the item's children and
 * with the container around it, makes one side give way, and only then takes the new record. When
 * the check of the item itself fails, its error is returned and the old record stays.
 */
#include "flexlayout/core/attributes/FlexConflicts.h"
#include "flexlayout/core/attributes/FlexFields.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"

namespace {

using FlexLayout::FlexError;

class FlexLayoutContainerAttributes final : public CVoUnknown<IFlexLayoutContainerAttributes> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsEnabled() const override { return enabled_; }
    // The flag changes without any look for conflicts.
    void SetEnabled(bool enabled) override {
        PreDirty();
        enabled_ = enabled;
    }

    const FlexContainerAttrs& GetAttributes() const override { return attributes_; }

    FlexError SetAttributes(const FlexContainerAttrs& attributes) override {
        const auto* item = Sibling<IHierarchy>();
        return Set(attributes, item ? item->QueryParent() : nullptr);
    }
    // No parent is handed on, so the check is left to the item and its own children.
    FlexError SetAttributesForParent(const FlexContainerAttrs& attributes) override { return Set(attributes, nullptr); }

    // The flag precedes the fields in the stream, and stored data relies on that order.
    void ReadWrite(IVoStream& stream) {
        stream.XferBool(enabled_);
        XferFields(stream, attributes_);
    }

private:
    /// Takes a copy, since a resolution may change the record that the caller refers to.
    FlexError Set(FlexContainerAttrs attributes, const IHierarchy* parent) {
        // The check works on the candidate record, while attributes_ still holds the old one.
        // PreDirty then comes before the change, as in SetEnabled.
        if (const FlexError error = CheckAndResolveDirectionConflicts(attributes, parent)) return error;
        PreDirty();
        attributes_ = attributes;
        return FlexLayout::kNoError;
    }

    FlexError CheckAndResolveDirectionConflicts(const FlexContainerAttrs& attributes, const IHierarchy* parent) const {
        const auto* item = Sibling<IHierarchy>();
        if (!item) return FlexLayout::kNoError;
        const auto own = FindConflicts(*item, attributes);
        if (!own) return static_cast<FlexError>(own.Error());

        if (const auto outer = QueryFlexContainer(parent)) {
            // The item is a child in its parent's eyes, so the parent is checked as if the item
            // already had its new modes.
            const PlannedFlexModes planned{item, {attributes.heightMode, attributes.widthMode}};
            const auto ofParent = FindConflicts(*parent, outer->GetAttributes(), planned);
            // Say the item has a wrap conflict of its own and the parent one of sides: the parent
            // gets both, and the item's children are left alone. Without a conflict in the parent,
            // the children give way below.
            if (ofParent && ofParent->Any()) {
                // The parent gives way for the item's own conflicts too.
                MakeContainerGiveWay(*parent, *own | *ofParent);
                return FlexLayout::kNoError;
            }
        }
        MakeChildrenGiveWay(*item, attributes.direction, *own);
        return FlexLayout::kNoError;
    }

    bool enabled_ = false;
    FlexContainerAttrs attributes_;
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutContainerAttributes, kFlexLayoutContainerAttributesImpl);
