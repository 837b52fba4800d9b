/*
 * Checks the records that hold the flex settings of containers and of their children: how they are
 * stored, gathered, written by commands and reconciled when parent and child ask for things that
 * exclude each other. The tests write through SetContainerAttrs or SetContentAttrs and then read
 * the records on both sides of the parent link, since a write to one may change the other.
 * Conflicts also leave entries in FlexToastRecorder and in the session's usage events, so the
 * order of writes matters to what is found there. The last test follows the draw events of a
 * container instead.
 */
#include "drawing/RecordingPort.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemName.h"
#include "host/items/IShape.h"
#include "host/text/TextIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/flexlayout/IFlexLayoutOptionsData.h"
#include "session/FlexRecorders.h"
#include "session/SessionFacilities.h"
#include "support/FlexFixture.h"

namespace {

using enum FlexSizeMode;
using FlexRecords = FlexFixture;

TEST_F(FlexRecords, AreSavedWithoutClipContent) {
    // The height mode comes before the width mode, here and in a child's record. The six lengths
    // at the end all differ, so two that changed places on the way to the file or back would show.
    // FlexJustification{-1} has to come back exactly as it went in.
    FlexContainerAttrs attributes{kMin,
                                  kFixed,
                                  FlexDirection::kColumn,
                                  FlexWrap::kWrapReverse,
                                  FlexJustification{-1},
                                  FlexAlignItems::kCenter,
                                  FlexAlignContent::kEnd,
                                  FlexClipContent::kDontClip,
                                  1,
                                  2,
                                  3,
                                  4,
                                  5,
                                  6};
    const UIDRef container = Container({0, 0, 200, 100}, attributes);
    const UIDRef child = Child(container, 10, 10, {kHug, kMin});
    const StoredBytes stored = StoredBytesOf(database);
    EXPECT_EQ(stored.at({child.uid, IID_IFLEXLAYOUTCONTENTATTRIBUTES}), std::string("\2\0\0\0\1\0\0\0", 8));
    const std::string& bytes = stored.at({container.uid, IID_IFLEXLAYOUTCONTAINERATTRIBUTES});
    // Two bytes, seven four-byte numbers and six eight-byte lengths make 2 + 28 + 48 = 78. The
    // struct has eight fields before its lengths, so one of them has no room here, which is clip
    // content.
    EXPECT_EQ(bytes.size(), 2u + 7 * 4 + 6 * 8);
    EXPECT_EQ(bytes.substr(0, 10), std::string("\1\0\2\0\0\0\0\0\0\0", 10));

    SaveAndOpen();
    // The container was saved with kDontClip. As the record does not hold that field, the reopened
    // one reads as kClip, and the expected value must follow before the structs are compared
    // whole.
    attributes.clipContent = FlexClipContent::kClip;
    EXPECT_EQ(ContainerAttrs(Reopened(container)), attributes);
    EXPECT_EQ(ContentAttrs(Reopened(child)), (FlexContentAttrs{kHug, kMin}));
    EXPECT_EQ(Query<IPageItemName>(Reopened(container))->GetDefaultNameForObject(), "FlexLayoutKey");
}

// Containers and children are gathered apart: adding containers leaves the content state at
// kNoValue, and a differing record turns only the state of its own kind to kMixed.
TEST_F(FlexRecords, GatheringTellsWhetherTheyAgree) {
    using enum GatheredState;
    const auto gathered = CreateObject<IFlexLayoutOptionsData>(kFlexLayoutOptionsDataBoss);
    gathered->AddContainerAttributes({});
    gathered->AddContainerAttributes({.paddingTop = 12.000000001});
    EXPECT_EQ(gathered->GetContentState(), kNoValue);
    gathered->AddContentAttributes({kFill, kFixed});
    EXPECT_EQ(gathered->GetContainerState(), kNoValue);
    EXPECT_EQ(gathered->GetContentState(), kOneValue);
    // Lengths are compared with a tolerance. This one is 2e-8 away from the default of 12 and
    // makes the containers mixed, which the 1e-9 of the record before it did not.
    gathered->AddContainerAttributes({.paddingTop = 12.00000002});
    EXPECT_EQ(gathered->GetContainerState(), kMixed);
    EXPECT_EQ(gathered->GetContainerAttributes(), FlexContainerAttrs{});
    // A default child is fixed both ways, so it differs from the {kFill, kFixed} gathered above.
    gathered->AddContentAttributes({});
    EXPECT_EQ(gathered->GetContentState(), kMixed);
}

// A container cannot hug the size that a child fills, nor wrap while a child fills. The record
// written last is kept and the one on the other side of the parent link is changed, within the
// same undo step.
TEST_F(FlexRecords, WhatIsSetLastWinsAConflict) {
    const UIDRef container = Container({0, 0, 200, 100});
    const UIDRef child = Child(container, 10, 10);
    ExpectUndoable([&] { SetContentAttrs(child, {kFixed, kFill}); });
    EXPECT_EQ(ContainerAttrs(container), FlexContainerAttrs{.widthMode = kFixed});
    EXPECT_EQ(SessionFacilities::Current().usage.featureEvents,
              (std::vector<UsageEvent>{{{"Creation", "Flex Layout", "apply", "flex-layout-conflict"},
                                        {{"event.value", "Reset Width"}, {"ui.filter", "L1-flex-layout"}}}}));

    // The fixed width rules out the conflict between hugging and filling, so wrapping alone
    // clashes with the child. This time the container is written last and the child loses its
    // fill.
    SetContainerAttrs(container, {.widthMode = kFixed, .direction = FlexDirection::kColumn, .wrap = FlexWrap::kWrap});
    EXPECT_EQ(ContentAttrs(child), FlexContentAttrs{});
    SetContentAttrs(child, {kFixed, kFill});
    EXPECT_EQ(ContainerAttrs(container).wrap, FlexWrap::kNoWrap);
    using enum FlexConflict;
    // Each of the three writes reports one conflict, whichever side had to give way.
    EXPECT_EQ(FlexToastRecorder::Get().conflicts, (std::vector{kHugAndFill, kWrapAndFill, kWrapAndFill}));
}

// Filling is undone per direction: kMin on the other axis of a child is left alone. A nested
// container takes part through its own container record, as that is where its size modes are.
TEST_F(FlexRecords, HuggingFixesEveryFillingChildAndStaysHugging) {
    const UIDRef container = Container({0, 0, 200, 100}, kPlainRow);
    const UIDRef wide = Child(container, 10, 10, {kMin, kFill});
    const UIDRef tall = Child(container, 10, 10, {kFill, kFixed});
    const UIDRef nested = Container({0, 0, 10, 10}, {.widthMode = kFill}, container);
    SetContainerAttrs(container, {});
    EXPECT_EQ(ContainerAttrs(container), FlexContainerAttrs{});
    EXPECT_EQ(ContentAttrs(wide), (FlexContentAttrs{kMin, kFixed}));
    EXPECT_EQ(ContentAttrs(tall), FlexContentAttrs{});
    EXPECT_EQ(ContainerAttrs(nested).widthMode, kFixed);

    // Filling children that arrive give way too.
    const UIDRef first = Rectangle({0, 0, 10, 10}), second = Rectangle({0, 0, 10, 10});
    // These two still lie on the layer, where no container can object, so their fill modes stay
    // until they are moved.
    SetContentAttrs(first, {kFixed, kFill});
    SetContentAttrs(second, {kFill, kFixed});
    // Both moves belong to one step, so the container meets two new filling children at once and
    // has to fix both.
    InOneStep([&] {
        for (const UIDRef item : {first, second}) {
            Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(item));
            Query<IHierarchy>(container)->Add(Query<IHierarchy>(item));
        }
    });
    EXPECT_EQ(ContainerAttrs(container), FlexContainerAttrs{});
    EXPECT_EQ(ContentAttrs(first), FlexContentAttrs{});
    EXPECT_EQ(ContentAttrs(second), FlexContentAttrs{});

    // Here the nested child is the one written last, so the hugging parent gives way, and in
    // height only.
    SetContainerAttrs(nested, {.heightMode = kFill});
    EXPECT_EQ(ContainerAttrs(container), FlexContainerAttrs{.heightMode = kFixed});
}

TEST_F(FlexRecords, WhenTheParentConflictsTooItAloneGivesWay) {
    const UIDRef container = Container({0, 0, 200, 100});
    const UIDRef nested = Container({0, 0, 50, 50}, kPlainRow, container);
    const UIDRef child = Child(nested, 10, 10, {kFixed, kFill});
    // This one write clashes twice: nested now fills the height of a parent that hugs, and it hugs
    // a width that its own child fills.
    SetContainerAttrs(nested, {.heightMode = kFill});
    EXPECT_EQ(ContainerAttrs(container), (FlexContainerAttrs{.heightMode = kFixed, .widthMode = kFixed}));
    EXPECT_EQ(ContainerAttrs(nested), FlexContainerAttrs{.heightMode = kFill});
    // The inner clash is left standing: nested still hugs its width and the child still fills it.
    // Accordingly just one conflict is reported.
    EXPECT_EQ(ContentAttrs(child), (FlexContentAttrs{kFixed, kFill}));
    EXPECT_EQ(FlexToastRecorder::Get().conflicts, std::vector{FlexConflict::kHugAndFill});
}

TEST_F(FlexRecords, OnlyChildrenOfPlainShapeAreSizedByTheirs) {
    const UIDRef container = Container({0, 0, 200, 100}), disabled = Container({0, 0, 200, 100});
    InOneStep([&] { Query<IFlexLayoutContainerAttributes>(disabled)->SetEnabled(false); });
    const UIDRef keepsSize = TextFrame({0, 0, 9, 9}, container);
    NewCommand(kSetStoryOptionFlag2CmdBoss, StoryOf(keepsSize)).Set<IBoolData>(true).Process();
    const UIDRef picture = Frame({0, 0, 9, 9}, container);
    Graphic(picture, {0, 0, 5, 5});
    const UIDRef openFourCorners = Polygon({{0, 0}, {9, 0}, {9, 9}, {0, 9}}, container);
    InOneStep([&] { Query<IPathGeometry>(openFourCorners)->OpenPath(0); });
    // The items are made while the table is filled, so they all exist before the first check. The
    // code after the loop picks a row by its index 11, so a row added or removed above that one
    // means changing the index.
    const struct {
        const char* name;
        UIDRef item;
        bool isContent;
    } cases[] = {
        {"rectangle", Rectangle({0, 0, 9, 9}, container), true},
        {"oval", Oval({0, 0, 9, 4}, container), true},
        {"triangle", Polygon({{0, 0}, {9, 0}, {0, 9}}, container), true},
        {"quadrilateral", Polygon({{0, 0}, {9, 1}, {8, 9}, {1, 7}}, container), true},
        {"open path of four corners", openFourCorners, false},
        {"picture", picture, true},
        {"text", TextFrame({0, 0, 9, 9}, container), true},
        {"group", Group({Rectangle({0, 0, 9, 9}), Line({0, 0}, {9, 9})}, container), true},
        {"line", Line({0, 0}, {9, 9}, container), false},
        {"text that keeps its size", keepsSize, false},
        {"container", Container({0, 0, 9, 9}, {}, container), false},
        {"in a disabled container", Rectangle({0, 0, 9, 9}, disabled), false},
        {"on a layer", Rectangle({0, 0, 9, 9}), false},
    };
    for (const auto& [name, item, isContent] : cases) {
        EXPECT_EQ(Query<IFlexLayoutContentAttributes>(item)->IsFlexLayoutContent(), isContent) << name;
    }

    // The check of a child's record goes by its parent's record, enabled or not.
    SetContentAttrs(cases[11].item, {kFixed, kFill});
    // IsFlexLayoutContent was false for this item, yet its fill still takes the hugged width from
    // the disabled parent.
    EXPECT_EQ(ContainerAttrs(disabled).widthMode, kFixed);
}

TEST_F(FlexRecords, CommandsWantOneItemThatHasTheRecord) {
    const UIDRef a = Container({0, 0, 10, 10}, kPlainRow), b = Container({0, 0, 10, 10}, kPlainRow);
    // The command works on a single item; given two it changes neither, though both have the
    // record.
    ExpectNoChange([&] { NewCommand(kSetFlexAttributesCmdBoss, {a, b}).Process(); });
    ExpectNoChange([&] { EXPECT_EQ(Utils<Facade::IFlexLayoutFacade>()->SetContainerAttributes(layer, {}), kFailure); });
    ExpectAssertion("scriptFlexAttrs");
    // A refused call must not leave its entry behind in the session data, where a later command
    // could find it.
    EXPECT_FALSE(FolvaneSessionDataManager::Find(FolvaneSessionDataStoreKeyType::kFlexFacadeCommandKey));

    // The log has to exist before the write that it is to hear. One write gives one broadcast, not
    // one per field.
    const BroadcastLog log(document);
    SetContainerAttrs(a, {});
    EXPECT_EQ(log.On(IID_IFLEXLAYOUTCONTAINERATTRIBUTES).size(), 1u);
}

// Auto-detect and the default attributes belong to the session, not to the document, so the undo
// count stays the same.
TEST_F(FlexRecords, SessionSettingsMakeNoUndoStep) {
    const Utils<Facade::IFlexLayoutFacade> facade;
    const auto source = Query<IFlexLayoutContainerAttributes>(Container({0, 0, 10, 10}, kPlainRow));
    const auto target = Query<IFlexLayoutContainerAttributes>(Container({0, 0, 10, 10}));
    const int steps = UndoCount();
    EXPECT_TRUE(facade->IsAutoDetect());
    EXPECT_EQ(facade->SetAutoDetect(false), kSuccess);
    EXPECT_EQ(facade->SetDefaultAttributes(*source), kSuccess);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_FALSE(facade->IsAutoDetect());
    // Applying the defaults writes to an item's record, unlike the calls above, and therefore runs
    // inside a step.
    InOneStep([&] { EXPECT_EQ(facade->ApplyDefaultAttributes(*target), FlexLayout::kNoError); });
    EXPECT_EQ(target->GetAttributes(), kPlainRow);
}

TEST_F(FlexRecords, AHandlerCanDrawInPlaceOfTheChildren) {
    // Stands in for the draw manager: it notes the events in the order they come and, if claims is
    // set, answers true to kBeforeContent, which tells the container that its content has been
    // dealt with.
    struct Dispatcher final : CVoUnknown<IDrwEvtDispatcher> {
        using CVoUnknown::CVoUnknown;
        void RegisterHandler(DrawEvent, IDrwEvtHandler&, int32_t) override {}
        void UnregisterHandler(DrawEvent, IDrwEvtHandler&) override {}
        bool Dispatch(DrawEvent event, const DrawEventData&) override {
            events.push_back(event);
            return claims && event == DrawEvent::kBeforeContent;
        }
        bool claims = false;
        std::vector<DrawEvent> events;
    };
    const UIDRef container = Container({0, 0, 10, 10});
    Child(container, 10, 10);
    const auto port = RecordingPort::Create();
    Dispatcher dispatcher(port);
    GraphicsData graphics = port->Graphics();
    // GraphicsData gets a plain pointer to a local object. The dispatcher is declared first and so
    // outlives it.
    graphics.drawManager = &dispatcher;

    using enum DrawEvent;
    Query<IShape>(container)->Draw(graphics, DrawFlags::kNone);
    // The second kBeforeShape comes from the child. The exchange empties the list, so the next
    // drawing is recorded from the start.
    EXPECT_EQ(std::exchange(dispatcher.events, {}),
              (std::vector{kBeforeShape, kBeforeContent, kBeforeShape, kAfterContent}));
    dispatcher.claims = true;
    Query<IShape>(container)->Draw(graphics, DrawFlags::kNone);
    // A claimed content skips the child and kAfterContent as well.
    EXPECT_EQ(dispatcher.events, (std::vector{kBeforeShape, kBeforeContent}));
    // The shorter path must also restore every graphics state that it saved.
    EXPECT_EQ(port->SavedStateCount(), 0);
}

}  // namespace
