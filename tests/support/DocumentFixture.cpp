/*
 * Builds page items straight through their interfaces and lets a test read their geometry back. A
 * drawing method opens a sequence, gets a bare object from NewItem, then sets its path or data, so
 * that both parts are undone together. Use() points the members at the current document, at
 * construction and again in SaveAndOpen. When the test is over, the destructor has
 * FindInconsistencies look at the documents that are still open.
 */
#include "support/DocumentFixture.h"

#include "database/DataBase.h"
#include "document/Consistency.h"
#include "host/document/IDocument.h"
#include "host/document/IGuideData.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IPageItemCache.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/state/ILockPosition.h"
#include "support/TemporaryFolder.h"

namespace {

using Step = CmdUtils::SequenceContext;

// Takes the path-making member function as an argument, so the spline methods differ just in that
// pointer and the shape they pass.
UIDRef Drawn(const UIDRef& spline, auto makePath, const auto&... shape) {
    std::invoke(makePath, *Utils<IPathUtils>(), Query<IPathGeometry>(spline), shape...);
    return spline;
}

}  // namespace

DocumentFixture::DocumentFixture(const PageSetup& setup) { Use(Documents::New(setup)); }

// Runs before the base class is destroyed, so the session is still there to be searched. EXPECT
// checks, unlike ASSERT, can be used in a destructor.
DocumentFixture::~DocumentFixture() { ExpectConsistent(); }

UIDRef DocumentFixture::NewItem(ClassID classID, const UIDRef& parent) {
    const Step step("New Item");
    const UIDRef home = parent ? parent : layer;
    // The new object goes into the parent's database, which may belong to another document than
    // `database`.
    const UIDRef item{home.database, home.database->NewUID(classID)};
    // A failed Add marks the test as failed, yet the item is still returned and the test runs on.
    EXPECT_EQ(Query<IHierarchy>(home)->Add(Query<IHierarchy>(item)), kSuccess);
    return item;
}

UIDRef DocumentFixture::Rectangle(const VoRect& bounds, const UIDRef& parent) {
    // This outer sequence encloses the one in NewItem; without it, making the item and drawing its
    // path would be separate steps.
    const Step step;
    return Drawn(NewItem(kSplineItemBoss, parent), &IPathUtils::MakeRectanglePath, bounds);
}

UIDRef DocumentFixture::Oval(const VoRect& bounds, const UIDRef& parent) {
    const Step step;
    return Drawn(NewItem(kSplineItemBoss, parent), &IPathUtils::MakeOvalPath, bounds);
}

UIDRef DocumentFixture::Line(const VoPoint& from, const VoPoint& to, const UIDRef& parent) {
    const Step step;
    return Drawn(NewItem(kSplineItemBoss, parent), &IPathUtils::MakeLinePath, std::vector{from, to});
}

UIDRef DocumentFixture::Polygon(const std::vector<VoPoint>& corners, const UIDRef& parent) {
    const Step step;
    const std::vector<VoPathPoint> points(corners.begin(), corners.end());
    return Drawn(NewItem(kSplineItemBoss, parent), &IPathUtils::MakeSplinePath, points, true);
}

UIDRef DocumentFixture::Frame(const VoRect& bounds, const UIDRef& parent) {
    const Step step;
    const UIDRef frame = Rectangle(bounds, parent);
    Query<IGraphicFrameData>(frame)->SetGraphicFrame(true);
    return frame;
}

UIDRef DocumentFixture::Graphic(const UIDRef& frame, const VoRect& bounds) {
    const Step step;
    const UIDRef image = NewItem(kImageItemBoss, frame);
    Query<IGraphicBounds>(image)->SetBounds(bounds);
    // The bounds were written directly, so whatever was cached for the image before that has to be
    // dropped by hand.
    InvalidateCachesOf(image.FindBoss());
    Query<IGraphicFrameData>(frame)->SetGraphicFrame(true);
    return image;
}

UIDRef DocumentFixture::Group(const UIDList& members, const UIDRef& parent) {
    const Step step;
    const UIDRef group = NewItem(kGroupItemBoss, parent);
    for (const auto& member : ItemsWith<IHierarchy>(members)) {
        // Leaving the old parent comes first, so that the member isn't a child of two parents at
        // once. A member without a parent is just added.
        if (const auto oldParent = member->QueryParent()) oldParent->Remove(member);
        EXPECT_EQ(Query<IHierarchy>(group)->Add(member), kSuccess);
    }
    return group;
}

UIDRef DocumentFixture::HorizontalGuide(VoReal y) {
    const VoRect pages = Query<ISpread>(spread)->GetPagesBounds(Transform::CoordinateSpace::Inner());
    // With the default page, y = 100 gives the line (-306, 100, 306, 100), a rectangle of no
    // height.
    return Guide(true, {pages.left, y, pages.right, y});
}

UIDRef DocumentFixture::VerticalGuide(VoReal x) {
    const VoRect pages = Query<ISpread>(spread)->GetPagesBounds(Transform::CoordinateSpace::Inner());
    return Guide(false, {x, pages.top, x, pages.bottom});
}

UIDRef DocumentFixture::Guide(bool horizontal, const VoRect& line) {
    const Step step;
    const UIDRef documentLayer{database, Query<ISpreadLayer>(layer)->GetDocumentLayerUID()};
    // The guide layer is looked up from the document layer behind `layer`, so a guide made after a
    // test changed `layer` goes with the new one.
    const UIDRef guide = NewItem(kGuideBoss, LayerOf(spread, documentLayer, LayerContent::kGuides));
    Query<IGuideData>(guide)->SetSettings({.horizontal = horizontal});
    Query<IGeometry>(guide)->SetPathBoundingBox(line);
    return guide;
}

UIDRef DocumentFixture::AddSpread(const PageSetup& setup) { return Documents::AddSpread(document, setup); }
UIDRef DocumentFixture::AddLayer(const LayerSettings& settings) { return Documents::AddLayer(document, settings); }

UIDRef DocumentFixture::LayerOf(const UIDRef& ofSpread, const UIDRef& documentLayer, LayerContent content) {
    // An index into the document's own layer list. The layer found there serves just when the
    // caller names no document layer.
    const UID first = Query<ILayerList>(GetRootRef(ofSpread.database))->GetLayerUID(ILayerList::kFirstUserLayer);
    const UID wanted = documentLayer ? documentLayer.uid : first;
    return {ofSpread.database, Query<ISpread>(ofSpread)->GetSpreadLayerUID(wanted, content)};
}

UIDRef DocumentFixture::Page(int32_t index) const { return Query<ISpread>(spread)->GetPages().GetRef(index); }

VoMatrix DocumentFixture::Matrix(const UIDRef& item) { return Query<ITransform>(item)->GetInnerToParentMatrix(); }

void DocumentFixture::SetMatrix(const UIDRef& item, const VoMatrix& matrix) {
    InOneStep([&] { Query<ITransform>(item)->SetInnerToParentMatrix(matrix); });
}

UIDRef DocumentFixture::Lock(const UIDRef& item) {
    InOneStep([&] { Query<ILockPosition>(item)->SetLockType(LockType::kLock); });
    return item;
}

VoRect DocumentFixture::Bounds(const UIDRef& item) {
    return Query<IGeometry>(item)->GetPathBoundingBox(InnerToPasteboardMatrix(item.FindBoss()));
}

VoRect DocumentFixture::StrokeBounds(const UIDRef& item) {
    return Query<IGeometry>(item)->GetStrokeBoundingBox(InnerToPasteboardMatrix(item.FindBoss()));
}

VoRect DocumentFixture::InnerBounds(const UIDRef& item) { return Query<IGeometry>(item)->GetPathBoundingBox(); }

std::vector<UIDRef> DocumentFixture::Children(const UIDRef& parent) {
    const UIDList children = GetChildren(parent);
    return {children.begin(), children.end()};
}

void DocumentFixture::InOneStep(const std::function<void()>& change) {
    const Step step("Change");
    change();
}

void DocumentFixture::SaveAndOpen() {
    const TemporaryFolder folder;
    // Taken before Close, while the old database can still be read.
    const StoredBytes saved = StoredBytesOf(database);
    Documents::Save(document, folder / "document");
    Documents::Close(document);
    // UIDRefs that a test got earlier still name the closed database; just their UIDs carry over.
    Use(Documents::Open(folder / "document"));
    EXPECT_TRUE(StoredBytesOf(database) == saved) << "The opened document differs from the saved one.";
}

void DocumentFixture::ExpectConsistent() const {
    for (const auto& open : session->DataBases()) {
        if (!QueryDocument(open.get())) continue;
        EXPECT_THAT(FindInconsistencies(*open), testing::IsEmpty());
    }
}

void DocumentFixture::Use(const UIDRef& opened) {
    // The order matters: the spread is looked up in `database`, and LayerOf needs the spread.
    document = opened;
    database = opened.database;
    workspace = GetWorkspaceRef(database);
    spread = GetSpreads(database).First();
    layer = LayerOf(spread);
}
