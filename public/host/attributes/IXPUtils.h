#pragma once

#include <optional>
#include <variant>

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"
#include "host/database/UIDList.h"
#include "host/database/VersionID.h"
#include "host/values/ErrorCode.h"

/// The part of an item that an effect applies to.
enum class EffectTarget : int32_t { kNone = 0, kObject = 1, kFill = 2, kStroke = 3, kContent = 4 };

/// A setting of a transparency effect as the effects read it. Kinds: 0 a UID, 1 a 16-bit value, 2 a real, 3 to 13
/// enumerations, 14 an object, 15 a pair of reals. UIDs, 16-bit values and enumerations are held as `int32_t`.
struct XPValue {
    int32_t kind = 0;
    std::variant<int32_t, VoReal, VoPoint, InterfacePtr<IVoUnknown>> value;
};

/// The key of the setting whose swatch a new effect leaves open: a UID that no swatch was chosen for stays so.
inline constexpr int32_t kXPKeyWithoutDefaultSwatch = 16;

/// The transparency effects of items.
class IXPUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXPUTILS;

    /// Undoable. An empty list changes nothing.
    virtual ErrorCode ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const = 0;

    /// `kNone` for an attribute that is no effect.
    virtual EffectTarget GetEffectTarget(ClassID attributeClass) const = 0;

    /// The attribute classes that hold the swatch of an effect: target by target, those of every kind of effect.
    virtual std::vector<ClassID> GetSwatchAttributeClasses() const = 0;
    virtual bool IsEffectColor(ClassID attributeClass) const = 0;

    /// The swatch that a new effect has in this attribute; may be none.
    virtual UID GetDefaultSwatch(ClassID attributeClass, IDataBase* database) const = 0;

    // Settings by key: each setting of an effect has a key, which an attribute class stands for.

    /// 0 for a class that is no setting of an effect.
    virtual int32_t GetKeyOfClass(ClassID attributeClass) const = 0;
    /// The class under which items keep the setting; none for an unknown key.
    virtual ClassID GetClassOfKey(int32_t key) const = 0;
    /// The attribute's value as the setting of `key`; none for nil, an unknown key, or a value of another kind, which
    /// is reported.
    virtual std::optional<XPValue> ReadValue(const IVoUnknown* attribute, int32_t key) const = 0;
    /// What a new effect starts with; none for an unknown key.
    virtual std::optional<XPValue> GetDefaultValue(int32_t key) const = 0;
    /// The swatch that the setting of `key` starts with in the database; none for a key that holds no swatch.
    virtual UID GetDefaultSwatchOfKey(int32_t key, IDataBase* database) const = 0;
    /// An attribute of the key's class with the value; nil for an unknown key or a value of another kind.
    virtual Attribute CreateAttribute(int32_t key, const XPValue& value) const = 0;

    /// The settings that object styles of files before `format` of the page items lack, each made from `value`, in
    /// the order in which the effects gained them; empty where they lack none.
    virtual std::vector<Attribute> CreateSettingsMissingBefore(FormatVersion format, int32_t value) const = 0;
};
