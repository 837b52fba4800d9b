#include "host/geometry/IGeometry.h"
#include "host/scripting/CScript.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/state/ScriptEventIDs.h"
#include "scripting/PrivateScriptUtils.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventRecorder final : public CVoUnknown<IScriptEventTarget> {
public:
    using CVoUnknown::CVoUnknown;

    void DispatchEvent(ScriptEventID event) override {
        events.push_back(event);
        if (const auto action = std::exchange(onEvent, nullptr)) action();
    }

    std::vector<ScriptEventID> events;
    std::function<void()> onEvent;
};

/// Its parent is the document while the object lies on a spread or under an anchor.
class ReachableScript final : public CScript {
public:
    using CScript::CScript;

    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext&) const override {
        const auto root = Sibling<IHierarchy>()->QueryRoot();
        const bool isReachable = Has<ISpread>(root) || Has(root, IID_IINLINEDATA);
        return isReachable ? Query<IVoUnknown>(GetRootRef(::GetDataBase(this)), iid) : nullptr;
    }
};

DEFINE_HOST_IMPLEMENTATION(EventRecorder);
DEFINE_HOST_IMPLEMENTATION(ReachableScript);

const BossTable kTestBosses{
    Boss("ScriptedItem"_class, kPageItemBoss,
         {
             {IID_IGEOMETRY, "RectGeometry"_impl},
             {IID_ISCRIPT, "ReachableScript"_impl},
             {IID_ISCRIPTEVENTTARGET, "EventRecorder"_impl},
         }),
    Boss("BareAnchor"_class, kGroupItemBoss, {{IID_IINLINEDATA, "Marker"_impl}}),
};

class ScriptEvents : public DocumentFixture {
protected:
    ScriptEvents() { PrivateScriptUtils::Get().eventsWanted = true; }

    std::vector<ScriptEventID> EventsOf(const std::function<void()>& change) {
        recorder.events.clear();
        InOneStep(change);
        return recorder.events;
    }

    static void Detach(const UIDRef& object) { Query<IHierarchy>(Parent(object))->Remove(Query<IHierarchy>(object)); }

    void MoveToOtherLayer(const UIDRef& object) {
        Detach(object);
        Query<IHierarchy>(otherLayer)->Add(Query<IHierarchy>(object));
    }

    void Resize() { Query<IGeometry>(item)->SetBoundingBox(Geometry::BoundsKind::kPath, {}, {0, 0, 20, 30}); }

    const UIDRef otherLayer = LayerOf(spread, AddLayer({"Other"}));
    const UIDRef item = NewItem("ScriptedItem"_class);
    EventRecorder& recorder = static_cast<EventRecorder&>(*Query<IScriptEventTarget>(item));
};

TEST_F(ScriptEvents, AnItemThatMovesHearsBeforeAndAfter) {
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(item); }),
                ElementsAre(kBeforeItemMovesEvent, kBeforeHierarchyChangeEvent, kAfterItemMovedEvent));
    EXPECT_THAT(EventsOf([&] { Detach(item); }), ElementsAre(kBeforeItemMovesEvent, kBeforeHierarchyChangeEvent));
    EXPECT_THAT(EventsOf([&] { Resize(); }), IsEmpty());
}

TEST_F(ScriptEvents, AMemberHearsOnlyThatItsGroupWillMove) {
    const UIDRef group = Group({item});
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(group); }), ElementsAre(kBeforeHierarchyChangeEvent));
    EXPECT_THAT(EventsOf([&] { SetMatrix(group, {1, 0, 0, 1, 5, 0}); }), IsEmpty());
}

TEST_F(ScriptEvents, TheMoveOfAnAnchorIsThatOfItsChild) {
    const UIDRef anchor = NewItem("BareAnchor"_class);
    InOneStep([&] {
        Detach(anchor);
        Detach(item);
        Query<IHierarchy>(anchor)->Add(Query<IHierarchy>(item));
    });
    EXPECT_THAT(EventsOf([&] { Query<IHierarchy>(layer)->Add(Query<IHierarchy>(anchor)); }),
                ElementsAre(kBeforeItemMovesEvent, kBeforeHierarchyChangeEvent));
}

TEST_F(ScriptEvents, GeometryAndMatrixAreToldAfterwardsIfAnyoneListens) {
    EXPECT_THAT(EventsOf([&] { Resize(); }), ElementsAre(kAfterGeometryChangeEvent));
    EXPECT_THAT(EventsOf([&] { SetMatrix(item, {1, 0, 0, 1, 5, 0}); }), ElementsAre(kAfterTransformChangeEvent));

    PrivateScriptUtils::Get().eventsWanted = false;
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(item); }), IsEmpty());
}

TEST_F(ScriptEvents, AListenerMayDeleteTheItem) {
    recorder.onEvent = [&] {
        Detach(item);
        database->DeleteUID(item.uid);
    };
    EXPECT_THAT(EventsOf([&] { MoveToOtherLayer(item); }), ElementsAre(kBeforeItemMovesEvent));
    EXPECT_THAT(Children(otherLayer), IsEmpty());
}

}  // namespace
