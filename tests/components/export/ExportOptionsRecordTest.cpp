/*
 * Pins down the bytes in which an item's export options are stored, and the rules for reading them
 * back. Expected records are built by hand with `Bytes`, while `Stored` and `Read` reach one
 * record of an item through its interface ID. There are three records: the first is a fixed
 * sequence of fields, the other two are counted lists of key and text pairs. The last tests turn
 * to the getters and setters: which conversion switch hides which, what a copy takes, and when an
 * equal value counts as no change. To alter an expected byte here is to alter the stored format.
 */
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "support/DocumentFixture.h"

namespace {

/// Bytes as the stored formats lay them out, written by hand.
class Bytes {
public:
    // Like the other writers, it appends and returns the object, so a chain of calls reads in
    // stored order.
    Bytes& Int(int32_t value) {
        out_.XferInt32(value);
        return *this;
    }
    // A flag takes a 16-bit number in the record, not a single byte.
    Bytes& Flag(bool value) { return Short(value ? 1 : 0); }
    Bytes& Short(int16_t value) {
        out_.XferInt16(value);
        return *this;
    }
    Bytes& Real(VoReal value) {
        out_.XferReal(value);
        return *this;
    }
    /// A `VoString` that is no translation key.
    Bytes& Text(std::u16string_view text) { return Flag(false).Wide(text); }
    // The length comes first, counted in UTF-16 units, then the units with no terminator. `alt`
    // becomes the number 3 followed by six bytes.
    Bytes& Wide(std::u16string_view text) {
        Int(static_cast<int32_t>(text.size()));
        // The size here is in bytes, twice the count just written.
        out_.XferBytes(const_cast<char16_t*>(text.data()), text.size() * sizeof(char16_t));
        return *this;
    }
    /// One pair of a keyed record.
    Bytes& Pair(std::u16string_view key, std::u16string_view text) { return Wide(key).Text(text); }

    // Refers to the string inside this object, so a result that must outlast the statement has to
    // be copied, as the pair in the count test is.
    const std::string& Get() const { return bytes_; }

private:
    // Must stay ahead of `out_`, which is bound to it: members are initialized in the order they
    // are declared.
    std::string bytes_;
    WriteStream out_{bytes_};
};

VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

// Each test gets its own rectangle, whose options start at their defaults.
class ExportOptionsRecord : public DocumentFixture {
protected:
    // Walks the stored parts of the item's boss and keeps the one with this interface ID. The
    // result is empty if the boss has no such part.
    static std::optional<StoredPart> Part(const UIDRef& item, VoIID iid) {
        std::optional<StoredPart> found;
        ForEachStoredPart(Query<IObjectExportOptions>(item)->GetBoss(), [&](const StoredPart& part) {
            if (part.row.iid == iid) found.emplace(part);
        });
        return found;
    }
    // Dereferences the part without a test, as `Read` does, so the item must carry the record
    // asked for.
    static std::string Stored(const UIDRef& item, VoIID iid) { return Part(item, iid)->Write(); }
    // Hands the bytes to the record's own reader; false means that it refused them.
    static bool Read(const UIDRef& item, VoIID iid, std::string_view bytes) { return Part(item, iid)->Read(bytes); }

    /// Every field apart from its default.
    static void SetEveryField(IObjectExportOptions& options) {
        // The calls do not follow the stored order. String A is set before string B, for example,
        // but stored after it, so the order of the bytes is the writer's alone.
        options.SetAltTextSource(TextSource::kXMPOther);
        options.SetCustomAltText(Text(u"alt"));
        options.SetAltTextMetadata(Text(u"dc"), Text(u"title"));
        options.SetActualTextSource(TextSource::kCustom);
        options.SetCustomActualText(Text(u"act"));
        options.SetActualTextMetadata(Text(u"ns"), Text(u"prop"));
        options.SetTagType(TagType::kArtifact);
        options.SetCustomConv(true);
        options.SetImageResolution(150);
        options.SetImageType(ImageType::kImagePNG);
        options.SetJPEGEncoding(JPEGEncoding::kJPEGProgressive);
        options.SetJPEGQuality(JPEGQuality::kJPEGMaxQuality);
        options.SetGIFPaletteType(GIFPalette::kWebPalette);
        options.SetGIFInterlaced(false);
        options.SetCustomLayout(true);
        options.SetImageAlignment(ImageAlignment::kAlignRight);
        options.SetImageSpaceBefore(4.5);
        options.SetImageSpaceAfter(-2);
        options.SetUseImagePageBreak(true);
        options.SetImagePageBreak(ImagePageBreak::kBeforeAndAfter);
        options.SetCustomLayoutType(CustomLayoutType::kFloatRight);
        options.SetEpubType(Text(u"chapter"));
        options.SetEpubIntA(7);
        options.SetEpubIntB(-8);
        options.SetEpubStringA(Text(u"A"));
        options.SetEpubStringB(Text(u"B"));
        options.SetEpubARIARole(Text(u"img"));
        // Stored as on, although custom conversion, set above, makes its getter answer false.
        options.SetUseOriginalImage(true);
        options.SetCustomSizeType(CustomSizeType::kWidthValue);
        options.SetEditBoxCustomSize(Text(u"12px"));
        options.SetCustomContentConv(true);
        options.SetEpubARIALabelSourceType(ARIALabelSource::kCustomARIALabel);
        // The spaces at both ends belong to the value and have to survive storing.
        options.SetEpubARIALabel(Text(u" label "));
    }

    InterfacePtr<IObjectExportOptions> Options() const { return Query<IObjectExportOptions>(item); }

    const UIDRef item = Rectangle({0, 0, 10, 10});
};

TEST_F(ExportOptionsRecord, FramesSplinesAndGroupsCarryItWithItsDefaults) {
    const UIDRef group = Group({Rectangle({0, 0, 5, 5}), Rectangle({6, 6, 9, 9})});
    // Three kinds of page item, each made without touching its options, must give the same
    // defaults.
    for (const UIDRef& carrier : {item, Frame({0, 0, 5, 5}), group}) {
        const auto defaults = Query<IObjectExportOptions>(carrier);
        ASSERT_TRUE(defaults);
        EXPECT_EQ(defaults->GetAltTextSource(), TextSource::kXMLStructure);
        EXPECT_EQ(defaults->GetActualTextSource(), TextSource::kXMLStructure);
        EXPECT_EQ(defaults->GetImageType(), ImageType::kImageJPEG);
        EXPECT_EQ(defaults->GetImageResolution(), 300);
        EXPECT_EQ(defaults->GetJPEGQuality(), JPEGQuality::kJPEGGoodQuality);
        EXPECT_TRUE(defaults->GetGIFInterlaced());
        EXPECT_EQ(defaults->GetCustomLayoutType(), CustomLayoutType::kAlignmentAndSpacing);
        // Both numbers start at 1, so a fresh record can't be taken to be all zeros.
        EXPECT_EQ(defaults->GetEpubIntA(), 1);
        EXPECT_EQ(defaults->GetEpubIntB(), 1);
        EXPECT_EQ(defaults->GetCustomSizeType(), CustomSizeType::kDefault);
        EXPECT_EQ(defaults->GetEpubARIALabelSourceType(), ARIALabelSource::kAutomaticARIALabel);
    }
}

TEST_F(ExportOptionsRecord, WritesEachFieldInItsStoredPlace) {
    const auto options = Options();
    // The fresh record. It has no keys and no count, so its place is all that identifies a field.
    // It opens with the alt text source, 5 for `kXMLStructure`, its custom text and the two
    // metadata strings, then the same four for the actual text. Tag type, conversion, image,
    // layout and EPUB fields follow.
    EXPECT_EQ(Stored(item, IID_IOBJECTEXPORTOPTIONS), Bytes()
                                                          .Int(5)
                                                          .Text(u"")
                                                          .Text(u"")
                                                          .Text(u"")
                                                          .Int(5)
                                                          .Text(u"")
                                                          .Text(u"")
                                                          .Text(u"")
                                                          .Int(0)
                                                          .Flag(false)
                                                          .Real(300)
                                                          .Int(1)
                                                          .Int(0)
                                                          .Int(2)
                                                          .Int(0)
                                                          .Flag(true)
                                                          .Flag(false)
                                                          .Int(0)
                                                          .Real(0)
                                                          .Real(0)
                                                          .Flag(false)
                                                          .Int(0)
                                                          .Int(2)
                                                          .Text(u"")
                                                          .Int(1)
                                                          .Int(1)
                                                          .Text(u"")
                                                          .Text(u"")
                                                          .Text(u"")
                                                          .Get());

    // Many defaults are alike, so two swapped fields could go unseen above. The space before and
    // after, both 0 there, are 4.5 and -2 from here on.
    InOneStep([&] { SetEveryField(*options); });
    // The resolution comes before the type, and string B before string A.
    EXPECT_EQ(Stored(item, IID_IOBJECTEXPORTOPTIONS), Bytes()
                                                          .Int(4)
                                                          .Text(u"alt")
                                                          .Text(u"dc")
                                                          .Text(u"title")
                                                          .Int(0)
                                                          .Text(u"act")
                                                          .Text(u"ns")
                                                          .Text(u"prop")
                                                          .Int(1)
                                                          .Flag(true)
                                                          .Real(150)
                                                          .Int(3)
                                                          .Int(1)
                                                          .Int(3)
                                                          .Int(2)
                                                          .Flag(false)
                                                          .Flag(true)
                                                          .Int(2)
                                                          .Real(4.5)
                                                          .Real(-2)
                                                          .Flag(true)
                                                          .Int(2)
                                                          .Int(1)
                                                          .Text(u"chapter")
                                                          .Int(7)
                                                          .Int(-8)
                                                          .Text(u"B")
                                                          .Text(u"A")
                                                          .Text(u"img")
                                                          .Get());
    // The switches as they are stored, although custom conversion hides the other two.
    EXPECT_EQ(Stored(item, IID_IOBJECTEXPORTOPTIONS_2), Bytes()
                                                            .Int(4)
                                                            .Pair(u"UseOrigImage", u"1")
                                                            .Pair(u"CustomSizeType", u"5")
                                                            .Pair(u"CustomSizeValue", u"12px")
                                                            .Pair(u"CustomContentConversion", u"1")
                                                            .Get());
    // Keyed numbers are stored as text: `kCustomARIALabel` is written as `1`. The order of the
    // pairs is fixed when writing, with the label ahead of its source type.
    EXPECT_EQ(Stored(item, IID_IOBJECTEXPORTOPTIONS_3),
              Bytes().Int(2).Pair(u"ARIALabel", u" label ").Pair(u"ARIALabelSourceType", u"1").Get());
}

TEST_F(ExportOptionsRecord, EveryRecordReadsBackByteForByte) {
    InOneStep([&] { SetEveryField(*Options()); });
    // A fresh item, so a field that the reader passed over would keep its default and change the
    // bytes written back.
    const UIDRef copy = Rectangle({0, 0, 10, 10});
    for (const VoIID iid : {IID_IOBJECTEXPORTOPTIONS, IID_IOBJECTEXPORTOPTIONS_2, IID_IOBJECTEXPORTOPTIONS_3}) {
        EXPECT_TRUE(Read(copy, iid, Stored(item, iid)));
        EXPECT_EQ(Stored(copy, iid), Stored(item, iid));
    }
    const auto read = Query<IObjectExportOptions>(copy);
    // A reader and writer that both swapped two fields would still agree byte for byte. Reading
    // some values through the getters rules that out for them.
    EXPECT_EQ(read->GetAltTextMetadata(), (XMPPropertyName{Text(u"dc"), Text(u"title")}));
    EXPECT_EQ(read->GetEpubStringB(), Text(u"B"));
    EXPECT_EQ(read->GetEditBoxCustomSize(), Text(u"12px"));
    EXPECT_EQ(read->GetEpubARIALabel(), Text(u" label "));

    std::vector<std::string> saved;
    for (const VoIID iid : {IID_IOBJECTEXPORTOPTIONS, IID_IOBJECTEXPORTOPTIONS_2, IID_IOBJECTEXPORTOPTIONS_3}) {
        // Copied out before the document is saved and opened again; afterwards the item is reached
        // through `Reopened`.
        saved.push_back(Stored(item, iid));
    }
    SaveAndOpen();
    for (int i = 0;
         const VoIID iid : {IID_IOBJECTEXPORTOPTIONS, IID_IOBJECTEXPORTOPTIONS_2, IID_IOBJECTEXPORTOPTIONS_3}) {
        // The index follows the same order of IDs as the loop that filled `saved`.
        EXPECT_EQ(Stored(Reopened(item), iid), saved[i++]);
    }
}

TEST_F(ExportOptionsRecord, ACopyTakesEveryField) {
    // One conversion switch at a time: the one that wins hides the others from the copy.
    for (const bool originalImage : {false, true}) {
        SCOPED_TRACE(originalImage);
        InOneStep([&] {
            SetEveryField(*Options());
            // `SetEveryField` has turned on all three switches. These calls leave exactly one on:
            // custom content in the first pass, the original image in the second.
            Options()->SetCustomConv(false);
            Options()->SetUseOriginalImage(originalImage);
            Options()->SetCustomContentConv(!originalImage);
        });
        const UIDRef copy = Rectangle({0, 0, 10, 10});
        InOneStep([&] { Query<IObjectExportOptions>(copy)->CopyFrom(Options().get()); });
        for (const VoIID iid : {IID_IOBJECTEXPORTOPTIONS, IID_IOBJECTEXPORTOPTIONS_2, IID_IOBJECTEXPORTOPTIONS_3}) {
            // Whole records are compared, so a field missing from `CopyFrom` shows without being
            // named here.
            EXPECT_EQ(Stored(copy, iid), Stored(item, iid));
        }
    }
}

TEST_F(ExportOptionsRecord, KeyedRecordsTakeTheKeysTheyKnow) {
    const auto options = Options();
    // No pairs: the defaults stay.
    EXPECT_TRUE(Read(item, IID_IOBJECTEXPORTOPTIONS_2, Bytes().Int(0).Get()));
    EXPECT_EQ(options->GetCustomSizeType(), CustomSizeType::kDefault);

    // A pair of another key is passed over, in any place; a text that is no number reads as 0.
    EXPECT_TRUE(Read(
        item, IID_IOBJECTEXPORTOPTIONS_2,
        Bytes().Int(3).Pair(u"CustomSizeValue", u"3in").Pair(u"Unknown", u"9").Pair(u"CustomSizeType", u"6").Get()));
    // The unknown pair stands between the two known ones, so the reader has to step over its text
    // exactly to find the next key.
    EXPECT_EQ(options->GetEditBoxCustomSize(), Text(u"3in"));
    EXPECT_EQ(options->GetCustomSizeType(), CustomSizeType::kHeightValue);
    // The record has no pair for this switch, so it stays off.
    EXPECT_FALSE(options->GetUseOriginalImage());

    EXPECT_TRUE(Read(item, IID_IOBJECTEXPORTOPTIONS_3,
                     Bytes().Int(2).Pair(u"ARIALabelSourceType", u"two").Pair(u"ARIALabel", u"x").Get()));
    // `two` reads as 0, which is `kAutomaticARIALabel`. The record as a whole is still accepted.
    EXPECT_EQ(options->GetEpubARIALabelSourceType(), ARIALabelSource::kAutomaticARIALabel);
    EXPECT_EQ(options->GetEpubARIALabel(), Text(u"x"));
}

// A number is the decimal that leads the text, read into 64 bits and kept to its low 32; anything else is 0.
TEST_F(ExportOptionsRecord, KeyedNumbersAreTheDecimalThatLeadsTheText) {
    const auto options = Options();
    // Leading zeros do not count towards a limit, and reading stops at the first character that is
    // no digit, so `0012px` is 12. A plus sign, a leading space or digits outside ASCII give 0.
    // 4294967298 is 2^32 + 2 and keeps 2; -2147483649 is one below the 32-bit range and wraps to
    // 2147483647. 9223372036854775807 fits 64 bits with its low 32 all set, hence -1, while one
    // more no longer fits and gives 0 instead of wrapping.
    for (const auto& [text, number] : std::initializer_list<std::pair<std::u16string_view, int32_t>>{
             {u"12", 12},
             {u"0012px", 12},
             {u"-7", -7},
             {u"00000000000000000000000001", 1},
             {u"", 0},
             {u"-", 0},
             {u"+5", 0},
             {u" 5", 0},
             {u"\u0661\u0662", 0},
             {u"4294967298", 2},
             {u"-2147483649", 2147483647},
             {u"9223372036854775807", -1},
             {u"9223372036854775808", 0},
             {u"99999999999999999999", 0},
         }) {
        SCOPED_TRACE(VoString(WideString(text)));
        // Text that is no number does not make the record fail. The test stops here if a read is
        // refused, because the getter would then still show the number of the row before.
        ASSERT_TRUE(Read(item, IID_IOBJECTEXPORTOPTIONS_2, Bytes().Int(1).Pair(u"CustomSizeType", text).Get()));
        EXPECT_EQ(static_cast<int32_t>(options->GetCustomSizeType()), number);
    }
}

TEST_F(ExportOptionsRecord, ACountThatTheBytesCannotHoldIsRefused) {
    const auto options = Options();
    // One complete pair that the second record knows, so with a wrong count in front of it only
    // the count can be the reason for refusal.
    const std::string pair = Bytes().Pair(u"CustomSizeType", u"4").Get();
    // The bytes hold one pair. -1 is no count, 2 asks for one more than is there, and the large
    // ones ask for far more than the bytes could contain.
    for (const int32_t count : {-1, 2, 1'000'000, INT32_MAX}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(Read(item, IID_IOBJECTEXPORTOPTIONS_2, Bytes().Int(count).Get() + pair));
        // The count is checked in the third record as well, whatever the keys in it.
        EXPECT_FALSE(Read(item, IID_IOBJECTEXPORTOPTIONS_3, Bytes().Int(count).Get() + pair));
    }
    // A pair cut short is not taken, nor any before it.
    EXPECT_FALSE(Read(item, IID_IOBJECTEXPORTOPTIONS_2, Bytes().Int(1).Get() + pair.substr(0, pair.size() - 1)));
    // Still the default and not 4, though with a count of 2 the first pair was complete. The
    // reader must therefore take up values only after every pair has been read.
    EXPECT_EQ(options->GetCustomSizeType(), CustomSizeType::kDefault);
}

TEST_F(ExportOptionsRecord, CustomConversionHidesTheOtherTwo) {
    const auto options = Options();
    const auto second = Query<IObjectExportOptions_2>(item);
    // Both setters take effect in storage; which one can be seen is decided when the switches are
    // read.
    InOneStep([&] {
        options->SetUseOriginalImage(true);
        options->SetCustomContentConv(true);
    });
    // The original image wins over custom content.
    EXPECT_TRUE(options->GetUseOriginalImage());
    EXPECT_FALSE(options->GetCustomContentConv());

    InOneStep([&] { options->SetCustomConv(true); });
    EXPECT_FALSE(options->GetUseOriginalImage());
    // The second interface hides them too, so neither is a way to see what is stored.
    EXPECT_FALSE(second->GetCustomContentConversion());

    InOneStep([&] { options->SetCustomConv(false); });
    // Nothing was lost by hiding: the stored switch shows again as soon as custom conversion is
    // off.
    EXPECT_TRUE(second->GetUseOriginalImage());

    // A copy takes them as they read.
    InOneStep([&] { options->SetCustomConv(true); });
    const auto copy = Query<IObjectExportOptions>(Rectangle({0, 0, 5, 5}));
    InOneStep([&] { copy->CopyFrom(options.get()); });
    EXPECT_TRUE(copy->GetCustomConv());
    // Uncovers what the copy has stored. The source has both other switches on, but `CopyFrom`
    // received them as false, so the copy differs from its source from here on.
    InOneStep([&] { copy->SetCustomConv(false); });
    EXPECT_FALSE(copy->GetUseOriginalImage());
    EXPECT_FALSE(copy->GetCustomContentConv());
}

TEST_F(ExportOptionsRecord, AnEqualValueChangesNothing) {
    const auto options = Options();
    InOneStep([&] { SetEveryField(*options); });
    // A step is opened and many setters run in it, yet the document must come out unchanged: each
    // setter has to compare before it writes.
    ExpectNoChange([&] {
        InOneStep([&] {
            SetEveryField(*options);
            // 1e-9 away from the stored 150, so it counts as equal and is dropped.
            options->SetImageResolution(150 + 1e-9);
            // The role is stored without its white space; the label as it stands.
            options->SetEpubARIARole(Text(u" i m\tg\n"));
            // Null is accepted and copies nothing; it does not bring back the defaults.
            options->CopyFrom(nullptr);
        });
    });
    // All white space goes, inside the text as well as at its ends, so ` i m\tg\n` comes down to
    // the `img` already stored.
    EXPECT_EQ(options->GetEpubARIARole(), Text(u"img"));
    EXPECT_EQ(options->GetEpubARIALabel(), Text(u" label "));

    // 1e-7 is a real change, so the tolerance lies between it and the 1e-9 above. `Change` is the
    // name of a step made by `InOneStep`.
    EXPECT_EQ(ExpectUndoable([&] { InOneStep([&] { options->SetImageResolution(150 + 1e-7); }); }), "Change");
}

}  // namespace
