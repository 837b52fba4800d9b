/*
 * Brings the page items of an older document up to date once the host signals a conversion. The
 * responder reads the format stored for the page items plug-in and runs each step whose first
 * format is later than that. Locks are handled by walking the hierarchy of each spread, while the
 * two adornment steps collect items from spreads and stories and hand those that lack the
 * adornment to one command. Since existing adornments are looked for first, an item does not get
 * the same one twice.
 */
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/conversion/IPhase2Conversion.h"
#include "host/document/IDocument.h"
#include "host/document/ISpreadItemList.h"
#include "host/document/ISpreadList.h"
#include "host/drawing/DrawingIDs.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IInlineData.h"
#include "host/text/IStoryList.h"
#include "host/text/ITextUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/ILockPosition.h"

namespace {

constexpr FormatVersion kFirstWithLockBadges{9, 2};
constexpr FormatVersion kFirstWithDeferredAnchors{9, 4};
constexpr FormatVersion kFirstWithAltTextBadges{27, 1};

/// The masters and then the others, each from the last to the first.
UIDList SpreadsToConvert(IDataBase* database) {
    // The masters are appended last, so that one reversal puts them first: spreads S1, S2 and
    // masters M1, M2 become M2, M1, S2, S1.
    UIDList spreads = GetSpreads(database);
    spreads.Append(GetSpreads<IMasterSpreadList>(database));
    std::ranges::reverse(spreads.UIDs());
    return spreads;
}

// False also for an item with no adornment list, so callers skip items that cannot carry an
// adornment. AddLockBadge relies on this when it uses the list without a check.
bool LacksAdornment(const UIDRef& item, ClassID adornment, AdornmentDrawOrder order) {
    const auto list = Query<IPageItemAdornmentList>(item);
    return list && !list->HasAdornment(adornment, order);
}

void AddLockBadge(const UIDRef& item) {
    const bool wearsBadge = Has<IGraphicFrameData>(item) || Utils<IPageItemTypeUtils>()->IsGroup(item);
    if (wearsBadge && LacksAdornment(item, kLockBadgeAdornmentBoss, AdornmentDrawOrder::kAll)) {
        Query<IPageItemAdornmentList>(item)->AddAdornment(kLockBadgeAdornmentBoss);
    }
}

/// Lists the locked items, parents before their children, and gives frames and groups the badge.
void ConvertLocks(const UIDRef& spread) {
    const auto lockedItems = Query<ILockedItemList>(spread);
    if (!Verify(lockedItems, "lockedItemList")) return;
    // Walks the tree with an explicit stack instead of recursion. Children are pushed in reverse,
    // so the first is popped first: a spread holding A (with a1, a2) and B is visited as spread,
    // A, a1, a2, B.
    for (std::vector<UIDRef> pending{spread}; !pending.empty();) {
        const UIDRef item = pending.back();
        pending.pop_back();
        if (!Verify(Has<IHierarchy>(item), "hier")) continue;
        if (const auto lock = Query<ILockPosition>(item)) {
            if (lock->IsStoredLocked()) lockedItems->Append(item.uid);
            // The badge does not depend on the lock being set: any frame or group that has a lock
            // position gets it, while the list above takes just the locked ones.
            AddLockBadge(item);
        }
        const UIDList children = GetChildren(item);
        for (const UIDRef child : children | std::views::reverse) pending.push_back(child);
    }
}

void AppendInlineFrames(const ITextModel& story, UIDList& frames) {
    // The range covers the whole story. Of the owned items only inlines count, and of each inline
    // only its first child, if that is a graphic frame.
    for (const OwnedItem& owned : Utils<ITextUtils>()->GetOwnedItemsInRange(story, 0, story.GetTotalLength())) {
        const UIDRef root{frames.GetDataBase(), owned.uid};
        if (owned.classID != kInlineBoss || !Verify(Has<IInlineData>(root), "inlineData != nil")) continue;
        if (const UIDRef item = GetChildren(root).First(); Has<IGraphicFrameData>(item)) frames.Append(item);
    }
}

/// Every item of the spreads that can be adorned, and the inline frames.
UIDList AdornableItems(const UIDRef& document) {
    UIDList items(document.database);
    for (const auto& spread : ItemsWith<IHierarchy>(SpreadsToConvert(document.database))) {
        items.Append(spread->GetDescendents(IID_IPAGEITEMADORNMENTLIST));
    }
    if (const auto storyList = Query<IStoryList>(document)) {
        const auto stories = ItemsWith<ITextModel>(storyList->GetStories());
        for (const auto& story : stories | std::views::reverse) AppendInlineFrames(*story, items);
    }
    return items;
}

void AddWhereMissing(const UIDRef& document, ClassID adornment, AdornmentDrawOrder order) {
    const UIDList items =
        AdornableItems(document).Where([&](const UIDRef& item) { return LacksAdornment(item, adornment, order); });
    // With nothing to change, no command is processed.
    if (!items.IsEmpty()) NewCommand(kAddPageItemAdornmentCmdBoss, items).Set<IClassIDData>(adornment).Process();
}

/// Gives the items of an older document the adornments and list entries that new items get.
class BasicDataPhase2Conversion final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        const auto conversion = Query<IPhase2Conversion>(signal);
        const auto format = conversion ? conversion->GetStoredFormat(kPageItemsPluginID) : std::nullopt;
        if (!format) return;
        const UIDRef document = conversion->GetDocument();
        if (!Has<IDocument>(document)) return;

        // The steps are independent and cumulative: a document at 9.1 gets all three, one at 9.3
        // skips the lock badges but gets the other two, and one at 27.1 gets none.
        if (*format < kFirstWithLockBadges) {
            for (const UIDRef spread : SpreadsToConvert(document.database)) ConvertLocks(spread);
        }
        if (*format < kFirstWithDeferredAnchors) {
            AddWhereMissing(document, kDeferredAnchoredObjectAdornmentBoss, AdornmentDrawOrder::kAfterContent);
        }
        if (*format < kFirstWithAltTextBadges) {
            AddWhereMissing(document, kAltTextBadgeAdornmentBoss, AdornmentDrawOrder::kAll);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(BasicDataPhase2Conversion, kBasicDataPhase2ConversionImpl);
