/*
 * Decides whether text attributes can be applied to the stories of the selected frames and reports
 * when that answer may have changed. The stories come from the base suite, and a single locked one
 * blocks the change for all. A new selection is reported at once, but a lock change only if it
 * touches a story in the layout text cache.
 */
#include <unordered_set>

#include "host/commands/ICommand.h"
#include "host/selection/CTextAttributeFocusSuite.h"
#include "host/selection/TextSelection.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/SelectionExt.h"
#include "pageitems/state/Locks.h"

namespace {

/// With frames selected as items, text attributes go to their whole stories.
class TextAttributeSuiteLayoutCSB final : public CTextAttributeFocusSuite, public SuiteHooks {
public:
    using CTextAttributeFocusSuite::CTextAttributeFocusSuite;

    bool CanApplyTextAttributes() const override {
        const UIDList stories = FocusedStories();
        // The empty test is needed because none_of is true for an empty list.
        return !stories.IsEmpty() && std::ranges::none_of(stories, IsEditLocked);
    }

    bool HasTextFocus() const override {
        const auto* focus = Sibling<ITextFocus>();
        const auto [story, isValid] = focus ? focus->GetRecord() : ITextFocus::Record();
        // A focus counts only if its story has a database and a UID and the record is marked
        // valid.
        return story.database && story.uid && isValid;
    }

    bool CanClearOverrides() const override { return CanApplyTextAttributes(); }

    bool HasOverrides() const override {
        const auto* overrides = Sibling<ITextOverrideQuery>();
        return overrides && overrides->HasOverrides();
    }

    std::vector<VoIID> CreateObservedProtocolList() const { return {IID_IITEMLOCK_CHANGE}; }

    void SelectionChanged(SuiteBroadcast* broadcast, ClassID message) {
        if (broadcast && message == kSelectionItemsChange) broadcast->insert(kIID);
    }

    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) {
        if (message != kSelectionItemsChange || change.protocol != IID_IITEMLOCK_CHANGE) return;
        // Once this suite is in the broadcast there is nothing to add, so the story lookup is
        // spared.
        if (!broadcast || broadcast->contains(kIID)) return;
        Verify(GetClass(change.changedBy) == kSetItemLockDataCmdBoss,
               "docMsg->GetClassID() == kSetItemLockDataCmdBoss");
        if (change.changedBy && IsAnySelected(change.changedBy->GetItemList())) broadcast->insert(kIID);
    }

private:
    bool CoversWholeStories() const override { return true; }

    bool IsAnySelected(const UIDList& stories) const {
        std::unordered_set<UID> listed;
        for (const UID story : stories.UIDs()) {
            // The insert does the real work here and has to run even if the check were dropped. A
            // repeated story is reported but does not alter the set.
            Verify(listed.insert(story).second, "textModelList.Location( cmdTextModelUID ) < 0");
        }
        auto* cache = Sibling<ILayoutTextCache>();
        if (!Verify(cache, "layoutTextCache != nil")) return false;
        return std::ranges::any_of(cache->GetStories(),
                                   [&](const UIDRef& story) { return listed.contains(story.uid); });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TextAttributeSuiteLayoutCSB, kTextAttributeSuiteLayoutCSBImpl);
DEFINE_IMPLEMENTATION(SelectionExt<TextAttributeSuiteLayoutCSB>, kTextAttributeSuiteLayoutCSBExtImpl);
