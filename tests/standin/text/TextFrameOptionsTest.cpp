#include "conversion/FormatConversion.h"
#include "host/objectmodel/Utils.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFrameOptionsSuite.h"
#include "host/text/ITextFrameOptionsUtils.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/TextFrameOptionCmdData.h"
#include "host/text/TextFrameOptionData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/OldFileFixture.h"
#include "support/SelectionFixture.h"

namespace {

using State = ITextFrameOptionsData::OptionState;
constexpr VoRect kBox{0, 0, 100, 50};

InterfacePtr<ITextFrameOptionsData> NewHolder() {
    return CreateObject<ITextFrameOptionsData>(kObjStylesTFOptionsHolderBoss);
}

UIDRef ContentOf(const UIDRef& frame) {
    return GetUIDRef(Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss()));
}

TextFrameGeneralOptions GeneralOf(const UIDRef& frameOrWorkspace) {
    const UIDRef holder = Has<ITextFramePrefs>(frameOrWorkspace) ? frameOrWorkspace : ContentOf(frameOrWorkspace);
    return Query<ITextFramePrefs>(holder)->GetGeneralOptions();
}

/// Changes the general options that a frame, or a workspace, keeps.
void EditGeneral(const UIDRef& frameOrWorkspace, const std::function<void(TextFrameGeneralOptions&)>& edit) {
    const UIDRef holder = Has<ITextFramePrefs>(frameOrWorkspace) ? frameOrWorkspace : ContentOf(frameOrWorkspace);
    const auto prefs = Query<ITextFramePrefs>(holder);
    TextFrameGeneralOptions options = prefs->GetGeneralOptions();
    edit(options);
    prefs->SetGeneralOptions(options);
}

class TextFrameOptions : public SelectionFixture {};

TEST_F(TextFrameOptions, AHolderMergesValuesIntoStatesAndKeepsTheFirstOfMixedOnes) {
    const auto data = NewHolder();
#define EXPECT_NO_VALUE(Name, Type) EXPECT_EQ(data->Get##Name##State(), ITextFrameOptionsData::kNoValue) << #Name;
    TEXT_FRAME_OPTION_FIELDS(EXPECT_NO_VALUE)
#undef EXPECT_NO_VALUE
    int32_t isRectangular = 0;
    EXPECT_EQ(data->GetInsetsState(isRectangular), ITextFrameOptionsData::kNoValue);
    EXPECT_EQ(isRectangular, 1) << "a fresh holder stands for rectangular frames";

    data->AddInGutterWidth(6);
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kOneValue);
    data->AddInGutterWidth(6 + 1e-9);
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kOneValue) << "equal within the tolerance";
    data->AddInGutterWidth(9);
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(data->GetGutterWidth(), 6);
    data->AddInGutterWidth(6);
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kMixed) << "merging never clears a state";

    data->UpdateIgnoreWrap(true);
    EXPECT_EQ(data->GetIgnoreWrapState(), ITextFrameOptionsData::changed);
    data->AddInIgnoreWrap(false);
    EXPECT_EQ(data->GetIgnoreWrapState(), ITextFrameOptionsData::kMixed);
    EXPECT_TRUE(data->GetIgnoreWrap());

    data->Reset();
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kNoValue);
    EXPECT_EQ(data->GetGutterWidth(), TextFrameOptionValues{}.general.columns.gutterWidth);
}

TEST_F(TextFrameOptions, InsetsMergeAsARectangleAndSideBySide) {
    const auto data = NewHolder();
    data->AddInInsets({1, 2, 3, 4});
    data->AddInInsets({1, 5, 3, 6});
    int32_t isRectangular = 0;
    EXPECT_EQ(data->GetInsetsState(isRectangular), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(data->GetInsets(), (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(data->GetInsetLeftState(), ITextFrameOptionsData::kOneValue);
    EXPECT_EQ(data->GetInsetTopState(), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(data->GetInsetBottomState(), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(data->GetIndividualInsetsInvalidity(), kInsetTop | kInsetBottom);

    data->UpdateInsetTop(8);
    EXPECT_EQ(data->GetInsetTopState(), ITextFrameOptionsData::changed);
    EXPECT_EQ(data->GetInsets().top, 8);
    EXPECT_EQ(data->GetIndividualInsetsInvalidity(), kInsetBottom);

    data->SetSelectionType(ITextFrameOptionsData::kNonRectangular);
    isRectangular = 0;
    data->GetInsetsState(isRectangular);
    EXPECT_EQ(isRectangular, 0);
}

TEST_F(TextFrameOptions, FramesAddTheirOwnOptionsInAndOtherItemsNothing) {
    const UIDRef first = TextFrame(kBox), second = TextFrame(kBox), shape = Rectangle(kBox);
    InOneStep([&] {
        EditGeneral(second, [](auto& options) { options.columns.gutterWidth = 20; });
        Query<IVerticalColumnRuleData>(ContentOf(second))->SetVerticalColumnRule({.useVerticalRule = true});
    });
    const auto data = NewHolder();
    EXPECT_FALSE(data->ProcessTextFrameOptions(UIDList(shape)));
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kNoValue);

    const UIDList frames{first, second, shape};
    EXPECT_TRUE(data->ProcessTextFrameOptions(frames));
    EXPECT_TRUE(data->ProcessTextFrameVerticalRuleOptions(frames));
    EXPECT_EQ(data->GetGutterWidthState(), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(data->GetNumberOfColumnsState(), ITextFrameOptionsData::kOneValue);
    EXPECT_EQ(data->GetUseVerticalRuleState(), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(data->GetVerticalRuleTintState(), ITextFrameOptionsData::kOneValue);

    // A frame's auto-size kind is its text content's.
    InOneStep([&] { Query<ITextFrameAutoSizeData>(ContentOf(first))->SetAutoSizeKind(AutoSizeKind::kHeight); });
    EXPECT_EQ(GeneralOf(first).autoSize.dimension, AutoSizeKind::kHeight);
}

TEST_F(TextFrameOptions, TheDefaultsGiveAndTakeOptionsInPlaceAndOnlyThoseWithAValue) {
    const auto suite = Query<ITextFrameOptionsSuite>(workspace);
    ASSERT_TRUE(suite->CanGetTextFrameOptions());
    const auto gathered = NewHolder();
    EXPECT_TRUE(suite->AddInTextFrameOptions(*gathered));
    EXPECT_TRUE(suite->AddInBaselineFrameGridOptions(*gathered, false));
    EXPECT_EQ(gathered->GetNumberOfColumnsState(), ITextFrameOptionsData::kOneValue);
    EXPECT_EQ(gathered->GetIncrementState(), ITextFrameOptionsData::kOneValue);

    const auto wanted = NewHolder();
    wanted->UpdateNumberOfColumns(3);
    wanted->UpdateIncrement(18);
    ExpectUndoable([&] {
        InOneStep([&] {
            EXPECT_EQ(suite->ApplyTextFrameOptions(*wanted), kSuccess);
            EXPECT_EQ(suite->ApplyBaselineFrameGridOptions(*wanted), kSuccess);
        });
    });
    EXPECT_EQ(GeneralOf(workspace).columns.numberOfColumns, 3);
    EXPECT_EQ(GeneralOf(workspace).columns.gutterWidth, TextFrameColumns{}.gutterWidth) << "the gutter had no value";
    EXPECT_EQ(Query<IBaselineFrameGridData>(workspace)->GetBaselineFrameGrid().increment, 18);
    ExpectNoChange([&] { InOneStep([&] { suite->ApplyTextFrameFootnoteOptions(*wanted); }); });
}

TEST_F(TextFrameOptions, TheSelectionAppliesToItsTextFramesInOneStep) {
    const UIDRef frame = TextFrame(kBox), shape = Rectangle(kBox);
    Select(UIDList{frame, shape});
    const auto suite = LayoutSuite<ITextFrameOptionsSuite>();
    ASSERT_TRUE(suite->CanApplyTextFrameOptions());
    const auto wanted = NewHolder();
    wanted->UpdateUseVerticalRule(true);
    wanted->UpdateVerticalRuleTint(40);
    ExpectUndoable([&] { EXPECT_EQ(suite->ApplyTextFrameVerticalRuleOptions(*wanted), kSuccess); });
    const VerticalColumnRule rule = Query<IVerticalColumnRuleData>(ContentOf(frame))->GetVerticalColumnRule();
    EXPECT_TRUE(rule.useVerticalRule);
    EXPECT_EQ(rule.tint, 40);
    EXPECT_EQ(rule.offset, VerticalColumnRule{}.offset);

    Select(UIDList(shape));
    EXPECT_FALSE(suite->CanGetTextFrameOptions());
}

TEST_F(TextFrameOptions, EachUtilitySetterIsOneStepForOneValue) {
    const UIDRef frame = TextFrame(kBox);
    const auto utils = Utils<ITextFrameOptionsUtils>();
    const auto source = NewHolder();
    source->UpdateGutterWidth(30);
    source->UpdateColumnWidth(70);
    source->UpdateFlexibleColumnWidthMax(90);
    source->UpdateUseVerticalRule(true);
    source->UpdateVerticalRuleHeightMode(VerticalRuleHeightMode::kTextHeight);
    source->UpdateFootnoteOptionsMinimumSpacingValue(4);

    ExpectUndoable([&] {
        EXPECT_EQ(utils->SetColumnWidths(UIDList(frame), *source, ColumnWidthSelector::kGutterWidth), kSuccess);
    });
    EXPECT_EQ(GeneralOf(frame).columns.gutterWidth, 30);
    EXPECT_EQ(GeneralOf(frame).columns.columnWidth, 0);

    ExpectUndoable([&] { utils->SetColumnWidths(UIDList(frame), *source, ColumnWidthSelector::kColumnWidth); });
    EXPECT_EQ(GeneralOf(frame).columns.columnWidth, 70) << "the source uses fixed-width columns";
    source->UpdateUseFlexibleWidthColumns(true);
    ExpectUndoable([&] { utils->SetColumnWidths(UIDList(frame), *source, ColumnWidthSelector::kColumnWidth); });
    EXPECT_EQ(GeneralOf(frame).columns.flexibleColumnWidthMax, 90);

    ExpectUndoable([&] { utils->SetVerticalRuleOptions(UIDList(frame), *source); });
    const auto rule = Query<IVerticalColumnRuleData>(ContentOf(frame));
    EXPECT_TRUE(rule->GetVerticalColumnRule().useVerticalRule);
    EXPECT_EQ(rule->GetVerticalColumnRule().heightMode, VerticalRuleHeightMode::kColumnHeight);

    ExpectUndoable([&] { utils->SetFootnoteOptionsMinimumSpacingValue(UIDList(frame), *source); });
    EXPECT_EQ(Query<ITextFrameFootnoteOptionsData>(ContentOf(frame))->GetFootnoteOptions().minimumSpacing, 4);
    const UIDRef shape = Rectangle(kBox);
    ExpectNoChange([&] { EXPECT_EQ(utils->SetIgnoreWrap(UIDList(shape), *source), kSuccess); });
}

TEST_F(TextFrameOptions, TheColumnCommandLeavesWhatItIsNotGiven) {
    const UIDRef frame = TextFrame(kBox);
    InOneStep(
        [&] { EditGeneral(frame, [](auto& options) { options.columns = {.numberOfColumns = 2, .gutterWidth = 9}; }); });
    ExpectUndoable([&] {
        NewCommand(kSetTextColumnsCmdBoss, UIDList(frame))
            .Set<ITextColumnCmdData>(TextColumnChange{.useFixedWidthColumns = true, .columnWidth = 44})
            .Process();
    });
    const TextFrameColumns columns = Query<IFrameColumnWidthData>(ContentOf(frame))->GetColumns();
    EXPECT_EQ(columns.numberOfColumns, 2);
    EXPECT_EQ(columns.gutterWidth, 9);
    EXPECT_TRUE(columns.useFixedWidthColumns);
    EXPECT_EQ(columns.columnWidth, 44);

    ExpectUndoable([&] {
        NewCommand(kSetTextColumnsCmdBoss, UIDList(frame))
            .Set<ITextColumnCmdData>(TextColumnChange{.numberOfColumns = 4, .flexibleColumnWidthMax = 80})
            .Process();
    });
    EXPECT_EQ(GeneralOf(frame).columns.numberOfColumns, 4);
    EXPECT_EQ(GeneralOf(frame).columns.flexibleColumnWidthMax, 0) << "flexible columns are off";
}

TEST_F(TextFrameOptions, TheInsetCommandLeavesTheSidesItIsToldTo) {
    const UIDRef frame = TextFrame(kBox);
    const auto setInsets = [&](int32_t kept, InsetChange change) {
        ExpectUndoable([&] {
            NewCommand(kSetTextInsetCmdBoss, UIDList(frame)).Set<IIntData>(kept).Set<IInsetCmdData>(change).Process();
        });
    };
    setInsets(0, {VoRect{1, 2, 3, 4}, 2});
    EXPECT_EQ(GeneralOf(frame).insets, (VoRect{1, 2, 3, 4}));
    setInsets(kInsetLeft | kInsetBottom, {std::nullopt, 7});
    EXPECT_EQ(GeneralOf(frame).insets, (VoRect{1, 7, 7, 4}));
}

TEST_F(TextFrameOptions, ANewTextFrameStartsWithTheDefaultsOfItsWorkspace) {
    InOneStep([&] {
        EditGeneral(workspace, [](auto& options) {
            options.columns.numberOfColumns = 3;
            options.autoSize.dimension = AutoSizeKind::kWidth;
        });
        Query<IVerticalColumnRuleData>(workspace)->SetVerticalColumnRule({.tint = 30});
    });
    const UIDRef frame = TextFrame(kBox);
    EXPECT_EQ(GeneralOf(frame).columns.numberOfColumns, 3);
    EXPECT_EQ(Query<ITextFrameAutoSizeData>(ContentOf(frame))->GetAutoSizeKind(), AutoSizeKind::kWidth);
    EXPECT_EQ(Query<IVerticalColumnRuleData>(ContentOf(frame))->GetVerticalColumnRule().tint, 30);
}

class StoredTextFrameOptions : public OldFileFixture {};

TEST_F(StoredTextFrameOptions, FramesAndDefaultsKeepTheirOptionsAndOlderDefaultsReadAsTheHostsOwn) {
    const UIDRef frame = TextFrame(kBox);
    const VerticalColumnRule rule{.useVerticalRule = true, .strokeType = {kSolidStrokeBoss, UID{3}}, .tint = 55};
    InOneStep([&] {
        EditGeneral(frame, [](auto& options) { options.insets = {1, 2, 3, 4}; });
        EditGeneral(workspace, [](auto& options) { options.columns.numberOfColumns = 6; });
        Query<IVerticalColumnRuleData>(ContentOf(frame))->SetVerticalColumnRule(rule);
        Query<IBaselineFrameGridData>(workspace)->SetBaselineFrameGrid({.increment = 14});
    });
    SaveAndOpen();
    EXPECT_EQ(GeneralOf(Reopened(frame)).insets, (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(Query<IVerticalColumnRuleData>(ContentOf(Reopened(frame)))->GetVerticalColumnRule(), rule);
    EXPECT_EQ(GeneralOf(workspace).columns.numberOfColumns, 6);
    EXPECT_EQ(Query<IBaselineFrameGridData>(workspace)->GetBaselineFrameGrid().increment, 14);

    // Earlier files kept only the story flags of the defaults.
    const std::string older = Stored(workspace, IID_ITEXTFRAMEPREFS).substr(0, 4);
    const VersionID current{kPageItemsPluginID, CurrentFormatVersions().at(kPageItemsPluginID)};
    IDataBase* opened = OpenAs(current, workspace, {{IID_ITEXTFRAMEPREFS, "TextFramePrefs"_impl, older}});
    EXPECT_EQ(Query<ITextFramePrefs>(opened, workspace.uid)->GetGeneralOptions(), TextFrameGeneralOptions{});
}

}  // namespace
