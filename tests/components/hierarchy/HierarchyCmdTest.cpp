/*
 * Runs the commands that put items into the hierarchy and take them out, and checks the children,
 * undo steps, announcements and errors that result. The fixture detaches three rectangles first,
 * because an item that still has a parent cannot be added. Add and Remove just build a command;
 * Process runs it, possibly after a dynamic run that has already done the work.
 */
#include "host/text/ITableUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/hierarchy/AddToParent.h"
#include "placing/PlaceGunUtils.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A code of its own lets a test see that the error from the table utilities is handed on
// unchanged.
constexpr ErrorCode kNoGroupsInCellsError = 4711;

class TablesWithoutGroups final : public CVoUnknown<ITableUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CheckCellContent(const UIDRef& item) const override {
        return GetClass(item) == kGroupItemBoss ? kNoGroupsInCellsError : kSuccess;
    }
    void PrepareForFitting(const UIDList&) const override {}
    ScriptList GetCellObjects(const UIDRef&, const RequestContext&) const override { return {}; }
};

DEFINE_HOST_IMPLEMENTATION(TablesWithoutGroups);
const BossTable kTestBosses{AddTo(kUtilsBoss, {{IID_ITABLEUTILS, "TablesWithoutGroups"_impl}})};

class HierarchyCommands : public TextFixture {
protected:
    static NewCommand Add(const UIDList& items, const UIDList& parents, const std::vector<int32_t>& positions) {
        return NewCommand(kAddToHierarchyCmdBoss, items).Set<IHierarchyCmdData>(parents, positions);
    }
    static NewCommand Remove(const UIDList& items) { return {kRemoveFromHierarchyCmdBoss, items}; }

    static UIDRef Loose(const UIDRef& item) {
        Remove(item).Process();
        return item;
    }

    const UIDRef member = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group(member);
    const UIDRef a = Loose(Rectangle({20, 20, 30, 30}));
    const UIDRef b = Loose(Rectangle({40, 40, 50, 50}));
    const UIDRef c = Loose(Rectangle({60, 60, 70, 70}));
};

TEST_F(HierarchyCommands, EachItemGetsItsOwnParentAndPosition) {
    const BroadcastLog log(document);
    // -1 appends and 0 puts first: the layer gets a and c after the group, and the group gets b
    // ahead of member, which stretches its bounds to (0, 0, 50, 50).
    const auto add = [&] { EXPECT_EQ(Add({a, b, c}, {layer, group, layer}, {-1, 0, -1}).Process(), kSuccess); };
    EXPECT_EQ(ExpectUndoable(add), "Add to hierarchy");

    EXPECT_THAT(Children(layer), ElementsAre(group, a, c));
    EXPECT_THAT(Children(group), ElementsAre(b, member));
    EXPECT_THAT(Bounds(group), Near(VoRect{0, 0, 50, 50}));
    EXPECT_THAT(PlaceGunUtils::Get().lastAdded, ElementsAre(a, b, c));
    EXPECT_EQ(log.On(IID_IHIERARCHY_CHANGE).at(0).change, kAddToHierarchyCmdBoss);
}

TEST_F(HierarchyCommands, WithoutAParentNothingHappens) {
    // A list without a database, one without entries and one with an invalid parent all mean there
    // is nowhere to go, which is a success without effect.
    for (const UIDList& parents : {UIDList(), UIDList(database), UIDList(database, kInvalidUID)}) {
        ExpectNoChange([&] { EXPECT_EQ(Add({a, b}, parents, {}).Process(), kSuccess); });
    }
    EXPECT_TRUE(PlaceGunUtils::Get().lastAdded.IsEmpty());
}

TEST_F(HierarchyCommands, WhatCannotBeAddedFailsTheCommand) {
    // The first pair is valid in each case, so the unchanged document shows that the command adds
    // all or nothing. In the cycle, a could go into b, but b could then not go into a.
    const std::pair<const char*, NewCommand> cases[]{
        {"too few parents", Add({a, b}, layer, {-1, -1})},
        {"too few positions", Add({a, b}, {layer, layer}, {-1})},
        {"a parent outside the hierarchy", Add({a, b}, {layer, workspace}, {-1, -1})},
        {"an item outside the hierarchy", Add({a, workspace}, {layer, layer}, {-1, -1})},
        {"a position beyond the end", Add({a, b}, {layer, layer}, {-1, 9})},
        {"an item that has a parent", Add({a, member}, {layer, layer}, {-1, -1})},
        {"a cycle", Add({a, b}, {b, a}, {-1, -1})},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        ExpectNoChange([&] { EXPECT_EQ(each.second.Process(), kFailure); });
    }
    EXPECT_TRUE(PlaceGunUtils::Get().lastAdded.IsEmpty());
}

TEST_F(HierarchyCommands, TablesDecideWhatGoesIntoACell) {
    const UIDRef inCell = PutInGraphicCell(Frame({0, 0, 9, 9}), TextFrame({0, 0, 90, 90}));
    EXPECT_EQ(AddToParent(a, inCell), kSuccess);
    Loose(group);
    // By now a lies inside inCell, so the check has to look beyond the direct parent. The same
    // group is accepted by b, which is in no cell.
    ExpectNoChange([&] { EXPECT_EQ(AddToParent(group, a), kNoGroupsInCellsError); });
    EXPECT_EQ(AddToParent(group, b), kSuccess);
}

TEST_F(HierarchyCommands, ALiveAddIsRepeatedOnlyAfterARestart) {
    for (const auto& [item, state] : {std::pair{a, CommandState::kNew}, {b, CommandState::kRestarted}}) {
        NewCommand add = Add(item, layer, {-1});
        CmdUtils::ProcessDynamicCommand(add.Get());
        // Takes the item out without telling the command. Processing then shows whether it is
        // added again: a, with kNew, stays out, and b, after a restart, returns.
        EXPECT_EQ(Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(item)), kSuccess);
        EXPECT_EQ(add.Set<IDynamicCmdState>(state).Process(), kSuccess);
    }
    EXPECT_THAT(Children(layer), ElementsAre(group, b));
}

TEST_F(HierarchyCommands, RemovingSkipsWhatHasNoParent) {
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(Remove({a, workspace, member}).Process(), kSuccess);
              }),
              "Remove from hierarchy");
    EXPECT_THAT(Children(group), IsEmpty());
    EXPECT_TRUE(member.Exists());
}

TEST_F(HierarchyCommands, RemovalIsAnnouncedBeforeAndAfter) {
    struct ParentWatcher final : IObserver {
        void Update(const Notification& heard, const LazyNotificationData*) override {
            EXPECT_EQ(heard.change, kRemoveFromHierarchyCmdBoss);
            // Reading the parent while the announcement is heard tells before from after: it is
            // still set the first time and gone the second.
            parents.push_back(GetParentRef(heard.changedBy->GetItemList().First()).uid);
        }
        std::vector<UID> parents;
    } watcher;
    Query<ISubject>(document)->AttachObserver(watcher, IID_IHIERARCHY_CHANGE);

    const NewCommand live = Remove(member);
    CmdUtils::ProcessDynamicCommand(live.Get());
    // The dynamic run has already removed member, so this call adds no announcement.
    live.Process();
    Remove(group).Process();

    // The watcher is a local object and must be detached before it goes out of scope.
    Query<ISubject>(document)->DetachObserver(watcher);
    EXPECT_THAT(watcher.parents, ElementsAre(group.uid, kInvalidUID, layer.uid, kInvalidUID));
}

TEST_F(HierarchyCommands, NotEvenARestartRemovesTwice) {
    NewCommand remove = Remove(member);
    CmdUtils::ProcessDynamicCommand(remove.Get());
    // Under its new parent, member could be removed again, but the restarted command leaves it
    // there, unlike a restarted add, which repeats its work.
    AddToParent(member, layer);
    remove.Set<IDynamicCmdState>(CommandState::kRestarted).Process();
    EXPECT_EQ(Parent(member), layer);
}

}  // namespace
