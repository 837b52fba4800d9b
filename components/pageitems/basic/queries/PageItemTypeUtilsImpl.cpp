/*
 * Answers questions about what an item is and what it lives in, and counts the kinds in a list.
 * The answers come from the item's class, from the presence of an interface or from a value read
 * through one, and the class keeps no state. Several questions about text look at the root of the
 * item's hierarchy or climb towards it, so an item nested deep in an anchored object is answered
 * for as that object is. `IsOutsideTextFlow` and `IsInlineOrInPlacedItem` also decide which
 * holders the lookups in ItemHolders.cpp consider.
 */
#include <algorithm>

#include "host/document/IGuideData.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IFrameType.h"
#include "host/items/IHierarchy.h"
#include "host/items/IMathMLData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IInlineData.h"
#include "host/text/IPlacedItemAdapter.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextOnPathData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/queries/ItemHolders.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"

namespace {

/// Asks one of the item's interfaces. An item that lacks it gives the answer's zero: false, nil, no UID.
template <class I, class Answer>
Answer Ask(AnyItem item, Answer (I::*question)() const) {
    const auto asked = Query<I>(item);
    // Unary `*` binds tighter than `.*`, so the interface is dereferenced first and the method is
    // then called on it.
    return asked ? (*asked.*question)() : Answer{};
}

InterfacePtr<IHierarchy> QueryParent(AnyItem item) { return Ask(item, &IHierarchy::QueryParent); }
InterfacePtr<IHierarchy> QueryRoot(AnyItem item) { return Ask(item, &IHierarchy::QueryRoot); }

/// A stand-off has no parent, and counts as a sibling of its main item.
InterfacePtr<IHierarchy> QueryContainer(AnyItem item) {
    const auto parent = QueryParent(item);
    return parent ? parent : QueryParent(Ask(item, &IStandOffItemData::GetMainItem));
}

// `Ask` would answer a zero `FrameType` for an item without the interface, which could pass for a
// real type. Here such an item matches no type at all.
bool HasFrameType(AnyItem item, FrameType type) {
    const auto frame = Query<IFrameType>(item);
    return frame && frame->GetFrameType() == type;
}

class PageItemTypeUtilsImpl final : public CVoUnknown<IPageItemTypeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // Text on a path is counted apart from the chain below, so one item can add to two counters: a
    // text frame with text on its path adds to both `textOnPath` and `textFrames` when both are
    // asked for. Within the chain an item adds to one counter at most, and the order of the tests
    // decides which. A kind that is not asked for is passed over, so its items can end up in
    // `others`: with only `kOther` asked, a text frame counts there.
    PageItemCounts CountPageItemTypes(const UIDList& items, std::initializer_list<PageItemKind> kinds) const override {
        using enum PageItemKind;
        const auto isAsked = [&](PageItemKind kind) { return std::ranges::count(kinds, kind) > 0; };

        PageItemCounts counts{.total = items.Length()};
        for (const UIDRef item : items) {
            if (isAsked(kTextOnPath) && HasTextOnPath(item)) ++counts.textOnPath;

            if (isAsked(kFilledGraphicFrame) && IsFrameTypeOneOrThree(item)) {
                ++counts.filledGraphicFrames;
            } else if (isAsked(kTextFrame) && IsTextFrame(item)) {
                ++counts.textFrames;
            } else if (isAsked(kPlacedGraphic) && IsPlacedGraphic(item)) {
                ++counts.placedGraphics;
            } else if (isAsked(kGuide) && IsGuide(item)) {
                ++counts.guides;
            } else if (isAsked(kStandOff) && IsStandOff(item)) {
                ++counts.standOffs;
            } else if (isAsked(kOther) && Verify(Has<IHierarchy>(item) && Has<IGeometry>(item),
                                                 "Unknown page item type: no geometry or hierarchy.")) {
                ++counts.others;
            }
        }
        return counts;
    }

    // Frames

    bool IsFrameTypeZero(AnyItem item) const override { return HasFrameType(item, FrameType::kUnassigned); }
    bool IsFrameTypeTwo(AnyItem item) const override { return HasFrameType(item, FrameType::kEmptyGraphic); }
    bool IsSpecialFrameType(AnyItem item) const override { return Ask(item, &IFrameType::IsEmptyFrame); }
    bool IsTextFrame(AnyItem item) const override { return Ask(item, &IFrameType::IsTextFrame); }
    bool HasTextOnPath(AnyItem item) const override {
        return Ask(item, &ITextOnPathData::GetTextOnPathUID) != kInvalidUID;
    }

    bool IsFrameTypeOneOrThree(AnyItem item) const override {
        return HasFrameType(item, FrameType::kGraphicWithContent) ||
               HasFrameType(item, FrameType::kGraphicWithPlaceholder);
    }

    // Looks only at the first descendant that has the auto-size data. The answer is true when that
    // text frame shares its story with others: one that is first but not last in its story gives
    // true, one that is both gives false. Without such a descendant the answer is false.
    bool HasFlaggedTextFrameDescendant(AnyItem item) const override {
        const auto hierarchy = Query<IHierarchy>(item);
        if (!hierarchy) return false;
        const auto text =
            Query<ITextFrameAutoSizeData>(hierarchy->GetDescendents(ITextFrameAutoSizeData::kIID).First());
        return text && !(text->IsFirstInStory() && text->IsLastInStory());
    }

    // The content of frames

    bool IsPlacedGraphic(AnyItem item) const override { return Has(item, IID_IPLACEDGRAPHIC); }
    bool IsMediaContent(AnyItem item) const override { return Has(item, IID_IMEDIACONTENT); }
    // A comparison of classes matches this one boss, while the interface tests above match
    // whatever class carries the interface.
    bool IsPlacedFolvanePage(AnyItem item) const override { return GetClass(item) == kPlacedPageItemBoss; }
    bool IsHTMLItem(AnyItem item) const override { return GetClass(item) == kHTMLItemBoss; }
    bool IsSVGItem(AnyItem item) const override { return GetClass(item) == kSVGItemBoss; }

    bool IsMathML(AnyItem item) const override {
        // The item's own formula data settles the question even when it says no. The first child
        // is asked only if the item has no such data.
        if (const auto formula = Query<IMathMLData>(item)) return formula->IsMathML();
        const auto hierarchy = Query<IHierarchy>(item);
        return hierarchy && Ask(hierarchy->QueryChild(0), &IMathMLData::IsMathML);
    }

    // Containers

    bool IsGroupClass(AnyItem item) const override { return GetClass(item) == kGroupItemBoss; }
    bool IsFormField(AnyItem item) const override { return Has(item, IID_IFORMFIELD); }
    bool HasStates(AnyItem item) const override { return Has(item, IID_IMULTISTATEOBJECT); }
    bool IsMultiStateItem(AnyItem item) const override { return GetClass(item) == kMultiStateItemBoss; }
    bool IsPushButton(AnyItem item) const override { return GetClass(item) == kPushButtonItemBoss; }
    bool IsCheckBox(AnyItem item) const override { return GetClass(item) == kCheckBoxItemBoss; }
    bool IsRadioButton(AnyItem item) const override { return GetClass(item) == kRadioButtonItemBoss; }
    bool IsTableFrame(AnyItem item) const override { return GetClass(item) == kTableFrameBoss; }

    bool IsFlexLayoutContainer(AnyItem item) const override {
        return Ask(item, &IFlexLayoutContainerAttributes::IsEnabled);
    }

    bool IsFlexLayoutContent(AnyItem item) const override {
        return Ask(item, &IFlexLayoutContentAttributes::IsFlexLayoutContent);
    }

    // The walk starts at the item itself, so an item with a hierarchy counts as its own ancestor.
    // It climbs by `QueryContainer`, which takes a stand-off to the parent of its main item: the
    // frame around the main item is an ancestor of the stand-off, but the main item is not.
    bool IsAncestorOf(AnyItem ancestor, AnyItem item) const override {
        for (auto level = Query<IHierarchy>(item); level; level = QueryContainer(level)) {
            if (IsSameObject(level, ancestor)) return true;
        }
        return false;
    }

    // Guides

    bool IsGuide(AnyItem item) const override { return Has<IGuideData>(item); }

    bool AreAllGuides(const UIDList& items) const override {
        // `all_of` is true for an empty list, so that case is excluded first.
        return !items.IsEmpty() && std::ranges::all_of(items, [&](const UIDRef& item) { return IsGuide(item); });
    }

    // Stand-offs

    bool IsStandOff(AnyItem item) const override { return Has<IStandOffItemData>(item); }
    // Goes by the wrap mode, whereas `HasStandOffItem` goes by the recorded UID of a stand-off, so
    // the two can differ for the same item.
    bool HasStandOff(AnyItem item) const override { return Ask(item, &IStandOffData::GetWrapMode) != WrapMode::kNone; }
    bool HasStandOffItem(AnyItem item) const override {
        return Ask(item, &IStandOffRef::GetStandOffUID) != kInvalidUID;
    }

    // The link has to hold both ways: the stand-off names a main item, and that item's
    // `IStandOffRef` names this stand-off. If the main item refers to another stand-off or to
    // none, the answer is false.
    bool IsAttachedStandOff(AnyItem item) const override {
        const auto standOff = Query<IStandOffItemData>(item);
        if (!standOff) return false;
        const UIDRef mainItem = standOff->GetMainItem();
        return Verify(mainItem.Exists(), "The main item of a standoff's item data is nil.") &&
               Ask(mainItem, &IStandOffRef::GetStandOffUID) == GetUID(item);
    }

    // Items that live in text

    InlineInfo GetInlineInfo(AnyItem item) const override {
        // The root is asked, not the item, so whatever is nested inside an inline shares its
        // answer. `IsDirectChildOfInline` looks at the parent alone.
        const auto root = QueryRoot(item);
        return {Has<IInlineData>(root), Ask(root, &IAnchoredObjectData::GetPosition)};
    }

    bool IsDirectChildOfInline(AnyItem item) const override { return Has<IInlineData>(QueryParent(item)); }

    AnchoredPosition GetInlinePosition(AnyItem item) const override {
        const auto [isInline, position] = GetInlineInfo(item);
        // The check only reports the misuse. The position is returned all the same, and is the
        // zero value if the root has no anchored object data.
        Verify(isInline, "Calling GetInlinePosition on a non-inline object");
        return position;
    }

    // An anchor must sit on an existing character: in a story of length 10, indexes 0 to 9 pass
    // and 10 does not. An item that is not inline has no anchor to be wrong and passes. Without a
    // text model the length is 0, so index 0 fails too.
    bool IsInlineAnchorInRange(AnyItem item) const override {
        const auto anchor = Query<IInlineData>(QueryRoot(item));
        return !anchor || anchor->GetAnchorIndex() < Ask(anchor->QueryTextModel(), &ITextModel::GetTotalLength);
    }

    // The owner is looked up at the anchor's own position, as one text model can hold text of
    // several owners, such as the story proper and its footnotes. An item that is not inline
    // passes; an inline without a text model does not.
    bool IsInlineInKnownStory(AnyItem item) const override {
        const auto anchor = Query<IInlineData>(QueryRoot(item));
        if (!anchor) return true;
        const auto story = anchor->QueryTextModel();
        if (!story) return false;
        const ClassID owner = GetDataBase(item)->GetClass(story->GetTextOwnerAt(anchor->GetAnchorIndex()));
        return owner == kStoryBoss || owner == kFootnoteBoss || owner == kTableModelBoss;
    }

    bool IsInlineInLockedStory(AnyItem item) const override {
        return IsEditLocked(Ask(QueryRoot(item), &IInlineData::QueryTextModel));
    }

    bool IsPlacedItemRoot(AnyItem item) const override {
        return GetClass(item) == kPlacedItemRootBoss && Has<IPlacedItemAdapter>(item);
    }

    // The item itself counts if it is such a root. Only parents are followed here, so unlike
    // `IsAncestorOf` this does not step from a stand-off to its main item.
    bool IsInPlacedItem(AnyItem item) const override {
        for (auto level = Query<IHierarchy>(item); level; level = level->QueryParent()) {
            if (IsPlacedItemRoot(level)) return true;
        }
        return false;
    }

    bool IsDirectChildOfPlacedItem(AnyItem item) const override { return IsPlacedItemRoot(QueryParent(item)); }
    /// One walk up answers both: a placed item's root on the way, or an inline at the top.
    bool IsInlineOrInPlacedItem(AnyItem item) const override {
        auto level = Query<IHierarchy>(item);
        if (!level) return false;
        while (!IsPlacedItemRoot(level)) {
            // The parent is tested before it replaces `level`, so that at the top `level` is still
            // the root, which is where inline data is looked for.
            auto parent = level->QueryParent();
            if (!parent) return Has<IInlineData>(level);
            level = std::move(parent);
        }
        return true;
    }

    // An item is outside the flow if its root is anchored at a position other than `kInline`, or
    // if its nearest enclosing frame holds no text, as with a picture in a graphic frame. An item
    // with neither an anchor nor an enclosing frame gives false.
    bool IsOutsideTextFlow(AnyItem item) const override {
        // The enclosing frame is an ancestor and shares the item's root, so its own anchoring needs no second look.
        const auto [isInline, position] = GetInlineInfo(item);
        if (isInline && position != AnchoredPosition::kInline) return true;
        const auto frame = QueryEnclosingFrame(item);
        return frame && !frame->GetTextContentUID();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemTypeUtilsImpl, kPageItemTypeUtilsImpl);
