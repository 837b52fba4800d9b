#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/attributes/AttributeBossList.h"
#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

class IObjectAttributeList;
class IUIDConverter;

/// The shared body of the handlers whose attributes are graphic attributes that a style keeps in one of its
/// `IObjectAttributeList`s. It learns its attribute classes when it is made, from the attribute-information service:
/// every class whose category it accepts is its own, so a new class joins a handler by naming its category.
///
/// A derived class names its categories and its list, reads the selection, writes items and defaults, and corrects
/// overrides; the rest of `IObjStylesAttrHandler` is here. Its constructor fills `fAcceptedAttrCategories` and then
/// calls `InitGraphicAttrList`.
class CGfxObjStylesAttrsHandler : public CVoUnknown<IObjStylesAttrHandler> {
public:
    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace) override;
    void SetStyleAttrsInDefaultSelection(IVoUnknown* target, IVoUnknown* workspace,
                                         const std::vector<CategoryID>& clearCategories) override;
    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown* workspace,
                                const std::vector<CategoryID>& clearCategories) override;
    void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown* workspace, bool isRootStyle) override;
    void SetTextFrameDefaults(IVoUnknown* target, IVoUnknown* workspace) override;
    void SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) override;
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override;
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override;
    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override;
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override;
    void AddMissingStyleAttrs(IVoUnknown* sourceStyle, IVoUnknown* targetWorkspace, UID targetStyle) override;
    bool HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override;
    void AddAcceptedCategories(IVoUnknown* target) override;
    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override { return fAcceptedAttrCategories; }
    CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                            const std::vector<CategoryID>* categories, CategoryNameMap& names) override;
    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace, CategoryNameMap& names) override;
    std::vector<VoIID> GetAttrDataIIDs() const override;
    void RemoveForeignAttrs(const UIDRef& style) override;
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return {}; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return fAcceptedAttrCategories; }
    void GetAttrCategory(ClassID attributeClass, CategoryID& category) const override;
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

protected:
    using CVoUnknown::CVoUnknown;

    /// Finds the handler's attribute classes among the providers of the attribute-information service.
    virtual void InitGraphicAttrList();
    virtual bool IsHiddenInDescription(ClassID) const { return false; }

    /// Writes `toApply` into the defaults that `workspace` stands for. `current` holds the defaults as they are, `old`
    /// the attributes of the style that they had before, or nil.
    virtual void ApplyAttrsToDefaultSelection(IVoUnknown* workspace, const AttributeBossList& toApply,
                                              const AttributeBossList& current, const AttributeBossList* old,
                                              IDataBase* database) = 0;
    /// Writes `toApply` onto every item, by undoable commands.
    virtual void ApplyAttrsToUIDList(const UIDList& items, const AttributeBossList& toApply, IDataBase* database) = 0;
    /// During `ApplyAttrsToUIDList` from `SetStyleAttrsInUIDList`: the attributes in effect on each of its items, which
    /// are the same objects on all of them, as read just before. Nil for a group of items that may differ (every
    /// category cleared), and at any other time.
    const AttributeBossList* InEffectOnItems() const { return inEffectOnItems_; }
    /// Corrects a built-in style's list, just filled from the graphic defaults.
    virtual void AdjustGraphicFrameDefaults(IVoUnknown* workspace, IObjectAttributeList& attributes,
                                            bool isRootStyle) = 0;
    virtual void AdjustTextFrameDefaults(IVoUnknown* workspace, IObjectAttributeList& attributes) = 0;
    /// The model's single values of the handler's classes into `values`; with `mixed`, one value of each class that
    /// has several.
    virtual void CollectModelAttrs(IVoUnknown* model, AttributeBossList& values, AttributeBossList* mixed) = 0;
    /// Removes every class that the selection has no value of.
    virtual void RemoveAttrsUnsupportedBySelection(IVoUnknown* model, AttributeBossList& attributes) = 0;
    /// The last correction of the overrides that the model has against a style's list.
    virtual void AdjustOverrides(IDataBase* database, const AttributeBossList& modelAttributes,
                                 const AttributeBossList& styleAttributes, AttributeBossList& overrides) = 0;
    /// The items that the handler may change: those that can carry a style, a group that cannot standing for its
    /// members.
    virtual UIDList FilterTargetItems(const UIDList& items);
    /// Corrects the list that an apply is about to write. `noOldAttrs` is true when no style was applied before.
    virtual void ResolveUIDAttrsForApply(IDataBase*, AttributeBossList& /*toApply*/,
                                         const AttributeBossList& /*applying*/, const AttributeBossList& /*current*/,
                                         bool /*noOldAttrs*/) {}
    /// The style's list that holds the handler's attributes.
    virtual VoIID GetAttrListIID() const = 0;
    /// Whether an apply over another style writes only what the current list holds with another value.
    virtual bool ReduceToChangedAttrs() const { return true; }

    /// None for a class that is not the handler's.
    CategoryID CategoryOf(ClassID attributeClass) const;

    /// Enables the accepted categories in the target, and no others.
    void EnableAcceptedCategories(IVoUnknown* target) const;

    /// Whether the suite counts several values of a class of one of `categories` (nil for all).
    template <class Suite>
    bool HasMixedClass(const Suite& suite, const std::vector<CategoryID>* categories) const {
        for (std::size_t i = 0; i < fGraphicAttrList.size(); ++i) {
            if (categories && std::ranges::find(*categories, fGraphicAttrCategories[i]) == categories->end()) continue;
            if (suite.CountValues(fGraphicAttrList[i]) > 1) return true;
        }
        return false;
    }

    /// The suite's single value of each class into `values`; with `mixed`, the first value of each class that has
    /// several.
    template <class Suite>
    void CollectFromSuite(const Suite& suite, AttributeBossList& values, AttributeBossList* mixed) const {
        for (const ClassID attributeClass : fGraphicAttrList) {
            const int32_t count = suite.CountValues(attributeClass);
            if (count == 1) {
                values.ApplyAttribute(suite.QueryAttribute(attributeClass));
            } else if (count > 1 && mixed) {
                mixed->ApplyAttribute(suite.QueryAttribute(attributeClass));
            }
        }
    }
    bool IsAccepted(CategoryID category) const;

    InterfacePtr<IObjectAttributeList> QueryAttrList(const IVoUnknown* target) const;
    InterfacePtr<IObjectAttributeList> QueryAttrList(const UIDRef& style) const;

    /// The classes of `attributes` that are the handler's and of one of `categories` (nil for all), in words, by
    /// category. Appends the names of new categories to `names`, unless that is nil.
    CategoryAttrMap DescribeAttrs(const AttributeBossList& attributes, IVoUnknown* workspace,
                                  const std::vector<CategoryID>* categories, CategoryNameMap* names) const;

    /// What a UID-valued attribute names.
    enum class UIDKind { kSwatch, kStrokeStyle };

    /// Points the list's attribute of `attributeClass` at the object of the target document that stands for the one
    /// of the source document that it names, and makes sure that the target workspace lists it.
    void ConvertUIDAttr(IUIDConverter& converter, IDataBase* targetDataBase, IObjectAttributeList& attributes,
                        IVoUnknown* targetWorkspace, IDataBase* sourceDataBase, ClassID attributeClass,
                        UIDKind kind) const;

    /// Whether the clear categories hold every accepted category.
    bool AreAllCategoriesCleared(const std::vector<CategoryID>& clearCategories) const;

    /// The attributes of `first` whose class `second` holds with another value.
    static AttributeBossList FindChangedAttrs(const AttributeBossList& first, const AttributeBossList& second);

    /// The model's attributes that differ from `styleAttributes` (or are mixed) in a category that the style enables
    /// and, unless nil, `categories` holds.
    AttributeBossList QueryOverriddenAttrs(IVoUnknown* model, IDataBase* database, const IObjectAttributeList& style,
                                           const std::vector<CategoryID>* categories);

    /// The old style's attributes, without the classes of the clear categories and of those that it does not enable.
    AttributeBossList QueryOldStylesAttrs(const IObjectAttributeList& oldStyle,
                                          const std::vector<CategoryID>& clearCategories) const;

    /// What an apply writes over `current`: the applying list's attributes of the applying categories, except where
    /// `current` overrides `old`.
    AttributeBossList BuildAttrsToApply(IDataBase* database, const AttributeBossList& current,
                                        const AttributeBossList& applying, const AttributeBossList* old,
                                        const std::vector<CategoryID>& applyingCategories);

    /// Applies each attribute of `from`, in order, to the list.
    static void ApplyListToAttrs(const AttributeBossList& from, IObjectAttributeList& to);

    /// Whether the lists hold the same attribute objects in the same order, so that every comparison of their values
    /// comes out alike. Equal values mostly share one object; when they do not, the lists are merely not the same.
    static bool HoldSameAttributes(const AttributeBossList& first, const AttributeBossList& second) {
        if (first.SharesAttributesWith(second)) return true;
        if (first.CountBosses() != second.CountBosses()) return false;
        auto other = second.begin();
        for (const Attribute& attribute : first) {
            if (attribute.get() != (other++)->get()) return false;
        }
        return true;
    }

    /// Items in a row that take the same list take it in one call of `apply` (list, items), in place of one each.
    class ItemsSharingLists {
    public:
        using Apply = std::function<void(const AttributeBossList& list, const UIDList& items)>;

        ItemsSharingLists(IDataBase* database, Apply apply) : items_(database), apply_(std::move(apply)) {}

        void Add(const UIDRef& item, AttributeBossList&& list) {
            if (!items_.IsEmpty() && !HoldSameAttributes(list, list_)) Flush();
            if (items_.IsEmpty()) list_ = std::move(list);
            items_.Append(item);
        }
        /// Copies the list only when it starts a row.
        void Add(const UIDRef& item, const AttributeBossList& list) {
            if (!items_.IsEmpty() && !HoldSameAttributes(list, list_)) Flush();
            if (items_.IsEmpty()) list_ = list;
            items_.Append(item);
        }

        /// Applies what is gathered.
        void Flush() {
            if (items_.IsEmpty()) return;
            apply_(list_, items_);
            items_ = UIDList(items_.GetDataBase());
        }

    private:
        UIDList items_;
        AttributeBossList list_;
        Apply apply_;
    };

    std::vector<ClassID> fGraphicAttrList;
    std::vector<CategoryID> fGraphicAttrCategories;  ///< The category of each class of `fGraphicAttrList`.
    std::vector<CategoryID> fAcceptedAttrCategories;

private:
    class TargetItems;
    class ItemRows;
    class OldLists;

    /// The items of `items` that take graphic attributes, with what is read of each: made once for the graphic
    /// handlers of one apply.
    std::shared_ptr<TargetItems> TargetItemsOf(const UIDList& items);
    /// Writes `result` onto the items of the row that `rows` stands at.
    void ApplyToRow(ItemRows& rows, const AttributeBossList& result, IDataBase* database);

    void CopyAttrsByMode(const IObjectAttributeList& source, const IVoUnknown* sourceBoss,
                         IObjectAttributeList& destination, const IVoUnknown* destinationBoss, CopyMode mode) const;
    /// The old style's list, with the consistency step that both apply operations share.
    AttributeBossList OldListFor(const IObjectAttributeList& oldStyle,
                                 const std::vector<CategoryID>& clearCategories) const;
    /// `applying` without what `current` changed after `old` was applied, and, unless the handler writes all, without
    /// what `current` holds already. `old` is nil when there was no old style, or it gave nothing.
    AttributeBossList ReduceForApply(const AttributeBossList& current, const AttributeBossList& applying,
                                     const AttributeBossList* old);
    /// The attributes of `toApply` whose category `categories` holds, in their order.
    AttributeBossList OfCategories(const AttributeBossList& toApply, const std::vector<CategoryID>& categories);

    std::unordered_map<ClassID, CategoryID> categoryOfClass_;
    const AttributeBossList* inEffectOnItems_ = nullptr;

    // A style applied to items one request at a time meets the same inputs in each request. Attributes never change
    // once a list holds them, so the same objects give the same results, which are kept from the call before.
    struct LastOldList {
        AttributeBossList stored;
        std::vector<CategoryID> enabled;
        std::vector<CategoryID> cleared;
        AttributeBossList result;
    };
    struct LastReduction {
        AttributeBossList current;
        AttributeBossList applying;
        std::optional<AttributeBossList> old;
        AttributeBossList result;
    };
    struct LastSelection {
        AttributeBossList toApply;
        std::vector<CategoryID> categories;
        AttributeBossList result;
    };
    mutable std::optional<LastOldList> lastOldList_;
    /// The accepted categories never change once the handler is made.
    mutable ByClearCategories<bool> lastCleared_;
    std::optional<LastReduction> lastReduction_;
    std::optional<LastSelection> lastSelection_;
};

/// The object of the target document that stands for `uid` of the source one: what this transfer has already mapped
/// it to, else the converter's counterpart, which the transfer then records; none for no counterpart.
UID MapToTargetDocument(IUIDConverter* converter, IDataBase* source, UID uid, IDataBase* target,
                        const IVoUnknown* requester);

/// Makes the workspace's stroke styles list `style` (of the stroke-type class `kind`).
void ListStrokeStyle(IVoUnknown* workspace, ClassID kind, UID style);
