/*
 * Runs the commands that set export options on page items and checks what each leaves on the
 * items, in the undo step and in the broadcasts. A table pairs a command with a function that
 * loads its data and one that reads an item back, so a single loop covers every row. The other
 * tests take the cases that one loop can't show: an empty list, numbers out of range, the alt text
 * adornment, the image conversion switches, and the command that copies a whole set of options.
 * `Process` makes, loads and runs a command; `Options` reads the result from the item.
 */
#include "host/drawing/DrawingIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "support/DocumentFixture.h"

namespace {

using O = IObjectExportOptions;

// The set-all command on a boss that carries no options of its own.
const BossTable kBosses{CommandBoss("BareSetAllCmd"_class, kSetObjectExportOptionsCmdImpl)};

// Builds the string type that the options take and return, so data and expected values are made
// alike.
VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

/// One member of the family: how its data is filled, and whether an item took the value.
struct Member {
    // Also tells the row apart where several commands share one change and protocol.
    ClassID command;
    // Runs once the command has its items and before it is processed.
    std::function<void(NewCommand&)> fill;
    // A row's value must differ from what a fresh item holds, or this would pass without the
    // command having done anything. It needn't be the value that was sent: the role row sends `
    // button ` and expects `button`, while the label row gets its spaces back.
    std::function<bool(const O&)> took;
    // Must equal the name of the undo step exactly; it labels failures as well.
    const char* name;
    // Mostly the command's own class. The three image conversion commands share
    // `kImageConversionChange`, and custom layout, its type and the custom size type have changes
    // of their own.
    ClassID change;
    // Not unique to a row. Custom layout and its type are heard on one protocol and told apart by
    // `change`; the three conversions share both.
    VoIID protocol;
};

// Returns a function that holds its own copy of the number, so it can be kept in the table and
// called later, once per command.
auto Int(int32_t value) {
    return [=](NewCommand& command) { command.Set<IIntData>(value); };
}
auto Bool(bool value) {
    return [=](NewCommand& command) { command.Set<IBoolData>(value); };
}
auto Real(VoReal value) {
    return [=](NewCommand& command) { command.Set<IRealData>(value); };
}
// Captures the view and not the characters, so the text must outlive the table. The string
// literals passed here do.
auto String(std::u16string_view value) {
    return [=](NewCommand& command) { command.Set<IStringData>(Text(value)); };
}
// Both strings go in as `IStringData`, so each is addressed by its own interface ID: the namespace
// first, the property second.
auto Pair(std::u16string_view nameSpace, std::u16string_view property) {
    return [=](NewCommand& command) {
        command.SetAt<IStringData>(IID_IMETADATAFIRSTSTRINGDATA, Text(nameSpace))
            .SetAt<IStringData>(IID_IMETADATASECONDSTRINGDATA, Text(property));
    };
}

// The rows run from top to bottom on the same items, so a row meets what earlier ones left. Custom
// conversion, original image and custom content are each turned on in turn, and each must turn off
// the one before: the original image would read as false if custom conversion were still on.
// `took` is therefore asked right after its own row, before a later one takes the value away.
const Member kMembers[] = {
    {kSetAltTextSourceExportOptionCmdBoss, Int(3),
     [](const O& o) { return o.GetAltTextSource() == TextSource::kXMPHeadline; }, "Set Alt Text Source Export Option",
     kSetAltTextSourceExportOptionCmdBoss, IID_IALTTEXTSOURCE_CHANGE},
    {kSetCustomAltTextExportOptionCmdBoss, String(u"a cat"),
     [](const O& o) { return o.GetCustomAltText() == Text(u"a cat"); }, "Set Custom Alt Text Export Option",
     kSetCustomAltTextExportOptionCmdBoss, IID_ICUSTOMALTTEXT_CHANGE},
    {kSetAltTextMetadataExportOptionCmdBoss, Pair(u"dc", u"title"),
     [](const O& o) {
         // Both strings have to arrive in their own places; swapped, the pair would not be equal.
         return o.GetAltTextMetadata() == XMPPropertyName{Text(u"dc"), Text(u"title")};
     },
     "Set Alt Text Metadata Export Option", kSetAltTextMetadataExportOptionCmdBoss, IID_IALTTEXTMETADATA_CHANGE},
    {kSetActualTextSourceExportOptionCmdBoss, Int(8),
     [](const O& o) { return o.GetActualTextSource() == TextSource::kDecorativeImage; },
     "Set Actual Text Source Export Option", kSetActualTextSourceExportOptionCmdBoss, IID_IACTUALTEXTSOURCE_CHANGE},
    {kSetCustomActualTextExportOptionCmdBoss, String(u"CAT"),
     [](const O& o) { return o.GetCustomActualText() == Text(u"CAT"); }, "Set Custom Actual Text Export Option",
     kSetCustomActualTextExportOptionCmdBoss, IID_ICUSTOMACTUALTEXT_CHANGE},
    {kSetActualTextMetadataExportOptionCmdBoss, Pair(u"x", u"y"),
     [](const O& o) {
         // Other strings than in the alt text row, so data that went to the wrong one of the two
         // fields would show.
         return o.GetActualTextMetadata() == XMPPropertyName{Text(u"x"), Text(u"y")};
     },
     "Set Actual Text Metadata Export Option", kSetActualTextMetadataExportOptionCmdBoss,
     IID_IACTUALTEXTMETADATA_CHANGE},
    {kSetTagTypeExportOptionCmdBoss, Int(2), [](const O& o) { return o.GetTagType() == TagType::kBasedOnObject; },
     "Set Tag Type Export Option", kSetTagTypeExportOptionCmdBoss, IID_ITAGTYPE_CHANGE},
    {kSetCustomConvExportOptionCmdBoss, Bool(true), [](const O& o) { return o.GetCustomConv(); },
     "Set Custom Conversion Export Option", kImageConversionChange, IID_IIMAGECONVERSION_CHANGE},
    {kSetImageTypeExportOptionCmdBoss, Int(2), [](const O& o) { return o.GetImageType() == ImageType::kImageGIF; },
     "Set Image Type Export Option", kSetImageTypeExportOptionCmdBoss, IID_IIMAGETYPE_CHANGE},
    {kSetImageResolutionExportOptionCmdBoss, Real(72), [](const O& o) { return o.GetImageResolution() == 72; },
     "Set Image Resolution Export Option", kSetImageResolutionExportOptionCmdBoss, IID_IIMAGERESOLUTION_CHANGE},
    {kSetJPEGEncodingExportOptionCmdBoss, Int(1),
     [](const O& o) { return o.GetJPEGEncoding() == JPEGEncoding::kJPEGProgressive; },
     "Set JPEG Encoding Export Option", kSetJPEGEncodingExportOptionCmdBoss, IID_IJPEGENCODING_CHANGE},
    {kSetJPEGQualityExportOptionCmdBoss, Int(0),
     [](const O& o) { return o.GetJPEGQuality() == JPEGQuality::kJPEGLowQuality; }, "Set JPEG Quality Export Option",
     kSetJPEGQualityExportOptionCmdBoss, IID_IJPEGQUALITY_CHANGE},
    {kSetGIFPaletteTypeExportOptionCmdBoss, Int(3),
     [](const O& o) { return o.GetGIFPaletteType() == GIFPalette::kWinPalette; }, "Set GIF Palette Type Export Option",
     kSetGIFPaletteTypeExportOptionCmdBoss, IID_IGIFPALETTETYPE_CHANGE},
    {kSetGIFInterlacedExportOptionCmdBoss, Bool(false), [](const O& o) { return !o.GetGIFInterlaced(); },
     "Set GIF Interlaced Export Option", kSetGIFInterlacedExportOptionCmdBoss, IID_IGIFINTERLACED_CHANGE},
    {kSetCustomLayoutExportOptionCmdBoss, Bool(true), [](const O& o) { return o.GetCustomLayout(); },
     "Set Custom Layout Export Option", kCustomLayoutChange, IID_ICUSTOMLAYOUT_CHANGE},
    {kSetImageAlignmentExportOptionCmdBoss, Int(1),
     [](const O& o) { return o.GetImageAlignment() == ImageAlignment::kAlignCenter; },
     "Set Image Alignment Export Option", kSetImageAlignmentExportOptionCmdBoss, IID_IIMAGEALIGNMENT_CHANGE},
    {kSetImageSpaceBeforeExportOptionCmdBoss, Real(6), [](const O& o) { return o.GetImageSpaceBefore() == 6; },
     "Set Image Space Before Export Option", kSetImageSpaceBeforeExportOptionCmdBoss, IID_IIMAGESPACEBEFORE_CHANGE},
    {kSetImageSpaceAfterExportOptionCmdBoss, Real(9), [](const O& o) { return o.GetImageSpaceAfter() == 9; },
     "Set Image Space After Export Option", kSetImageSpaceAfterExportOptionCmdBoss, IID_IIMAGESPACEAFTER_CHANGE},
    {kSetUseImagePageBreakExportOptionCmdBoss, Bool(true), [](const O& o) { return o.GetUseImagePageBreak(); },
     "Set Use Image Page Break Export Option", kSetUseImagePageBreakExportOptionCmdBoss, IID_IUSEIMAGEPAGEBREAK_CHANGE},
    {kSetImagePageBreakExportOptionCmdBoss, Int(1),
     [](const O& o) { return o.GetImagePageBreak() == ImagePageBreak::kAfter; }, "Set Image Page Break Export Option",
     kSetImagePageBreakExportOptionCmdBoss, IID_IIMAGEPAGEBREAK_CHANGE},
    {kSetCustomLayoutTypeExportOptiomCmdBoss, Int(0),
     [](const O& o) { return o.GetCustomLayoutType() == CustomLayoutType::kFloatLeft; },
     "Set Custom Layout Type Export Option", kCustomLayoutTypeChange, IID_ICUSTOMLAYOUT_CHANGE},
    {kSetUseOriginalImageOptionCmdBoss, Bool(true), [](const O& o) { return o.GetUseOriginalImage(); },
     "Set Use original Image Export Option", kImageConversionChange, IID_IIMAGECONVERSION_CHANGE},
    {kSetEpubTypeExportOptionCmdBoss, String(u"toc"), [](const O& o) { return o.GetEpubType() == Text(u"toc"); },
     "Set Epub Type Export Option", kSetEpubTypeExportOptionCmdBoss, IID_IEPUBTYPE_CHANGE},
    {kSetCustomSizeTypeExportOptiomCmdBoss, Int(4),
     [](const O& o) { return o.GetCustomSizeType() == CustomSizeType::kRelativeToTextSize; },
     "Set Custom Size Type Export Option", kCustomSizeTypeChange, IID_ICUSTOMSIZETYPE_CHANGE},
    {kSetEditBoxCustomSizeExportOptionCmdBoss, String(u"3em"),
     [](const O& o) { return o.GetEditBoxCustomSize() == Text(u"3em"); }, "Set Custom Size EditBox Export Option",
     kSetEditBoxCustomSizeExportOptionCmdBoss, IID_IEDITBOXCUSTOMSIZE_CHANGE},
    {kSetCustomContentConvOptionCmdBoss, Bool(true), [](const O& o) { return o.GetCustomContentConv(); },
     "Set Custom Content Conversion Export Option", kImageConversionChange, IID_IIMAGECONVERSION_CHANGE},
    {kSetEpubARIARoleExportOptionCmdBoss, String(u" button "),
     [](const O& o) { return o.GetEpubARIARole() == Text(u"button"); }, "Set EPUB ARIA Role Export Option",
     kSetEpubARIARoleExportOptionCmdBoss, IID_IEPUBARIAROLE_CHANGE},
    {kSetEpubARIALabelExportOptionCmdBoss, String(u" go "),
     [](const O& o) { return o.GetEpubARIALabel() == Text(u" go "); }, "Set EPUB ARIA Label Export Option",
     kSetEpubARIALabelExportOptionCmdBoss, IID_IEPUBARIALABEL_CHANGE},
    {kSetEpubARIALabelSourceTypeExportOptionCmdBoss, Int(2),
     [](const O& o) { return o.GetEpubARIALabelSourceType() == ARIALabelSource::kNoneARIALabel; },
     "Set EPUB ARIA Label Source Type Export Option", kSetEpubARIALabelSourceTypeExportOptionCmdBoss,
     IID_IEPUBARIALABELSOURCETYPE_CHANGE},
};

// The items are members, so they are created anew for each test and no test meets options that
// another has set.
class ExportOptionCmds : public DocumentFixture {
protected:
    // Gives the interface on the item itself and not a snapshot: one obtained before a command
    // shows the values after it, which the conversion test relies on.
    static InterfacePtr<O> Options(const UIDRef& item) { return Query<O>(item); }

    // The order matters: the data has to be in place when the command is processed. A single item
    // or a braced list converts to `UIDList`. The result is returned and not checked here, so a
    // test that needs success must compare it.
    template <class Fill>
    ErrorCode Process(ClassID command, const UIDList& items, Fill fill) {
        NewCommand made(command, items);
        fill(made);
        return made.Process();
    }

    // The adornment list is dereferenced without a test, so the item must be of a kind that has
    // one.
    static bool HasAltTextAdornment(const UIDRef& item) {
        return Query<IPageItemAdornmentList>(item)->HasAdornment(kGenerativeAltTextAdornmentBoss,
                                                                 AdornmentDrawOrder::kAll);
    }

    const UIDRef rectangle = Rectangle({0, 0, 10, 10});
    // Commands are given the group itself; its two rectangles are not in any list.
    const UIDRef group = Group({Rectangle({20, 0, 30, 10}), Rectangle({40, 0, 50, 10})});
    // Stands in the item lists, but its options are never read: a command has to succeed with it
    // there.
    const UIDRef guide = HorizontalGuide(50);
};

TEST_F(ExportOptionCmds, EachChangesItsFieldOnEveryListedItemInOneStep) {
    // The guide stands between the two items that are read back, so a command that stopped at it
    // would leave the group unset.
    const UIDList items({rectangle, guide, group});
    for (const Member& member : kMembers) {
        SCOPED_TRACE(member.name);
        // A new log for each row, made before the command runs. With one log for all rows, the
        // layout type row would find the earlier custom layout change at the front of their shared
        // protocol.
        const BroadcastLog log(document);
        // `ExpectUndoable` runs the command and returns the name of the step. Three items are
        // listed, yet one name must cover them all.
        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Process(member.command, items, member.fill), kSuccess); }),
                  member.name);
        // `took` needs a reference, so the options must exist. Rectangles and groups carry them,
        // as the record tests check.
        for (const UIDRef& item : {rectangle, group}) EXPECT_TRUE(member.took(*Options(item)));
        const auto heard = log.On(member.protocol);
        // Has to stop the test, because `front` on an empty list is undefined.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front().change, member.change);
    }
}

// An observer can't take the broadcast as proof that an item was altered: with no items the
// document stays as it was and the change is still sent.
TEST_F(ExportOptionCmds, AnEmptyListStillTellsTheDocument) {
    const BroadcastLog log(document);
    // An empty list has no item that could tell its database, so the list is given one.
    ExpectNoChange([&] { Process(kSetTagTypeExportOptionCmdBoss, UIDList(database), Int(1)); });
    // Exactly one, while the table test asks only that there be at least one.
    EXPECT_EQ(log.On(IID_ITAGTYPE_CHANGE).size(), 1u);
}

TEST_F(ExportOptionCmds, ANumberOutsideItsEnumerationIsReportedAndStored) {
    // JPEG is stored as 1, GIF as 2 and PNG as 3, so 0 names none of them. The command reports the
    // number but does not refuse it or put another in its place.
    Process(kSetImageTypeExportOptionCmdBoss, rectangle, Int(0));
    // The text is that of the failed condition. It is looked for before the next command can raise
    // another.
    ExpectAssertion("imageType == IXMLExportOptions::kImageJPEG");
    // Compared as a number, since no enumerator stands for what is stored.
    EXPECT_EQ(static_cast<int32_t>(Options(rectangle)->GetImageType()), 0);

    // `kCustom` is 0, so -1 falls just below the range.
    Process(kSetAltTextSourceExportOptionCmdBoss, rectangle, Int(-1));
    ExpectAssertion("sourceType == IObjectExportOptions::kCustom");
    EXPECT_EQ(static_cast<int32_t>(Options(rectangle)->GetAltTextSource()), -1);

    // The custom layout and size types have no range.
    Process(kSetCustomSizeTypeExportOptiomCmdBoss, rectangle, Int(99));
    // 99 comes back as it was sent, so code that reads these two types must be ready for numbers
    // without an enumerator.
    EXPECT_EQ(static_cast<int32_t>(Options(rectangle)->GetCustomSizeType()), 99);
}

TEST_F(ExportOptionCmds, ACustomAltTextMarksItsItemOnce) {
    // Source 2 is not `kCustom`, so setting it marks nothing.
    Process(kSetAltTextSourceExportOptionCmdBoss, rectangle, Int(2));
    EXPECT_FALSE(HasAltTextAdornment(rectangle));
    // 0 is `kCustom`, and each listed item gets the mark, including one whose source was set
    // before.
    Process(kSetAltTextSourceExportOptionCmdBoss, {rectangle, group}, Int(0));
    EXPECT_TRUE(HasAltTextAdornment(rectangle));
    EXPECT_TRUE(HasAltTextAdornment(group));

    // Marked already: the text alone makes no further change.
    const UIDRef oval = Oval({0, 20, 10, 30});
    // Even an empty text marks the oval, so the mark does not tell whether there is any text.
    Process(kSetCustomAltTextExportOptionCmdBoss, oval, String(u""));
    EXPECT_TRUE(HasAltTextAdornment(oval));
    ExpectNoChange([&] { Process(kSetCustomAltTextExportOptionCmdBoss, oval, String(u"")); });

    // The actual text marks nothing.
    const UIDRef line = Line({0, 40}, {10, 40});
    // The same source number and a text, which as alt text would mark the line.
    Process(kSetActualTextSourceExportOptionCmdBoss, line, Int(0));
    Process(kSetCustomActualTextExportOptionCmdBoss, line, String(u"x"));
    EXPECT_FALSE(HasAltTextAdornment(line));
}

TEST_F(ExportOptionCmds, TurningOnOneImageConversionTurnsOffTheOthers) {
    const auto options = Options(rectangle);
    const struct {
        ClassID command;
        bool (O::*get)() const;
    } conversions[] = {
        {kSetCustomConvExportOptionCmdBoss, &O::GetCustomConv},
        {kSetUseOriginalImageOptionCmdBoss, &O::GetUseOriginalImage},
        {kSetCustomContentConvOptionCmdBoss, &O::GetCustomContentConv},
    };
    // A switch that is on hides the ones after it from the getters, so the checks uncover them
    // from the top: read custom conversion and clear it, read the original image and clear it,
    // then read custom content. For the original image command the three answers are false, true,
    // false.
    for (const auto& on : conversions) {
        InOneStep([&] {
            // The setters do not turn each other off as the commands do, so all three can be
            // stored as on at once.
            options->SetCustomConv(true);
            options->SetUseOriginalImage(true);
            options->SetCustomContentConv(true);
        });
        Process(on.command, rectangle, Bool(true));
        // A second interface on the same item. It reads the same switches and hides them by the
        // same rule.
        const auto second = Query<IObjectExportOptions_2>(rectangle);
        // Stored, not merely hidden.
        EXPECT_EQ(options->GetCustomConv(), on.command == kSetCustomConvExportOptionCmdBoss);
        // Needed before the next check: with custom conversion on, the original image would read
        // as false even if it were stored as true.
        InOneStep([&] { options->SetCustomConv(false); });
        EXPECT_EQ(second->GetUseOriginalImage(), on.command == kSetUseOriginalImageOptionCmdBoss);
        // The original image hides custom content in its turn.
        InOneStep([&] { options->SetUseOriginalImage(false); });
        EXPECT_EQ(second->GetCustomContentConversion(), on.command == kSetCustomContentConvOptionCmdBoss);
    }

    // Turning one off touches nothing else.
    InOneStep([&] {
        // The last pass left custom conversion off, so nothing hides the original image here.
        options->SetUseOriginalImage(true);
        options->SetCustomContentConv(true);
    });
    Process(kSetCustomConvExportOptionCmdBoss, rectangle, Bool(false));
    // Uncovers custom content, which reads as true only if the command left it stored.
    InOneStep([&] { options->SetUseOriginalImage(false); });
    EXPECT_TRUE(options->GetCustomContentConv());
}

TEST_F(ExportOptionCmds, SettingAllCopiesTheCommandsOwnOptions) {
    // Made directly and not through `Process`, because the values are written with the option
    // setters on the command itself.
    const auto command = CmdUtils::CreateCommand(kSetObjectExportOptionsCmdBoss);
    const auto values = Query<O>(command);
    // One value from each of the three stored records: the tag type is in the first, the size text
    // in the second and the label in the third. A copy that missed a record would show.
    values->SetTagType(TagType::kArtifact);
    values->SetEditBoxCustomSize(Text(u"2in"));
    values->SetEpubARIALabel(Text(u"chart"));
    command->SetItemList(UIDList({rectangle, guide, group}));

    const BroadcastLog log(document);
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess); }),
              "Set Object Export Options");
    for (const UIDRef& item : {rectangle, group}) {
        EXPECT_EQ(Options(item)->GetTagType(), TagType::kArtifact);
        EXPECT_EQ(Options(item)->GetEditBoxCustomSize(), Text(u"2in"));
        EXPECT_EQ(Options(item)->GetEpubARIALabel(), Text(u"chart"));
    }
    // `at` throws when nothing was heard, so a missing broadcast fails the test instead of reading
    // past the end.
    EXPECT_EQ(log.On(IID_IOBJECTEXPORTOPTIONS).at(0).change, kSetObjectExportOptionsCmdBoss);

    // The same options again change nothing.
    const auto again = CmdUtils::CreateCommand(kSetObjectExportOptionsCmdBoss);
    // Filled from the rectangle itself, so no field can differ from what the item holds.
    Query<O>(again)->CopyFrom(Options(rectangle).get());
    again->SetItemList(rectangle);
    ExpectNoChange([&] { CmdUtils::ProcessCommand(again); });
}

TEST_F(ExportOptionCmds, SettingAllWithoutOptionsOnTheCommandIsReportedAndChangesNothing) {
    // Apart from the default, so a command that wrote default options over the item would be
    // noticed.
    InOneStep([&] { Options(rectangle)->SetTagType(TagType::kArtifact); });
    // The fill is empty because this boss has no options to load. The command's result is not
    // looked at; what counts is the report and the untouched item.
    ExpectNoChange([&] { Process("BareSetAllCmd"_class, rectangle, [](NewCommand&) {}); });
    ExpectAssertion("iCmdObjectExportOptions");
    EXPECT_EQ(Options(rectangle)->GetTagType(), TagType::kArtifact);
}

}  // namespace
