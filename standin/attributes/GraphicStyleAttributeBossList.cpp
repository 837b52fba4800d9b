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
        const AttributeBossList* defaults = nullptr;
        // Copied at the first attribute that changes anything: many items are given lists that they hold already.
        std::optional<AttributeBossList> changed;
        for (const Attribute& attribute : attributes) {
            if (!Accepts(*attribute) || IsInEffect(*attribute, defaults)) continue;
            if (!changed) changed = attributes_;
            changed->ApplyAttribute(attribute);
        }
        if (changed) Become(std::move(*changed));
    }

    void RemoveAttributes(std::span<const ClassID> attributeClasses) override {
        AttributeBossList changed = attributes_;
        for (const ClassID attributeClass : attributeClasses) changed.ClearOverride(attributeClass);
        Become(std::move(changed));
    }

    void ReadWrite(IVoStream& stream) { attributes_.ReadWrite(stream); }

private:
    bool Accepts(const IGraphicAttributeInfo& attribute) const {
        const auto* target = Sibling<IGraphicAttributeTarget>();
        if (target && !target->Accepts(GetClass(&attribute))) return false;
        const IDataBase* database = GetDataBase(this);
        return !database || Verify(IsStorable(attribute.GetValue(), *database), "The attribute can't be stored");
    }

    /// `defaults` is looked up at the first class that was never applied, and then kept.
    bool IsInEffect(const IGraphicAttributeInfo& attribute, const AttributeBossList*& defaults) const {
        const ClassID attributeClass = GetClass(&attribute);
        const AttributeValue* current = attributes_.FindValue(attributeClass);
        if (!current) {
            const AttributeClass* described = FindAttributeClass(attributeClass);
            if (!described || described->IsAbsentByDefault()) return false;
            if (!defaults) defaults = &DefaultAttributes(GetDataBase(this));
            current = defaults->FindValue(attributeClass);
        }
        return current && AreSameValue(*current, attribute.GetValue());
    }

    /// As `Store` does, but takes the list in place of a copy of it.
    void Become(AttributeBossList attributes) {
        if (attributes_ == attributes) return;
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
