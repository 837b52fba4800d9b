// What the host itself can tell of a selection, for the module's suites to ask.

#include "attributes/AttributeClass.h"
#include "host/attributes/IGradientAttributeSuite.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IXPAttributeSuite.h"
#include "host/attributes/IXPUtils.h"
#include "host/document/IMasterOverrideState.h"
#include "host/document/IMasterOverrideable.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IFlexLayoutSuite.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/TextSelection.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "selection/SelectionManager.h"
#include "text/StoryAttributes.h"

namespace {

/// What a concrete selection stands for: its items, the spread's target item, or the workspace that it is.
UIDList TargetsOf(const IVoUnknown* selection) {
    if (Has<IWorkspace>(selection)) return GetUIDRef(selection);
    if (const auto target = Query<ILayoutTarget>(selection)) {
        return target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep);
    }
    return SelectionManager::Current().GetAim().spreadTarget;
}

class GraphicAttributeSuite final : public CVoUnknown<IGraphicAttributeSuite> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t CountValues(ClassID attributeClass) const override {
        AttributeBossList first;
        for (const auto& owner : ItemsWith<IGraphicAttributeOwner>(Owners())) {
            const Attribute attribute = owner->QueryAttribute(attributeClass);
            if (first.IsEmpty()) first.ApplyAttribute(attribute);
            if (attribute && !first.ContainsExact(*attribute)) return 2;
        }
        return first.CountBosses();
    }

    Attribute QueryAttribute(ClassID attributeClass) const override {
        for (const auto& owner : ItemsWith<IGraphicAttributeOwner>(Owners())) {
            if (Attribute attribute = owner->QueryAttribute(attributeClass)) return attribute;
        }
        return nullptr;
    }

    ErrorCode ChangeAttribute(int32_t, const IVoUnknown* attribute) override { return Apply(attribute); }
    ErrorCode AddAttribute(const IVoUnknown* attribute) override { return Apply(attribute); }

    ErrorCode SetFillSwatch(ClassID, UID swatch) override { return Apply(MakeAttribute(kFillSwatchAttrBoss, swatch)); }
    ErrorCode SetStrokeSwatch(ClassID, UID swatch) override {
        return Apply(MakeAttribute(kStrokeSwatchAttrBoss, swatch));
    }

private:
    UIDList Owners() const {
        return Utils<IGraphicAttributeUtils>()->ExpandItemList(TargetsOf(this), IID_IGRAPHICATTRIBUTEOWNER);
    }

    ErrorCode Apply(const IVoUnknown* attribute) const {
        AttributeBossList attributes;
        attributes.ApplyAttribute(attribute);
        return Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, TargetsOf(this));
    }
};

/// The gradient parameters among the graphic attributes of a selection.
class GradientAttributeSuite final : public CVoUnknown<IGradientAttributeSuite> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t CountValues(ClassID attributeClass) const override {
        return IsGradientAttribute(attributeClass) ? Graphic().CountValues(attributeClass) : 0;
    }
    Attribute QueryAttribute(ClassID attributeClass) const override {
        return IsGradientAttribute(attributeClass) ? Graphic().QueryAttribute(attributeClass) : nullptr;
    }

private:
    const IGraphicAttributeSuite& Graphic() const { return *Sibling<IGraphicAttributeSuite>(); }
};

class MasterOverrideState final : public CVoUnknown<IMasterOverrideState> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasOverrideSetting() const override { return !Settings().empty(); }
    bool IsOverrideSettingUniform() const override { return Settings().size() <= 1; }

private:
    std::set<bool> Settings() const {
        std::set<bool> settings;
        for (const auto& item : ItemsWith<IMasterOverrideable>(TargetsOf(this)))
            settings.insert(item->AllowsOverride());
        return settings;
    }
};

class LayoutTextFocus final : public CVoUnknown<ITextFocus> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetStories() const override { return Sibling<ILayoutTextCache>()->GetStories(); }

    Record GetRecord() const override {
        const UIDRef story = GetStories().First();
        return {story, story.Exists()};
    }
};

class TextOverrideQuery final : public CVoUnknown<ITextOverrideQuery> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasOverrides() const override {
        return !std::ranges::all_of(ItemsWith<StoryAttributes>(Sibling<ITextFocus>()->GetStories()),
                                    [](const auto& story) { return story->IsEmpty(); });
    }
};

}  // namespace

/// The effects are graphic attributes here: it counts them as the graphic suite does, and applies them to the same
/// items.
class XPAttributeSuite final : public CVoUnknown<IXPAttributeSuite> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t CountValues(ClassID attributeClass) const override {
        return Sibling<IGraphicAttributeSuite>()->CountValues(attributeClass);
    }
    Attribute QueryAttribute(ClassID attributeClass) const override {
        return Sibling<IGraphicAttributeSuite>()->QueryAttribute(attributeClass);
    }
    ErrorCode ApplyAttributes(const AttributeBossList& attributes, const AttributeBossList*, int32_t) override {
        return Utils<IXPUtils>()->ApplyAttributes(attributes, TargetsOf(this));
    }
};

/// The first enabled flex container and the first flex content among the selected items.
class FlexLayoutSuite final : public CVoUnknown<IFlexLayoutSuite> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasContainerAttributes() const override { return FirstContainer() != nullptr; }
    bool GetContainerAttributes(IFlexLayoutContainerAttributes& target) const override {
        const auto first = FirstContainer();
        return first && target.SetAttributes(first->GetAttributes()) == FlexLayout::kNoError;
    }

    bool HasContentAttributes() const override { return FirstContent() != nullptr; }
    bool GetContentAttributes(IFlexLayoutContentAttributes& target) const override {
        const auto first = FirstContent();
        return first && target.SetAttributes(first->GetAttributes()) == FlexLayout::kNoError;
    }

private:
    InterfacePtr<IFlexLayoutContainerAttributes> FirstContainer() const {
        for (const UIDRef item : TargetsOf(this)) {
            if (auto container = QueryFlexContainer(item.FindBoss())) return container;
        }
        return nullptr;
    }
    InterfacePtr<IFlexLayoutContentAttributes> FirstContent() const {
        for (const UIDRef item : TargetsOf(this)) {
            auto content = Query<IFlexLayoutContentAttributes>(item);
            if (content && content->IsFlexLayoutContent()) return content;
        }
        return nullptr;
    }
};

DEFINE_HOST_IMPLEMENTATION(GraphicAttributeSuite);
DEFINE_HOST_IMPLEMENTATION(FlexLayoutSuite);
DEFINE_HOST_IMPLEMENTATION(XPAttributeSuite);
DEFINE_HOST_IMPLEMENTATION(GradientAttributeSuite);
DEFINE_HOST_IMPLEMENTATION(MasterOverrideState);
DEFINE_HOST_IMPLEMENTATION(LayoutTextFocus);
DEFINE_HOST_IMPLEMENTATION(TextOverrideQuery);
