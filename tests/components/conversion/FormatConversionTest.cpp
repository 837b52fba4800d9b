/*
 * Opens copies of the test document under older format numbers and checks what the page item
 * conversions add, rebuild, drop or refuse. OpenAs yields a separate database in which items keep
 * their UIDs, so a test finds the converted item by pairing that database with the UID from the
 * live document. Where a whole file is not needed, the conversion provider and the content
 * iterators are called directly on packed bytes.
 */
#include "database/MemoryStream.h"
#include "host/conversion/CConversionProvider.h"
#include "host/conversion/ContentIterators.h"
#include "host/document/ISpreadItemList.h"
#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "support/ObjectStyleDoubles.h"
#include "support/OldFileFixture.h"

namespace {

using enum ConversionStatus;
using testing::ElementsAre;
using Classes = std::vector<ClassID>;

// Documents written as older versions would hold their styles in the older form; these have none.
const BossTable kTestBosses{WithoutNewDocumentStyles()};

constexpr VoRect kBox{0, 0, 10, 10};
constexpr ClassID kLock = kLockBadgeAdornmentBoss;
constexpr ClassID kAnchor = kDeferredAnchoredObjectAdornmentBoss;
constexpr ClassID kAltText = kAltTextBadgeAdornmentBoss;

class FormatConversion : public OldFileFixture {
protected:
    static VersionID Format(int32_t major, int32_t minor) { return {kPageItemsPluginID, {major, minor}}; }

    // Starts from the three badges and erases those the item lacks, so the result keeps the order
    // lock, anchor, alternative text and can be compared directly with the lists in the tests.
    static Classes Badges(const UIDRef& item) {
        Classes badges{kLock, kAnchor, kAltText};
        const auto list = Query<IPageItemAdornmentList>(item);
        std::erase_if(badges, [&](ClassID badge) { return !list->HasAdornment(badge, AdornmentDrawOrder::kAll); });
        return badges;
    }

    UIDRef BadgedFrame() {
        const UIDRef frame = Frame(kBox);
        InOneStep([&] {
            for (const ClassID badge : {kLock, kAnchor, kAltText})
                Query<IPageItemAdornmentList>(frame)->AddAdornment(badge);
        });
        return frame;
    }

    InterfacePtr<IConversionProvider> provider = CreateObject<IConversionProvider>(kPageItemConversionProviderBoss);
};

TEST_F(FormatConversion, ItemsGetTheAdornmentsThatTheirFormatLacked) {
    const UIDRef member = Frame(kBox);
    const UIDRef group = Group({member, Frame(kBox)});
    // The items cover a group, a member inside it, a frame on a master spread and a frame anchored
    // in text, since a conversion has to reach each of these places.
    const UIDRef onMaster = Frame(kBox, LayerOf(Documents::AddMasterSpread(document, {})));
    const UIDRef anchored = Anchor(Frame(kBox), TextFrame(kBox));
    const int steps = UndoCount();

    struct Case {
        VersionID version;
        Classes onSpreads, inText;
    };
    // An older format passes through more steps, so the lists shrink as the version rises: 9.1
    // gains three badges, 9.2 two, 9.4 one and 27.1 none. The item in text does not get the lock
    // badge even from 9.1.
    for (const auto& [version, onSpreads, inText] : {
             Case{Format(9, 1), {kLock, kAnchor, kAltText}, {kAnchor, kAltText}},
             Case{Format(9, 2), {kAnchor, kAltText}, {kAnchor, kAltText}},
             Case{Format(9, 4), {kAltText}, {kAltText}},
             Case{Format(27, 1), {}, {}},
         }) {
        SCOPED_TRACE(testing::Message() << version.format.major << '.' << version.format.minor);
        IDataBase* old = OpenAs(version);
        for (const UIDRef& item : {member, group, onMaster}) EXPECT_EQ(Badges({old, item.uid}), onSpreads);
        EXPECT_EQ(Badges({old, anchored.uid}), inText);
    }
    // Conversion happens while opening and must not leave undo steps behind.
    EXPECT_EQ(UndoCount(), steps);
}

TEST_F(FormatConversion, NoAdornmentIsAddedTwice) {
    // The frame already has the three badges that opening as 9.1 would add, so an unchanged count
    // shows that the conversion looks before it adds.
    const UIDRef frame = BadgedFrame();
    EXPECT_EQ(Query<IPageItemAdornmentList>(OpenAs(Format(9, 1)), frame.uid)->GetAdornmentCount(),
              Query<IPageItemAdornmentList>(frame)->GetAdornmentCount());
}

TEST_F(FormatConversion, LockedItemsAreListed) {
    const UIDRef member = Frame(kBox);
    Group({member, Frame(kBox)});
    const UIDRef loose = Frame(kBox);
    ASSERT_EQ(NewCommand(kSetLockPositionCmdBoss, {loose, member}).Set<IIntData>(1).Process(), kSuccess);
    const auto locked = Query<ILockedItemList>(spread);
    ASSERT_EQ(locked->GetItems().Length(), 2);

    // Takes the items off the list but leaves them locked, which is the state of a document from
    // before the list was kept. The conversion must then find them by their locks, including the
    // one inside the group.
    InOneStep([&] {
        for (const UIDRef& item : {member, loose}) locked->Remove(item.uid);
    });
    // The locks were set in the order loose, member, but the rebuilt list begins with member.
    EXPECT_THAT(Query<ILockedItemList>(OpenAs(Format(9, 1)), spread.uid)->GetItems().UIDs(),
                ElementsAre(member.uid, loose.uid));
    Undo();
}

TEST_F(FormatConversion, OldBoundsAreMeasuredAgainAndDamagedOnesRefuseTheFile) {
    BadgedFrame();  // Adding a badge would invalidate the bounds as well.
    const auto stored = [](std::string bytes) {
        return std::vector<DataBaseImage::Record>{{IID_IPAGEITEMBOUNDSLIST, kPageItemBoundsListImpl, bytes}};
    };
    // One rectangle from 50 to 60, which is well formed but does not fit the frame at 0 to 10. A
    // right edge of 10 therefore means measured again, and 60 means the stored value was believed.
    const std::string wrongButValid = Packed(1, 50.0, 50.0, 60.0, 60.0, uint8_t{1});
    const auto boundsIn = [&](const VersionID& version) {
        IDataBase* old = OpenAs(version, layer, stored(wrongButValid));
        // The rectangle is copied out before its database is closed.
        const VoRect bounds = Query<IPageItemBoundsList>(old, layer.uid)->GetNthBounds(0);
        Documents::Close(GetRootRef(old));
        return bounds;
    };
    for (const VersionID& version : {Format(7, 9), Format(9, 4)}) EXPECT_EQ(boundsIn(version).right, 10);
    // From 9.5 on the stored bounds are kept, wrong or not.
    EXPECT_EQ(boundsIn(Format(9, 5)).right, 60);
    // The first record announces two rectangles but ends after one number, and the second has a
    // byte left over. Both are refused although 9.4 would measure the bounds again anyway, so the
    // record has to be readable even when its content is discarded.
    EXPECT_THROW(OpenAs(Format(9, 4), layer, stored(Packed(2, 50.0))), FileError);
    EXPECT_THROW(OpenAs(Format(9, 4), layer, stored(wrongButValid + "x")), FileError);
}

TEST_F(FormatConversion, ScriptDataIsDroppedFromClassesThatNoLongerKeepIt) {
    const std::vector<DataBaseImage::Record> script{{VoIID(1), kPageItemScriptImpl, "old"}};
    EXPECT_NO_THROW(OpenAs(Format(6, 34), layer, script));
    // Its object styles lack the normal styles that such a document had, and their conversion says so.
    ExpectAssertion("GetChildCount() >= 3");
    // By 7.1 the step that drops the script data is already past, so the record stays and the file
    // is refused.
    EXPECT_THROW(OpenAs(Format(7, 1), layer, script), FileError);

    // The same implementation is removed from one class and kept in another, so the answer depends
    // on the class as well as on the conversion index.
    EXPECT_EQ(provider->ShouldConvertImplementation(kPageItemScriptImpl, kPageItemBoss, 0), kMustRemove);
    EXPECT_EQ(provider->ShouldConvertImplementation(kPageItemScriptImpl, kSplineItemBoss, 0), kNothingToConvert);
    EXPECT_EQ(provider->ShouldConvertImplementation(kPageItemScriptImpl, "Unknown"_class, 0), kNothingToConvert);
    // An unknown class is reported as well as passed over.
    ExpectAssertion("clsInfo");
    EXPECT_EQ(provider->ShouldConvertImplementation(kPageItemScriptImpl, kPageItemBoss, 5), kNothingToConvert);
    EXPECT_FALSE(provider->GetNthConversion(-1));
    ExpectAssertion("passed unexpected index value");
}

TEST_F(FormatConversion, TheShortcutKeyOfAStyleIsWidened) {
    std::string start = Packed(UID(7));
    WriteStream nameStream(start);
    VoString(u"Caption").ReadWrite(nameStream);
    const std::string end = Packed(int16_t{3}, int64_t{123456789012});
    // The key has its top bit set, so it must be widened without a sign: 0xF001 has to become
    // 61441, not -4095. What stands before and after it must come through byte for byte.
    const std::string old = start + Packed(uint16_t{0xF001}) + end;

    std::string converted;
    ReadStream in(old);
    WriteStream out(converted);
    EXPECT_EQ(provider->GetNthConversion(4), (ConversionStep{Format(11, 4), Format(12, 1)}));
    EXPECT_EQ(provider->ConvertImplementation(kObjectStyleInfoImpl, {}, 4, in, out), kObjectStyleInfoImpl);
    EXPECT_EQ(converted, start + Packed(0xF001) + end);
}

TEST_F(FormatConversion, IteratorsWalkAStoredAdornmentList) {
    const UIDRef frame = Frame(kBox);
    InOneStep([&] {
        Query<IPageItemAdornmentList>(frame)->AddAdornment(kAnchor);
        Query<IPageItemAdornmentList>(frame)->AddHandleAdornment(kAnchorHandleAdornmentBoss);
    });
    const std::string stored = Stored(frame, IID_IPAGEITEMADORNMENTLIST);
    const auto iterators = QueryServices<IContentIteratorRegister>(kContentIteratorService).at(0);
    ASSERT_EQ(iterators->GetImplementationIDCount(), 2u);
    ASSERT_EQ(iterators->GetNthImplementationID(0), kPageItemAdornmentListImpl);

    std::string copy;
    Classes classes;
    ReadStream in(stored);
    WriteStream out(copy);
    const auto reader = iterators->NewNthImplementationReadIterator(0, Format(27, 1), in);
    const auto writer = iterators->NewNthImplementationWriteIterator(0, Format(27, 1), out);
    // Each field read is written straight back, so the copy can equal the stored bytes only if
    // reader and writer agree on the whole layout. Class IDs are picked out on the way, and other
    // fields are just copied.
    while (const auto field = reader->ReadNext()) {
        writer->Write(*field);
        if (const auto* adornment = std::get_if<ClassID>(&*field)) classes.push_back(*adornment);
    }
    EXPECT_EQ(copy, stored);
    EXPECT_THAT(classes, ElementsAre(kAnchor, kAnchorHandleAdornmentBoss));

    // Index 2 is the first one past the two implementations. It yields an empty ID and no iterator
    // rather than a failure.
    EXPECT_FALSE(iterators->GetNthImplementationID(2));
    EXPECT_FALSE(iterators->NewNthImplementationReadIterator(2, Format(27, 1), in));
    ExpectAssertion("Invalid index: 2");
}

}  // namespace
