/*
 * Creates, edits, saves and reopens documents, and checks page geometry, signals and the refusal
 * of broken files. TwoPages starts with two pages of 100 by 200 that meet at x = 0, which the
 * expected rectangles follow from. OwningItems writes files whose ownership links are damaged
 * while the open document stays sound, and compares what reading and writing find.
 */
#include "database/DataBaseFile.h"
#include "database/FileError.h"
#include "database/MemoryStream.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentSignalData.h"
#include "host/document/IGuideData.h"
#include "host/document/ILayerList.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/IPageList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/metadata/MetadataIDs.h"
#include "host/notify/Signals.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "structure/Ownership.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Kept outside the spy because the object model makes the responder and the tests hold no pointer
// to it. Each signal overwrites the last, so a test sees only the latest.
std::pair<ServiceID, UIDRef> lastSignal;

class DocumentSignalSpy final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        lastSignal = {signal->GetServiceID(), Query<IDocumentSignalData>(signal)->GetDocument()};
    }
};

DEFINE_HOST_IMPLEMENTATION(DocumentSignalSpy);

// One boss answers for both services; the service recorded with the document tells which signal
// came.
const BossTable kSpy{ServiceBoss("DocumentSignalSpy"_class, {kDocumentCreatedService, kDocumentOpenedService},
                                 {{IID_IRESPONDER, "DocumentSignalSpy"_impl}})};

class TwoPages : public DocumentFixture {
protected:
    TwoPages() : DocumentFixture({.pages = 2, .width = 100, .height = 200}) {}
};

TEST_F(TwoPages, ANewDocumentIsCentredUnmodifiedAndAnnounced) {
    EXPECT_EQ(Bounds(Page(0)), (VoRect{-100, -100, 0, 100}));
    EXPECT_EQ(Bounds(Page(1)), (VoRect{0, -100, 100, 100}));
    // The pages cover -100 to 100 both ways and the spread reaches 2000 further on each side.
    EXPECT_EQ(Bounds(spread), (VoRect{-2100, -2100, 2100, 2100}));
    EXPECT_EQ(Query<ISpread>(spread)->GetOrigin(), (VoPoint{-100, -100}));
    EXPECT_THAT(Children(spread), ElementsAre(Parent(Page()), LayerOf(spread, {}, LayerContent::kGuides), layer));

    EXPECT_FALSE(database->IsModified());
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(lastSignal, std::pair(kDocumentCreatedService, document));
    // The document has preferences of its own and does not share the session's object.
    EXPECT_NE(QueryPreferences<IPageLayoutPrefs>(layer), QuerySessionPreferences<IPageLayoutPrefs>());
}

TEST_F(TwoPages, SpreadsAndLayersStayInStep) {
    const UIDRef master = Documents::AddMasterSpread(document);
    UIDRef top, second;
    ExpectUndoable([&] { top = AddLayer({.name = "Top", .locked = true}); });
    ExpectUndoable([&] { second = AddSpread({.width = 100, .height = 200}); });

    // The new layer has to appear on top in the spread that was there, in the one added after it
    // and in the master.
    for (const UIDRef& each : {spread, second, master}) {
        EXPECT_EQ(Children(each).back(), LayerOf(each, top));
        EXPECT_TRUE(Query<ISpreadLayer>(LayerOf(each, top))->IsLocked());
    }
    EXPECT_EQ(Query<ILayerList>(document)->FindByName("Top"), top.uid);
    // The single page spans -50 to 50, so 2000 more on each side gives 2050. The top is where the
    // first spread ends, at 2100, and 200 + 2 * 2000 = 4200 leads to 6300.
    EXPECT_EQ(Bounds(second), (VoRect{-2050, 2100, 2050, 6300}));

    const auto pages = Query<IPageList>(document);
    // Two pages and the added one; the master's page is not counted.
    ASSERT_EQ(pages->GetPageCount(), 3);
    EXPECT_EQ(pages->GetPageType(Page(0).uid), PageType::kLeft);
    EXPECT_EQ(pages->GetPageType(Page(1).uid), PageType::kRight);
    EXPECT_EQ(pages->GetPageType(pages->GetNthPageUID(2)), PageType::kSingle);
}

TEST_F(TwoPages, ASpreadMeasuresItsPagesInEverySpace) {
    using Transform::CoordinateSpace;
    const UIDRef second = AddSpread({.width = 100, .height = 200});
    // The rotation comes first, about the spread's own origin, and the move to its place on the
    // pasteboard second. The page of 100 by 200 thus lies 200 wide and 100 high around (0, 4200).
    SetMatrix(second, VoMatrix::Rotation(90) * Matrix(second));
    const auto spreadOf = Query<ISpread>(second);
    const VoRect onPasteboard = spreadOf->GetPagesBounds(CoordinateSpace::Pasteboard());
    EXPECT_EQ(onPasteboard, (VoRect{-100, 4150, 100, 4250}));

    const VoRect own = Matrix(second).Inverse().Transform(onPasteboard);
    EXPECT_EQ(spreadOf->GetPagesBounds(CoordinateSpace::Spread()), own);
    EXPECT_EQ(spreadOf->GetPagesBounds(CoordinateSpace::Inner()), own);
    // A matrix given with the space is applied after the conversion: -50, -100, 50, 100 becomes
    // -100, -300, 100, 300.
    EXPECT_EQ(spreadOf->GetPagesBounds({CoordinateSpace::Kind::kSpread, VoMatrix::Scaling(2, 3)}),
              VoMatrix::Scaling(2, 3).Transform(own));
}

TEST_F(TwoPages, AnItemBelongsToThePageThatHoldsMostOfIt) {
    // Of its width 10 lies on the left page and 30 on the right.
    const UIDRef mostlyRight = Rectangle({-10, 0, 30, 10});
    // A flat line has no area to compare, so its length has to decide: 30 on the left against 10
    // on the right.
    const UIDRef flatAndMostlyLeft = Line({-30, 0}, {10, 0});
    const UIDRef offToTheRight = Rectangle({500, 0, 510, 10});

    const auto pageOf = [](const UIDRef& item) {
        return Utils<ILayoutPageUtils>()->GetItemPageUID(Query<IHierarchy>(item));
    };
    EXPECT_EQ(pageOf(mostlyRight), Page(1).uid);
    EXPECT_EQ(pageOf(flatAndMostlyLeft), Page(0).uid);
    // An item that touches no page gets the UID of its spread instead.
    EXPECT_EQ(pageOf(offToTheRight), spread.uid);

    const auto pages = Query<ISpread>(spread);
    EXPECT_THAT(pages->GetItemsOnPage(1, {}), ElementsAre(mostlyRight));
    // The page itself comes first when asked for. The item off the pages is given with page 1 but,
    // as the last check shows, not with page 0.
    EXPECT_THAT(pages->GetItemsOnPage(1, {.page = true, .pasteboard = true}),
                ElementsAre(Page(1), mostlyRight, offToTheRight));
    EXPECT_THAT(pages->GetItemsOnPage(0, {.pasteboard = true}), ElementsAre(flatAndMostlyLeft));
}

TEST_F(TwoPages, ADocumentSurvivesSavingAndOpening) {
    const UIDRef frame = Frame({0, 0, 40, 20});
    Graphic(frame, {0, 0, 80, 80});
    const UIDRef group = Group({frame, Line({50, 50}, {60, 70})});
    SetMatrix(group, VoMatrix::Translation(5, 5));
    const UIDRef guide = HorizontalGuide(30);

    SaveAndOpen();
    EXPECT_EQ(lastSignal, std::pair(kDocumentOpenedService, document));
    EXPECT_THAT(Children(layer), ElementsAre(Reopened(group)));
    // Frame and line together span 0, 0 to 60, 70, and the matrix adds 5. The graphic reaches to
    // 80 but is cut by its frame, so it does not widen the group.
    EXPECT_EQ(Bounds(Reopened(group)), (VoRect{5, 5, 65, 75}));
    EXPECT_EQ(Bounds(Reopened(guide)), (VoRect{-100, 30, 100, 30}));
    EXPECT_TRUE(Query<IGuideData>(Reopened(guide))->IsHorizontal());
    EXPECT_FALSE(database->IsModified());
}

TEST_F(TwoPages, AFileWithABrokenHierarchyIsRefused) {
    const TemporaryFolder folder;
    const UIDRef item = Rectangle({0, 0, 1, 1});
    // Deletes the object alone, so its parent still lists it. The file is written in that state,
    // and Undo then mends the open document.
    InOneStep([&] { database->DeleteUID(item.uid); });
    Documents::Save(document, folder / "broken");
    Undo();

    // A refused file must leave no database open in the session.
    const auto open = session->DataBases().size();
    EXPECT_THAT([&] { Documents::Open(folder / "broken"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("lists a missing child")));
    EXPECT_EQ(session->DataBases().size(), open);
}

/// Items that own others, and styles that their tree owns.
class OwningItems : public DocumentFixture {
protected:
    // Runs after the members below are set, so the frame and its graphic exist by now.
    OwningItems() { Group({frame, Rectangle({30, 0, 40, 10})}); }

    /// Writes `graphic`'s metadata reference as owning `owned`, in the file alone.
    void SaveOwning(UID owned, const std::filesystem::path& file) {
        ForEachStoredPart(*graphic.FindBoss(), [&](const StoredPart& part) {
            if (part.row.iid != IID_IMETADATAREFERENCE) return;
            const std::string sound = part.Write();
            std::string bytes;
            WriteStream stream(bytes);
            stream.XferObject(owned);
            // The damage stays in the live object only while the file is written; the sound bytes
            // go back right after.
            ASSERT_TRUE(part.Read(bytes));
            Documents::Save(document, file);
            ASSERT_TRUE(part.Read(sound));
        });
    }

    const TemporaryFolder folder;
    const UIDRef frame = Frame({0, 0, 20, 20});
    const UIDRef graphic = Graphic(frame, {0, 0, 10, 10});
};

TEST_F(OwningItems, ReadingFindsWhatEachObjectOwnsAsWritingItWould) {
    Documents::Save(document, folder / "sound");
    const OpenedDataBase opened = OpenDataBase(folder / "sound");

    std::vector<std::pair<UID, UID>> written;
    // Walks the objects in order and gathers the links by which each owns another. Reading must
    // have found the same pairs in the same order, since the vectors are compared whole.
    for (VoControllingUnknown* object : opened.database->Objects()) {
        ForEachLink(*object, [&](UID uid, Link link) {
            if (link == Link::kOwned) written.emplace_back(object->GetUID(), uid);
        });
    }
    // Keeps the comparison from passing on two empty lists.
    EXPECT_GT(written.size(), 3u);
    EXPECT_EQ(opened.owned.links, written);
    EXPECT_THAT(opened.owned.unread, testing::IsEmpty());
}

TEST_F(OwningItems, AFileWhoseObjectsOwnWhatTheyMayNotIsRefused) {
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    // The graphic first owns the frame that holds it, which makes a ring, and then a style, which
    // belongs to its tree.
    for (const auto& [owned, fault] : {std::pair(frame.uid, "owns itself through what it owns"),
                                       std::pair(styles->GetDefaultStyleUID(), "owns a style")}) {
        SCOPED_TRACE(fault);
        SaveOwning(owned, folder / "damaged");
        const auto open = session->DataBases().size();
        EXPECT_THAT([&] { Documents::Open(folder / "damaged"); }, ThrowsMessage<FileError>(HasSubstr(fault)));
        EXPECT_EQ(session->DataBases().size(), open);
    }
}

/// A record read twice leaves the second in effect, and the check judges that one.
TEST_F(OwningItems, ARecordReadTwiceIsJudgedByWhatItLeaves) {
    SaveOwning(frame.uid, folder / "damaged");
    DataBaseImage image = ReadImage(folder / "damaged");
    Documents::Save(document, folder / "sound");
    const DataBaseImage sound = ReadImage(folder / "sound");
    const auto records = [&](const DataBaseImage& of) -> const std::vector<DataBaseImage::Record>& {
        // The result of the search is used unchecked, so the graphic must be in both images; both
        // were saved from the same document.
        return std::ranges::find(of.objects, graphic.uid, &DataBaseImage::Object::uid)->records;
    };
    // Returns a copy, because the records are erased and appended to below, which would leave a
    // reference dangling.
    const auto reference = [](const std::vector<DataBaseImage::Record>& list) {
        return *std::ranges::find(list, IID_IMETADATAREFERENCE, &DataBaseImage::Record::iid);
    };
    // The lambda gives const access to suit both images; this one is not const itself, so it may
    // be changed through the cast.
    auto& damaged = const_cast<std::vector<DataBaseImage::Record>&>(records(image));
    const DataBaseImage::Record owningItself = reference(damaged);

    for (const auto& [first, second, isSound] : {std::tuple(owningItself, reference(records(sound)), true),
                                                 std::tuple(reference(records(sound)), owningItself, false)}) {
        SCOPED_TRACE(isSound ? "sound last" : "damaged last");
        // Takes out both records, whichever the last round left, so that the list ends with just
        // the first and then the second.
        std::erase(damaged, owningItself);
        std::erase(damaged, reference(records(sound)));
        damaged.push_back(first);
        damaged.push_back(second);
        WriteImage(image, folder / "twice");
        if (isSound) {
            Documents::Close(Documents::Open(folder / "twice"));
        } else {
            EXPECT_THAT([&] { Documents::Open(folder / "twice"); }, ThrowsMessage<FileError>(HasSubstr("owns itself")));
        }
    }
}

}  // namespace
