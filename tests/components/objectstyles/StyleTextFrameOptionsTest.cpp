/*
 * Tests the text-frame options that an object style holds: their stored bytes, the state of each
 * field as edits and frames are gathered in, undo, copying, and the register of their content
 * iterators. `SetDistinctValues` and `DistinctValuesStored` describe the same values, once as
 * setter calls and once as bytes, so a change to one needs the matching change in the other. The
 * tests edit a style's options within `InOneStep`, while a free-standing holder is filled
 * directly.
 */
#include "conversion/FormatConversion.h"
#include "database/MemoryStream.h"
#include "host/conversion/ContentIterators.h"
#include "host/objectmodel/Services.h"
#include "host/objectmodel/Utils.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/OldFileFixture.h"

namespace {

using State = ITextFrameOptionsData::OptionState;

class StyleTextFrameOptions : public OldFileFixture {
protected:
    UIDRef NewStyle() const {
        // A bare style, with no name, parent or base, is enough here, since only its options are
        // looked at.
        UIDRef style;
        InOneStep([&] { style = {database, database->NewUID(kObjectStyleBoss)}; });
        return style;
    }

    static InterfacePtr<ITextFrameOptionsData> Options(const UIDRef& style) {
        return Query<ITextFrameOptionsData>(style);
    }

    static InterfacePtr<ITextFrameOptionsData> NewHolder() {
        // This object is created without a UID in the document, so it can serve as a source that
        // is filled outside any step.
        return CreateObject<ITextFrameOptionsData>(kObjStylesTFOptionsHolderBoss);
    }

    /// Opens the document with the style's text-frame options replaced by `bytes`.
    IDataBase* OpenWithStored(const UIDRef& style, const std::string& bytes) {
        // The bytes go in under the plug-in's current format version, as they have the layout that
        // styles are saved in now.
        const VersionID current{kPageItemsPluginID, CurrentFormatVersions().at(kPageItemsPluginID)};
        return OpenAs(current, style, {{IID_ITEXTFRAMEOPTIONSDATA, kObjStylesTextFrameOptDataImpl, bytes}});
    }
};

/// Every value distinct from the defaults and from each other, so that an item out of place shows.
void SetDistinctValues(ITextFrameOptionsData& data) {
    // The measures rise from 101 to 116 in the order of these calls, so a wrong number in a
    // failure points to the field it came from.
    data.UpdateColumnWidth(101);
    data.UpdateGutterWidth(102);
    data.UpdateMinFirstLineOffset(103);
    data.UpdateMaxVJInterParaSpace(104);
    data.UpdateVJBalanceColumns(true);
    data.UpdateInsets({1, 2, 3, 4});  // Left, top, right, bottom.
    data.UpdateNumberOfColumns(5);
    data.UpdateUseFixedWidthColumns(true);
    data.UpdateIgnoreWrap(true);
    data.UpdateVerticalJustify(Text::VerticalJustification::kJustifyAlign);
    data.UpdateFirstLineOffset(Text::FirstLineOffsetMetric::kXHeight);
    data.UpdateUseCustomBaselineGridFlag(true);
    data.UpdateStartingOffset(105);
    data.UpdateRelativeOption(BaselineGridRelativeOption::kTopOfMargin);
    data.UpdateIncrement(106);
    data.UpdateBaselineFrameGridColor(UID{7});
    data.UpdateUseFlexibleWidthColumns(true);
    data.UpdateFlexibleColumnWidthMax(107);
    data.UpdateAutoSizeDimension(Text::AutoSizeDimension::kHeightAndWidth);
    data.UpdateAutoSizeRefPoint(ReferencePoint::kBottomRight);
    data.UpdateAutoSizeHasMinHeight(true);
    data.UpdateAutoSizeMinHeightValue(108);
    data.UpdateAutoSizeHasMinWidth(true);
    data.UpdateAutoSizeMinWidthValue(109);
    data.UpdateAutoSizeNoLineBreak(true);
    data.UpdateFootnoteOptionsHasEnableOverrides(true);
    data.UpdateFootnoteOptionsHasSpanFootnotesAcross(true);
    data.UpdateFootnoteOptionsMinimumSpacingValue(110);
    data.UpdateFootnoteOptionsSpaceBetweenFootnotesValue(111);
    data.UpdateUseVerticalRule(true);
    data.UpdateVerticalRuleOffset(112);
    data.UpdateVerticalRuleTopInset(113);
    // The one switch set to false. It is stored as 0 between the top and bottom insets, among
    // neighbours that are not zero.
    data.UpdateVerticalRuleInsetChain(false);
    data.UpdateVerticalRuleBottomInset(114);
    data.UpdateVerticalRuleStrokeWidth(115);
    data.UpdateVerticalRuleStrokeColor(UID{8});
    // The class comes first here, but the stored form has the style's UID, 9, before the class,
    // 0x7009.
    data.UpdateVerticalRuleStrokeType({ClassID{0x7009}, UID{9}});
    data.UpdateVerticalRuleTint(116);
    data.UpdateVerticalRuleOverprint(true);
    data.UpdateVerticalRuleHeightMode(VerticalRuleHeightMode::kTextHeight);
}

/// The stored form of the values above, item by item; `Packed` writes what each transfer writes.
std::string DistinctValuesStored() {
    const int16_t yes = 1, no = 0;
    // Measures take eight bytes, switches and enumerations two, counts and ids four. The first row
    // is 4 x 8 + 2 = 34 bytes and the insets add 32, so the column count starts at byte 66,
    // vertical justification at 74 and the reserved pair at 78. Tests below rely on these offsets.
    // The insets are stored left, right, top, bottom, so the rectangle {1, 2, 3, 4} becomes 1, 3,
    // 2, 4.
    return Packed(101.0, 102.0, 103.0, 104.0, yes)                 // widths, first-line minimum, VJ space, balance
           + Packed(1.0, 3.0, 2.0, 4.0)                            // insets: left, right, top, bottom
           + Packed(int32_t{5}, yes, yes, int16_t{3}, int16_t{4})  // columns, fixed, wrap, VJ, first line
           + Packed(yes, yes)                                      // the reserved pair
           + Packed(yes, 105.0, int16_t{1}, 106.0, uint32_t{7})    // the baseline grid
           + Packed(yes, 107.0)                                    // flexible columns
           + Packed(int16_t{3}, int16_t{8}, yes, 108.0, yes, 109.0, yes)  // auto-size
           + Packed(yes, yes, 110.0, 111.0)                               // footnotes
           + Packed(yes, 112.0, 113.0, no, 114.0, 115.0, uint32_t{8})     // rules up to the colour
           + Packed(uint32_t{9}, uint32_t{0x7009})                        // stroke style, then its class
           + Packed(116.0, yes, int16_t{1});                              // tint, overprint, height mode
}

// The field list drives the check, so a field added to `TEXT_FRAME_OPTION_FIELDS` is covered
// without a change here. The insets are checked separately, as a whole and side by side.
void ExpectAllChanged(const ITextFrameOptionsData& data) {
// The list passes a type with each name, which this check does not need; `#Name` puts the field's
// name into the failure message.
#define EXPECT_CHANGED(Name, Type) EXPECT_EQ(data.Get##Name##State(), ITextFrameOptionsData::changed) << #Name;
    TEXT_FRAME_OPTION_FIELDS(EXPECT_CHANGED)
#undef EXPECT_CHANGED
    int32_t isRectangular = 0;
    // The call also writes to `isRectangular`, which is not examined here.
    EXPECT_EQ(data.GetInsetsState(isRectangular), ITextFrameOptionsData::changed);
    for (const State side :
         {data.GetInsetLeftState(), data.GetInsetTopState(), data.GetInsetRightState(), data.GetInsetBottomState()}) {
        EXPECT_EQ(side, ITextFrameOptionsData::changed);
    }
}

TEST_F(StyleTextFrameOptions, AStyleStoresItsFortySixItemsInOrderAndReadsThemBackByteForByte) {
    const UIDRef style = NewStyle();
    ExpectUndoable([&] { InOneStep([&] { SetDistinctValues(*Options(style)); }); });
    // Taken before saving, so that the bytes read after reopening can be compared with it.
    const std::string stored = Stored(style, IID_ITEXTFRAMEOPTIONSDATA);
    EXPECT_EQ(stored, DistinctValuesStored());

    SaveAndOpen();
    // `style` refers to the document as it was before reopening, so its counterpart has to be
    // fetched.
    const auto reopened = Options(Reopened(style));
    EXPECT_EQ(Stored(Reopened(style), IID_ITEXTFRAMEOPTIONSDATA), stored);
    EXPECT_EQ(reopened->GetInsets(), (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(reopened->GetVerticalRuleStrokeType(), (StrokeType{ClassID{0x7009}, UID{9}}));
    EXPECT_EQ(reopened->GetVerticalRuleHeightMode(), VerticalRuleHeightMode::kTextHeight);
    // The stored items are values without states, so it is reading them that leaves each field
    // marked as changed.
    ExpectAllChanged(*reopened);
}

TEST_F(StyleTextFrameOptions, EnumerationsComeBackSignExtendedFromTheirSixteenBits) {
    const UIDRef style = NewStyle();
    std::string bytes = DistinctValuesStored();
    // Vertical justification at byte 74 and the auto-size reference point at byte 118 of the stored form.
    const int16_t negative = -2;
    // Each replacement is as long as what it replaces, two bytes, so the items after it stay in
    // place. Widened without its sign, -2 would come back as 65534.
    bytes.replace(74, 2, Packed(negative));
    // The largest positive 16-bit value has to stay 32767, neither turned negative nor limited to
    // a known reference point.
    bytes.replace(118, 2, Packed(int16_t{0x7FFF}));
    const auto options = Query<ITextFrameOptionsData>(OpenWithStored(style, bytes), style.uid);
    EXPECT_EQ(static_cast<int32_t>(options->GetVerticalJustify()), -2);
    EXPECT_EQ(static_cast<int32_t>(options->GetAutoSizeRefPoint()), 0x7FFF);
    // The item at byte 76, right after the altered justification, still reads as it was written.
    EXPECT_EQ(options->GetFirstLineOffset(), Text::FirstLineOffsetMetric::kXHeight);
}

TEST_F(StyleTextFrameOptions, ANewStyleTurnsItsValuesIntoChangedOnesButAColumnWidthItDoesNotUse) {
    const auto options = Options(NewStyle());
    EXPECT_EQ(options->GetColumnWidthState(), ITextFrameOptionsData::kNoValue) << "fixed-width columns are off";
    EXPECT_EQ(options->GetSelectionType(), ITextFrameOptionsData::kRectangular);
    EXPECT_FALSE(options->CanPreview());

    InOneStep([&] {
        // The single value added for the columns is simply taken: 3 comes back as 3, in the
        // changed state. The gutter is given 6, 7 and 6; the 7 disagrees with the 6 before it, and
        // the last 6 does not settle the matter.
        options->AddInNumberOfColumns(3);
        options->AddInGutterWidth(6);
        options->AddInGutterWidth(7);
        options->AddInGutterWidth(6);
    });
    EXPECT_EQ(options->GetNumberOfColumnsState(), ITextFrameOptionsData::changed);
    EXPECT_EQ(options->GetNumberOfColumns(), 3);
    EXPECT_EQ(options->GetGutterWidthState(), ITextFrameOptionsData::kMixed) << "a mixed field stays mixed";

    InOneStep([&] {
        options->UpdateUseFlexibleWidthColumns(true);
        // Resetting takes even the mixed gutter back to having no value.
        options->Reset();
    });
    EXPECT_EQ(options->GetGutterWidthState(), ITextFrameOptionsData::kNoValue);
}

TEST_F(StyleTextFrameOptions, ReadingCollectedFramesLeavesTheColumnsThatTheirModeIgnores) {
    const UIDRef frame = TextFrame({0, 0, 100, 100});
    const auto options = Options(NewStyle());
    InOneStep([&] {
        // The options are reached through the frame's text content, not through the frame item
        // itself.
        auto prefs = Query<ITextFramePrefs>(GetUIDRef(Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss())));
        // The general options are read, altered and written back whole, so the frame's other
        // settings stay as they are.
        TextFrameGeneralOptions general = prefs->GetGeneralOptions();
        general.columns.useFlexibleWidthColumns = true;
        prefs->SetGeneralOptions(general);
    });
    // With a single frame no two values can differ, so a field that is read ends as changed and
    // never as mixed.
    InOneStep([&] { EXPECT_TRUE(options->ProcessTextFrameOptions(UIDList(frame))); });
    EXPECT_EQ(options->GetNumberOfColumnsState(), ITextFrameOptionsData::kNoValue) << "flexible columns are on";
    EXPECT_EQ(options->GetColumnWidthState(), ITextFrameOptionsData::kNoValue) << "fixed-width columns are off";
    // The gutter and the wrap setting do not depend on the column mode, so they are collected all
    // the same.
    EXPECT_EQ(options->GetGutterWidthState(), ITextFrameOptionsData::changed);
    EXPECT_EQ(options->GetIgnoreWrapState(), ITextFrameOptionsData::changed);
}

TEST_F(StyleTextFrameOptions, EveryEditIsSavedAndUndoneEvenWithTheValueItHolds) {
    const UIDRef style = NewStyle();
    const auto options = Options(style);
    // The height mode is a field of its own, not the overprint switch before it.
    ExpectUndoable(
        [&] { InOneStep([&] { options->UpdateVerticalRuleHeightMode(VerticalRuleHeightMode::kTextHeight); }); });
    EXPECT_EQ(options->GetVerticalRuleHeightMode(), VerticalRuleHeightMode::kTextHeight);
    EXPECT_EQ(options->GetVerticalRuleHeightModeState(), ITextFrameOptionsData::changed);
    // Still off, which shows that the edit did not land in the neighbouring switch.
    EXPECT_FALSE(options->GetVerticalRuleOverprint());

    // Both steps below write back the value already held. If equal values were skipped, the count
    // would stay at `before`.
    const int before = UndoCount();
    InOneStep([&] { options->UpdateIgnoreWrap(options->GetIgnoreWrap()); });
    InOneStep([&] { options->AddInGutterWidth(options->GetGutterWidth()); });
    EXPECT_EQ(UndoCount(), before + 2) << "each step with an edit counts, equal or not";
}

TEST_F(StyleTextFrameOptions, CopyingIntoAStyleIsOneUndoableStepThatKeepsALayerColouredSourcesGridColour) {
    const UIDRef style = NewStyle();
    // Gives the style a grid colour of its own, 12, to tell apart from the 7 that
    // `SetDistinctValues` puts into the source.
    InOneStep([&] { Options(style)->UpdateBaselineFrameGridColor(UID{12}); });
    const auto source = NewHolder();
    SetDistinctValues(*source);
    // This has to follow `SetDistinctValues`, which sets a real colour. An invalid UID stands for
    // the layer's colour; copying it leaves the style's 12 alone, while the other values are taken
    // over.
    source->UpdateBaselineFrameGridColor(kInvalidUID);
    // The copy touches many fields, yet a single undo has to take all of them back.
    ExpectUndoable([&] { InOneStep([&] { Options(style)->CopyFrom(source.get()); }); });
    const auto copy = Options(style);
    EXPECT_EQ(copy->GetBaselineFrameGridColor(), UID{12});
    EXPECT_EQ(copy->GetColumnWidth(), 101);
    EXPECT_EQ(copy->GetInsets(), (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(copy->GetVerticalRuleStrokeType(), (StrokeType{ClassID{0x7009}, UID{9}}));
    EXPECT_EQ(copy->GetVerticalRuleHeightMode(), VerticalRuleHeightMode::kTextHeight);
    ExpectAllChanged(*copy);
    // The reserved pair is the style's own, whatever the source: both stay on.
    EXPECT_EQ(Stored(style, IID_ITEXTFRAMEOPTIONSDATA).substr(78, 4), Packed(int16_t{1}, int16_t{1}));

    Undo();
    // Only the copy is undone; 0 is the width the style had before it.
    EXPECT_EQ(Options(style)->GetColumnWidth(), 0) << "undo brings back the values from before the copy";
}

TEST_F(StyleTextFrameOptions, InsetsOfNonRectangularFramesStayOneValueUntilTheirSidesDiffer) {
    struct Case {
        VoRect held;
        ITextFrameOptionsData::SelectionTypes type;
    };
    // Four equal sides of 5 count as one value, and adding four 7s leaves the type
    // non-rectangular. With a bottom of 6 the held sides already differ, so the type turns
    // rectangular although the added sides are all equal.
    for (const auto& [held, type] : {Case{{5, 5, 5, 5}, ITextFrameOptionsData::kNonRectangular},
                                     Case{{5, 5, 5, 6}, ITextFrameOptionsData::kRectangular}}) {
        // The bottom inset, 5 or 6, tells the two cases apart in a failure message.
        SCOPED_TRACE(held.bottom);
        const auto options = Options(NewStyle());
        InOneStep([&] {
            // The held insets and the type are both in place before the next insets are added,
            // since the outcome depends on the two together.
            options->UpdateInsets(held);
            options->SetSelectionType(ITextFrameOptionsData::kNonRectangular);
            options->AddInInsets({7, 7, 7, 7});
        });
        EXPECT_EQ(options->GetSelectionType(), type);
    }
}

TEST_F(StyleTextFrameOptions, MixedInsetsTakeTheNewSideOnlyWhereTheSidesDiffer) {
    const auto options = Options(NewStyle());
    InOneStep([&] {
        // Without the reset, the first insets would be compared with those the new style starts
        // with, instead of simply being taken.
        options->Reset();
        options->AddInInsets({1, 2, 3, 4});
        // Only the left side differs, 9 against 1. It becomes mixed and takes the 9, while the
        // other three stay changed with the values they had.
        options->AddInInsets({9, 2, 3, 4});
    });
    int32_t isRectangular = 0;
    // One differing side is enough to make the insets mixed as a whole.
    EXPECT_EQ(options->GetInsetsState(isRectangular), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(options->GetInsetLeftState(), ITextFrameOptionsData::kMixed);
    EXPECT_EQ(options->GetInsetTopState(), ITextFrameOptionsData::changed);
    EXPECT_EQ(options->GetInsets(), (VoRect{9, 2, 3, 4}));
    // The invalidity names just the side that differs.
    EXPECT_EQ(options->GetIndividualInsetsInvalidity(), kInsetLeft);
}

TEST_F(StyleTextFrameOptions, AMixedSelectionTypeIsReportedAndKept) {
    const auto options = Options(NewStyle());
    InOneStep([&] { options->SetSelectionType(ITextFrameOptionsData::mixedOrUnsupported); });
    // The setter reports the value but does not refuse it, so the type is still mixed afterwards.
    ExpectAssertion("selectionType != mixedOrUnsupported");
    EXPECT_EQ(options->GetSelectionType(), ITextFrameOptionsData::mixedOrUnsupported);
}

TEST_F(StyleTextFrameOptions, TheIteratorRegisterServesTheOneImplementation) {
    InterfacePtr<IContentIteratorRegister> reg;
    // Several registers may offer this service, so the right one is picked by the implementation
    // it lists at index 0.
    for (auto& candidate : QueryServices<IContentIteratorRegister>(kContentIteratorService)) {
        if (candidate->GetNthImplementationID(0) == kObjStylesTextFrameOptDataImpl) reg = candidate;
    }
    ASSERT_TRUE(reg);
    // With a count of one, index 0 is the only valid one; the calls below go past it on purpose.
    EXPECT_EQ(reg->GetImplementationIDCount(), 1u);
    std::string bytes;
    WriteStream stream(bytes);
    // The three calls answer a bad index differently: a write iterator is still made, the ID comes
    // back empty, and the read iterator is null. Each also raises an assertion, and the indexes 1,
    // 2 and 3 keep the messages apart.
    EXPECT_NE(reg->NewNthImplementationWriteIterator(1, {}, stream), nullptr);
    ExpectAssertion("ObjStylesTFOContentIteratorReg::NewNthImplementationWriteIterator() - Invalid index: 1");
    EXPECT_EQ(reg->GetNthImplementationID(2), ImplementationID{});
    ExpectAssertion("ObjStylesTFOContentIteratorReg::GetNthImplementationID() - Invalid index: 2");
    ReadStream read(bytes);
    EXPECT_EQ(reg->NewNthImplementationReadIterator(3, {}, read), nullptr);
    ExpectAssertion("ObjStylesTFOContentIteratorReg::NewNthImplementationReadIterator() - Invalid index: 3");
}

}  // namespace
