#include <algorithm>
#include <optional>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/items/IPageItemCache.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Stores only what was applied, so that a plain item costs an empty list.
class GraphicStyleAttributeBossList final : public CVoUnknown<IGraphicStyleAttributeBossList> {
public:
    using CVoUnknown::CVoUnknown;

    Attribute QueryAttribute(ClassID attributeClass) const override {
        if (Attribute applied = attributes_.QueryByClassID(attributeClass)) return applied;
        const AttributeClass* described = FindAttributeClass(attributeClass);
        if (!described || described->IsAbsentByDefault()) return nullptr;
        return DefaultAttributes(GetDataBase(this)).QueryByClassID(attributeClass);
    }

    const AttributeBossList& GetAttributes() const override { return attributes_; }

    void ApplyAttributes(const AttributeBossList& attributes) override {
        IDataBase* database = GetDataBase(this);
        const auto* target = Sibling<IGraphicAttributeTarget>();
        // A short list costs less to apply than to compare with the last one.
        if (!database || attributes.CountBosses() < kKeptLength) {
            if (auto changed = Applying(attributes, target, database, nullptr)) Become(std::move(*changed));
            return;
        }
        const AttributeBossList* defaults = &DefaultAttributes(database);
        std::optional<AttributeApplication>& last = LastAttributeApplication();
        if (last && last->Meets(GetClass(this), defaults, attributes_, attributes) &&
            std::ranges::all_of(last->naming,
                                [&](const Attribute& named) { return IsStorable(named->GetValue(), *database); })) {
            if (last->result) Change(*last->result);
            return;
        }
        AttributeApplication application{GetClass(this), defaults, attributes_, attributes, std::nullopt, {}};
        std::optional<AttributeBossList> changed = Applying(attributes, target, database, &application);
        if (changed && *changed == attributes_) changed.reset();
        application.result = changed;
        // A list with an attribute that could not be stored is applied, and reported, again each time.
        if (application.defaults) last = std::move(application);
        if (changed) Change(std::move(*changed));
    }

    void RemoveAttributes(std::span<const ClassID> attributeClasses) override {
        AttributeBossList changed = attributes_;
        for (const ClassID attributeClass : attributeClasses) changed.ClearOverride(attributeClass);
        Become(std::move(changed));
    }

    void ReadWrite(IVoStream& stream) { attributes_.ReadWrite(stream); }

private:
    /// Lists of this length or longer are kept with what they made: those that object styles apply.
    static constexpr int32_t kKeptLength = 8;

    /// The stored list with `attributes` applied; none when none of them changes anything. With `application`, whose
    /// defaults are looked up already, notes the attributes taken whose storing depends on the database, and clears
    /// its defaults when one of them cannot be stored.
    std::optional<AttributeBossList> Applying(const AttributeBossList& attributes,
                                              const IGraphicAttributeTarget* target, IDataBase* database,
                                              AttributeApplication* application) const {
        const AttributeBossList* defaults = application ? application->defaults : nullptr;
        // Copied at the first attribute that changes anything: many items are given lists that they hold already.
        std::optional<AttributeBossList> changed;
        for (const Attribute& attribute : attributes) {
            if (!Accepts(attribute, target, database, application) || IsInEffect(*attribute, defaults)) continue;
            if (!changed) changed = attributes_;
            changed->ApplyAttribute(attribute);
        }
        return changed;
    }

    bool Accepts(const Attribute& attribute, const IGraphicAttributeTarget* target, const IDataBase* database,
                 AttributeApplication* application) const {
        if (target && !target->Accepts(GetClass(attribute))) return false;
        if (!database) return true;
        const AttributeValue& value = attribute->GetValue();
        const bool isStorable = IsStorable(value, *database);
        if (application) {
            if (!isStorable) application->defaults = nullptr;
            if (std::holds_alternative<UID>(value) || std::holds_alternative<StrokeType>(value)) {
                application->naming.push_back(attribute);
            }
        }
        return Verify(isStorable, "The attribute can't be stored");
    }

    /// `defaults` is looked up at the first class that was never applied, and then kept.
    bool IsInEffect(const IGraphicAttributeInfo& attribute, const AttributeBossList*& defaults) const {
        const ClassID attributeClass = GetClass(&attribute);
        const AttributeValue* current = attributes_.FindValue(attributeClass);
        if (!current) {
            const AttributeClass* described = FindAttributeClass(attributeClass);
            if (!described || described->IsAbsentByDefault()) return false;
            if (!defaults) defaults = &DefaultAttributes(GetDataBase(this));
            current = FindDefaultValue(*defaults, *described);
        }
        return current && AreSameValue(*current, attribute.GetValue());
    }

    /// As `Store` does, but takes the list in place of a copy of it.
    void Become(AttributeBossList attributes) {
        if (attributes_ == attributes) return;
        Change(std::move(attributes));
    }

    /// Stores a list known to differ.
    void Change(AttributeBossList attributes) {
        PreDirty();
        attributes_ = std::move(attributes);
        InvalidateCachesOf(this);
    }

    AttributeBossList attributes_;
};

class GraphicAttributeOwner final : public CVoUnknown<IGraphicAttributeOwner> {
public:
    using CVoUnknown::CVoUnknown;

    Attribute QueryAttribute(ClassID attributeClass) const override {
        return Sibling<IGraphicStyleAttributeBossList>()->QueryAttribute(attributeClass);
    }

    AttributeBossList GetAttributes() const override {
        return AttributesInEffect(GetDataBase(this), Sibling<IGraphicStyleAttributeBossList>()->GetAttributes());
    }
};

class PathAttributeTarget final : public CVoUnknown<IGraphicAttributeTarget> {
public:
    using CVoUnknown::CVoUnknown;

    bool Accepts(ClassID attributeClass) const override { return FindAttributeClass(attributeClass) != nullptr; }
};

class GraphicAttributeTarget final : public CVoUnknown<IGraphicAttributeTarget> {
public:
    using CVoUnknown::CVoUnknown;

    bool Accepts(ClassID attributeClass) const override { return IsOfFamily(attributeClass, AttributeFamily::kFill); }
};

const HostImplementation kListRecord(kGraphicStyleAttributeBossListImpl, kHooksOf<GraphicStyleAttributeBossList>);

}  // namespace

DEFINE_HOST_IMPLEMENTATION(GraphicAttributeOwner);
DEFINE_HOST_IMPLEMENTATION(PathAttributeTarget);
DEFINE_HOST_IMPLEMENTATION(GraphicAttributeTarget);
