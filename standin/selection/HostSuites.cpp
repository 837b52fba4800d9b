// What the host itself can tell of a selection, for the module's suites to ask.

#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "database/DataBase.h"
#include "host/attributes/IGradientAttributeSuite.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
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

    int32_t CountValues(ClassID attributeClass) const override { return Summary(attributeClass).count; }
    Attribute QueryAttribute(ClassID attributeClass) const override { return Summary(attributeClass).first; }

    ErrorCode ChangeAttribute(int32_t, const IVoUnknown* attribute) override { return Apply(attribute); }
    ErrorCode AddAttribute(const IVoUnknown* attribute) override { return Apply(attribute); }

    ErrorCode SetFillSwatch(ClassID, UID swatch) override { return Apply(MakeAttribute(kFillSwatchAttrBoss, swatch)); }
    ErrorCode SetStrokeSwatch(ClassID, UID swatch) override {
        return Apply(MakeAttribute(kStrokeSwatchAttrBoss, swatch));
    }

private:
    /// What the owners hold of one class: the first value, and how many different ones, counted no further than 2.
    struct ClassSummary {
        Attribute first;
        int32_t count = 0;
    };

    /// The values that the owners store, collected in one pass, for as long as the selection and the stored data stay
    /// as they were. A handler asks for hundreds of classes in a row, and a pass for each would cost as much again.
    struct Collection {
        uint64_t selection = 0;
        uint64_t edits = 0;
        UIDList owners;
        std::unordered_map<ClassID, std::vector<std::pair<std::size_t, Attribute>>> stored;  ///< By owner, in order.
        bool hasOpaqueOwners = false;  ///< Some owner keeps no list of what it stores, and must be asked.
        std::unordered_map<ClassID, ClassSummary> summaries;
    };

    UIDList Owners() const {
        return Utils<IGraphicAttributeUtils>()->ExpandItemList(TargetsOf(this), IID_IGRAPHICATTRIBUTEOWNER);
    }

    const Collection& Collected() const {
        const uint64_t selection = SelectionManager::GetGeneration();
        const uint64_t edits = DataBase::GetEditCountOfAll();
        if (collection_ && collection_->selection == selection && collection_->edits == edits) return *collection_;
        collection_ = std::make_unique<Collection>();
        collection_->selection = selection;
        collection_->edits = edits;
        collection_->owners = Owners().Where([](const UIDRef& owner) { return Has<IGraphicAttributeOwner>(owner); });
        for (std::size_t index = 0; index < std::size_t(collection_->owners.Length()); ++index) {
            const auto stored = Query<IGraphicStyleAttributeBossList>(collection_->owners.GetRef(int32_t(index)));
            if (!stored) {
                collection_->hasOpaqueOwners = true;
                continue;
            }
            for (const Attribute& attribute : stored->GetAttributes()) {
                collection_->stored[GetClass(attribute)].emplace_back(index, attribute);
            }
        }
        return *collection_;
    }

    ClassSummary Summary(ClassID attributeClass) const {
        // The defaults are one owner, and the workspace's suite lives as long as the workspace: it keeps nothing.
        if (Has<IWorkspace>(this)) {
            ClassSummary summary;
            for (const auto& owner : ItemsWith<IGraphicAttributeOwner>(Owners())) {
                Count(summary, owner->QueryAttribute(attributeClass));
            }
            return summary;
        }
        const Collection& collected = Collected();
        const auto known = collected.summaries.find(attributeClass);
        if (known != collected.summaries.end()) return known->second;
        ClassSummary& summary = collection_->summaries[attributeClass];
        if (collected.hasOpaqueOwners) {
            for (const auto& owner : ItemsWith<IGraphicAttributeOwner>(collected.owners)) {
                Count(summary, owner->QueryAttribute(attributeClass));
            }
            return summary;
        }
        // An owner that stores nothing of the class has what every such owner has: the default, or nothing.
        static const std::vector<std::pair<std::size_t, Attribute>> kNone;
        const auto found = collected.stored.find(attributeClass);
        const auto& stored = found == collected.stored.end() ? kNone : found->second;
        std::size_t firstWithout = 0;
        while (firstWithout < stored.size() && stored[firstWithout].first == firstWithout) ++firstWithout;
        const auto other = firstWithout < std::size_t(collected.owners.Length())
                               ? Query<IGraphicAttributeOwner>(collected.owners.GetRef(int32_t(firstWithout)))
                               : nullptr;
        const Attribute fallback = other ? other->QueryAttribute(attributeClass) : nullptr;
        if (fallback && firstWithout == 0) Count(summary, fallback);
        for (const auto& [owner, value] : stored) Count(summary, value);
        if (fallback) Count(summary, fallback);
        return summary;
    }

    /// As a pass over the owners in order would count the value.
    static void Count(ClassSummary& summary, const Attribute& value) {
        if (!value || summary.count > 1) return;
        if (!summary.first) {
            summary.first = value;
            summary.count = 1;
            return;
        }
        AttributeBossList first;
        first.ApplyAttribute(summary.first);
        if (!first.ContainsExact(*value)) summary.count = 2;
    }

    ErrorCode Apply(const IVoUnknown* attribute) const {
        AttributeBossList attributes;
        attributes.ApplyAttribute(attribute);
        return Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, TargetsOf(this));
    }

    mutable std::unique_ptr<Collection> collection_;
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
