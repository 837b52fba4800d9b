/*
 * Reads single graphic attributes from an owner, and builds attributes or commands that set them.
 * Each method ties one typed parameter or result to one attribute class, so callers need not know
 * the class IDs. Reads go through GetValue and come back as optionals; commands wrap a single new
 * attribute through IGraphicAttributeUtils. The corner methods first turn the corner into its pair
 * of classes with ClassesOf. The object keeps no state, and a command made here changes nothing
 * until the caller processes it.
 */
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

// The two attribute classes that belong to one corner: its option, held as a ClassID, and its
// radius, held as a VoReal.
struct CornerClasses {
    ClassID option;
    ClassID radius;
};

// The numbers run row by row, not round the frame: bottom left is 3 and bottom right is 4. Reads
// and writes both come through here, so the two sides can't disagree about which class belongs to
// a corner.
CornerClasses ClassesOf(Corner corner) {
    switch (corner) {
        case Corner::kTopLeft: return {kCornerOption1AttrBoss, kCornerRadius1AttrBoss};
        case Corner::kTopRight: return {kCornerOption2AttrBoss, kCornerRadius2AttrBoss};
        case Corner::kBottomLeft: return {kCornerOption3AttrBoss, kCornerRadius3AttrBoss};
        case Corner::kBottomRight: return {kCornerOption4AttrBoss, kCornerRadius4AttrBoss};
    }
    // Reached only by a value outside the four named corners, which gets two default-constructed
    // ClassIDs.
    return {};
}

// Hands the new attribute on as a list of one. When MakeAttribute gives null, so does this, and
// callers must test the command before they use it. The C++ type of the argument picks the kind
// that AttributeValue holds.
InterfacePtr<ICommand> CreateSetter(ClassID attributeClass, const AttributeValue& value, const UIDList& items) {
    const Attribute attribute = MakeAttribute(attributeClass, value);
    return attribute ? Utils<IGraphicAttributeUtils>()->CreateApplyAttributesCommand({attribute}, items) : nullptr;
}

class GraphicAttrValueUtils final : public CVoUnknown<IGraphicAttrValueUtils> {
public:
    using CVoUnknown::CVoUnknown;

    std::optional<VoReal> GetStrokeWeight(const IGraphicAttributeOwner* owner) const override {
        return GetValue<VoReal>(owner, kStrokeWeightAttrBoss);
    }
    std::optional<UID> GetStrokeSwatch(const IGraphicAttributeOwner* owner) const override {
        return GetValue<UID>(owner, kStrokeSwatchAttrBoss);
    }
    std::optional<UID> GetFillSwatch(const IGraphicAttributeOwner* owner) const override {
        return GetValue<UID>(owner, kFillSwatchAttrBoss);
    }
    // The start of a line is stored under the left line end and its end under the right one; the
    // scale attributes below are paired the same way.
    std::optional<ClassID> GetStartArrowhead(const IGraphicAttributeOwner* owner) const override {
        return GetValue<ClassID>(owner, kLeftLineEndAttrBoss);
    }
    std::optional<ClassID> GetEndArrowhead(const IGraphicAttributeOwner* owner) const override {
        return GetValue<ClassID>(owner, kRightLineEndAttrBoss);
    }
    std::optional<ClassID> GetCornerOption(const IGraphicAttributeOwner* owner, Corner corner) const override {
        return GetValue<ClassID>(owner, ClassesOf(corner).option);
    }
    std::optional<VoReal> GetCornerRadius(const IGraphicAttributeOwner* owner, Corner corner) const override {
        return GetValue<VoReal>(owner, ClassesOf(corner).radius);
    }

    Attribute CreateStrokeWeightAttr(VoReal weight) const override {
        return MakeAttribute(kStrokeWeightAttrBoss, weight);
    }
    Attribute CreateStrokeSwatchAttr(UID swatch) const override { return MakeAttribute(kStrokeSwatchAttrBoss, swatch); }
    Attribute CreateStrokeAlignmentAttr(int32_t alignment) const override {
        return MakeAttribute(kStrokeAlignmentAttrBoss, alignment);
    }
    Attribute CreateCornerOptionAttr(ClassID option, Corner corner) const override {
        return MakeAttribute(ClassesOf(corner).option, option);
    }
    Attribute CreateCornerRadiusAttr(VoReal radius, Corner corner) const override {
        return MakeAttribute(ClassesOf(corner).radius, radius);
    }
    Attribute CreateArrowheadAlignmentAttr(int32_t alignment) const override {
        return MakeAttribute(kArrowheadAlignmentAttrBoss, alignment);
    }
    Attribute CreateStartArrowheadScaleAttr(VoReal scale) const override {
        return MakeAttribute(kLeftArrowheadScaleAttrBoss, scale);
    }
    Attribute CreateEndArrowheadScaleAttr(VoReal scale) const override {
        return MakeAttribute(kRightArrowheadScaleAttrBoss, scale);
    }

    InterfacePtr<ICommand> CreateStrokeWeightCommand(VoReal weight, const UIDList& items) const override {
        return CreateSetter(kStrokeWeightAttrBoss, weight, items);
    }
    InterfacePtr<ICommand> CreateCornerOptionCommand(ClassID option, const UIDList& items,
                                                     Corner corner) const override {
        return CreateSetter(ClassesOf(corner).option, option, items);
    }
    InterfacePtr<ICommand> CreateCornerRadiusCommand(VoReal radius, const UIDList& items,
                                                     Corner corner) const override {
        return CreateSetter(ClassesOf(corner).radius, radius, items);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicAttrValueUtils);
