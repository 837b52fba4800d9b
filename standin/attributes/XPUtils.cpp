/*
 * Translates effect settings between an attribute class, a numeric key and an `XPValue` tagged
 * with its kind. One table, built once from the constants below, lists the settings, and two
 * indexes over it serve lookups by class and by key. Reading goes from the key to its setting and
 * through `AsSetting`; creating goes back through `AsAttributeValue`, and both refuse a value of
 * the wrong kind. Default swatches by class come from `effectColors` instead, a public member that
 * callers can extend. Category names and the switches added for older formats have tables of their
 * own.
 */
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
    // Distinct throughout the table and never 0, because `GetKeyOfClass` answers 0 for a class
    // that is no setting.
    int32_t key;
    int32_t kind;
};

// The kinds that need a conversion of their own. Any other number, such as 3 to 6 in the tables
// below, marks a plain `int32_t` that passes through unchanged.
constexpr int32_t kUIDKind = 0, kFlagKind = 1, kRealKind = 2;

/// An effect's attribute classes: one for the object, and one each for its fill, its stroke and its content.
struct EffectClasses {
    ClassID object, fill, stroke, content;
};

/// The settings of a fill, a stroke and a content are keyed from these on.
constexpr int32_t kFillKeys = 30000, kStrokeKeys = 20000, kContentKeys = 40000;

/// An effect's setting: the object's is keyed `objectKey`, a fill's, stroke's and content's `targetKey` past its own.
struct EffectSetting {
    EffectClasses classes;
    // For example, the row with 4, 101 and 4 gives the object key 4, the fill 30101, the stroke
    // 20101 and the content 40101, all of kind 4.
    int32_t objectKey, targetKey, kind;
};

// The keys of a new row must differ from those of the other rows, and also from 5 and from 901 to
// 909 with their fill, stroke and content counterparts, which `AllSettings` adds separately.
const EffectSetting kEffectSettings[] = {
    {{kXPObjectObtcAttrBoss, kXPFillObtcAttrBoss, kXPStrokeObtcAttrBoss, kXPContentObtcAttrBoss}, 1, 2, 3},
    {{kXPObjectObvgAttrBoss, kXPFillObvgAttrBoss, kXPStrokeObvgAttrBoss, kXPContentObvgAttrBoss}, 11, 201, 5},
    {{kXPObjectObdsAttrBoss, kXPFillObdsAttrBoss, kXPStrokeObdsAttrBoss, kXPContentObdsAttrBoss}, 4, 101, 4},
    {{kXPObjectObisAttrBoss, kXPFillObisAttrBoss, kXPStrokeObisAttrBoss, kXPContentObisAttrBoss}, 301, 301, kFlagKind},
    {{kXPObjectObigAttrBoss, kXPFillObigAttrBoss, kXPStrokeObigAttrBoss, kXPContentObigAttrBoss}, 501, 501, kFlagKind},
    {{kXPObjectObogAttrBoss, kXPFillObogAttrBoss, kXPStrokeObogAttrBoss, kXPContentObogAttrBoss}, 401, 401, kFlagKind},
    {{kXPObjectObbeAttrBoss, kXPFillObbeAttrBoss, kXPStrokeObbeAttrBoss, kXPContentObbeAttrBoss}, 601, 601, kFlagKind},
    {{kXPObjectObsaAttrBoss, kXPFillObsaAttrBoss, kXPStrokeObsaAttrBoss, kXPContentObsaAttrBoss}, 701, 701, kFlagKind},
    {{kXPObjectObdfAttrBoss, kXPFillObdfAttrBoss, kXPStrokeObdfAttrBoss, kXPContentObdfAttrBoss}, 801, 801, kFlagKind},
};

/// The gradient feathers' switches, keyed as an effect's setting; their eight settings follow each.
const EffectSetting kGradientFeathers = {
    {kXPObjectObgfAttrBoss, kXPFillObgfAttrBoss, kXPStrokeObgfAttrBoss, kXPContentObgfAttrBoss}, 901, 901, kFlagKind};

/// `add(attributeClass, key)` for the object, its fill, its stroke and its content.
void ForEachTarget(const EffectSetting& effect, const auto& add) {
    // The object's key is used as it stands; only the other three have a base added.
    add(effect.classes.object, effect.objectKey);
    add(effect.classes.fill, kFillKeys + effect.targetKey);
    add(effect.classes.stroke, kStrokeKeys + effect.targetKey);
    add(effect.classes.content, kContentKeys + effect.targetKey);
}

/// A gradient feather's switch and its eight settings, keyed from `firstKey` on: the third holds a kind of its own.
void AddGradientFeather(std::vector<Setting>& settings, ClassID feather, int32_t firstKey) {
    settings.push_back({feather, firstKey, kFlagKind});
    // With a `firstKey` of 901 the switch is 901 and the settings are 902 to 909, of which 904 has
    // kind 6 and the others are reals. For a fill the same run goes from 30901 to 30909.
    for (int32_t n = 1; n <= 8; ++n)
        settings.push_back({GradientFeatherSetting(feather, n), firstKey + n, n == 3 ? 6 : kRealKind});
}

/// Every setting, with the gradient feathers of the object, its fill, its stroke and its content.
const std::vector<Setting>& AllSettings() {
    // Built on first use and not changed afterwards. Both indexes depend on that, as they keep
    // pointers into this vector and growing it could move its elements. Nine effects on four
    // targets, one colour, and four gradient feathers of nine settings each make 73 entries.
    static const std::vector<Setting> all = [] {
        std::vector<Setting> settings;
        for (const EffectSetting& effect : kEffectSettings) {
            ForEachTarget(effect, [&](ClassID attributeClass, int32_t key) {
                settings.push_back({attributeClass, key, effect.kind});
            });
        }
        // The only setting of `kUIDKind`, and it exists for the object alone, so it stands outside
        // the rows that cover four targets.
        settings.push_back({kXPObjectObdsColorAttrBoss, 5, kUIDKind});
        ForEachTarget(kGradientFeathers,
                      [&](ClassID feather, int32_t key) { AddGradientFeather(settings, feather, key); });
        return settings;
    }();
    return all;
}

const Setting* FindByClass(ClassID attributeClass) {
    static const auto byClass = [] {
        std::unordered_map<ClassID, const Setting*> found;
        // `emplace` leaves an earlier entry alone, so if a class stood in the table twice, its
        // first setting would answer for it.
        for (const Setting& setting : AllSettings()) found.emplace(setting.attributeClass, &setting);
        return found;
    }();
    const auto at = byClass.find(attributeClass);
    return at == byClass.end() ? nullptr : at->second;
}

// Works as `FindByClass` does, with an index of its own; null for a key outside the table, so
// callers must test the answer.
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
    // Nothing is converted between kinds: a bool does not pass for a number, nor an integer for a
    // real. A mismatch leaves the switch and ends in `nullopt`.
    switch (setting.kind) {
        case kUIDKind:
            // A UID above 0x7FFFFFFF turns negative here; the cast to `uint32_t` in
            // `AsAttributeValue` restores it.
            if (const auto* uid = std::get_if<UID>(&value)) return XPValue{kUIDKind, static_cast<int32_t>(uid->Get())};
            break;
        case kFlagKind:
            if (const auto* flag = std::get_if<bool>(&value)) return XPValue{kFlagKind, int32_t(*flag)};
            break;
        case kRealKind:
            if (const auto* real = std::get_if<VoReal>(&value)) return XPValue{kRealKind, *real};
            break;
        default:
            // The setting's own kind goes into the answer, so that the value is accepted again
            // when `AsAttributeValue` compares kinds.
            if (const auto* number = std::get_if<int32_t>(&value)) return XPValue{setting.kind, *number};
            break;
    }
    return std::nullopt;
}

// The reverse of `AsSetting`. The tag and the stored type are checked separately, since a value
// can carry the right kind and yet hold the wrong alternative.
std::optional<AttributeValue> AsAttributeValue(const Setting& setting, const XPValue& value) {
    if (value.kind != setting.kind) return std::nullopt;
    if (setting.kind == kRealKind) {
        const auto* real = std::get_if<VoReal>(&value.value);
        return real ? std::optional<AttributeValue>(*real) : std::nullopt;
    }
    const auto* number = std::get_if<int32_t>(&value.value);
    if (!number) return std::nullopt;
    if (setting.kind == kUIDKind) return AttributeValue(UID(static_cast<uint32_t>(*number)));
    // Any number but 0 switches the flag on, so 2 comes back from `AsSetting` as 1.
    if (setting.kind == kFlagKind) return AttributeValue(*number != 0);
    return AttributeValue(*number);
}

}  // namespace

ErrorCode XPUtils::ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const {
    // With nothing to change this succeeds without calling the attribute utilities, whatever the
    // items are.
    return changes.IsEmpty() ? kSuccess : Utils<IGraphicAttributeUtils>()->ApplyAttributes(changes, items);
}

std::vector<ClassID> XPUtils::GetSwatchAttributeClasses() const {
    std::vector<ClassID> classes;
    // Comes out in ascending order of class, as the map is sorted by it, and not in the order of
    // entry.
    for (const auto& color : effectColors) classes.push_back(color.first);
    return classes;
}

// Three cases: a class that is no effect colour gives `kInvalidUID`, one entered without a swatch
// gives the database's black, and one entered with a swatch gives just that, even if it is
// `kInvalidUID` for none.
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
    // The value is checked against the kind that the key calls for, but the attribute's class is
    // not compared with the key's. An unknown key or an attribute without info has already given
    // `nullopt` quietly, while a wrong type goes through `Verify`.
    auto value = AsSetting(*setting, info->GetValue());
    Verify(value.has_value(), "Wrong type.");
    return value;
}

std::optional<XPValue> XPUtils::GetDefaultValue(int32_t key) const {
    const Setting* setting = FindByKey(key);
    const AttributeClass* attributeClass = setting ? FindAttributeClass(setting->attributeClass) : nullptr;
    // The default is the initial value of the attribute class, in the same form as `ReadValue`
    // gives. It is missing if the key is unknown, the class is not found or its initial value is
    // of another kind.
    return attributeClass ? AsSetting(*setting, attributeClass->initial) : std::nullopt;
}

UID XPUtils::GetDefaultSwatchOfKey(int32_t key, IDataBase* database) const {
    const Setting* setting = FindByKey(key);
    // Key 5 is the only one to pass this test. The answer is then the database's black without a
    // look at `effectColors`, so entries made there affect `GetDefaultSwatch` alone.
    if (!setting || setting->kind != kUIDKind) return kInvalidUID;
    return Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
}

Attribute XPUtils::CreateAttribute(int32_t key, const XPValue& value) const {
    const Setting* setting = FindByKey(key);
    const auto attributeValue = setting ? AsAttributeValue(*setting, value) : std::nullopt;
    // A value implies a setting, so the pointer is not null in the first branch. An unknown key or
    // a mismatched value gives a null attribute, which callers must expect.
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
        // Formats are matched exactly, not as a range: 6.17 gives the inner shadow's switch, 6.24
        // gives three switches, and 6.20 gives none.
        if (missing.before != format) continue;
        // The number serves as a flag, and the same one goes to each switch of the format.
        for (const ClassID setting : missing.switches) made.push_back(MakeAttribute(setting, value != 0));
    }
    return made;
}

VoString XPUtils::CategoryName(CategoryID category) {
    // Four categories for each of ten effects. The texts repeat the constants' spelling, so a
    // renamed constant needs its string changed as well.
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
    // The ids are compared one by one, so the table needs no order.
    for (const auto& [id, name] : kNames) {
        if (id == category) return name;
    }
    return {};
}

DEFINE_HOST_IMPLEMENTATION(XPUtils);
DEFINE_HOST_IMPLEMENTATION(EffectScalingRecorder);
