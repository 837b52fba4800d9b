#pragma once

#include <optional>
#include <type_traits>
#include <variant>

#include "host/attributes/Stroke.h"
#include "host/commands/CommandData.h"
#include "host/geometry/VoPoint.h"
#include "host/values/VoString.h"

/// Each attribute class holds one of these kinds. Enumerations are held as `int32_t`, swatches as `UID`.
using AttributeValue = std::variant<bool, int32_t, VoReal, VoPoint, ClassID, UID, StrokeType, DashPattern, VoString>;

/// The value as a `T`, which may be an enumeration; none when it is of another kind, and for nil.
template <class T>
std::optional<T> ValueAs(const AttributeValue* value) {
    const auto* held = std::get_if<std::conditional_t<std::is_enum_v<T>, int32_t, T>>(value);
    return held ? std::optional<T>(static_cast<T>(*held)) : std::nullopt;
}

/// An attribute: a boss whose class says what it describes, and which holds one value. One made with `CreateObject`
/// starts with its class's default and can be set until it is shared; from then on it never changes.
class IGraphicAttributeInfo : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICATTRIBUTEINFO;

    virtual VoString GetName() const = 0;
    virtual const AttributeValue& GetValue() const = 0;

    /// The value in words, as the user sees it in the document of `workspace`.
    virtual VoString DescribeValue(const IVoUnknown* workspace) const = 0;

    /// Reports, and changes nothing, when the attribute is shared or the value of another kind.
    virtual void SetValue(AttributeValue value) = 0;

    /// Makes the value final. Every list does this to the attributes that it is given.
    virtual void Share() = 0;
};

using Attribute = InterfacePtr<IGraphicAttributeInfo>;

// The value of an attribute under its own type. A stroke type has both a class ID and a UID.
using IAttrBoolData = IValueData<bool, IID_IATTRBOOLDATA>;
using IAttrIntData = IValueData<int32_t, IID_IATTRINTDATA>;
using IAttrRealData = IValueData<VoReal, IID_IATTRREALDATA>;
using IAttrStringData = IValueData<VoString, IID_IATTRSTRINGDATA>;
using IAttrPointData = IValueData<VoPoint, IID_IATTRPOINTDATA>;
using IAttrClassIDData = IValueData<ClassID, IID_IATTRCLASSIDDATA>;
using IAttrUIDData = IValueData<UID, IID_IATTRUIDDATA>;
using IDashValues = IValueData<DashPattern, IID_IDASHVALUES>;

/// A shared attribute, which may be one that exists already. Nil when the class is no attribute or holds another kind
/// of value: `MakeAttribute(kStrokeWeightAttrBoss, 2.0)`, not `2`.
Attribute MakeAttribute(ClassID attributeClass, const AttributeValue& value);

template <class Enum>
requires std::is_enum_v<Enum> Attribute MakeAttribute(ClassID attributeClass, Enum value) {
    return MakeAttribute(attributeClass, static_cast<int32_t>(value));
}
