#include "attributes/AttributeClass.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Holds the value of an attribute boss.
class GraphicAttribute final : public CVoUnknown<IGraphicAttributeInfo> {
public:
    explicit GraphicAttribute(IVoUnknown* boss)
        : CVoUnknown(boss), class_(*FindAttributeClass(GetClass(boss))), value_(class_.initial) {}

    VoString GetName() const override { return class_.name; }
    const AttributeValue& GetValue() const override { return value_; }

    void SetValue(AttributeValue value) override {
        if (!Verify(!shared_, "A shared attribute can't be changed")) return;
        if (!Verify(value.index() == value_.index(), "The attribute holds another kind of value")) return;
        value_ = std::move(value);
    }

    void Share() override { shared_ = true; }

private:
    const AttributeClass& class_;
    AttributeValue value_;
    bool shared_ = false;
};

/// Shows that value under its own type.
template <class I>
class AttrData final : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    void Set(typename I::Value value) override { Holder().SetValue(std::move(value)); }
    const typename I::Value& Get() const override { return std::get<typename I::Value>(Holder().GetValue()); }

private:
    IGraphicAttributeInfo& Holder() const { return *this->template Sibling<IGraphicAttributeInfo>(); }
};

/// Shows one half of a stroke type.
template <class I, typename I::Value StrokeType::*kHalf>
class StrokeTypeData final : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    void Set(typename I::Value value) override {
        StrokeType type = std::get<StrokeType>(Holder().GetValue());
        type.*kHalf = value;
        Holder().SetValue(type);
    }
    const typename I::Value& Get() const override { return std::get<StrokeType>(Holder().GetValue()).*kHalf; }

private:
    IGraphicAttributeInfo& Holder() const { return *this->template Sibling<IGraphicAttributeInfo>(); }
};

using AttrBoolData = AttrData<IAttrBoolData>;
using AttrIntData = AttrData<IAttrIntData>;
using AttrRealData = AttrData<IAttrRealData>;
using AttrPointData = AttrData<IAttrPointData>;
using AttrClassIDData = AttrData<IAttrClassIDData>;
using AttrUIDData = AttrData<IAttrUIDData>;
using DashValues = AttrData<IDashValues>;
using StrokeKindData = StrokeTypeData<IAttrClassIDData, &StrokeType::kind>;
using StrokeStyleData = StrokeTypeData<IAttrUIDData, &StrokeType::style>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicAttribute);
DEFINE_HOST_IMPLEMENTATION(AttrBoolData);
DEFINE_HOST_IMPLEMENTATION(AttrIntData);
DEFINE_HOST_IMPLEMENTATION(AttrRealData);
DEFINE_HOST_IMPLEMENTATION(AttrPointData);
DEFINE_HOST_IMPLEMENTATION(AttrClassIDData);
DEFINE_HOST_IMPLEMENTATION(AttrUIDData);
DEFINE_HOST_IMPLEMENTATION(DashValues);
DEFINE_HOST_IMPLEMENTATION(StrokeKindData);
DEFINE_HOST_IMPLEMENTATION(StrokeStyleData);
