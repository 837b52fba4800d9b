/*
 * Changes clip settings through the command and compares the stored bytes of images and session
 * defaults with records packed by hand. Settings pass down from session to document to image, each
 * taking a copy as it comes into being, so the order of Set, Image and SaveAndOpen is what several
 * tests are about. The last test feeds in a record of the oldest format.
 */
#include "host/objectmodel/ISession.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/clipping/ISetClipValuesCmdData.h"
#include "support/OldFileFixture.h"

namespace {

using enum ClipKind;

constexpr VoRect kBox{0, 0, 10, 10};

std::string Record(ClipKind kind, VoReal tolerance, VoReal inset, uint8_t threshold, int16_t a, int16_t b,
                   int32_t flags) {
    return Packed(kind, tolerance, inset, threshold, a, b, flags, 0, 0);
}

class Clipping : public OldFileFixture {
protected:
    /// Sets tolerance 5, inset 3, threshold 100, value 7, and all flags but flag 1.
    static void Set(ClipKind kind, const UIDRef& item = {}, const UIDRef& ofDocument = {}) {
        // An item alone changes that item, a document alone changes its defaults, and neither
        // changes the session's defaults.
        const auto fill = [&](ISetClipValuesCmdData& data) {
            data.SetTargetRef(ofDocument);
            if (item) data.SetTarget(item.database, item.uid);
            data.SetValues({kind, 7, 5, 3, 100, true, false, true, true});
        };
        EXPECT_EQ(NewCommand(kSetClipValuesCmdBoss).With<ISetClipValuesCmdData>(fill).Process(), kSuccess);
    }

    UIDRef Image() { return Graphic(Frame(kBox), kBox); }
    static std::string Settings(const UIDRef& owner) { return Stored(owner, IID_ICLIPSETTINGS); }
};

// The four booleans in Set land in bits 0 to 3, so true, false, true, true is 1 + 4 + 8 = 13. The
// value 7 is stored only for the two kinds that use it. An edited path takes just the inset and
// flag 0: tolerance 2, threshold 25 and flag 1 stay at their defaults, hence 1 + 2 = 3.
TEST_F(Clipping, TheKindDecidesWhatTheCommandSets) {
    for (const auto& [kind, expected] : {
             std::pair{kNone, Record(kNone, 5, 3, 100, 0, -1, 13)},
             {kAlphaChannel, Record(kAlphaChannel, 5, 3, 100, 7, -1, 13)},
             {kEmbeddedPath, Record(kEmbeddedPath, 5, 3, 100, 0, 7, 13)},
             {kEditedPath, Record(kEditedPath, 2, 3, 25, 0, -1, 3)},
         }) {
        const UIDRef image = Image();
        ExpectUndoable([&] { Set(kind, image); });
        EXPECT_EQ(Settings(image), expected);
        EXPECT_EQ(Query<IBoolData>(image, IID_ICLIPSTATE)->Get(), kind != kNone);
        ExpectNoChange([&] { Set(kind, image); });
    }
    const UIDRef frame = Frame(kBox);
    // A frame is no image, so the command succeeds without changing anything.
    ExpectNoChange([&] { Set(kDetectEdges, frame); });
    SaveAndOpen();
}

TEST_F(Clipping, DocumentsStartFromTheSessionAndImagesFromTheirDocument) {
    const UIDRef defaults = GetUIDRef(QuerySessionPreferences<IClipSettings>());
    EXPECT_EQ(Settings(defaults), Record(kNone, 2, 0, 25, 0, -1, 2));
    Set(kAlphaChannel, {}, document);
    // The image copies the numbers and flags of its document but not the kind, nor the 7 that went
    // with it.
    EXPECT_EQ(Settings(Image()), Record(kNone, 5, 3, 100, 0, -1, 13));

    Set(kEmbeddedPath);
    EXPECT_EQ(Settings(defaults), Record(kEmbeddedPath, 5, 3, 100, 0, 7, 13));
    SaveAndOpen();
    EXPECT_EQ(Query<IClipSettings>(workspace)->GetKind(), kEmbeddedPath);
    // An image in the reopened document lacks flag 3: 13 - 8 = 5.
    EXPECT_EQ(Settings(Image()), Record(kNone, 5, 3, 100, 0, -1, 5));
}

TEST_F(Clipping, LaterDefaultsDoNotReachWhatExistsEvenIfNobodyHasLookedAtIt) {
    Set(kEmbeddedPath);
    EXPECT_EQ(Query<IClipSettings>(workspace)->GetKind(), kNone);

    const UIDRef image = Image();
    Set(kAlphaChannel, {}, document);
    // The first read of the image's settings comes after the document has changed, so a copy made
    // only on reading would show 5, 3 and 100 here.
    EXPECT_EQ(Settings(image), Record(kNone, 2, 0, 25, 0, -1, 2));
}

TEST_F(Clipping, AnOpenedDocumentTakesTheSessionsSettingsAsItOpens) {
    SaveAndOpen();
    // Changing the session before the first read shows that the copy was made on opening.
    Set(kEmbeddedPath);
    EXPECT_EQ(Query<IClipSettings>(workspace)->GetKind(), kNone);
}

TEST_F(Clipping, TheOldestRecordIsConvertedUnlessItIsCutShort) {
    const UIDRef image = Image();
    const auto open = [&](FormatVersion format, const std::string& bytes) {
        return Settings(
            {OpenAs({kClipPluginID, format}, image, {{IID_ICLIPSETTINGS, kOldClipSettingsImpl, bytes}}), image.uid});
    };
    // Two reals of 8 bytes and four single bytes make 20, so the 19 bytes used below lack just the
    // last one.
    const std::string oldest = Packed(4.5, -1.5, uint8_t{80}, uint8_t{1}, uint8_t{0}, uint8_t{9});
    const std::string current = Record(kNone, 4.5, -1.5, 80, 0, 0, 5);
    EXPECT_EQ(open({0, 307}, oldest), current);
    // A record already in the current layout must come through unchanged.
    EXPECT_EQ(open({1, 4}, current), current);
    EXPECT_THROW(open({0, 307}, oldest.substr(0, 19)), FileError);
}

}  // namespace
