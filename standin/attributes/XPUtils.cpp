#include "attributes/XPUtils.h"

#include <iterator>
#include <unordered_map>
#include <vector>

#include "attributes/AttributeClass.h"
#include "attributes/EffectScalingRecorder.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/objectmodel/Assert.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

/// A setting of an effect: its attribute class, its key and the kind of value that it holds.
struct Setting {
    ClassID attributeClass;
    int32_t key;
    int32_t kind;
};

constexpr int32_t kUIDKind = 0, kFlagKind = 1, kRealKind = 2;

const Setting kPlainSettings[] = {
    {kXPObjectObtcAttrBoss, 1, 3},      {kXPFillObtcAttrBoss, 30002, 3},    {kXPStrokeObtcAttrBoss, 20002, 3},
    {kXPContentObtcAttrBoss, 40002, 3}, {kXPObjectObvgAttrBoss, 11, 5},     {kXPFillObvgAttrBoss, 30201, 5},
    {kXPStrokeObvgAttrBoss, 20201, 5},  {kXPContentObvgAttrBoss, 40201, 5}, {kXPObjectObdsAttrBoss, 4, 4},
    {kXPFillObdsAttrBoss, 30101, 4},    {kXPStrokeObdsAttrBoss, 20101, 4},  {kXPContentObdsAttrBoss, 40101, 4},
    {kXPObjectObisAttrBoss, 301, 1},    {kXPFillObisAttrBoss, 30301, 1},    {kXPStrokeObisAttrBoss, 20301, 1},
    {kXPContentObisAttrBoss, 40301, 1}, {kXPObjectObigAttrBoss, 501, 1},    {kXPFillObigAttrBoss, 30501, 1},
    {kXPStrokeObigAttrBoss, 20501, 1},  {kXPContentObigAttrBoss, 40501, 1}, {kXPObjectObogAttrBoss, 401, 1},
    {kXPFillObogAttrBoss, 30401, 1},    {kXPStrokeObogAttrBoss, 20401, 1},  {kXPContentObogAttrBoss, 40401, 1},
    {kXPObjectObbeAttrBoss, 601, 1},    {kXPFillObbeAttrBoss, 30601, 1},    {kXPStrokeObbeAttrBoss, 20601, 1},
    {kXPContentObbeAttrBoss, 40601, 1}, {kXPObjectObsaAttrBoss, 701, 1},    {kXPFillObsaAttrBoss, 30701, 1},
    {kXPStrokeObsaAttrBoss, 20701, 1},  {kXPContentObsaAttrBoss, 40701, 1}, {kXPObjectObdfAttrBoss, 801, 1},
    {kXPFillObdfAttrBoss, 30801, 1},    {kXPStrokeObdfAttrBoss, 20801, 1},  {kXPContentObdfAttrBoss, 40801, 1},
    {kXPObjectObdsColorAttrBoss, 5, 0},
};

/// A gradient feather's switch and its eight settings, keyed from `firstKey` on: the third holds a kind of its own.
void AddGradientFeather(std::vector<Setting>& settings, ClassID feather, int32_t firstKey) {
    settings.push_back({feather, firstKey, kFlagKind});
    for (int32_t n = 1; n <= 8; ++n)
        settings.push_back({GradientFeatherSetting(feather, n), firstKey + n, n == 3 ? 6 : kRealKind});
}

/// Every setting, with the gradient feathers of the object, its fill, its stroke and its content.
const std::vector<Setting>& AllSettings() {
    static const std::vector<Setting> all = [] {
        std::vector<Setting> settings(std::begin(kPlainSettings), std::end(kPlainSettings));
        AddGradientFeather(settings, kXPObjectObgfAttrBoss, 901);
        AddGradientFeather(settings, kXPFillObgfAttrBoss, 30901);
        AddGradientFeather(settings, kXPStrokeObgfAttrBoss, 20901);
        AddGradientFeather(settings, kXPContentObgfAttrBoss, 40901);
        return settings;
    }();
    return all;
}

const Setting* FindByClass(ClassID attributeClass) {
    static const auto byClass = [] {
        std::unordered_map<ClassID, const Setting*> found;
        for (const Setting& setting : AllSettings()) found.emplace(setting.attributeClass, &setting);
        return found;
    }();
    const auto at = byClass.find(attributeClass);
    return at == byClass.end() ? nullptr : at->second;
}

const Setting* FindByKey(int32_t key) {
    static const auto byKey = [] {
        std::unordered_map<int32_t, const Setting*> found;
        for (const Setting& setting : AllSettings()) found.emplace(setting.key, &setting);
        return found;
    }();
    const auto at = byKey.find(key);
    return at == byKey.end() ? nullptr : at->second;
}

/// The attribute's value as the setting holds it; none when it is of another kind.
std::optional<XPValue> AsSetting(const Setting& setting, const AttributeValue& value) {
    switch (setting.kind) {
        case kUIDKind:
            if (const auto* uid = std::get_if<UID>(&value)) return XPValue{kUIDKind, static_cast<int32_t>(uid->Get())};
            break;
        case kFlagKind:
            if (const auto* flag = std::get_if<bool>(&value)) return XPValue{kFlagKind, int32_t(*flag)};
            break;
        case kRealKind:
            if (const auto* real = std::get_if<VoReal>(&value)) return XPValue{kRealKind, *real};
            break;
        default:
            if (const auto* number = std::get_if<int32_t>(&value)) return XPValue{setting.kind, *number};
            break;
    }
    return std::nullopt;
}

std::optional<AttributeValue> AsAttributeValue(const Setting& setting, const XPValue& value) {
    if (value.kind != setting.kind) return std::nullopt;
    if (setting.kind == kRealKind) {
        const auto* real = std::get_if<VoReal>(&value.value);
        return real ? std::optional<AttributeValue>(*real) : std::nullopt;
    }
    const auto* number = std::get_if<int32_t>(&value.value);
    if (!number) return std::nullopt;
    if (setting.kind == kUIDKind) return AttributeValue(UID(static_cast<uint32_t>(*number)));
    if (setting.kind == kFlagKind) return AttributeValue(*number != 0);
    return AttributeValue(*number);
}

}  // namespace

ErrorCode XPUtils::ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const {
    return changes.IsEmpty() ? kSuccess : Utils<IGraphicAttributeUtils>()->ApplyAttributes(changes, items);
}

std::vector<ClassID> XPUtils::GetSwatchAttributeClasses() const {
    std::vector<ClassID> classes;
    for (const auto& color : effectColors) classes.push_back(color.first);
    return classes;
}

UID XPUtils::GetDefaultSwatch(ClassID attributeClass, IDataBase* database) const {
    const auto color = effectColors.find(attributeClass);
    if (color == effectColors.end()) return kInvalidUID;
    return color->second ? *color->second : Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
}

int32_t XPUtils::GetKeyOfClass(ClassID attributeClass) const {
    const Setting* setting = FindByClass(attributeClass);
    return setting ? setting->key : 0;
}

ClassID XPUtils::GetClassOfKey(int32_t key) const {
    const Setting* setting = FindByKey(key);
    return setting ? setting->attributeClass : kInvalidClass;
}

std::optional<XPValue> XPUtils::ReadValue(const IVoUnknown* attribute, int32_t key) const {
    const Setting* setting = FindByKey(key);
    const auto info = Query<IGraphicAttributeInfo>(attribute);
    if (!setting || !info) return std::nullopt;
    auto value = AsSetting(*setting, info->GetValue());
    Verify(value.has_value(), "Wrong type.");
    return value;
}

std::optional<XPValue> XPUtils::GetDefaultValue(int32_t key) const {
    const Setting* setting = FindByKey(key);
    const AttributeClass* attributeClass = setting ? FindAttributeClass(setting->attributeClass) : nullptr;
    return attributeClass ? AsSetting(*setting, attributeClass->initial) : std::nullopt;
}

UID XPUtils::GetDefaultSwatchOfKey(int32_t key, IDataBase* database) const {
    const Setting* setting = FindByKey(key);
    if (!setting || setting->kind != kUIDKind) return kInvalidUID;
    return Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
}

Attribute XPUtils::CreateAttribute(int32_t key, const XPValue& value) const {
    const Setting* setting = FindByKey(key);
    const auto attributeValue = setting ? AsAttributeValue(*setting, value) : std::nullopt;
    return attributeValue ? MakeAttribute(setting->attributeClass, *attributeValue) : nullptr;
}

std::vector<Attribute> XPUtils::CreateSettingsMissingBefore(FormatVersion format, int32_t value) const {
    // This host's choice: the inner shadow came with 6.17, the glows and the bevel with 6.24, each a switch.
    struct Missing {
        FormatVersion before;
        std::vector<ClassID> switches;
    };
    static const Missing kMissing[]{
        {{6, 17}, {kXPObjectObisAttrBoss}},
        {{6, 24}, {kXPObjectObogAttrBoss, kXPObjectObigAttrBoss, kXPObjectObbeAttrBoss}},
    };
    std::vector<Attribute> made;
    for (const Missing& missing : kMissing) {
        if (missing.before != format) continue;
        for (const ClassID setting : missing.switches) made.push_back(MakeAttribute(setting, value != 0));
    }
    return made;
}

VoString XPUtils::CategoryName(CategoryID category) {
    constexpr std::pair<CategoryID, const char*> kNames[]{
        {kObjStylesXPPageItemObtcCategory, "kObjStylesXPPageItemObtcCategory"},
        {kObjStylesXPFillObtcCategory, "kObjStylesXPFillObtcCategory"},
        {kObjStylesXPStrokeObtcCategory, "kObjStylesXPStrokeObtcCategory"},
        {kObjStylesXPContentObtcCategory, "kObjStylesXPContentObtcCategory"},
        {kObjStylesXPPageItemObvgCategory, "kObjStylesXPPageItemObvgCategory"},
        {kObjStylesXPFillObvgCategory, "kObjStylesXPFillObvgCategory"},
        {kObjStylesXPStrokeObvgCategory, "kObjStylesXPStrokeObvgCategory"},
        {kObjStylesXPContentObvgCategory, "kObjStylesXPContentObvgCategory"},
        {kObjStylesXPPageItemObdsCategory, "kObjStylesXPPageItemObdsCategory"},
        {kObjStylesXPFillObdsCategory, "kObjStylesXPFillObdsCategory"},
        {kObjStylesXPStrokeObdsCategory, "kObjStylesXPStrokeObdsCategory"},
        {kObjStylesXPContentObdsCategory, "kObjStylesXPContentObdsCategory"},
        {kObjStylesXPPageItemObisCategory, "kObjStylesXPPageItemObisCategory"},
        {kObjStylesXPFillObisCategory, "kObjStylesXPFillObisCategory"},
        {kObjStylesXPStrokeObisCategory, "kObjStylesXPStrokeObisCategory"},
        {kObjStylesXPContentObisCategory, "kObjStylesXPContentObisCategory"},
        {kObjStylesXPPageItemObigCategory, "kObjStylesXPPageItemObigCategory"},
        {kObjStylesXPFillObigCategory, "kObjStylesXPFillObigCategory"},
        {kObjStylesXPStrokeObigCategory, "kObjStylesXPStrokeObigCategory"},
        {kObjStylesXPContentObigCategory, "kObjStylesXPContentObigCategory"},
        {kObjStylesXPPageItemObogCategory, "kObjStylesXPPageItemObogCategory"},
        {kObjStylesXPFillObogCategory, "kObjStylesXPFillObogCategory"},
        {kObjStylesXPStrokeObogCategory, "kObjStylesXPStrokeObogCategory"},
        {kObjStylesXPContentObogCategory, "kObjStylesXPContentObogCategory"},
        {kObjStylesXPPageItemObbeCategory, "kObjStylesXPPageItemObbeCategory"},
        {kObjStylesXPFillObbeCategory, "kObjStylesXPFillObbeCategory"},
        {kObjStylesXPStrokeObbeCategory, "kObjStylesXPStrokeObbeCategory"},
        {kObjStylesXPContentObbeCategory, "kObjStylesXPContentObbeCategory"},
        {kObjStylesXPPageItemObsaCategory, "kObjStylesXPPageItemObsaCategory"},
        {kObjStylesXPFillObsaCategory, "kObjStylesXPFillObsaCategory"},
        {kObjStylesXPStrokeObsaCategory, "kObjStylesXPStrokeObsaCategory"},
        {kObjStylesXPContentObsaCategory, "kObjStylesXPContentObsaCategory"},
        {kObjStylesXPPageItemObdfCategory, "kObjStylesXPPageItemObdfCategory"},
        {kObjStylesXPFillObdfCategory, "kObjStylesXPFillObdfCategory"},
        {kObjStylesXPStrokeObdfCategory, "kObjStylesXPStrokeObdfCategory"},
        {kObjStylesXPContentObdfCategory, "kObjStylesXPContentObdfCategory"},
        {kObjStylesXPPageItemObgfCategory, "kObjStylesXPPageItemObgfCategory"},
        {kObjStylesXPFillObgfCategory, "kObjStylesXPFillObgfCategory"},
        {kObjStylesXPStrokeObgfCategory, "kObjStylesXPStrokeObgfCategory"},
        {kObjStylesXPContentObgfCategory, "kObjStylesXPContentObgfCategory"},
    };
    for (const auto& [id, name] : kNames) {
        if (id == category) return name;
    }
    return {};
}

DEFINE_HOST_IMPLEMENTATION(XPUtils);
DEFINE_HOST_IMPLEMENTATION(EffectScalingRecorder);
