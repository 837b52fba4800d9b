/*
 * Checks the command that sets the edit lock of stories and items: which objects get the flags,
 * what is redrawn, what is prepared for editing and who is notified. Small recording
 * implementations are added to the document, session and utilities bosses, so the command reaches
 * them by its usual queries. The tests build a command, add optional data, process it and then
 * read the recorders.
 */
#include "drawing/RecordingPort.h"
#include "host/document/IPresentationList.h"
#include "host/drawing/IControlView.h"
#include "host/drawing/INonMarkingPortProvider.h"
#include "host/text/IStoryEditUtils.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/state/Locks.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Areas are kept in the order they arrive and repeats are not merged, so a test also notices an
// area that is redrawn twice.
class RecordingView final : public CVoUnknown<IControlView> {
public:
    using CVoUnknown::CVoUnknown;

    void Invalidate(const VoRect& area) override { redrawn.push_back(area); }

    std::vector<VoRect> redrawn;
};

/// A window without a layout, and the document's own boss as one with.
class TwoWindows final : public CVoUnknown<IPresentationList> {
public:
    using CVoUnknown::CVoUnknown;

    // The second entry is found by querying the same boss, which works because kTestBosses adds
    // RecordingView to the document boss too.
    std::vector<InterfacePtr<IVoUnknown>> GetPresentations() const override {
        return {CreateBoss(kRecordingPortBoss), Query<IControlView>(this)};
    }
    std::optional<InterfacePtr<IVoUnknown>> QueryCurrentLayoutSelection() const override { return std::nullopt; }
};

class PortProvider final : public CVoUnknown<INonMarkingPortProvider> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IGraphicsPort> QueryPort() const override { return RecordingPort::Create(); }
};

// Queries and preparations share one list, so an object that was prepared once is reported as
// prepared from then on. A story is entered by the UID of its frame list and an item by its own
// UID.
class EditRecorder final : public CVoUnknown<IStoryEditUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsStoryPrepared(const IFrameList& frames) const override { return prepared.Contains(GetUID(&frames)); }
    bool IsItemPrepared(const UIDRef& item) const override { return prepared.Contains(item.uid); }
    void PrepareStory(const IFrameList& frames, const UIDRef&) override { prepared.Append(GetUIDRef(&frames)); }
    void PrepareItems(const UIDList& items, const UIDRef&) override { prepared.Append(items); }

    UIDList prepared;
};

DEFINE_HOST_IMPLEMENTATION(RecordingView);
DEFINE_HOST_IMPLEMENTATION(TwoWindows);
DEFINE_HOST_IMPLEMENTATION(PortProvider);
DEFINE_HOST_IMPLEMENTATION(EditRecorder);

// The strings must match the class names given to DEFINE_HOST_IMPLEMENTATION above, as the
// implementations are looked up by them.
const BossTable kTestBosses{
    AddTo(kDocumentBoss, {{IID_IPRESENTATIONLIST, "TwoWindows"_impl}, {IID_ICONTROLVIEW, "RecordingView"_impl}}),
    AddTo(kSessionBoss, {{IID_INONMARKINGPORTPROVIDER, "PortProvider"_impl}}),
    AddTo(kUtilsBoss, {{IID_ISTORYEDITUTILS, "EditRecorder"_impl}}),
};

class EditLock : public TextFixture {
protected:
    // The command is returned unprocessed, so a test can add further data before it calls
    // Process().
    static NewCommand Command(const UIDList& objects, bool lock = true) {
        return NewCommand(kSetItemLockDataCmdBoss, objects).Set<IBoolData>(lock);
    }

    // Asks for the stored flags, so a lock that is merely inherited from a holder does not count.
    static bool HasBothFlags(const UIDRef& object) {
        const auto lock = Query<IItemLockData>(object);
        return lock->GetFirstLockFlag(LockQuery::kStored) && lock->GetSecondLockFlag(LockQuery::kStored);
    }

    // Reading empties the list, so each call gives just the areas since the one before. A test
    // that wants to ignore earlier redrawing calls it and drops the result.
    std::vector<VoRect> Redrawn() const {
        return std::exchange(static_cast<RecordingView&>(*Query<IControlView>(document)).redrawn, {});
    }

    // Unlike Redrawn() this does not empty the list, so it covers all commands of a test so far.
    static const UIDList& Prepared() { return static_cast<EditRecorder&>(*Utils<IStoryEditUtils>()).prepared; }

    const UIDRef frame = TextFrame({0, 0, 100, 100});
    // Needs the frame, so it has to be declared after it.
    const UIDRef story = StoryOf(frame);
    const UIDRef item = Rectangle({200, 0, 210, 10});
};

TEST_F(EditLock, InlinesAreLockedToAnyDepthOnlyOnRequest) {
    const UIDRef graphic = Anchor(Frame({0, 0, 5, 5}), frame);
    const UIDRef group = Anchor(Group({Oval({0, 0, 5, 5})}), frame);
    const UIDRef innerFrame = Anchor(TextFrame({0, 0, 50, 50}), frame);
    const UIDRef innermost = Anchor(Rectangle({0, 0, 5, 5}), innerFrame);
    // For a text frame the story is listed and not the frame, since the story is what carries the
    // lock. The last item is two levels deep, inside the inner frame.
    const UIDList inlines{graphic, group, StoryOf(innerFrame), innermost};

    Command(story).Process();
    EXPECT_TRUE(HasBothFlags(story));
    EXPECT_TRUE(inlines.Where(HasBothFlags).IsEmpty());
    Undo();
    // Drops the areas recorded by the first command and its undoing.
    Redrawn();

    EXPECT_EQ(ExpectUndoable([&] { Command(story).SetAt<IBoolData>(IID_IINCLUDEINLINESDATA, true).Process(); }),
              "Set Lock State");
    EXPECT_EQ(inlines.Where(HasBothFlags), inlines);
    EXPECT_FALSE(HasBothFlags(innerFrame));
    // One area, that of the outer frame, is enough, with none for the separate inlines.
    EXPECT_THAT(Redrawn(), ElementsAre(StrokeBounds(frame)));
    // Two commands were processed on the same story, but it is prepared once and the inlines add
    // no entries.
    EXPECT_EQ(Prepared().Length(), 1);
}

TEST_F(EditLock, OnlyWhatLooksDifferentIsRedrawn) {
    const UIDRef next = TextFrame({0, 200, 100, 300});
    Thread(frame, next);
    Command({story, item}).Process();
    // Locking a story redraws each frame of its thread, here both of them, and then the item.
    EXPECT_THAT(Redrawn(), ElementsAre(StrokeBounds(frame), StrokeBounds(next), StrokeBounds(item)));

    // The item is locked already, so it would look the same. The next command changes nothing
    // either, but asks for redrawing regardless.
    Command(item).Process();
    EXPECT_THAT(Redrawn(), IsEmpty());
    Command(item).SetAt<IBoolData>(IID_IFORCEREDRAWDATA, true).Process();
    EXPECT_THAT(Redrawn(), ElementsAre(StrokeBounds(item)));
    // Unlocking does change the look, so here it is the data set to false that prevents the
    // redrawing.
    Command(item, false).SetAt<IBoolData>(IID_IREDRAWDATA, false).Process();
    EXPECT_THAT(Redrawn(), IsEmpty());

    // Four commands named the item and it is still entered once.
    EXPECT_THAT(Prepared().UIDs(), ElementsAre(Query<ITextModel>(story)->GetFrameListUID(), item.uid));
}

TEST_F(EditLock, EachObjectAndTheDocumentAreToldUnlessSilenced) {
    const BroadcastLog ofItem(item);
    const BroadcastLog ofDocument(document);
    Command(item).Process();
    Undo();
    // False is the value that silences the command. Locking and undoing have sent two messages by
    // now, and this third change must add none.
    Command(item).SetAt<IBoolData>(IID_IDONOTIFYDATA, false).Process();

    const auto change = [](ClassID id) { return testing::Field(&BroadcastLog::Entry::change, id); };
    EXPECT_THAT(ofItem.On(IID_ITEXTMODEL), ElementsAre(change(kStoryLockedChange), change(kStoryUnlockedChange)));
    // The document gets the command's class for the undoing as well, while the item gets a
    // different change for each direction.
    EXPECT_THAT(ofDocument.On(IID_IITEMLOCK_CHANGE),
                ElementsAre(change(kSetItemLockDataCmdBoss), change(kSetItemLockDataCmdBoss)));
}

}  // namespace
