// Overrides, and applying a style's attributes over those of the style applied before.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/basic/objectstyles/handlers/CGfxObjStylesAttrsHandler.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"

namespace {

/// So many items' inputs are read in one go.
constexpr int32_t kReadTogether = 64;

void ClearClassesWhere(AttributeBossList& attributes, const auto& shouldClear) {
    for (int32_t index = attributes.CountBosses() - 1; index >= 0; --index) {
        const ClassID attributeClass = attributes.GetClassN(index);
        if (shouldClear(attributeClass)) attributes.ClearOverride(attributeClass);
    }
}

}  // namespace

AttributeBossList CGfxObjStylesAttrsHandler::FindChangedAttrs(const AttributeBossList& first,
                                                              const AttributeBossList& second) {
    AttributeBossList changed = AttributeBossUtilities::FindUniqueAttributes(first, second);
    ClearClassesWhere(changed, [&](ClassID attributeClass) { return !second.ContainsAttribute(attributeClass); });
    return changed;
}

bool CGfxObjStylesAttrsHandler::AreAllCategoriesCleared(const std::vector<CategoryID>& clearCategories) const {
    // Every accepted category must be listed: a list that ends with the last ones alone leaves the others' overrides.
    return !clearCategories.empty() && std::ranges::all_of(fAcceptedAttrCategories, [&](CategoryID category) {
        return std::ranges::find(clearCategories, category) != clearCategories.end();
    });
}

AttributeBossList CGfxObjStylesAttrsHandler::QueryOverriddenAttrs(IVoUnknown* model, IDataBase* database,
                                                                  const IObjectAttributeList& style,
                                                                  const std::vector<CategoryID>* categories) {
    AttributeBossList modelAttributes, mixed;
    CollectModelAttrs(model, modelAttributes, &mixed);
    const AttributeBossList& styleAttributes = style.GetAttributeBossList();

    AttributeBossList overrides = AttributeBossUtilities::FindUniqueAttributes(styleAttributes, modelAttributes);
    ClearClassesWhere(overrides,
                      [&](ClassID attributeClass) { return !modelAttributes.ContainsAttribute(attributeClass); });
    overrides.ApplyAttributes(mixed);

    const auto enabled = QueryEnabledCategories(&style);
    ClearClassesWhere(overrides, [&](ClassID attributeClass) {
        if (!modelAttributes.ContainsAttribute(attributeClass) && !mixed.ContainsAttribute(attributeClass)) {
            ASSERT_FUNC("modelList.ContainsAttribute(attrClass)");
            return true;
        }
        const CategoryID category = CategoryOf(attributeClass);
        const bool asked = !categories || std::ranges::find(*categories, category) != categories->end();
        return !(category && enabled && enabled->HasCategory(category) && asked);
    });
    AdjustOverrides(database, modelAttributes, styleAttributes, overrides);
    return overrides;
}

bool CGfxObjStylesAttrsHandler::HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                             const std::vector<CategoryID>* categories) {
    const auto styleAttributes = QueryAttrList(style);
    if (!Verify(styleAttributes, "styleGFXAttrs")) return false;
    if (categories && categories->empty()) return false;
    return !QueryOverriddenAttrs(model, GetDataBase(workspace), *styleAttributes, categories).IsEmpty();
}

CategoryAttrMap CGfxObjStylesAttrsHandler::GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace,
                                                                   IVoUnknown* style,
                                                                   const std::vector<CategoryID>* categories,
                                                                   CategoryNameMap& names) {
    const auto styleAttributes = QueryAttrList(style);
    if (!Verify(styleAttributes, "styleGFXAttrs")) return {};
    if (categories && categories->empty()) return {};
    const AttributeBossList overrides =
        QueryOverriddenAttrs(model, GetDataBase(workspace), *styleAttributes, categories);
    return overrides.IsEmpty() ? CategoryAttrMap() : DescribeAttrs(overrides, workspace, categories, &names);
}

AttributeBossList CGfxObjStylesAttrsHandler::QueryOldStylesAttrs(const IObjectAttributeList& oldStyle,
                                                                 const std::vector<CategoryID>& clearCategories) const {
    AttributeBossList old = oldStyle.GetAttributeBossList();
    const auto enabled = QueryEnabledCategories(&oldStyle);
    if (!enabled || enabled->GetCategories().empty()) return old;
    ClearClassesWhere(old, [&](ClassID attributeClass) {
        const CategoryID category = CategoryOf(attributeClass);
        return std::ranges::find(clearCategories, category) != clearCategories.end() || !enabled->HasCategory(category);
    });
    return old;
}

AttributeBossList CGfxObjStylesAttrsHandler::OldListFor(const IObjectAttributeList& oldStyle,
                                                        const std::vector<CategoryID>& clearCategories) const {
    static const std::vector<CategoryID> kNone;
    const AttributeBossList& stored = oldStyle.GetAttributeBossList();
    const auto enabled = QueryEnabledCategories(&oldStyle);
    const std::vector<CategoryID>& enabledNow = enabled ? enabled->GetCategories() : kNone;
    if (lastOldList_ && lastOldList_->cleared == clearCategories && lastOldList_->enabled == enabledNow &&
        HoldSameAttributes(lastOldList_->stored, stored)) {
        return lastOldList_->result;
    }
    AttributeBossList old = QueryOldStylesAttrs(oldStyle, clearCategories);
    bool isSound = true;
    ClearClassesWhere(old, [&](ClassID attributeClass) {
        const CategoryID category = CategoryOf(attributeClass);
        const bool holds = Verify(std::ranges::find(clearCategories, category) == clearCategories.end(),
                                  "oldStyleAttrs holds no attribute of a cleared category");
        isSound = isSound && holds;
        return !holds;
    });
    // A list that was reported is made, and reported, again each time.
    if (isSound) lastOldList_ = LastOldList{stored, enabledNow, clearCategories, old};
    return old;
}

AttributeBossList CGfxObjStylesAttrsHandler::ReduceForApply(const AttributeBossList& current,
                                                            const AttributeBossList& applying,
                                                            const AttributeBossList* old) {
    if (lastReduction_ && (old != nullptr) == lastReduction_->old.has_value() &&
        HoldSameAttributes(lastReduction_->applying, applying) &&
        HoldSameAttributes(lastReduction_->current, current) &&
        (!old || HoldSameAttributes(*lastReduction_->old, *old))) {
        return lastReduction_->result;
    }
    AttributeBossList toApply = applying;
    if (old) {
        // What the current list changed after the old style was applied is its own, and stays.
        toApply.ClearOverrides(FindChangedAttrs(*old, current));
        if (ReduceToChangedAttrs()) toApply = FindChangedAttrs(toApply, current);
    }
    lastReduction_ = LastReduction{current, applying, old ? std::optional(*old) : std::nullopt, toApply};
    return toApply;
}

AttributeBossList CGfxObjStylesAttrsHandler::OfCategories(const AttributeBossList& toApply,
                                                          const std::vector<CategoryID>& categories) {
    if (lastSelection_ && lastSelection_->categories == categories &&
        HoldSameAttributes(lastSelection_->toApply, toApply)) {
        return lastSelection_->result;
    }
    AttributeBossList result;
    for (const Attribute& attribute : toApply) {
        // A style enables a few categories: a search of them costs less than a set made for each item.
        if (std::ranges::find(categories, CategoryOf(GetClass(attribute))) != categories.end()) {
            result.ApplyAttribute(attribute);
        }
    }
    lastSelection_ = LastSelection{toApply, categories, result};
    return result;
}

AttributeBossList CGfxObjStylesAttrsHandler::BuildAttrsToApply(IDataBase* database, const AttributeBossList& current,
                                                               const AttributeBossList& applying,
                                                               const AttributeBossList* old,
                                                               const std::vector<CategoryID>& applyingCategories) {
    const bool noOldAttrs = !old || old->IsEmpty();
    AttributeBossList toApply = ReduceForApply(current, applying, noOldAttrs ? nullptr : old);
    ResolveUIDAttrsForApply(database, toApply, applying, current, noOldAttrs);
    return OfCategories(toApply, applyingCategories);
}

void CGfxObjStylesAttrsHandler::SetStyleAttrsInDefaultSelection(IVoUnknown* target, IVoUnknown* workspace,
                                                                const std::vector<CategoryID>& clearCategories) {
    if (!Verify(workspace, "ws")) return;
    const bool allCleared = AreAllCategoriesCleared(clearCategories);

    std::vector<VoString> applied;
    // A host without the suites of object styles names no old style, which is no broken precondition.
    if (const auto suite = Query<IObjectStylesSuite>(workspace)) {
        suite->GetAppliedObjectStyleNames(applied);
        Verify(applied.size() == 1,
               "Precondition failed -- this cannot be the default selection since we have a mixed selection!");
    }

    const auto attributes = QueryAttrList(target);
    const auto enabled = QueryEnabledCategories(target);
    if (!Verify(attributes && enabled, "attrs && styleTargetAttrCategoryInfo")) return;

    AttributeBossList values;
    CollectModelAttrs(workspace, values, nullptr);

    IDataBase* database = GetDataBase(workspace);
    std::optional<AttributeBossList> old;
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    if (!allCleared && applied.size() == 1 && styles) {
        if (const auto oldStyle = QueryAttrList(UIDRef{database, styles->FindByName(applied.front())})) {
            old = OldListFor(*oldStyle, clearCategories);
        }
    }
    const AttributeBossList result = BuildAttrsToApply(database, values, attributes->GetAttributeBossList(),
                                                       old ? &*old : nullptr, enabled->GetCategories());
    ApplyAttrsToDefaultSelection(workspace, result, values, old ? &*old : nullptr, database);
}

UIDList CGfxObjStylesAttrsHandler::FilterTargetItems(const UIDList& items) { return StyledItemsOf(items); }

void CGfxObjStylesAttrsHandler::SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                                       const std::vector<CategoryID>& clearCategories) {
    const bool allCleared = AreAllCategoriesCleared(clearCategories);
    // The graphic, transparency and fitting handlers of one apply share the one list.
    const UIDList targets = SharedItemLists::Derived(items, IID_IGRAPHICATTRIBUTETARGET, [&] {
        UIDList filtered = FilterTargetItems(items);
        std::erase_if(filtered.UIDs(), [&](UID item) {
            return !Has(UIDRef{filtered.GetDataBase(), item}, IID_IGRAPHICATTRIBUTETARGET);
        });
        return filtered;
    });

    const auto attributes = QueryAttrList(target);
    const auto enabled = QueryEnabledCategories(target);
    if (!Verify(attributes && enabled, "attrs && styleTargetAttrCategoryInfo")) return;
    const AttributeBossList& applying = attributes->GetAttributeBossList();
    IDataBase* database = targets.GetDataBase();

    // Items mostly share a few styles: each one's list is read once in a call.
    std::unordered_map<UID, std::optional<AttributeBossList>> oldLists;
    // The first style is kept apart: a call for one item, or for items of one style, makes no map.
    std::optional<std::pair<UID, std::optional<AttributeBossList>>> firstOld;
    const auto oldListOf = [&](UID style) -> const AttributeBossList* {
        std::optional<AttributeBossList>* held = nullptr;
        bool isNew = false;
        if (!firstOld || firstOld->first == style) {
            isNew = !firstOld;
            if (isNew) firstOld.emplace(style, std::nullopt);
            held = &firstOld->second;
        } else {
            const auto [at, added] = oldLists.try_emplace(style);
            held = &at->second;
            isNew = added;
        }
        if (isNew) {
            if (const auto oldStyle = QueryAttrList(UIDRef{database, style})) {
                *held = OldListFor(*oldStyle, clearCategories);
            }
        }
        return *held ? &**held : nullptr;
    };

    // The attributes in effect are made from the stored ones: items of a class whose stored lists hold the same
    // objects have the same attributes in effect, which are then not made for each of them.
    struct Inputs {
        UIDRef item;
        ClassID itemClass;
        InterfacePtr<IGraphicStyleAttributeBossList> stored;
        std::optional<AttributeBossList> current;
        UID oldStyle;

        const AttributeBossList& Current() {
            if (!current) {
                const auto owner = Query<IGraphicAttributeOwner>(item);
                current = owner ? owner->GetAttributes() : AttributeBossList();
            }
            return *current;
        }
        bool IsLike(Inputs& other) {
            if (oldStyle != other.oldStyle) return false;
            if (stored && other.stored && itemClass == other.itemClass &&
                HoldSameAttributes(stored->GetAttributes(), other.stored->GetAttributes())) {
                return true;
            }
            return HoldSameAttributes(Current(), other.Current());
        }
    };
    const auto inputsOf = [&](int32_t index) {
        Inputs inputs;
        inputs.item = targets.GetRef(index);
        inputs.itemClass = GetClass(inputs.item);
        inputs.stored = Query<IGraphicStyleAttributeBossList>(inputs.item);
        if (const auto styleData = Query<IUIDData>(inputs.item, IID_IOBJECTSTYLEUIDDATA);
            Verify(styleData, "objectStyleUIDData")) {
            inputs.oldStyle = styleData->Get().uid;
        }
        return inputs;
    };

    // The inputs of a few items at a time are read in a loop of their own, so that the reads of one item do not wait
    // for those of the one before: many items lie all over memory. A command changes only the items of its own row.
    std::vector<Inputs> window;
    int32_t windowStart = 0;
    const auto inputsAt = [&](int32_t index) -> Inputs& {
        if (index >= windowStart + std::ssize(window)) {
            window.clear();
            windowStart = index;
            for (int32_t at = index; at < std::min(index + kReadTogether, targets.Length()); ++at) {
                window.push_back(inputsOf(at));
            }
        }
        return window[index - windowStart];
    };

    const std::vector<CategoryID>& applyingCategories = enabled->GetCategories();
    for (int32_t first = 0, end = 0; first < targets.Length(); first = end) {
        Inputs inputs = std::move(inputsAt(first));
        end = allCleared ? targets.Length() : first + 1;
        // Items whose attributes and old style are those of the one before make its result: they are written with
        // it, in one command in place of one each.
        while (end < targets.Length() && inputsAt(end).IsLike(inputs)) ++end;
        const AttributeBossList* old = !allCleared && inputs.oldStyle ? oldListOf(inputs.oldStyle) : nullptr;
        const AttributeBossList result =
            BuildAttrsToApply(database, inputs.Current(), applying, old, applyingCategories);
        const auto begin = targets.UIDs().begin();
        // The handler that reads the items' attributes again is spared that: nothing has changed them since. Not for
        // a group of every item, whose attributes may differ from the first one's.
        const bool areAlike = !allCleared || end - first == 1;
        const AttributeBossList* outer = std::exchange(inEffectOnItems_, areAlike ? &inputs.Current() : nullptr);
        ApplyAttrsToUIDList(UIDList(database, {begin + first, begin + end}), result, database);
        inEffectOnItems_ = outer;
    }
}

void CGfxObjStylesAttrsHandler::FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old,
                                                       bool ignoreOld) {
    const auto fillAttributes = QueryAttrList(fill);
    const auto applyCategories = QueryEnabledCategories(apply);
    const auto applyAttributes = QueryAttrList(apply);
    const auto oldAttributes = QueryAttrList(old);
    if (!Verify(fillAttributes && applyCategories && applyAttributes && oldAttributes,
                "fillAttrs && applyAttrCategoryInfo && applyAttrs && oldAttrs")) {
        return;
    }
    std::optional<AttributeBossList> oldList;
    if (!ignoreOld) oldList = QueryOldStylesAttrs(*oldAttributes, {});
    const AttributeBossList result = BuildAttrsToApply(GetDataBase(fill), fillAttributes->GetAttributeBossList(),
                                                       applyAttributes->GetAttributeBossList(),
                                                       oldList ? &*oldList : nullptr, applyCategories->GetCategories());
    ApplyListToAttrs(result, *fillAttributes);
}
