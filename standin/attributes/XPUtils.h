#pragma once

#include <map>
#include <optional>
#include <set>

#include "host/attributes/IXPUtils.h"
#include "host/objectmodel/CVoUnknown.h"

/// Effects are kept with an item's other graphic attributes.
class XPUtils final : public CVoUnknown<IXPUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const override;
    EffectTarget GetEffectTarget(ClassID attributeClass) const override {
        return contentEffects.contains(attributeClass) ? EffectTarget::kContent : EffectTarget::kNone;
    }
    std::vector<ClassID> GetSwatchAttributeClasses() const override;
    bool IsEffectColor(ClassID attributeClass) const override { return effectColors.contains(attributeClass); }
    UID GetDefaultSwatch(ClassID attributeClass, IDataBase* database) const override;

    int32_t GetKeyOfClass(ClassID attributeClass) const override;
    ClassID GetClassOfKey(int32_t key) const override;
    std::optional<XPValue> ReadValue(const IVoUnknown* attribute, int32_t key) const override;
    std::optional<XPValue> GetDefaultValue(int32_t key) const override;
    UID GetDefaultSwatchOfKey(int32_t key, IDataBase* database) const override;
    Attribute CreateAttribute(int32_t key, const XPValue& value) const override;
    std::vector<Attribute> CreateSettingsMissingBefore(FormatVersion format, int32_t value) const override;

    /// The name of a category of transparency effects; empty for any other.
    static VoString CategoryName(CategoryID category);

    /// The stand-in keeps the settings of its effects as attributes of their own. Those entered here pass for effects
    /// on content.
    std::set<ClassID> contentEffects;

    /// And these for the colours of effects, each with its default swatch: none for `kInvalidUID`, the database's
    /// black when it is not given. A drop shadow is black unless chosen otherwise.
    std::map<ClassID, std::optional<UID>> effectColors{{kXPObjectObdsColorAttrBoss, std::nullopt}};
};
