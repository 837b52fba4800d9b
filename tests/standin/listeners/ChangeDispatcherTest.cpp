/*
 * Records what a model change listener is told while objects are moved, hidden, regrouped and
 * deleted, and compares the record with the expected lines. The listener is set up through the
 * global script: its names choose the objects to follow, its functions run inside the callbacks,
 * and its heard lines are the result. Setter changes are announced before the first write and
 * reported when the step ends, whereas hierarchy changes are reported within the step. The fixture
 * clears the script after each test, because the listener keeps no state of its own.
 */
#include "host/geometry/ITransform.h"
#include "host/items/IVisible.h"
#include "host/listeners/CM2MMessageListener.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/state/StateIDs.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the listener below has heard, a line for each call, and what it does afterwards.
struct Script {
    std::map<UID, std::string> names;  ///< It passes over all other objects.
    std::vector<std::string> heard;
    std::function<void(const UIDRef&)> beforeChange;
    std::function<void(const UIDRef&)> afterChange;
    std::function<void()> onFinish;
} script;

// Gives the target's name and then its changes in the order of the message. A change that began at
// another object carries that object's name: when the group moves, the item's line reads "item
// matrix(group)".
std::string Describe(const MessageHelper& helper) {
    static const std::map<VoIID, std::string> kNames{
        {IID_ITRANSFORM, "matrix"},         {IID_IVISIBILITY_CHANGE, "visibility"}, {IID_IHIERARCHY, "children"},
        {IID_IHIERARCHY_ROOT, "root"},      {IID_IHIERARCHY_SPREAD, "spread"},      {IID_IHIERARCHY_ADDED, "added"},
        {IID_IHIERARCHY_CHILDADDED, "got"}, {IID_IHIERARCHY_CHILDREMOVED, "lost"},
    };
    std::string text = script.names.at(helper.GetTargetRef().uid);
    for (const ModelChange& change : helper.GetChanges()) {
        text += ' ' + kNames.at(change.iid);
        if (!change.GetOriginalWasTarget()) text += '(' + script.names[change.original] + ')';
    }
    return text;
}

class ScriptedListener final : public CM2MMessageListener {
public:
    using CM2MMessageListener::CM2MMessageListener;

    // The same change can reach several objects: a matrix set on the group is the group's own
    // change and an ancestor's change for the item. Added and removed children are watched from
    // above, so the layer hears "lost(group)".
    WatchedChanges GetWatchedChanges() const override {
        return {
            .own = {IID_ITRANSFORM, IID_IVISIBILITY_CHANGE, IID_IHIERARCHY, IID_IHIERARCHY_ROOT, IID_IHIERARCHY_ADDED},
            .ofAncestors = {IID_ITRANSFORM, IID_IHIERARCHY, IID_IHIERARCHY_SPREAD},
            .ofDescendents = {IID_IHIERARCHY_CHILDADDED, IID_IHIERARCHY_CHILDREMOVED}};
    }

    bool WatchesClassOf(const IVoUnknown* item) const override { return GetClass(item) != kGuideBoss; }

    // An object without a name gets no data and so no handler calls. Tests rely on this when they
    // hide the unnamed second rectangle without adding lines to the record.
    std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown* item) override {
        return script.names.contains(GetUID(item)) ? std::make_unique<Data>() : nullptr;
    }

    void FinishChanges(IDataBase*) override {
        script.heard.push_back("finish");
        // The function is taken out of the script before it runs. Its work can lead to another
        // finish, which would otherwise run it again.
        if (const auto action = std::exchange(script.onFinish, nullptr)) action();
    }

    void DiscardChanges(IDataBase*) override { script.heard.push_back("discard"); }

private:
    struct Data final : PrivateData {
        void HandlePreChange(const MessageHelper& helper) override {
            script.heard.push_back("before " + Describe(helper));
            // This action runs once, for the same reason as the one on finish, whereas afterChange
            // below stays set and runs for every later report.
            if (const auto action = std::exchange(script.beforeChange, nullptr)) action(helper.GetTargetRef());
        }

        void HandleChange(const MessageHelper& helper) override {
            script.heard.push_back("after " + Describe(helper));
            if (script.afterChange) script.afterChange(helper.GetTargetRef());
        }
    };
};

DEFINE_HOST_IMPLEMENTATION(ScriptedListener);

// No test creates the listener itself. It is listed here as a service of the model change kind,
// and the tests reach it only through the script.
const BossTable kTestBosses{
    ServiceBoss("ScriptedListener"_class, {kModelChangeListenerService},
                {{IID_IM2MMESSAGELISTENER, "ScriptedListener"_impl}}),
};

class Listeners : public DocumentFixture {
protected:
    // The names are set in the body, after the members have been created, so making the rectangles
    // and the group leaves no lines.
    Listeners() { script.names = {{item.uid, "item"}, {group.uid, "group"}}; }
    // The script outlives the test, and its functions may hold references to locals of the test
    // body.
    ~Listeners() override { script = {}; }

    // Takes the lines away as it returns them, so each expectation covers only what was heard
    // since the last call.
    static std::vector<std::string> Heard() { return std::exchange(script.heard, {}); }

    // Calls the setter directly instead of a command, so the tests wrap it in a step of their own.
    static void Shift(const UIDRef& object, VoReal x) {
        Query<ITransform>(object)->SetInnerToParentMatrix({1, 0, 0, 1, x, 0});
    }

    static void Hide(const UIDRef& object) {
        NewCommand(kSetVisibleDataCmdBoss, object).Set<IBoolData>(false).Process();
    }

    // Members are initialized in this order, and the group needs both rectangles.
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const UIDRef other = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group({item, other});
};

TEST_F(Listeners, SettersMakeOneChangeThatEndsWithTheWork) {
    InOneStep([&] {
        Shift(item, 1);
        Shift(item, 2);
        Shift(group, 3);
        // The second shift of the item adds no line, as its matrix change is already announced.
        // The group's shift is news for the item too, because it comes from an ancestor.
        EXPECT_THAT(Heard(), ElementsAre("before item matrix", "before group matrix", "before item matrix(group)"));
    });
    // Both reasons for the item's change are joined in one line, and the objects report in the
    // order in which they were first announced.
    EXPECT_THAT(Heard(), ElementsAre("after item matrix matrix(group)", "after group matrix", "finish"));

    Undo();
    Redo();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Listeners, AClassThatIsNotWatchedHearsNothing) {
    const UIDRef guide = HorizontalGuide(5);
    // The guide gets a name so that only the check of its class can keep it silent.
    script.names[guide.uid] = "guide";
    InOneStep([&] { Shift(guide, 1); });
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Listeners, HierarchyChangesAreToldAtOnce) {
    script.names[layer.uid] = "layer";
    const auto parent = Query<IHierarchy>(layer);
    InOneStep([&] {
        Shift(item, 1);
        parent->Remove(Query<IHierarchy>(group));
        // The pending matrix change of the item is closed before the removal is announced, so no
        // report mixes the state before and after it. The layer gets two announcements but a
        // single report that holds both changes.
        EXPECT_THAT(Heard(),
                    ElementsAre("before item matrix", "after item matrix", "before group root",
                                "before item spread(group)", "before layer lost(group)", "before layer children",
                                "after group root", "after item spread(group)", "after layer lost(group) children"));

        parent->Add(Query<IHierarchy>(group));
        EXPECT_THAT(Heard(), testing::IsSupersetOf({"after group root added", "after item spread(group)",
                                                    "after layer got(group) children"}));

        Query<IHierarchy>(group)->MoveChild(Query<IHierarchy>(item), 1);
        EXPECT_THAT(Heard(), ElementsAre("before group children", "after group children"));

        // The item still has the group as its parent. The refusal must come before anything is
        // announced.
        EXPECT_EQ(parent->Add(Query<IHierarchy>(item)), kFailure);
        EXPECT_THAT(Heard(), IsEmpty());
    });
}

TEST_F(Listeners, WhatHandlersChangeJoinsTheStep) {
    script.afterChange = [&](const UIDRef&) { Hide(other); };
    // Hiding the item from the finish callback starts a second round, with its own announcement,
    // report and finish. The whole chain still has to be undone as one step.
    script.onFinish = [&] { Hide(item); };
    ExpectUndoable([&] { SetMatrix(item, {1, 0, 0, 1, 5, 0}); });

    EXPECT_TRUE(IsHidden(other.FindBoss()) && IsHidden(item.FindBoss()));
    EXPECT_THAT(Heard(), ElementsAre("before item matrix", "after item matrix", "finish", "before item visibility",
                                     "after item visibility", "finish"));
}

TEST_F(Listeners, ACommandBeforeAChangeDoesNotEndIt) {
    script.beforeChange = [&](const UIDRef&) { Hide(other); };
    // The command run by the before handler must not close the item's change early. The report has
    // to come after the setter has written, when the x offset is 5.
    script.afterChange = [&](const UIDRef& changed) { EXPECT_EQ(Matrix(changed), VoMatrix(1, 0, 0, 1, 5, 0)); };
    InOneStep([&] { Shift(item, 5); });
    EXPECT_THAT(Heard(), ElementsAre("before item matrix", "after item matrix", "finish"));
}

TEST_F(Listeners, AHandlerMayForestallAHierarchyChange) {
    const auto parent = Query<IHierarchy>(group);
    const auto child = Query<IHierarchy>(item);
    // The handler moves the item to the layer while its removal from the group is being announced.
    // The outer Remove then finds nothing to remove and fails, and the item must stay where the
    // handler put it.
    script.beforeChange = [&](const UIDRef&) {
        parent->Remove(child);
        Query<IHierarchy>(layer)->Add(child);
    };
    InOneStep([&] { EXPECT_EQ(parent->Remove(child), kFailure); });
    EXPECT_EQ(Parent(item), layer);
    EXPECT_THAT(Children(group), ElementsAre(other));
}

TEST_F(Listeners, HandlersThatRunCommandsDoNotNest) {
    script.names[other.uid] = "other";
    int depth = 0;
    script.afterChange = [&](const UIDRef&) {
        // A depth of 2 would mean that a command run by one handler had delivered the next
        // object's report from inside it.
        EXPECT_EQ(++depth, 1);
        NewCommand(kSetLockPositionCmdBoss, item).Set<IIntData>(1).Process();
        --depth;
    };
    InOneStep([&] { Shift(group, 5); });
    // Three objects hear the group's shift, which makes three announcements, three reports and one
    // finish. The lock commands add no lines.
    EXPECT_THAT(Heard(), testing::SizeIs(7));
}

TEST_F(Listeners, AFailedStepIsDiscardedInsteadOfFinished) {
    ExpectNoChange([&] {
        CmdUtils::SequenceContext sequence;
        Shift(item, 5);
        sequence.End(kFailure);
    });
    // The report still comes when the step fails; only the closing call differs.
    EXPECT_THAT(Heard(), ElementsAre("before item matrix", "after item matrix", "discard"));
}

TEST_F(Listeners, ADeletedItemHearsNoMore) {
    InOneStep([&] { Query<IHierarchy>(group)->Remove(Query<IHierarchy>(item)); });
    // Drops the lines of the removal, so that the list below starts with the shift.
    Heard();
    InOneStep([&] {
        Shift(item, 5);
        database->DeleteUID(item.uid);
    });
    // Neither a report nor a finish follows, since the only changed object is gone by the end of
    // the step.
    EXPECT_THAT(Heard(), ElementsAre("before item matrix"));
}

}  // namespace
