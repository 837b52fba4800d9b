#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/IDocument.h"
#include "host/items/IPageItemCache.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

AttributeValue DefaultValue(const AttributeClass& attributeClass, IDataBase* database) {
    if (std::holds_alternative<UID>(attributeClass.initial)) return Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
    if (std::holds_alternative<StrokeType>(attributeClass.initial)) {
        if (const auto styles = QueryPreferences<IStrokeStyleList>(database)) {
            return styles->GetStrokeType(kSolidStrokeBoss);
        }
    }
    return attributeClass.initial;
}

/// Stores only what was applied, so that a plain item costs an empty list.
class GraphicStyleAttributeBossList final : public CVoUnknown<IGraphicStyleAttributeBossList> {
public:
    using CVoUnknown::CVoUnknown;

    Attribute QueryAttribute(ClassID attributeClass) const override {
        if (Attribute applied = attributes_.QueryByClassID(attributeClass)) return applied;
        const AttributeClass* described = FindAttributeClass(attributeClass);
        if (!described || described->IsAbsentByDefault()) return nullptr;
        return MakeAttribute(attributeClass, DefaultValue(*described, GetDataBase(this)));
    }

    const AttributeBossList& GetAttributes() const override { return attributes_; }

    void ApplyAttributes(const AttributeBossList& attributes) override {
        AttributeBossList changed = attributes_;
        for (const Attribute& attribute : attributes) {
            if (Accepts(*attribute) && !IsInEffect(*attribute)) changed.ApplyAttribute(attribute);
        }
        Become(changed);
    }

    void RemoveAttributes(std::span<const ClassID> attributeClasses) override {
        AttributeBossList changed = attributes_;
        for (const ClassID attributeClass : attributeClasses) changed.ClearOverride(attributeClass);
        Become(changed);
    }

    void ReadWrite(IVoStream& stream) { attributes_.ReadWrite(stream); }

private:
    bool Accepts(const IGraphicAttributeInfo& attribute) const {
        const auto* target = Sibling<IGraphicAttributeTarget>();
        if (target && !target->Accepts(GetClass(&attribute))) return false;
        const IDataBase* database = GetDataBase(this);
        return !database || Verify(IsStorable(attribute.GetValue(), *database), "The attribute can't be stored");
    }

    bool IsInEffect(const IGraphicAttributeInfo& attribute) const {
        const Attribute current = QueryAttribute(GetClass(&attribute));
        return current && AreSameValue(current->GetValue(), attribute.GetValue());
    }

    void Become(const AttributeBossList& attributes) {
        if (Store(attributes_, attributes)) InvalidateCachesOf(this);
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
        AttributeBossList inEffect;
        for (const AttributeClass& attributeClass : AllAttributeClasses()) {
            inEffect.ApplyAttribute(QueryAttribute(attributeClass.id));
        }
        return inEffect;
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
