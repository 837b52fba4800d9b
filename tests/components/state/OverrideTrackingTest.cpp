/*
 * Checks how an item with an object style records where it departs from that style. The style
 * enables attributes with their values, and a later change of the item's bounds or matrix makes
 * the item compare itself with them. A departure in size records the style's value and one in
 * position the item's own. A departure that ends removes its entry, unless the item is inline or a
 * script is at work.
 */
#include "host/geometry/IGeometry.h"
#include "host/session/SessionState.h"
#include "host/styles/IPageItemOverrides.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "support/TextFixture.h"

namespace {

using enum LayoutAttribute;

const BossTable kTestBosses{
    Boss("PlacingStyle"_class,
         {
             {IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl},
             {IID_IGFXLAYOUTATTRIBUTEOPTIONS, kGfxLayoutAttributeOptionsImpl},
         }),
    Boss("StyledItem"_class, kPageItemBoss,
         {
             {IID_IGEOMETRY, "RectGeometry"_impl},
             {IID_IOBJECTSTYLEUIDDATA, "StoredUIDData"_impl},
             {IID_IPAGEITEMOVERRIDES, "PageItemOverrides"_impl},
         }),
};

/// The page's top left is (-306, -396), and its margins are 36.
class OverrideTracking : public TextFixture {
protected:
    // The item is already created here, as members are initialised before the body runs. It is
    // then linked to the new style by the style's UID.
    OverrideTracking() {
        InOneStep([&] {
            style = Query<IGfxLayoutAttributeOptions>(database, database->NewUID("PlacingStyle"_class));
            Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(GetUIDRef(style));
        });
    }

    void SetBounds(const VoRect& bounds) {
        InOneStep([&] { Query<IGeometry>(item)->SetPathBoundingBox({}, bounds); });
    }

    /// X, Y, width and height.
    using Overrides = std::array<std::optional<VoReal>, 4>;

    // An empty entry means that the attribute follows the style or is not enabled in it.
    Overrides Current() const {
        const auto overrides = Query<IPageItemOverrides>(item);
        return {overrides->GetOverride(kX), overrides->GetOverride(kY), overrides->GetOverride(kWidth),
                overrides->GetOverride(kHeight)};
    }

    const UIDRef item = NewItem("StyledItem"_class);
    InterfacePtr<IGfxLayoutAttributeOptions> style;
};

TEST_F(OverrideTracking, ASizeOverrideHoldsTheStylesValue) {
    InOneStep([&] { style->SetAttribute(100, true, kWidth); });
    // The width of 100.5 differs from the style's 100, and 100 is what gets recorded. The height
    // of 7 is ignored because the style does not enable the height.
    ExpectUndoable([&] { SetBounds({0, 0, 100.5, 7}); });
    EXPECT_EQ(Current(), (Overrides{{{}, {}, 100, {}}}));

    // Within the tolerance of the style's 100, so the override is removed again.
    SetBounds({0, 0, 100 + 5e-9, 7});
    EXPECT_EQ(Current(), Overrides{});
    // A quarter turn exchanges width and height on the page, but the item's own width is still
    // 100.
    SetMatrix(item, {0, 1, -1, 0, 20, 30});
    EXPECT_EQ(Current(), Overrides{});
    // Scaling the group doubles the item's width to about 200, so a transformation of the parent
    // counts as well.
    SetMatrix(Group({item}), {2, 0, 0, 2, 0, 0});
    EXPECT_EQ(Current(), (Overrides{{{}, {}, 100, {}}}));
}

TEST_F(OverrideTracking, APositionOverrideHoldsTheItemsValue) {
    InOneStep([&] {
        style->SetAttribute(300, true, kX);
        style->SetAttribute(400, true, kY);
        style->SetXReference(PositionReference::kPageMargin);
        style->SetReferencePoint(ReferencePoint::kBottomRight);
    });
    // Both positions match for the bottom right corner. The left margin is at -306 + 36 = -270,
    // and 30 is 300 from it. The y reference is still the page edge, and 4 is 400 from -396.
    SetBounds({0, 0, 30, 4});
    EXPECT_EQ(Current(), Overrides{});
    // The corner is now 330 from the margin instead of 300. The override holds its coordinate, 60,
    // and not that distance.
    SetBounds({0, 0, 60, 4});
    EXPECT_EQ(Current(), (Overrides{{60, {}, {}, {}}}));
    // Moves the right edge back to 60 - 30 = 30, which clears x. The bottom edge goes to 4 + 2 =
    // 6, which is 402 from the page edge and no longer 400.
    SetMatrix(item, {1, 0, 0, 1, -30, 2});
    EXPECT_EQ(Current(), (Overrides{{{}, 6, {}, {}}}));
}

TEST_F(OverrideTracking, AnInlineItemKeepsItsPositionOverrides) {
    Anchor(item, TextFrame({0, 0, 200, 200}));
    InOneStep([&] {
        style->EnableAttribute(kX);
        style->EnableAttribute(kHeight);
        Query<IPageItemOverrides>(item)->SetOverride(kY, 9);
    });
    // The enabled x adds no entry for an inline item, and the y override set by hand stays. The
    // size is still compared: a height of 25 differs from the default of 120.
    SetBounds({5, 5, 30, 30});
    EXPECT_EQ(Current(), (Overrides{{{}, 9, {}, 120}}));
}

TEST_F(OverrideTracking, AScriptAtWorkClearsThemOrLeavesThem) {
    InOneStep([&] { style->EnableAttribute(kWidth); });
    // The style's default width is 120, so 10 leaves an override of 120 for the script states to
    // act on.
    SetBounds({0, 0, 10, 10});

    QuerySession<IScriptingState>()->Set(ScriptingState{0});
    // The width now matches the style, which would otherwise clear the override. In this state it
    // is left alone.
    SetBounds({0, 0, 120, 10});
    EXPECT_EQ(Current(), (Overrides{{{}, {}, 120, {}}}));

    QuerySession<IScriptingState>()->Set(ScriptingState::kCreatingItems);
    // The width differs from the style here, and the override is cleared all the same.
    SetBounds({0, 0, 20, 10});
    EXPECT_EQ(Current(), Overrides{});
}

}  // namespace
