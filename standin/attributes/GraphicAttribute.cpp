/*
 * Implements the boss that carries one attribute: its value, its texts for panels and its listing
 * in object styles. GraphicAttribute owns the value; AttrData and StrokeTypeData own nothing and
 * reach it through their sibling IGraphicAttributeInfo, so the typed interfaces on a boss share
 * one value. Their writes end in GraphicAttribute::SetValue, which refuses a shared attribute or a
 * change of kind. For a description, std::visit hands the value to ValueText, which has a text for
 * each kind.
 */
#include <iomanip>
#include <sstream>

#include "attributes/AttributeClass.h"
#include "attributes/XPUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"

namespace {

/// Numbers as a panel shows them: no more than three decimals, and none that are zero.
std::string Number(VoReal value) {
    // Three decimals are written first, so that only zeros after the point are trimmed: 1.5 goes
    // from "1.500" to "1.5", and 20 from "20.000" through "20." to "20". A tiny negative such as
    // -0.0004 rounds to "-0.000", is cut to "-0" and ends as "0".
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << value;
    std::string shown = text.str();
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

// Gives the number in hex, so an ID of 26 becomes "0x1a".
std::string ClassText(ClassID id) {
    if (!id) return "None";
    std::ostringstream text;
    text << std::hex << std::showbase << id.Get();
    return text.str();
}

/// A colour by its components from 0 to 255; None for the swatch that paints nothing.
std::string SwatchText(UID swatch, IDataBase* database) {
    const Utils<ISwatchUtils> swatches;
    // A zero UID is answered before the database is asked. A swatch with an empty name falls back
    // to its UID, so 57 becomes "Swatch 57".
    if (!swatch) return "None";
    const VoString name = swatches->GetSwatchName({database, swatch});
    return name.IsEmpty() ? "Swatch " + std::to_string(swatch.Get()) : name.ToUTF8();
}

struct ValueText {
    IDataBase* database;

    std::string operator()(bool value) const { return value ? "On" : "Off"; }
    std::string operator()(int32_t value) const { return std::to_string(value); }
    std::string operator()(VoReal value) const { return Number(value); }
    std::string operator()(const VoPoint& value) const { return Number(value.x) + ", " + Number(value.y); }
    std::string operator()(ClassID value) const { return ClassText(value); }
    std::string operator()(UID value) const { return SwatchText(value, database); }
    // Only the kind is shown: two stroke types that differ in style alone read the same.
    std::string operator()(const StrokeType& value) const { return ClassText(value.kind); }
    std::string operator()(const VoString& value) const { return value.ToUTF8(); }
    std::string operator()(const DashPattern& value) const {
        std::string text;
        // Lengths of 3 and 1.5 give "3 1.5"; a pattern without lengths reads "None".
        for (const VoReal length : value.lengths) text += (text.empty() ? "" : " ") + Number(length);
        return text.empty() ? "None" : text;
    }
};

/// Holds the value of an attribute boss.
class GraphicAttribute final : public CVoUnknown<IGraphicAttributeInfo> {
public:
    // The class of the boss must be one that FindAttributeClass knows, as the result is
    // dereferenced at once. Keep class_ declared before value_: members are initialised in that
    // order, and the initial value is read through class_.
    explicit GraphicAttribute(IVoUnknown* boss)
        : CVoUnknown(boss), class_(*FindAttributeClass(GetClass(boss))), value_(class_.initial) {}

    VoString GetName() const override { return class_.name; }
    const AttributeValue& GetValue() const override { return value_; }

    VoString DescribeValue(const IVoUnknown* workspace) const override {
        return VoString::FromUTF8(std::visit(ValueText{GetDataBase(workspace)}, value_));
    }

    // A refused value leaves the old one in place. The kind set by the class's initial value
    // therefore lasts as long as the attribute, and AttrData::Get relies on that when it calls
    // std::get.
    void SetValue(AttributeValue value) override {
        if (!Verify(!shared_, "A shared attribute can't be changed")) return;
        if (!Verify(value.index() == value_.index(), "The attribute holds another kind of value")) return;
        value_ = std::move(value);
    }

    // There is no way back: SetValue refuses every change from here on, so the value has to be set
    // first.
    void Share() override { shared_ = true; }

private:
    const AttributeClass& class_;
    AttributeValue value_;
    bool shared_ = false;
};

/// The names under which object styles show the host's categories of attributes.
VoString CategoryName(CategoryID category) {
    constexpr std::pair<CategoryID, const char*> kNames[]{
        {kObjStylesObfcCategory, "Fill"},
        {kObjStylesObscCategory, "Stroke"},
        {kObjStylesObccCategory, "Corner Options"},
        {kObjStylesObccCategory2, "Corner Options"},
        {kObjStylesFrameFittingCategory, "Frame Fitting Options"},
    };
    for (const auto& [id, name] : kNames) {
        if (id == category) return name;
    }
    return XPUtils::CategoryName(category);
}

/// How object styles list an attribute of the host.
class AttributeStyleInfo final : public CVoUnknown<IObjectStyleAttrInfo> {
public:
    explicit AttributeStyleInfo(IVoUnknown* boss) : CVoUnknown(boss), class_(*FindAttributeClass(GetClass(boss))) {}

    VoString GetAttrName() const override { return class_.name; }
    Category GetCategory() const override { return {class_.styleCategory, CategoryName(class_.styleCategory)}; }

private:
    const AttributeClass& class_;
};

/// Shows that value under its own type.
template <class I>
class AttrData final : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    void Set(typename I::Value value) override { Holder().SetValue(std::move(value)); }
    // Returns a reference into the holder, so a later SetValue shows through it. std::get throws
    // if I::Value is not the kind held, so a boss must pair its attribute class with the interface
    // of the same kind.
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
        // Copies the whole stroke type, changes one half and writes it back, so that the other
        // half survives.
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
using AttrStringData = AttrData<IAttrStringData>;
using AttrPointData = AttrData<IAttrPointData>;
using AttrClassIDData = AttrData<IAttrClassIDData>;
using AttrUIDData = AttrData<IAttrUIDData>;
using DashValues = AttrData<IDashValues>;
using StrokeKindData = StrokeTypeData<IAttrClassIDData, &StrokeType::kind>;
using StrokeStyleData = StrokeTypeData<IAttrUIDData, &StrokeType::style>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicAttribute);
DEFINE_HOST_IMPLEMENTATION(AttributeStyleInfo);
DEFINE_HOST_IMPLEMENTATION(AttrBoolData);
DEFINE_HOST_IMPLEMENTATION(AttrIntData);
DEFINE_HOST_IMPLEMENTATION(AttrRealData);
DEFINE_HOST_IMPLEMENTATION(AttrStringData);
DEFINE_HOST_IMPLEMENTATION(AttrPointData);
DEFINE_HOST_IMPLEMENTATION(AttrClassIDData);
DEFINE_HOST_IMPLEMENTATION(AttrUIDData);
DEFINE_HOST_IMPLEMENTATION(DashValues);
// The alias is needed here: the comma between the template's arguments would split them into two
// macro arguments.
DEFINE_HOST_IMPLEMENTATION(StrokeKindData);
DEFINE_HOST_IMPLEMENTATION(StrokeStyleData);
