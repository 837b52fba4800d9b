/*
 * Checks which script events a page item hears, and in what order, when it is moved, resized,
 * transformed, grouped, copied or deleted. The fixture subscribes one listener that appends to a
 * shared vector; EventsOf empties that vector, makes one change and returns what was gathered, so
 * an expectation never sees events of an earlier change. Two tests also call the listener's
 * private data directly, with a model change they build themselves instead of changing the
 * document.
 */
#include "database/MemoryStream.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/items/StructureCmdData.h"
#include "host/listeners/CM2MMessageListener.h"
#include "pageitems/state/ScriptEventIDs.h"
#include "pageitems/state/StateIDs.h"
#include "scripting/PrivateScriptUtils.h"
#include "scripting/ScriptEventTarget.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr VoRect kBox{0, 0, 10, 10};

class ScriptEvents : public TextFixture {
protected:
    ScriptEvents() { ListenTo(item); }

    void ListenTo(const UIDRef& target) {
        Query<ScriptEventTarget>(target)->AddListener([this](ScriptEventID event) {
            events.push_back(event);
            // The action is moved out before it runs, so an event that the action itself raises
            // finds onEvent empty and cannot start it again.
            if (const auto action = std::exchange(onEvent, nullptr)) action();
        });
    }

    std::vector<ScriptEventID> EventsOf(const std::function<void()>& change) {
        events.clear();
        change();
        return events;
    }

    static void Detach(const UIDRef& object) {
        InOneStep([&] { Query<IHierarchy>(Parent(object))->Remove(Query<IHierarchy>(object)); });
    }

    void MoveToOtherLayer(const UIDRef& object) {
        NewCommand(kMoveToLayerCmdBoss, object).Set<IUIDData>(otherLayer).Process();
    }

    void Resize() {
        InOneStep([&] { Query<IGeometry>(item)->SetPathBoundingBox({}, {0, 0, 20, 30}); });
    }

    const UIDRef otherLayer = AddLayer({"Other"});
    // Members are initialised before the constructor's body, so the item exists when
    // ListenTo(item) runs there.
    const UIDRef item = Rectangle(kBox);
    std::vector<ScriptEventID> events;
    std::function<void()> onEvent;
};

TEST_F(ScriptEvents, AnItemThatMovesHearsBeforeAndAfter) {
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(item); }),
                ElementsAre(kBeforeItemMovesEvent, kBeforeHierarchyChangeEvent, kAfterItemMovedEvent));
    EXPECT_THAT(EventsOf([&] { Undo(); }), IsEmpty());
    // A detached item gets no new place, so the event that follows a move is missing. It then
    // hears nothing of a resize, though the same Resize on a placed item gives
    // kAfterGeometryChangeEvent.
    EXPECT_THAT(EventsOf([&] { Detach(item); }), ElementsAre(kBeforeItemMovesEvent, kBeforeHierarchyChangeEvent));
    EXPECT_THAT(EventsOf([&] { Resize(); }), IsEmpty());
}

TEST_F(ScriptEvents, AMemberHearsOnlyThatItsGroupWillMove) {
    const UIDRef group = Group({item, TextFrame(kBox)});
    // The item's own parent is still the group, so it hears of the hierarchy change but of no move
    // of its own.
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(group); }), ElementsAre(kBeforeHierarchyChangeEvent));
    EXPECT_THAT(EventsOf([&] { SetMatrix(group, {1, 0, 0, 1, 5, 0}); }), IsEmpty());

    const CopyRequest request{.items = group, .target = layer};
    EXPECT_THAT(EventsOf([&] { NewCommand(kDuplicateCmdBoss).Set<IDuplicateCmdData>(request).Process(); }), IsEmpty());
    EXPECT_THAT(EventsOf([&] { NewCommand(kDeleteCmdBoss, group).Process(); }),
                ElementsAre(kBeforeHierarchyChangeEvent));
}

TEST_F(ScriptEvents, TheMoveOfAnAnchorIsThatOfItsChild) {
    const UIDRef anchor = Parent(Anchor(item, TextFrame(kBox)));
    EXPECT_THAT(EventsOf([&] { Resize(); }), ElementsAre(kAfterGeometryChangeEvent));

    const auto listener = CreateObject<IM2MMessageListener>(kPageItemScriptListenerBoss);
    const auto eventsBeforeMoveOf = [&](const UIDRef& ancestor) {
        // The change names an ancestor as its origin. With the anchor there the item hears the
        // events of its own move; with the layer there it hears none.
        const ModelChange move{IID_IHIERARCHY_ROOT, ChangeOrigin::kAncestor, ancestor.uid};
        const auto data = listener->GetSubListener(0)->CreatePrivateData(item.FindBoss());
        return EventsOf([&] { data->HandlePreChange({*item.FindBoss(), {&move, 1}, MessageHelper::Moment::kBefore}); });
    };
    EXPECT_THAT(eventsBeforeMoveOf(anchor), ElementsAre(kBeforeItemMovesEvent, kBeforeHierarchyChangeEvent));
    EXPECT_THAT(eventsBeforeMoveOf(layer), IsEmpty());
}

TEST_F(ScriptEvents, GeometryAndMatrixAreToldAfterwardsIfAnyoneListens) {
    EXPECT_THAT(EventsOf([&] { Resize(); }), ElementsAre(kAfterGeometryChangeEvent));
    EXPECT_THAT(EventsOf([&] { SetMatrix(item, {1, 0, 0, 1, 5, 0}); }), ElementsAre(kAfterTransformChangeEvent));

    const auto image = Query<IGraphicBounds>(Graphic(Frame(kBox), kBox));
    ListenTo(GetUIDRef(image));
    EXPECT_THAT(EventsOf([&] { InOneStep([&] {
                                   image->SetBounds({0, 0, 5, 5});
                               }); }),
                ElementsAre(kAfterGeometryChangeEvent));

    PrivateScriptUtils::Get().eventsWanted = false;
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(item); }), IsEmpty());
}

TEST_F(ScriptEvents, AListenerMayDeleteTheItem) {
    // Runs inside kBeforeItemMovesEvent. The item is gone when the listener returns, so
    // kBeforeHierarchyChangeEvent, which normally comes second, must not be sent to it.
    onEvent = [&] { NewCommand(kDeleteCmdBoss, item).Process(); };
    EXPECT_THAT(EventsOf([&] { Detach(item); }), ElementsAre(kBeforeItemMovesEvent));
    EXPECT_FALSE(item.Exists());
}

TEST_F(ScriptEvents, ASnapshotKeepsWhetherEventsMayBeSent) {
    const auto listener = CreateObject<IM2MMessageListener>(kPageItemScriptListenerBoss);
    EXPECT_FALSE(listener->GetSubListener(1));
    ExpectAssertion("n < GetSubListenerCount()");

    const auto eventsAfterSnapshot = [&] {
        std::string snapshot;
        WriteStream out(snapshot);
        listener->GetSubListener(0)->CreatePrivateData(item.FindBoss())->SnapshotReadWrite(out);
        ReadStream in(snapshot);
        const auto data = listener->GetSubListener(0)->ReadPrivateData(in);
        const ModelChange resize{IID_IGEOMETRY, ChangeOrigin::kTarget, item.uid};
        return EventsOf([&] { data->HandleChange({*item.FindBoss(), {&resize, 1}, MessageHelper::Moment::kAfter}); });
    };
    EXPECT_THAT(eventsAfterSnapshot(), ElementsAre(kAfterGeometryChangeEvent));
    // The snapshot is now taken of an item that is on no spread. The restored data must send
    // nothing, even though the change handed to it is the same as before.
    Detach(item);
    EXPECT_THAT(eventsAfterSnapshot(), IsEmpty());
}

}  // namespace
