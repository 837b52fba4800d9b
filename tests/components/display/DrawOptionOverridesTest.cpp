/*
 * Pins down where a display override of an item is kept and which setting is found when it is read
 * back. It lives either on the object or with the override manager, and the preferences together
 * with the manager's precedence choose between them when the caller leaves the location open.
 * Other tests apply overrides to ranges of an item list, save them without marking the document
 * modified, and ask items that have no override or no document.
 */
#include <limits>

#include "host/document/IDocument.h"
#include "pageitems/state/IDrawOptionOverrides.h"
#include "selection/PathSelectionModeUtils.h"
#include "support/DocumentFixture.h"
#include "support/TestView.h"

namespace {

using enum DisplaySetting;
using enum OverrideLocation;

class DrawOptions : public DocumentFixture {
protected:
    static InterfacePtr<IDrawOptionOverrides> Of(const UIDRef& object) { return Query<IDrawOptionOverrides>(object); }
    static DisplaySetting Stored(const UIDRef& object) { return Of(object)->GetDrawOptionOverride(kObjectLevel); }

    const UIDRef item = Frame({0, 0, 10, 10});
};

TEST_F(DrawOptions, ThePreferencesAndTheManagerDecideWhereAnOverrideLives) {
    // The columns are object level in use, manager first, and stored on the object. Only the first
    // row keeps the override on the object; in the other three it goes to the manager.
    const std::tuple<bool, bool, bool> cases[]{
        {true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const auto& [usesObjectLevel, managerFirst, isStored] : cases) {
        QuerySessionPreferences<IDisplayPrefs>()->SetUsesObjectLevel(usesObjectLevel);
        Query<IDisplayOverrideManager>(workspace)->SetTakesPrecedence(managerFirst);
        const auto frame = Of(Frame({0, 0, 10, 10}));
        frame->SetDrawOptionOverride(kFast, kUseDisplayPreferences);

        EXPECT_EQ(frame->GetDrawOptionOverride(kUseDisplayPreferences), kFast);
        EXPECT_EQ(frame->GetDrawOptionOverride(kObjectLevel), isStored ? kFast : kNone);
        EXPECT_EQ(frame->GetDrawOptionOverride(kOverrideManager), isStored ? kNone : kFast);
    }
    // The last case left the object level off, so the unknown location 7 asserts and then falls
    // back to the manager.
    Of(item)->SetDrawOptionOverride(kFast, OverrideLocation{7});
    ExpectAssertion("location == kUseDisplayPreferences");
    EXPECT_EQ(Of(item)->GetDrawOptionOverride(kOverrideManager), kFast);
}

TEST_F(DrawOptions, AnOverrideIsSavedButIsNoModification) {
    SaveAndOpen();
    const int steps = UndoCount();
    {
        const BroadcastLog log(document);
        // No range is given here, and the item ends up with kTypical, as the check after reopening
        // shows.
        NewCommand(kSetDrawOptionOverrideCmdBoss, {Reopened(item), layer}).Process();
        EXPECT_EQ(log.On(IID_IDRAWOPTIONOVERRIDES).size(), 1u);
    }
    EXPECT_FALSE(database->IsModified());
    EXPECT_EQ(UndoCount(), steps);
    SaveAndOpen();
    EXPECT_EQ(Stored(Reopened(item)), kTypical);
}

TEST_F(DrawOptions, RangesOutsideTheListAreReportedAndTheOthersApply) {
    const UIDList items{item, Frame({0, 0, 5, 5}), Frame({0, 0, 6, 6})};
    // A range is a setting, a start and a count, here over three items: 2 + 2 runs past the end,
    // -1 starts before it, 3 is outside even with a count of 0, and 1 plus the largest int32_t
    // would overflow a 32-bit sum.
    const DrawOptionRange bad[]{
        {kFast, 2, 2}, {kFast, -1, 3}, {kFast, 3, 0}, {kFast, 1, std::numeric_limits<int32_t>::max()}};
    for (const DrawOptionRange& range : bad) {
        NewCommand(kSetDrawOptionOverrideCmdBoss, items)
            .With<ISetDrawOptionOverrideCmdData>([&](auto& data) {
                data.AddRange({kFast, 0, 1});
                // Drops the range just added; otherwise the first item would end up with kFast
                // instead of kNone.
                data.ClearRanges();
                data.AddRange(range);
                data.AddRange({kHighQuality, 2, 1});
                EXPECT_EQ(data.GetRange(2), DrawOptionRange{});
                EXPECT_EQ(data.GetRange(-1), DrawOptionRange{});
            })
            .Process();
        ExpectAssertion("Option range that exceeds the bounds of the item list.");
        EXPECT_EQ(Stored(items.GetRef(0)), kNone);
        EXPECT_EQ(Stored(items.GetRef(1)), kNone);
        EXPECT_EQ(Stored(items.GetRef(2)), kHighQuality);
    }
}

TEST_F(DrawOptions, WithoutAnOverrideTheCurrentViewGivesTheOptions) {
    EXPECT_EQ(Of(item)->GetDrawOptions(kObjectLevel).greekTextBelow, 0) << "no view, so nothing is filled in";
    const auto view = TestView::Showing(spread);
    view->setting = kHighQuality;
    PathSelectionModeUtils::Get().currentView = view;
    // Asking for the object level without an override asserts, but the answer still follows the
    // view, whose high quality gives full images.
    EXPECT_EQ(Of(item)->GetDrawOptions(kObjectLevel).images, DisplayQuality::kFull);
    ExpectAssertion("called when no object level override exists");

    Of(item)->SetDrawOptionOverride(kFast, kObjectLevel);
    EXPECT_EQ(Of(item)->GetDrawOptions(kObjectLevel).images, DisplayQuality::kGreyBox);
}

TEST_F(DrawOptions, AnItemOutsideADocumentHasNoManager) {
    // Belongs to no document, so storing with the manager asserts and keeps nothing, and the later
    // read gives kNone with an assertion of its own.
    const auto loose = CreateObject<IDrawOptionOverrides>(kSplineItemBoss);
    loose->SetDrawOptionOverride(kFast, kOverrideManager);
    ExpectAssertion("Failed to get display override mgr.");
    EXPECT_EQ(loose->GetDrawOptionOverride(kUseDisplayPreferences), kNone);
    ExpectAssertion("Unexpected nil parameters.");
}

}  // namespace
