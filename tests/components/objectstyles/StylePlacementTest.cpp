#include <functional>

#include "host/commands/CmdUtils.h"
#include "host/geometry/IGeometry.h"

#include "host/styles/IPageItemOverrides.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/text/IStoryOptions.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/StoryCmdData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "support/TextFixture.h"

namespace {

using enum LayoutAttribute;
using Switch = IStyleStoryOptions::Switch;
using Options = IGfxLayoutAttributeOptions;
using Categories = std::vector<CategoryID>;
using Edit = std::function<void(const IVoUnknown* target)>;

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

/// What a style gives its items of their size and position, and of the options of their stories. The page's top
/// left is (-306, -396), and its margins are 36.
class StylePlacement : public TextFixture {
protected:
    IStyleGroupManager& Styles() const { return *Query<IStyleGroupManager>(workspace); }

    /// A style that enables every category, based on `basedOn` (the root style for none), as `edit` makes it.
    UID NewStyle(const char16_t* name, const Edit& edit, UID basedOn = kInvalidUID) {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        if (basedOn) {
            utils->FillTargetFromStyle({database, basedOn}, target, kInvalidUID);
        } else {
            utils->EnableAllCategories(target);
        }
        edit(target);
        const UID base = basedOn ? basedOn : Styles().GetRootStyleUID();
        EXPECT_EQ(facade->NewObjectStyle(target, ws, VoString(name), base, false, kVirtualNullKey, 0, kInvalidUID, -1),
                  kSuccess);
        return Styles().FindByName(VoString(name));
    }

    void EditStyle(UID style, const Edit& edit) const {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->FillTargetFromStyle({database, style}, target, kInvalidUID);
        edit(target);
        const auto record = Query<IObjectStyleInfo>(database, style);
        EXPECT_EQ(facade->EditObjectStyle(target, record, ws, record->GetName(), 0, true), kSuccess);
    }

    ErrorCode Apply(const UIDRef& item, UID style, const Categories& clear = {}) const {
        return facade->ApplyObjectStyle(UIDList(item), ws, style, clear, false);
    }

    static Edit Prescribe(LayoutAttribute attribute, VoReal value) {
        return [=](const IVoUnknown* target) { Query<Options>(target)->SetAttribute(value, true, attribute); };
    }

    static Edit Then(Edit first, Edit second) {
        return [=](const IVoUnknown* target) {
            first(target);
            second(target);
        };
    }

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
        options->SetAttribute(999, false, kHeight);
        options->SetXReference(PositionReference::kPageMargin);
        options->SetReferencePoint(ReferencePoint::kBottomRight);
    });
    const UIDRef item = Rectangle({0, 0, 30, 40});
    ExpectUndoable([&] { EXPECT_EQ(Apply(item, style), kSuccess); });
    // The bottom right lies 100 right of the margin and 20 below the page's top edge; the height stays 40.
    EXPECT_EQ(Bounds(item), (VoRect{-306 + 36 + 100 - 50, -396 + 20 - 40, -306 + 36 + 100, -396 + 20}));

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
    InOneStep([&] { Query<IGeometry>(kept)->SetPathBoundingBox({}, {0, 0, 80, 40}); });

    ExpectUndoable([&] { EditStyle(style, Then(Prescribe(kWidth, 60), Prescribe(kX, 0))); });
    EXPECT_EQ(Bounds(kept), (VoRect{-306, 0, -306 + 80, 40})) << "it moves, and keeps the width it set apart";
    EXPECT_EQ(Bounds(following), (VoRect{-306, 100, -306 + 60, 140}));

    EXPECT_EQ(Apply(kept, style, kPlacement), kSuccess);
    EXPECT_EQ(Bounds(kept), (VoRect{-306, 0, -306 + 60, 40}));
}

TEST_F(StylePlacement, ChildStylesFollowTheirParentsPlacementButForWhatTheySetApart) {
    const UID parent = NewStyle(u"Parent", Then(Prescribe(kWidth, 50), Prescribe(kHeight, 50)));
    const UID child = NewStyle(u"Child", Prescribe(kHeight, 10), parent);
    const UIDRef item = Rectangle({0, 0, 30, 40});
    ASSERT_EQ(Apply(item, child), kSuccess);
    ASSERT_EQ(Bounds(item), (VoRect{0, 0, 50, 10}));

    ExpectUndoable([&] { EditStyle(parent, Then(Prescribe(kWidth, 70), Prescribe(kHeight, 90))); });
    const auto childOptions = Query<Options>(database, child);
    EXPECT_EQ(childOptions->GetAttribute(kWidth), (Options::Setting{70, true}));
    EXPECT_EQ(childOptions->GetAttribute(kHeight), (Options::Setting{10, true}));
    EXPECT_EQ(Bounds(item), (VoRect{0, 0, 70, 10}));
}

TEST_F(StylePlacement, AnItemThatTracksItsDeparturesFromItsStyleMeasuresThemAgainstTheNewOne) {
    const UID style = NewStyle(u"Tracked", Then(Prescribe(kWidth, 50), Prescribe(kX, 0)));
    const UIDRef item = NewItem("TrackedItem"_class);
    InOneStep([&] { Query<IGeometry>(item)->SetPathBoundingBox({}, {0, 0, 30, 40}); });
    ASSERT_EQ(Apply(item, style), kSuccess);
    const auto overrides = Query<IPageItemOverrides>(item);
    ASSERT_EQ(Bounds(item), (VoRect{-306, 0, -256, 40}));
    // Wider along its own edges: its transformation moves it onto the page's edge.
    InOneStep([&] { Query<IGeometry>(item)->SetPathBoundingBox({}, {0, 0, 80, 40}); });
    ASSERT_EQ(overrides->GetOverride(kWidth), 50);

    EditStyle(style, Then(Prescribe(kWidth, 60), Prescribe(kX, 10)));
    EXPECT_EQ(Bounds(item), (VoRect{-296, 0, -296 + 80, 40}));
    EXPECT_EQ(overrides->GetOverride(kWidth), 60) << "a size override holds the value of the style as it is now";
    EXPECT_EQ(overrides->GetOverride(kX), std::nullopt);

    const UID free = NewStyle(u"Free", Disable(kPlacement));
    EXPECT_EQ(Apply(item, free), kSuccess);
    EXPECT_EQ(overrides->GetOverride(kWidth), std::nullopt) << "a style that prescribes nothing has no departures";
}

Edit Story(Switch first, Switch second) {
    return [=](const IVoUnknown* target) {
        const auto options = Query<IStyleStoryOptions>(target, IID_IOBJSTYLESTORYOPTIONS);
        options->SetFirstSwitch(first);
        options->SetSecondSwitch(second);
    };
}

class StyleStoryOptions : public StylePlacement {
protected:
    static InterfacePtr<IStoryOptions> OptionsOf(const UIDRef& frame) { return Query<IStoryOptions>(StoryOf(frame)); }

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
    SetKeepsFrameSizes(frame);
    ExpectUndoable([&] { EXPECT_EQ(facade->ApplyObjectStyle({frame, other}, ws, style, {}, false), kSuccess); });
    for (const UIDRef each : {frame, other}) {
        EXPECT_TRUE(OptionsOf(each)->IsRightToLeft());
        EXPECT_EQ(OptionsOf(each)->GetMarginAlignment(), kOpticalMarginBoss);
        EXPECT_EQ(OptionsOf(each)->GetMarginSize(), 9);
    }
    EXPECT_TRUE(OptionsOf(frame)->KeepsFrameSizes()) << "an open switch leaves the story's own";
    EXPECT_FALSE(OptionsOf(other)->KeepsFrameSizes());

    const UID off = NewStyle(u"Off", Then(Story(IStyleStoryOptions::kOff, IStyleStoryOptions::kOn),
                                          Disable({kObjStyleStoryOptionsCategory})));
    EXPECT_EQ(Apply(other, off), kSuccess);
    EXPECT_TRUE(OptionsOf(other)->IsRightToLeft()) << "a style that leaves the category off sets nothing";
    EXPECT_FALSE(OptionsOf(other)->KeepsFrameSizes());
    EXPECT_EQ(OptionsOf(other)->GetMarginSize(), 9);
}

TEST_F(StyleStoryOptions, AStoryKeepsWhatItSetApartUntilItIsCleared) {
    const UID style = NewStyle(u"Left to right", Story(IStyleStoryOptions::kOff, IStyleStoryOptions::kOff));
    const UID child = NewStyle(
        u"Child", [](const IVoUnknown*) {}, style);
    const UIDRef own = NewFrame(), following = NewFrame();
    for (const UIDRef frame : {own, following}) ASSERT_EQ(Apply(frame, child), kSuccess);
    SetDirection(own, true);

    ExpectUndoable([&] { EditStyle(style, Story(IStyleStoryOptions::kOff, IStyleStoryOptions::kOn)); });
    EXPECT_EQ(Query<IStyleStoryOptions>(database, child)->GetSecondSwitch(), IStyleStoryOptions::kOn);
    for (const UIDRef frame : {own, following}) EXPECT_TRUE(OptionsOf(frame)->KeepsFrameSizes());
    EXPECT_TRUE(OptionsOf(own)->IsRightToLeft()) << "the story set its direction apart from its style";

    EXPECT_EQ(Apply(own, child, {kObjStyleStoryOptionsCategory}), kSuccess);
    EXPECT_FALSE(OptionsOf(own)->IsRightToLeft());
}

TEST_F(StyleStoryOptions, AFrameHasItsStylesStoryOptionsUntilItsStoryChangesOne) {
    const UID style = NewStyle(u"Right to left", Story(IStyleStoryOptions::kOn, IStyleStoryOptions::kOpen));
    const UIDRef frame = NewFrame();
    ASSERT_EQ(Apply(frame, style), kSuccess);
    for (const CategoryID category : {kObjStyleStoryOptionsCategory, kStoryOptionsDataAttributeCategory}) {
        InOneStep([&] { Query<IObjStylesAttrCategoriesList>(database, style)->AddCategory(category); });
        EXPECT_TRUE(utils->IsItemTextAttrOverridden(frame, category)) << category.Get();
    }
    SetDirection(frame, false);
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kObjStyleStoryOptionsCategory));
    SetDirection(frame, true);
    InOneStep([&] {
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
        EXPECT_EQ(NewCommand(kSetStoryOptionFlagCmdBoss, UIDList(StoryOf(frame))).Set<IBoolData>(false).Process(),
                  kSuccess);
    });
    SetKeepsFrameSizes(frame);
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kObjStyleStoryOptionsCategory))
        << "a switch left open counts as off";
}

}  // namespace
