/*
 * Deletes the chosen items with what they own. The list is cut to its outermost items, widened by
 * the text roots above them and released; then stories and main items drop their links to it,
 * while its objects can still be queried, and deletion comes last.
 */
#include <map>

#include "host/items/IHierarchy.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "objectmodel/HostImplementation.h"
#include "structure/Ownership.h"
#include "structure/StructureCmd.h"
#include "text/Story.h"
#include "text/TextAnchor.h"

namespace {

// An anchored root and a stand-off have an owner that is not their parent.

void LeaveStories(const UIDList& objects) {
    // Grouped by story, so a story hears of its anchors in one call: two anchors in one story and
    // a third in another make two RemoveAnchors calls.
    std::map<UID, std::unordered_set<UID>> rootsByStory;
    for (const auto& anchor : ItemsWith<TextAnchor>(objects)) {
        rootsByStory[GetUID(anchor->QueryTextModel())].insert(GetUID(anchor));
    }
    for (const auto& [uid, roots] : rootsByStory) {
        if (const auto story = Query<Story>(objects.GetDataBase(), uid)) story->RemoveAnchors(roots);
    }
}

void LeaveMainItems(const UIDList& objects) {
    for (const auto& standOff : ItemsWith<IStandOffItemData>(objects)) {
        const auto owner = Query<IStandOffRef>(standOff->GetMainItem());
        // A main item that names another stand-off by now keeps that link.
        if (owner && owner->GetStandOffUID() == GetUID(standOff)) owner->SetStandOffUID(kInvalidUID);
    }
}

class DeleteCmd final : public StructureCmd {
public:
    using StructureCmd::StructureCmd;

private:
    void Do() override {
        if (!AreItems(Items())) return Fail();
        UIDList doomed = Outermost(Items());
        // An item that stands in text takes its root along.
        for (const UIDRef item : Items()) {
            if (const UIDRef root = GetParentRef(item); Has<TextAnchor>(root)) doomed.Append(root);
        }

        if (Release(doomed) != kSuccess) return;
        LeaveStories(doomed);
        LeaveMainItems(doomed);
        for (const UIDRef object : doomed) DeleteWithOwned(object);
    }

    VoString CreateName() const override { return "Clear"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DeleteCmd);
