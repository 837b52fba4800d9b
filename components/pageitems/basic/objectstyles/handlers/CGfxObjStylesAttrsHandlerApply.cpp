// Overrides, and applying a style's attributes over those of the style applied before.

#include <algorithm>
#include <array>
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

/// How many items ahead of the one compared memory is asked for what the comparison reads.
constexpr int32_t kCompareAhead = 8;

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
    if (clearCategories.empty()) return false;
    return lastCleared_.Of(clearCategories, [&] {
        // A style lists a handler's categories in the handler's order, so each search starts after the one found
        // before.
        auto from = clearCategories.begin();
        return std::ranges::all_of(fAcceptedAttrCategories, [&](CategoryID category) {
            auto found = std::find(from, clearCategories.end(), category);
            if (found == clearCategories.end()) {
                found = std::find(clearCategories.begin(), from, category);
                if (found == from) return false;
            }
            from = found + 1;
            return true;
        });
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
    if (lastOldList_ && AreSameCategories(lastOldList_->cleared, clearCategories) &&
        AreSameCategories(lastOldList_->enabled, enabledNow) && HoldSameAttributes(lastOldList_->stored, stored)) {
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
    if (lastSelection_ && AreSameCategories(lastSelection_->categories, categories) &&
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

UIDList CGfxObjStylesAttrsHandler::FilterTargetItems(const UIDList& items) {
    UIDList expanded;
    return StyledItemsOf(items, expanded);
}

/// The items that a graphic handler writes, and what it compares of each: its class, its stored attributes and the
/// style that it had. An apply's commands change none of these, so the graphic handlers of one apply share them, and
/// each item's are read by the first handler that needs them.
class CGfxObjStylesAttrsHandler::TargetItems {
public:
    struct Facts {
        ClassID itemClass;
        /// Borrowed: the database keeps the item, and an apply deletes none.
        const IGraphicStyleAttributeBossList* stored = nullptr;
        UID oldStyle;
        bool hasStyleData = false;
    };

    explicit TargetItems(UIDList items) : items_(std::move(items)) { facts_.reserve(items_.Length()); }

    const UIDList& Items() const { return items_; }
    int32_t Length() const { return items_.Length(); }

    const Facts& At(int32_t index) {
        while (index >= std::ssize(facts_)) ReadFrom(static_cast<int32_t>(facts_.size()));
        return facts_[index];
    }

    /// Asks memory for the stored list of the item at `far`, and for the attributes that the list of the one at
    /// `near` holds, which by then is in cache. Items whose facts are not read yet are passed over.
    void AskMemoryForStored(int32_t far, int32_t near) const {
        if (far < std::ssize(facts_)) AskMemoryFor(facts_[far].stored);
        if (near < std::ssize(facts_) && facts_[near].stored) {
            const AttributeBossList& held = facts_[near].stored->GetAttributes();
            if (!held.IsEmpty()) AskMemoryFor(&*held.begin());
        }
    }

private:
    // A few items at a time, in loops of their own, so that the reads of one item do not wait for those of the one
    // before: many items lie all over memory. Each loop asks memory for what the next one reads.
    void ReadFrom(int32_t first) {
        const int32_t end = std::min(first + kItemsReadTogether, Length());
        for (int32_t index = first; index < end; ++index) AskMemoryFor(items_.GetRef(index).FindBoss());
        std::array<const IUIDData*, kItemsReadTogether> styleData;  // Each one read is written first.
        for (int32_t index = first; index < end; ++index) {
            const UIDRef item = items_.GetRef(index);
            Facts& facts = facts_.emplace_back();
            facts.itemClass = GetClass(item);
            facts.stored = Query<IGraphicStyleAttributeBossList>(item).get();
            styleData[index - first] = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA).get();
            AskMemoryFor(styleData[index - first]);
        }
        for (int32_t index = first; index < end; ++index) {
            Facts& facts = facts_[index];
            if (const IUIDData* data = styleData[index - first]) {
                facts.oldStyle = data->Get().uid;
                facts.hasStyleData = true;
            }
        }
    }

    UIDList items_;
    std::vector<Facts> facts_;
};

/// Walks the targets row by row. A row is a run of items whose attributes in effect and old style are those of its
/// first item, which all take one result; with every category cleared, all the items are one row.
class CGfxObjStylesAttrsHandler::ItemRows {
public:
    ItemRows(TargetItems& targets, bool allCleared) : targets_(targets), allCleared_(allCleared) {}

    /// Moves to the next row; false after the last.
    bool Next() {
        first_ = end_;
        if (first_ >= targets_.Length()) return false;
        head_ = ahead_ && ahead_->index == first_ ? std::move(*ahead_) : Read(first_);
        ahead_.reset();
        end_ = allCleared_ ? targets_.Length() : first_ + 1;
        for (; end_ < targets_.Length(); ++end_) {
            ahead_ = Read(end_);
            if (!ahead_->IsLike(*head_)) break;
        }
        return true;
    }

    UIDList Items() const {
        const auto begin = targets_.Items().UIDs().begin();
        return UIDList(targets_.Items().GetDataBase(), {begin + first_, begin + end_});
    }
    UID OldStyle() const { return head_->facts.oldStyle; }
    /// The attributes in effect on the row's first item.
    const AttributeBossList& Current() { return head_->Current(); }
    /// Whether every item of the row has those attributes in effect. Not so for a row of every item, made because
    /// every category is cleared.
    bool AreAlike() const { return !allCleared_ || end_ - first_ == 1; }

private:
    struct Item {
        int32_t index;
        UIDRef ref;
        TargetItems::Facts facts;
        std::optional<AttributeBossList> current;

        const AttributeBossList& Current() {
            if (!current) {
                const auto owner = Query<IGraphicAttributeOwner>(ref);
                current = owner ? owner->GetAttributes() : AttributeBossList();
            }
            return *current;
        }
        // The attributes in effect are made from the stored ones: items of a class whose stored lists hold the same
        // objects have the same attributes in effect, which are then not made for each of them.
        bool IsLike(Item& other) {
            if (facts.oldStyle != other.facts.oldStyle) return false;
            if (facts.stored && other.facts.stored && facts.itemClass == other.facts.itemClass &&
                HoldSameAttributes(facts.stored->GetAttributes(), other.facts.stored->GetAttributes())) {
                return true;
            }
            return HoldSameAttributes(Current(), other.Current());
        }
    };

    /// Each item of the targets is read once by each handler, which reports an item without a style reference.
    Item Read(int32_t index) const {
        const TargetItems::Facts& facts = targets_.At(index);
        // The items lie all over memory: what the comparisons of the next few read is asked for now.
        targets_.AskMemoryForStored(index + 2 * kCompareAhead, index + kCompareAhead);
        Verify(facts.hasStyleData, "objectStyleUIDData");
        return Item{index, targets_.Items().GetRef(index), facts, std::nullopt};
    }

    TargetItems& targets_;
    const bool allCleared_;
    int32_t first_ = 0;
    int32_t end_ = 0;
    std::optional<Item> head_;
    std::optional<Item> ahead_;  ///< The item that ended the row, which starts the next one.
};

/// The old list of each style that the items had, made once in a call however many items had that style.
class CGfxObjStylesAttrsHandler::OldLists {
public:
    OldLists(const CGfxObjStylesAttrsHandler& handler, IDataBase* database,
             const std::vector<CategoryID>& clearCategories)
        : handler_(handler), database_(database), clearCategories_(clearCategories) {}

    /// Nil for no style, and for a style without the handler's list.
    const AttributeBossList* Of(UID style) {
        if (!style) return nullptr;
        // The first style is kept apart: a call for one item, or for items of one style, makes no map.
        if (!first_) return Made(first_.emplace(style, std::nullopt).second, style);
        if (first_->first == style) return Held(first_->second);
        const auto [at, added] = others_.try_emplace(style);
        return added ? Made(at->second, style) : Held(at->second);
    }

private:
    static const AttributeBossList* Held(const std::optional<AttributeBossList>& held) {
        return held ? &*held : nullptr;
    }
    const AttributeBossList* Made(std::optional<AttributeBossList>& held, UID style) {
        if (const auto oldStyle = handler_.QueryAttrList(UIDRef{database_, style})) {
            held = handler_.OldListFor(*oldStyle, clearCategories_);
        }
        return Held(held);
    }

    const CGfxObjStylesAttrsHandler& handler_;
    IDataBase* database_;
    const std::vector<CategoryID>& clearCategories_;
    std::optional<std::pair<UID, std::optional<AttributeBossList>>> first_;
    std::unordered_map<UID, std::optional<AttributeBossList>> others_;
};

std::shared_ptr<CGfxObjStylesAttrsHandler::TargetItems> CGfxObjStylesAttrsHandler::TargetItemsOf(const UIDList& items) {
    // Read once for every graphic handler of the apply, not once by each: between them only attributes change.
    return SharedItemLists::DerivedData<TargetItems>(items, [&] {
        UIDList filtered = FilterTargetItems(items);
        std::erase_if(filtered.UIDs(), [&](UID item) {
            return !Has(UIDRef{filtered.GetDataBase(), item}, IID_IGRAPHICATTRIBUTETARGET);
        });
        return TargetItems(std::move(filtered));
    });
}

void CGfxObjStylesAttrsHandler::ApplyToRow(ItemRows& rows, const AttributeBossList& result, IDataBase* database) {
    // The handler that reads the items' attributes again is spared that: nothing has changed them since.
    const AttributeBossList* outer = std::exchange(inEffectOnItems_, rows.AreAlike() ? &rows.Current() : nullptr);
    ApplyAttrsToUIDList(rows.Items(), result, database);
    inEffectOnItems_ = outer;
}

void CGfxObjStylesAttrsHandler::SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                                       const std::vector<CategoryID>& clearCategories) {
    const bool allCleared = AreAllCategoriesCleared(clearCategories);
    const auto targets = TargetItemsOf(items);
    const auto attributes = QueryAttrList(target);
    const auto enabled = QueryEnabledCategories(target);
    if (!Verify(attributes && enabled, "attrs && styleTargetAttrCategoryInfo")) return;

    IDataBase* database = targets->Items().GetDataBase();
    OldLists oldLists(*this, database, clearCategories);
    // Items whose attributes and old style are those of the one before make its result: a row is written in one
    // command in place of one each.
    for (ItemRows rows(*targets, allCleared); rows.Next();) {
        const AttributeBossList* old = allCleared ? nullptr : oldLists.Of(rows.OldStyle());
        const AttributeBossList result = BuildAttrsToApply(database, rows.Current(), attributes->GetAttributeBossList(),
                                                           old, enabled->GetCategories());
        ApplyToRow(rows, result, database);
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
