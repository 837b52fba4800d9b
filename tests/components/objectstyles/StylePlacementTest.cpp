/*
 * Checks what object styles do to page items: the size and position they give, the options of
 * their stories, their text wrap and their anchored settings. NewStyle fills a target object, lets
 * an Edit change it and has the facade store it as a style; Apply and EditStyle then bring the
 * style to items, whose state is compared with worked values. What an item or a child style has
 * set apart stays through edits, until Apply is told which categories to clear. The derived
 * fixtures add helpers for stories, and for wraps and anchors, and the tests also ask the
 * attribute handlers whether a selection departs from its style or is mixed.
 */
#include <functional>

#include "host/commands/CmdUtils.h"
#include "host/geometry/IGeometry.h"

#include "host/styles/IPageItemOverrides.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStoryOptions.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/StoryCmdData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "support/SelectionFixture.h"

namespace {

using enum LayoutAttribute;
using Switch = IStyleStoryOptions::Switch;
using Options = IGfxLayoutAttributeOptions;
using Categories = std::vector<CategoryID>;
using Edit = std::function<void(const IVoUnknown* target)>;

// The size and position categories as a vector, which is the form that Disable and the clearing
// argument of Apply take.
const Categories kPlacement{std::begin(kSizeAndPositionCategories), std::end(kSizeAndPositionCategories)};

// No item class of this host keeps the departures of its items from their styles; this one does.
const BossTable kTestBosses{
    Boss("TrackedItem"_class, kPageItemBoss,
         {
             {IID_IGEOMETRY, "RectGeometry"_impl},
             {IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl},
             {IID_IPAGEITEMOVERRIDES, "PageItemOverrides"_impl},
         }),
};

/// What a style gives its items of their size and position, of the options of their stories, of their text wrap and
/// anchored settings. The page's top left is (-306, -396), and its margins are 36.
class StylePlacement : public SelectionFixture {
protected:
    IStyleGroupManager& Styles() const { return *Query<IStyleGroupManager>(workspace); }

    /// A style that enables every category, based on `basedOn` (the root style for none), as `edit` makes it.
    UID NewStyle(const char16_t* name, const Edit& edit, UID basedOn = kInvalidUID) {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        // A child starts from its parent's values, so whatever `edit` leaves alone is equal in
        // both. That equality is what lets the child follow later edits of the parent.
        if (basedOn) {
            utils->FillTargetFromStyle({database, basedOn}, target, kInvalidUID);
        } else {
            utils->EnableAllCategories(target);
        }
        edit(target);
        const UID base = basedOn ? basedOn : Styles().GetRootStyleUID();
        // A failure is reported here without ending the test, since the helper has a UID to
        // return.
        EXPECT_EQ(facade->NewObjectStyle(target, ws, VoString(name), base, false, kVirtualNullKey, 0, kInvalidUID, -1),
                  kSuccess);
        // The facade returns just an error code, so the new style is looked up by its name. Two
        // styles of one test must therefore not share a name.
        return Styles().FindByName(VoString(name));
    }

    // Loads the whole style into a target, changes that and writes it back under the same name. An
    // `edit` thus has to mention just what differs.
    void EditStyle(UID style, const Edit& edit) const {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->FillTargetFromStyle({database, style}, target, kInvalidUID);
        edit(target);
        const auto record = Query<IObjectStyleInfo>(database, style);
        EXPECT_EQ(facade->EditObjectStyle(target, record, ws, record->GetName(), 0, true), kSuccess);
    }

    // `clear` names the categories in which the item gives up what it set apart. With the default,
    // an empty list, it keeps its departures.
    ErrorCode Apply(const UIDRef& item, UID style, const Categories& clear = {}) const {
        return facade->ApplyObjectStyle(UIDList(item), ws, style, clear, false);
    }

    // The `true` switches the attribute on; a value stored with `false` is kept in the style but
    // not given to items. Captured by value, because the Edit outlives this call.
    static Edit Prescribe(LayoutAttribute attribute, VoReal value) {
        return [=](const IVoUnknown* target) { Query<Options>(target)->SetAttribute(value, true, attribute); };
    }

    // Runs both on the same target in this order, so the second has the last word where they touch
    // the same setting.
    static Edit Then(Edit first, Edit second) {
        return [=](const IVoUnknown* target) {
            first(target);
            second(target);
        };
    }

    // The capture copies the vector. That is needed because callers pass temporary lists, which
    // are gone by the time the Edit runs.
    static Edit Disable(const Categories& categories) {
        return [=](const IVoUnknown* target) {
            const auto enabled = Query<IObjStylesAttrCategoriesList>(target);
            for (const CategoryID category : categories) enabled->RemoveCategory(category);
        };
    }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

TEST_F(StylePlacement, AStyleGivesItsItemsTheSizeAndThePositionThatItEnables) {
    const UID style = NewStyle(u"Placed", [](const IVoUnknown* target) {
        const auto options = Query<Options>(target);
        options->SetAttribute(50, true, kWidth);
        options->SetAttribute(100, true, kX);
        options->SetAttribute(20, true, kY);
        // Switched off, so the item must not become 999 high.
        options->SetAttribute(999, false, kHeight);
        options->SetXReference(PositionReference::kPageMargin);
        // X and Y place this corner of the item, so the new width grows to the left of it and the
        // height lies above it.
        options->SetReferencePoint(ReferencePoint::kBottomRight);
    });
    const UIDRef item = Rectangle({0, 0, 30, 40});
    // In numbers, the right edge is at -306 + 36 + 100 = -170 and the left at -170 - 50 = -220;
    // the bottom is at -396 + 20 = -376 and the top at -376 - 40 = -416. SetXReference moves the
    // horizontal origin to the margin, and the vertical one stays at the page's edge.
    ExpectUndoable([&] { EXPECT_EQ(Apply(item, style), kSuccess); });
    // The bottom right lies 100 right of the margin and 20 below the page's top edge; the height stays 40.
    EXPECT_EQ(Bounds(item), (VoRect{-306 + 36 + 100 - 50, -396 + 20 - 40, -306 + 36 + 100, -396 + 20}));

    // The width is prescribed while its category is left off, so the 10 must have no effect.
    const UID none = NewStyle(u"Unplaced", Then(Prescribe(kWidth, 10), Disable(kPlacement)));
    const UIDRef other = Rectangle({0, 0, 30, 40});
    EXPECT_EQ(Apply(other, none), kSuccess);
    EXPECT_EQ(Bounds(other), (VoRect{0, 0, 30, 40})) << "a style that leaves the category off places nothing";
}

TEST_F(StylePlacement, AnEditPlacesTheItemsAgainButForWhatTheySetApartUnlessTheyAreCleared) {
    const UID style = NewStyle(u"Sized", Prescribe(kWidth, 50));
    const UIDRef kept = Rectangle({0, 0, 30, 40});
    const UIDRef following = Rectangle({0, 100, 30, 140});
    for (const UIDRef item : {kept, following}) ASSERT_EQ(Apply(item, style), kSuccess);
    // The style gives 50 and the item now has 80, which sets its width apart. The other item stays
    // at 50.
    InOneStep([&] { Query<IGeometry>(kept)->SetPathBoundingBox({}, {0, 0, 80, 40}); });

    // The edit changes the width and prescribes X for the first time. Departures are judged
    // attribute by attribute: `kept` takes the new X and ends at -306 + 80 = -226, while
    // `following` takes both and ends at -306 + 60 = -246.
    ExpectUndoable([&] { EditStyle(style, Then(Prescribe(kWidth, 60), Prescribe(kX, 0))); });
    EXPECT_EQ(Bounds(kept), (VoRect{-306, 0, -306 + 80, 40})) << "it moves, and keeps the width it set apart";
    EXPECT_EQ(Bounds(following), (VoRect{-306, 100, -306 + 60, 140}));

    // The same style applied again, this time with its placement cleared, brings the width from 80
    // to the style's 60.
    EXPECT_EQ(Apply(kept, style, kPlacement), kSuccess);
    EXPECT_EQ(Bounds(kept), (VoRect{-306, 0, -306 + 60, 40}));
}

TEST_F(StylePlacement, ChildStylesFollowTheirParentsPlacementButForWhatTheySetApart) {
    const UID parent = NewStyle(u"Parent", Then(Prescribe(kWidth, 50), Prescribe(kHeight, 50)));
    // The child takes the width of 50 from its parent and sets its height apart with 10 against
    // 50.
    const UID child = NewStyle(u"Child", Prescribe(kHeight, 10), parent);
    const UIDRef item = Rectangle({0, 0, 30, 40});
    ASSERT_EQ(Apply(item, child), kSuccess);
    ASSERT_EQ(Bounds(item), (VoRect{0, 0, 50, 10}));

    // The child's width was equal to the parent's and goes to 70 with it; its height of 10 was
    // not, so the parent's 90 does not reach it. The item follows the child and becomes 70 by 10.
    ExpectUndoable([&] { EditStyle(parent, Then(Prescribe(kWidth, 70), Prescribe(kHeight, 90))); });
    const auto childOptions = Query<Options>(database, child);
    EXPECT_EQ(childOptions->GetAttribute(kWidth), (Options::Setting{70, true}));
    EXPECT_EQ(childOptions->GetAttribute(kHeight), (Options::Setting{10, true}));
    EXPECT_EQ(Bounds(item), (VoRect{0, 0, 70, 10}));
}

TEST_F(StylePlacement, AnItemThatTracksItsDeparturesFromItsStyleMeasuresThemAgainstTheNewOne) {
    const UID style = NewStyle(u"Tracked", Then(Prescribe(kWidth, 50), Prescribe(kX, 0)));
    // The class from the table above, as this test needs an item with IPageItemOverrides.
    const UIDRef item = NewItem("TrackedItem"_class);
    InOneStep([&] { Query<IGeometry>(item)->SetPathBoundingBox({}, {0, 0, 30, 40}); });
    ASSERT_EQ(Apply(item, style), kSuccess);
    const auto overrides = Query<IPageItemOverrides>(item);
    ASSERT_EQ(Bounds(item), (VoRect{-306, 0, -256, 40}));
    // Wider along its own edges: its transformation moves it onto the page's edge.
    InOneStep([&] { Query<IGeometry>(item)->SetPathBoundingBox({}, {0, 0, 80, 40}); });
    // The override holds the width that the style prescribes, 50, and not the 80 that the item
    // has.
    ASSERT_EQ(overrides->GetOverride(kWidth), 50);

    // The new X moves the item to -306 + 10 = -296, and its own width of 80 stays. As the style's
    // width is now 60, the recorded override has to change from 50 to 60; X was followed, so it
    // has none.
    EditStyle(style, Then(Prescribe(kWidth, 60), Prescribe(kX, 10)));
    EXPECT_EQ(Bounds(item), (VoRect{-296, 0, -296 + 80, 40}));
    EXPECT_EQ(overrides->GetOverride(kWidth), 60) << "a size override holds the value of the style as it is now";
    EXPECT_EQ(overrides->GetOverride(kX), std::nullopt);

    // With the placement categories off there is nothing to measure against, so the recorded width
    // must go away even though the item keeps its size.
    const UID free = NewStyle(u"Free", Disable(kPlacement));
    EXPECT_EQ(Apply(item, free), kSuccess);
    EXPECT_EQ(overrides->GetOverride(kWidth), std::nullopt) << "a style that prescribes nothing has no departures";
}

TEST_F(StylePlacement, LockedItemsStayPutWhileTheOthersArePlaced) {
    const UID style = NewStyle(u"Placed", Then(Prescribe(kWidth, 50), Prescribe(kX, 0)));
    const UIDRef locked = Lock(Rectangle({0, 0, 30, 40}));
    const UIDRef free = Rectangle({0, 50, 30, 90});
    // A locked item in the list is no error: the call succeeds and goes on with the others.
    EXPECT_EQ(facade->ApplyObjectStyle({locked, free}, ws, style, {}, false), kSuccess);
    EXPECT_EQ(Bounds(locked), (VoRect{0, 0, 30, 40}));
    EXPECT_EQ(Bounds(free), (VoRect{-306, 50, -256, 90}));
    // The lock holds back the placement alone. The item is still recorded as having the style.
    EXPECT_EQ(Query<IUIDData>(locked, IID_IOBJECTSTYLEUIDDATA)->Get().uid, style);
}

TEST_F(StylePlacement, AnItemAnchoredInTextTakesTheSizeAndKeepsItsPlace) {
    const UID style = NewStyle(u"Placed", Then(Prescribe(kWidth, 50), Then(Prescribe(kX, 0), Prescribe(kY, 0))));
    // Both X and Y are prescribed, so a position that leaked through would move the item to the
    // page's corner.
    const UIDRef anchored = Anchor(Rectangle({0, 0, 10, 10}), TextFrame({0, 0, 200, 100}));
    // Taken after anchoring, because the text decides where the item stands. From there on only
    // the right edge may move, to 50 from the left.
    const VoRect before = Bounds(anchored);
    ExpectUndoable([&] { EXPECT_EQ(Apply(anchored, style), kSuccess); });
    EXPECT_EQ(Bounds(anchored), (VoRect{before.left, before.top, before.left + 50, before.bottom}));
}

// Sets the two switches of a style's story options. The tests read the first back as the story's
// right-to-left direction and the second as its keeping of frame sizes; kOpen prescribes neither
// on nor off.
Edit Story(Switch first, Switch second) {
    return [=](const IVoUnknown* target) {
        const auto options = Query<IStyleStoryOptions>(target, IID_IOBJSTYLESTORYOPTIONS);
        options->SetFirstSwitch(first);
        options->SetSecondSwitch(second);
    };
}

// These options belong to the story and not to the frame, so the helpers go through StoryOf.
class StyleStoryOptions : public StylePlacement {
protected:
    static InterfacePtr<IStoryOptions> OptionsOf(const UIDRef& frame) { return Query<IStoryOptions>(StoryOf(frame)); }

    // The command takes the direction twice, as a flag and as a FrameFlow, and the two must say
    // the same.
    static void SetDirection(const UIDRef& frame, bool rightToLeft) {
        EXPECT_EQ(NewCommand(kSetStoryDirectionCmdBoss, UIDList(StoryOf(frame)))
                      .Set<IBoolData>(rightToLeft)
                      .Set<IStoryDirectionData>(rightToLeft ? FrameFlow::kRightToLeft : FrameFlow::kLeftToRight)
                      .Process(),
                  kSuccess);
    }

    UIDRef NewFrame() { return TextFrame({0, 0, 100, 50}); }

    static void SetKeepsFrameSizes(const UIDRef& frame) {
        InOneStep([&] {
            EXPECT_EQ(NewCommand(kSetStoryOptionFlag2CmdBoss, UIDList(StoryOf(frame))).Set<IBoolData>(true).Process(),
                      kSuccess);
        });
    }
};

TEST_F(StyleStoryOptions, AStyleGivesTheStoriesOfItsFramesItsMarginAlignmentAndTheSwitchesThatItSets) {
    const UID style = NewStyle(
        u"Right to left", Then(Story(IStyleStoryOptions::kOn, IStyleStoryOptions::kOpen), [](const IVoUnknown* target) {
            const auto options = Query<IStyleStoryOptions>(target);
            options->SetMarginAlignment(kOpticalMarginBoss);
            options->SetMarginSize(9);
        }));
    const UIDRef frame = NewFrame(), other = NewFrame();
    // One story has the flag and the other does not. As the style leaves that switch open, both
    // must come out as they went in.
    SetKeepsFrameSizes(frame);
    ExpectUndoable([&] { EXPECT_EQ(facade->ApplyObjectStyle({frame, other}, ws, style, {}, false), kSuccess); });
    for (const UIDRef each : {frame, other}) {
        EXPECT_TRUE(OptionsOf(each)->IsRightToLeft());
        EXPECT_EQ(OptionsOf(each)->GetMarginAlignment(), kOpticalMarginBoss);
        EXPECT_EQ(OptionsOf(each)->GetMarginSize(), 9);
    }
    EXPECT_TRUE(OptionsOf(frame)->KeepsFrameSizes()) << "an open switch leaves the story's own";
    EXPECT_FALSE(OptionsOf(other)->KeepsFrameSizes());

    // Both switches are the opposite of what the story of `other` has, so anything passing through
    // the disabled category would show.
    const UID off = NewStyle(u"Off", Then(Story(IStyleStoryOptions::kOff, IStyleStoryOptions::kOn),
                                          Disable({kObjStyleStoryOptionsCategory})));
    EXPECT_EQ(Apply(other, off), kSuccess);
    EXPECT_TRUE(OptionsOf(other)->IsRightToLeft()) << "a style that leaves the category off sets nothing";
    EXPECT_FALSE(OptionsOf(other)->KeepsFrameSizes());
    EXPECT_EQ(OptionsOf(other)->GetMarginSize(), 9);
}

TEST_F(StyleStoryOptions, AStoryKeepsWhatItSetApartUntilItIsCleared) {
    const UID style = NewStyle(u"Left to right", Story(IStyleStoryOptions::kOff, IStyleStoryOptions::kOff));
    // The empty edit leaves the child equal to its parent, so edits of the parent reach the frames
    // through it.
    const UID child = NewStyle(
        u"Child", [](const IVoUnknown*) {}, style);
    const UIDRef own = NewFrame(), following = NewFrame();
    for (const UIDRef frame : {own, following}) ASSERT_EQ(Apply(frame, child), kSuccess);
    // The style says left to right, so this sets the direction of one story apart.
    SetDirection(own, true);

    // Changes just the second switch. Departures are kept setting by setting: the story with its
    // own direction still takes the new switch.
    ExpectUndoable([&] { EditStyle(style, Story(IStyleStoryOptions::kOff, IStyleStoryOptions::kOn)); });
    EXPECT_EQ(Query<IStyleStoryOptions>(database, child)->GetSecondSwitch(), IStyleStoryOptions::kOn);
    for (const UIDRef frame : {own, following}) EXPECT_TRUE(OptionsOf(frame)->KeepsFrameSizes());
    EXPECT_TRUE(OptionsOf(own)->IsRightToLeft()) << "the story set its direction apart from its style";

    // Naming the category makes the story give up its direction and take the style's left to
    // right.
    EXPECT_EQ(Apply(own, child, {kObjStyleStoryOptionsCategory}), kSuccess);
    EXPECT_FALSE(OptionsOf(own)->IsRightToLeft());
}

TEST_F(StyleStoryOptions, AFrameHasItsStylesStoryOptionsUntilItsStoryChangesOne) {
    const UID style = NewStyle(u"Right to left", Story(IStyleStoryOptions::kOn, IStyleStoryOptions::kOpen));
    const UIDRef frame = NewFrame();
    ASSERT_EQ(Apply(frame, style), kSuccess);
    // Both categories are answered from the same story options. The category is added to the style
    // first, so that the question is about something the style enables.
    for (const CategoryID category : {kObjStyleStoryOptionsCategory, kStoryOptionsDataAttributeCategory}) {
        InOneStep([&] { Query<IObjStylesAttrCategoriesList>(database, style)->AddCategory(category); });
        // True here means that the story agrees with its style, and false that it departs in some
        // option.
        EXPECT_TRUE(utils->IsItemTextAttrOverridden(frame, category)) << category.Get();
    }
    SetDirection(frame, false);
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kObjStyleStoryOptionsCategory));
    // Setting the direction back makes the answer true again: the present values are compared, and
    // past changes are not remembered.
    SetDirection(frame, true);
    InOneStep([&] {
        // A size a billionth above 12 still counts as the style's, as sizes are compared with a
        // tolerance. An exact comparison would report a departure here.
        EXPECT_EQ(NewCommand(kSetStoryOptionValueCmdBoss, UIDList(StoryOf(frame))).Set<IRealData>(12 + 1e-9).Process(),
                  kSuccess);
    });
    EXPECT_TRUE(utils->IsItemTextAttrOverridden(frame, kObjStyleStoryOptionsCategory)) << "sizes within the tolerance";
    InOneStep([&] {
        EXPECT_EQ(NewCommand(kSetStoryOptionFlagCmdBoss, UIDList(StoryOf(frame))).Set<IBoolData>(true).Process(),
                  kSuccess);
    });
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kObjStyleStoryOptionsCategory)) << "its margins are aligned";
    InOneStep([&] {
        // Puts the margin alignment back, so that the next check depends on the second switch
        // alone.
        EXPECT_EQ(NewCommand(kSetStoryOptionFlagCmdBoss, UIDList(StoryOf(frame))).Set<IBoolData>(false).Process(),
                  kSuccess);
    });
    // The style has this switch open. When it is applied, open leaves the story alone, but in this
    // comparison it stands for off, so a story with the flag on departs.
    SetKeepsFrameSizes(frame);
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kObjStyleStoryOptionsCategory))
        << "a switch left open counts as off";
}

TEST_F(StyleStoryOptions, AStyleMadeFromASelectionTakesTheStoryOptionsOfItsFirstStory) {
    // Comes first in the selection but has no story, so it must be passed over and not end the
    // search.
    const UIDRef plain = Rectangle({0, 0, 10, 10});
    const UIDRef frame = NewFrame(), other = NewFrame();
    SetDirection(frame, true);
    InOneStep([&] {
        // The flag is the margin alignment: with it on, the story reads back as
        // kOpticalMarginBoss.
        EXPECT_EQ(NewCommand(kSetStoryOptionFlagCmdBoss, UIDList(StoryOf(frame))).Set<IBoolData>(true).Process(),
                  kSuccess);
        EXPECT_EQ(NewCommand(kSetStoryOptionValueCmdBoss, UIDList(StoryOf(frame))).Set<IRealData>(9).Process(),
                  kSuccess);
    });
    // Makes the two stories differ in the second switch, so that the result shows which of them
    // was read.
    SetKeepsFrameSizes(other);
    Select({plain, frame, other});
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromModel(Suite<IVoUnknown>(), target, ws, true);
    const auto options = Query<IStyleStoryOptions>(target);
    EXPECT_EQ(options->GetMarginAlignment(), kOpticalMarginBoss);
    EXPECT_EQ(options->GetMarginSize(), 9);
    EXPECT_EQ(options->GetFirstSwitch(), IStyleStoryOptions::kOn);
    // The target gets a definite off and not kOpen, because it takes the value that the story has.
    EXPECT_EQ(options->GetSecondSwitch(), IStyleStoryOptions::kOff) << "the first story's, not the other's";

    // Given back to the frame it came from, the style changes nothing of its story.
    EXPECT_EQ(facade->NewObjectStyle(target, ws, VoString(u"From the frame"), Styles().GetRootStyleUID(), false,
                                     kVirtualNullKey, 0, kInvalidUID, -1),
              kSuccess);
    EXPECT_EQ(Apply(frame, Styles().FindByName(VoString(u"From the frame"))), kSuccess);
    EXPECT_EQ(OptionsOf(frame)->GetMarginAlignment(), kOpticalMarginBoss);
    EXPECT_EQ(OptionsOf(frame)->GetMarginSize(), 9);
    EXPECT_TRUE(OptionsOf(frame)->IsRightToLeft());
}

TEST_F(StyleStoryOptions, TheSelectionIsMixedWhereItsStoriesDisagree) {
    const auto handler = Utils<IObjectStylesUtils>()->QueryHandlerByClass(kStoryOptionsObjStylesAttrsHandlerBoss);
    ASSERT_TRUE(handler);
    const UIDRef first = NewFrame(), same = NewFrame(), other = NewFrame();
    SetDirection(other, true);
    const auto mixed = [&](const UIDList& items, const Categories* categories = nullptr) {
        // The suite is asked for after selecting, so that it stands for the new selection. Null
        // categories put no limit on what is compared.
        Select(items);
        const auto model = Suite<IVoUnknown>();
        return handler->IsSelectionMixed(model, model, categories);
    };
    // The rectangle has no story, and so it neither agrees nor disagrees.
    EXPECT_FALSE(mixed({first, same, Rectangle({0, 0, 10, 10})}));
    EXPECT_TRUE(mixed({first, same, other}));
    // The stories do differ in direction, but the handler is asked about a category that does not
    // hold it.
    const Categories wrap{kStandOffDataAttributeCategory};
    EXPECT_FALSE(mixed({first, other}, &wrap)) << "not among the categories";
}

// The text wrap is split over two categories: the first covers the mode and the margins, the
// second the kind of contour.
const Categories kWrap{kStandOffDataAttributeCategory, kStandOffContourAttributeCategory};

// Reads the contour options, changes the margins and the kind, and writes them back, so the other
// options stay as they were. `iid` chooses which of the target's two wrap interfaces is set.
Edit Wrap(WrapMode mode, VoReal margin, ContourKind kind = ContourKind::kOwnPath, VoIID iid = IID_ISTANDOFFDATA) {
    return [=](const IVoUnknown* target) {
        const auto wrap = Query<IStandOffData>(target, iid);
        wrap->SetWrapMode(mode);
        ContourOptions options = wrap->GetContourOptions();
        options.margins.fill(margin);
        options.kind = kind;
        wrap->SetContourOptions(options);
    };
}

Edit Anchored(AnchoredPosition position) {
    return [=](const IVoUnknown* target) { Query<IAnchoredObjectData>(target)->SetPosition(position); };
}

class StyleItemSettings : public StylePlacement {
protected:
    static InterfacePtr<IStandOffData> WrapOf(const UIDRef& item) { return Query<IStandOffData>(item); }
    // The anchored settings are held by the item's parent, not by the item itself.
    static InterfacePtr<IAnchoredObjectData> AnchorOf(const UIDRef& item) {
        return Query<IAnchoredObjectData>(GetParentRef(item));
    }

    // Changes the margins on the item directly, which is how the tests set them apart from a
    // style.
    static void SetMargins(const UIDRef& item, VoReal margin) {
        InOneStep([&] {
            ContourOptions options = WrapOf(item)->GetContourOptions();
            options.margins.fill(margin);
            WrapOf(item)->SetContourOptions(options);
        });
    }

    static InterfacePtr<IObjStylesAttrHandler> Handler(ClassID handlerClass) {
        return Utils<IObjectStylesUtils>()->QueryHandlerByClass(handlerClass);
    }
};

TEST_F(StyleItemSettings, AStyleGivesItsItemsTheTextWrapOfTheCategoriesThatItEnables) {
    const UID style = NewStyle(u"Wrapped", Wrap(WrapMode::kContour, 6, ContourKind::kPlacedGraphic));
    const UIDRef item = Rectangle({0, 0, 30, 40});
    ExpectUndoable([&] { EXPECT_EQ(Apply(item, style), kSuccess); });
    EXPECT_EQ(WrapOf(item)->GetWrapMode(), WrapMode::kContour);
    EXPECT_EQ(WrapOf(item)->GetContourOptions().margins, (std::array<VoReal, 4>{6, 6, 6, 6}));
    EXPECT_EQ(WrapOf(item)->GetContourKind(), ContourKind::kPlacedGraphic);

    // Prescribes another kind of contour with its category off: mode and margins must change and
    // the kind must not.
    const UID wrapOnly = NewStyle(u"Box", Then(Wrap(WrapMode::kBoundingBox, 2, ContourKind::kOwnPath),
                                               Disable({kStandOffContourAttributeCategory})));
    // Both wrap categories are cleared, so the kind that stays cannot be explained by a departure
    // of the item.
    EXPECT_EQ(Apply(item, wrapOnly, kWrap), kSuccess);
    EXPECT_EQ(WrapOf(item)->GetWrapMode(), WrapMode::kBoundingBox);
    EXPECT_EQ(WrapOf(item)->GetContourOptions().margins[0], 2);
    EXPECT_EQ(WrapOf(item)->GetContourKind(), ContourKind::kPlacedGraphic) << "the contour's category is off";

    // The items of this host carry one text wrap, which the second form does not reach.
    const UID second = NewStyle(
        u"Second", Then(Wrap(WrapMode::kContour, 9, ContourKind::kOwnPath, IID_ITEXTWRAPSETTINGS), Disable(kWrap)));
    EXPECT_EQ(Apply(item, second, kWrap), kSuccess);
    EXPECT_EQ(WrapOf(item)->GetWrapMode(), WrapMode::kBoundingBox);
    EXPECT_EQ(WrapOf(item)->GetContourOptions().margins[0], 2);
}

TEST_F(StyleItemSettings, ItemsKeepTheWrapTheySetApartThroughEditsAndBasedOnChangesUntilItIsCleared) {
    const UID parent = NewStyle(u"Parent", Wrap(WrapMode::kBoundingBox, 4));
    const UID child = NewStyle(
        u"Child", [](const IVoUnknown*) {}, parent);
    const UIDRef own = Rectangle({0, 0, 30, 40}), following = Rectangle({0, 50, 30, 90});
    for (const UIDRef item : {own, following}) ASSERT_EQ(Apply(item, child), kSuccess);
    // The style's margins are 4, so 10 sets this item's apart while its mode still agrees.
    SetMargins(own, 10);

    // The edit goes from the parent to the child style and from there to the items. Mode and
    // margins share a category but are followed separately: `own` takes the new mode and keeps its
    // 10.
    ExpectUndoable([&] { EditStyle(parent, Wrap(WrapMode::kContour, 8)); });
    EXPECT_EQ(Query<IStandOffData>(database, child)->GetWrapMode(), WrapMode::kContour);
    for (const UIDRef item : {own, following}) EXPECT_EQ(WrapOf(item)->GetWrapMode(), WrapMode::kContour);
    EXPECT_EQ(WrapOf(following)->GetContourOptions().margins[0], 8);
    EXPECT_EQ(WrapOf(own)->GetContourOptions().margins[0], 10) << "the margins it set apart from its style";

    EXPECT_EQ(Apply(own, child, kWrap), kSuccess);
    EXPECT_EQ(WrapOf(own)->GetContourOptions().margins[0], 8);
}

TEST_F(StyleItemSettings, AnchoredItemsTakeTheAnchoredSettingsAndOtherItemsArePassedOver) {
    const UID style = NewStyle(u"Above", Anchored(AnchoredPosition::kAboveLine));
    const UIDRef frame = TextFrame({0, 0, 200, 100});
    const UIDRef anchored = Anchor(Rectangle({0, 0, 10, 10}), frame);
    const UIDRef custom = Anchor(Rectangle({0, 0, 10, 10}), frame, AnchoredPosition::kCustom);
    const UIDRef free = Rectangle({0, 0, 10, 10});
    ExpectUndoable([&] {
        // The list mixes anchored items with a free one. The free one has no anchored settings to
        // take, yet the call succeeds and records the style on it.
        EXPECT_EQ(facade->ApplyObjectStyle({anchored, custom, free}, ws, style, {}, false), kSuccess);
    });
    for (const UIDRef item : {anchored, custom}) EXPECT_EQ(AnchorOf(item)->GetPosition(), AnchoredPosition::kAboveLine);
    EXPECT_EQ(Query<IUIDData>(free, IID_IOBJECTSTYLEUIDDATA)->Get().uid, style);

    // The style says above the line, so this sets the position apart, and the edit that follows
    // must reach `anchored` alone.
    InOneStep([&] { AnchorOf(custom)->SetPosition(AnchoredPosition::kCustom); });
    EditStyle(style, Anchored(AnchoredPosition::kInline));
    EXPECT_EQ(AnchorOf(anchored)->GetPosition(), AnchoredPosition::kInline);
    EXPECT_EQ(AnchorOf(custom)->GetPosition(), AnchoredPosition::kCustom) << "it set its position apart";

    const UID off =
        NewStyle(u"Off", Then(Anchored(AnchoredPosition::kAboveLine), Disable({kAnchoredObjectSettingsCategory})));
    // The category is cleared and yet the position stays inline: clearing lets the style's value
    // in, but this style gives none.
    EXPECT_EQ(Apply(anchored, off, {kAnchoredObjectSettingsCategory}), kSuccess);
    EXPECT_EQ(AnchorOf(anchored)->GetPosition(), AnchoredPosition::kInline) << "a style that leaves them off";
}

TEST_F(StyleItemSettings, TheSelectionDepartsOrIsMixedInTheSettingsThatTheStyleEnables) {
    const UID style =
        NewStyle(u"Wrapped", Then(Wrap(WrapMode::kBoundingBox, 4), Anchored(AnchoredPosition::kAboveLine)));
    const UIDRef frame = TextFrame({0, 0, 200, 100});
    const UIDRef first = Anchor(Rectangle({0, 0, 10, 10}), frame), second = Anchor(Rectangle({0, 0, 10, 10}), frame);
    for (const UIDRef item : {first, second}) ASSERT_EQ(Apply(item, style), kSuccess);
    const auto wrap = Handler(kTextWrapObjStylesAttrsHandlerBoss);
    const auto anchored = Handler(kAnchoredSettingsObjStylesAttrsHandlerBoss);
    ASSERT_TRUE(wrap && anchored);
    const auto styleBoss = InterfacePtr<IVoUnknown>(UIDRef(database, style).FindBoss());
    Select({first, second});
    auto model = Suite<IVoUnknown>();
    for (const auto& handler : {wrap, anchored}) {
        // Asks in the categories that the style enables, as the last check of this test shows;
        // null adds no further limit.
        EXPECT_FALSE(handler->HasOverrides(model, ws, styleBoss, nullptr));
        EXPECT_FALSE(handler->IsSelectionMixed(model, model, nullptr));
    }

    // The margins of one item go from 4 to 5 and the anchor of the other changes. So each handler
    // finds a departure in just one of the two items, which is enough to depart and to be mixed.
    SetMargins(second, 5);
    InOneStep([&] { AnchorOf(first)->SetPosition(AnchoredPosition::kCustom); });
    Select({first, second});
    // Asked for again after selecting anew, so that the handlers see the items as they are now.
    model = Suite<IVoUnknown>();
    for (const auto& handler : {wrap, anchored}) {
        EXPECT_TRUE(handler->HasOverrides(model, ws, styleBoss, nullptr));
        EXPECT_TRUE(handler->IsSelectionMixed(model, model, nullptr));
    }
    // Limits the questions to the contour, whose kind was not touched on either item.
    const Categories contour{kStandOffContourAttributeCategory};
    EXPECT_FALSE(wrap->HasOverrides(model, ws, styleBoss, &contour)) << "the margins are of the wrap's category";
    EXPECT_FALSE(wrap->IsSelectionMixed(model, model, &contour));
    InOneStep(
        [&] { Query<IObjStylesAttrCategoriesList>(database, style)->RemoveCategory(kStandOffDataAttributeCategory); });
    EXPECT_FALSE(wrap->HasOverrides(model, ws, styleBoss, nullptr)) << "the style leaves the margins off";
}

TEST_F(StyleItemSettings, TheWrapGoesBetweenStylesAndTargetsCategoryByCategory) {
    const UID wrapOnly = NewStyle(u"Wrap only", Then(Wrap(WrapMode::kContour, 6, ContourKind::kOwnPath),
                                                     Disable({kStandOffContourAttributeCategory})));
    const UID fallback = NewStyle(u"Fallback", Wrap(WrapMode::kBoundingBox, 2, ContourKind::kPlacedGraphic));
    // The target enables the wrap, so only the contour, which it leaves off, comes from the fallback.
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    // The last argument names a style that fills in the categories that the first leaves off. With
    // kInvalidUID, as in the other calls, there is none.
    utils->FillTargetFromStyle({database, wrapOnly}, target, fallback);
    const auto filled = Query<IStandOffData>(target);
    EXPECT_EQ(filled->GetWrapMode(), WrapMode::kContour);
    EXPECT_EQ(filled->GetContourOptions().margins[0], 6);
    EXPECT_EQ(filled->GetContourKind(), ContourKind::kPlacedGraphic);

    // Stored by what the source enables: the style takes the wrap, and keeps its own contour.
    const auto source = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromStyle({database, wrapOnly}, source, kInvalidUID);
    // Changes the target directly. The kind of contour set here must not arrive in the style,
    // since the target took over the disabled contour category from `wrapOnly`.
    Wrap(WrapMode::kNone, 9, ContourKind::kOwnPath)(source);
    InOneStep([&] {
        // The target's enabled categories decide what is written. The style goes from a bounding
        // box with margins of 2 to no wrap with margins of 9, and its kPlacedGraphic stays
        // although it enables the contour itself.
        utils->StoreTargetInStyle({database, fallback}, source, IObjectStylesUtils::CopyMode::kSourceEnabled);
    });
    const auto stored = Query<IStandOffData>(database, fallback);
    EXPECT_EQ(stored->GetWrapMode(), WrapMode::kNone);
    EXPECT_EQ(stored->GetContourOptions().margins[0], 9);
    EXPECT_EQ(stored->GetContourKind(), ContourKind::kPlacedGraphic);
}

TEST_F(StyleItemSettings, AStyleMadeFromASelectionTakesTheWrapAndTheAnchoredSettingsOfItsItems) {
    const UIDRef frame = TextFrame({0, 0, 200, 100});
    const UIDRef free = Rectangle({0, 0, 10, 10});
    const UIDRef anchored = Anchor(Rectangle({0, 0, 10, 10}), frame, AnchoredPosition::kCustom);
    // Different margins on the two items show which one the style is made from.
    SetMargins(free, 3);
    SetMargins(anchored, 7);
    Select({free, anchored});
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromModel(Suite<IVoUnknown>(), target, ws, true);
    EXPECT_EQ(Query<IStandOffData>(target)->GetContourOptions().margins[0], 3) << "the first item's";
    // The first item has no anchored settings, so these come from the first item that has them.
    // The wrap and the anchored settings may thus stem from different items.
    EXPECT_EQ(Query<IAnchoredObjectData>(target)->GetPosition(), AnchoredPosition::kCustom);
    // Having found anchored settings, the target also enables their category; otherwise a style
    // made from it would not give them to its items.
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(target)->HasCategory(kAnchoredObjectSettingsCategory));
}

}  // namespace
