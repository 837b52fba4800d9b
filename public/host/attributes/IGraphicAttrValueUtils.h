#pragma once

#include <array>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/commands/ICommand.h"

enum class Corner : int32_t { kTopLeft = 1, kTopRight = 2, kBottomLeft = 3, kBottomRight = 4 };
inline constexpr std::array kCorners{Corner::kTopLeft, Corner::kTopRight, Corner::kBottomLeft, Corner::kBottomRight};

/// The much-used graphic attributes by name. Every getter gives none for a nil owner.
class IGraphicAttrValueUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRVALUEUTILS;

    /// Any other attribute; none as well when the owner lacks it.
    template <class T>
    std::optional<T> GetValue(const IGraphicAttributeOwner* owner, ClassID attributeClass) const {
        return owner ? owner->Get<T>(attributeClass) : std::nullopt;
    }

    virtual std::optional<VoReal> GetStrokeWeight(const IGraphicAttributeOwner* owner) const = 0;
    virtual std::optional<UID> GetStrokeSwatch(const IGraphicAttributeOwner* owner) const = 0;
    virtual std::optional<UID> GetFillSwatch(const IGraphicAttributeOwner* owner) const = 0;

    /// The class of the arrowhead; `kInvalidClass` for a plain end.
    virtual std::optional<ClassID> GetStartArrowhead(const IGraphicAttributeOwner* owner) const = 0;
    virtual std::optional<ClassID> GetEndArrowhead(const IGraphicAttributeOwner* owner) const = 0;

    /// Such as `kRoundedCornerBoss`; `kInvalidClass` for a plain corner.
    virtual std::optional<ClassID> GetCornerOption(const IGraphicAttributeOwner* owner, Corner corner) const = 0;
    virtual std::optional<VoReal> GetCornerRadius(const IGraphicAttributeOwner* owner, Corner corner) const = 0;

    // New attributes with the value, to put in a list; nil for a value that the attribute cannot hold.
    virtual Attribute CreateStrokeWeightAttr(VoReal weight) const = 0;
    virtual Attribute CreateStrokeSwatchAttr(UID swatch) const = 0;
    /// 0 centre, 1 inside, 2 outside.
    virtual Attribute CreateStrokeAlignmentAttr(int32_t alignment) const = 0;
    virtual Attribute CreateCornerOptionAttr(ClassID option, Corner corner) const = 0;
    virtual Attribute CreateCornerRadiusAttr(VoReal radius, Corner corner) const = 0;
    virtual Attribute CreateArrowheadAlignmentAttr(int32_t alignment) const = 0;
    /// In percent.
    virtual Attribute CreateStartArrowheadScaleAttr(VoReal scale) const = 0;
    virtual Attribute CreateEndArrowheadScaleAttr(VoReal scale) const = 0;

    /// The path stays as it is, so the stroke bounds change.
    virtual InterfacePtr<ICommand> CreateStrokeWeightCommand(VoReal weight, const UIDList& items) const = 0;
    virtual InterfacePtr<ICommand> CreateCornerOptionCommand(ClassID option, const UIDList& items,
                                                             Corner corner) const = 0;
    virtual InterfacePtr<ICommand> CreateCornerRadiusCommand(VoReal radius, const UIDList& items,
                                                             Corner corner) const = 0;
};
