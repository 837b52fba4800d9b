/*
 * Copies selected pieces of paths into new items, and copies or creates layers in another
 * document. Zigzag builds a path whose points can be told apart by x, and Describe turns the
 * result back into a short string to compare. Duplicate runs the command, which fills `selections`
 * with the points and segments to select in the new items, so a test reads that member after the
 * call.
 */
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/ILayerList.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/PathSelectionList.h"
#include "pageitems/scrap/IPageItemScrapUtils.h"
#include "pageitems/state/Locks.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

using testing::ElementsAre;

namespace {

// Both take the index of a path and then that of a point or segment. Segment n starts at point n,
// so S(0, 2) joins points 2 and 3.
constexpr auto A = PointSelector::Anchor;
constexpr auto S = PointSelector::Segment;

class ScrapUtils : public DocumentFixture {
protected:
    /// Five points, whose x is their index.
    UIDRef Zigzag(bool closed, const UIDRef& parent = {}) {
        // The polygon starts out closed, with five segments. Opening it removes the one from point
        // 4 back to point 0.
        const UIDRef item = Polygon({{0, 0}, {1, 9}, {2, 0}, {3, 9}, {4, 0}}, parent);
        if (!closed) InOneStep([&] { Query<IPathGeometry>(item)->OpenPath(0); });
        return item;
    }

    /// The x of each point, with "z" after a closed path and ";" after an open one.
    static std::string Describe(const UIDRef& item) {
        std::string text;
        const auto paths = Query<IPathGeometry>(item);
        // An item without path geometry gives an empty text, which is what the case without a copy
        // expects.
        for (int32_t path = 0; paths && path < paths->GetNumPaths(); ++path) {
            for (const VoPathPoint& point : paths->GetPathPoints(path))
                text += std::to_string(int(point.GetAnchorPoint().x));
            text += paths->IsPathOpen(path) ? ';' : 'z';
        }
        return text;
    }

    UIDList Duplicate(const UIDList& items, const PathSelectionList& selection, const VoPoint& offset = {}) {
        // The target is the fixture's layer, and the final true asks to keep the layers of the
        // sources.
        const auto command =
            utils->CreatePathSelectionDuplicateCommand(items, selection, &selections, offset, layer, true);
        EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
        // Read after processing, the command's item list holds the new items rather than the
        // sources.
        return command->GetItemList();
    }

    Utils<IPageItemScrapUtils> utils;
    NewItemSelections selections;
};

TEST_F(ScrapUtils, SelectedPiecesBecomeThePathsOfANewItem) {
    struct Case {
        bool closed;
        std::vector<PointSelector> selected;
        std::string paths;
        std::vector<PointSelector> reselected;
        const char* report = nullptr;
    };
    // Adjoining segments join into one path, whatever their order: S(0, 2) and S(0, 1) give 123.
    // On a closed path segment 4 leads back to point 0, hence 401. S(0, 9) adds nothing, as the
    // segments end at 4. In the new item the anchors at the ends of an open piece are not selected
    // again. An anchor chosen with just the segment before it is reported and brings in the one
    // after it, so S(0, 0) and A(0, 1) give 012.
    for (const auto& [closed, selected, paths, reselected, report] : {
             Case{false, {S(0, 2), A(0, 2), S(0, 1)}, "123;", {S(0, 0), A(0, 1), S(0, 1)}},
             Case{false, {A(0, 0), S(0, 0), S(0, 3), A(0, 4)}, "01;34;", {S(0, 0), S(1, 0)}},
             Case{true, {S(0, 4), A(0, 0), S(0, 0)}, "401;", {S(0, 0), A(0, 1), S(0, 1)}},
             Case{true, {S(0, 4), S(0, 9)}, "40;", {S(0, 0)}},
             Case{true,
                  {A(0, 0), A(0, 1), A(0, 2), A(0, 3), A(0, 4)},
                  "01234z",
                  {A(0, 4), A(0, 3), A(0, 2), A(0, 1), A(0, 0)}},
             Case{false, {S(0, 0), A(0, 1)}, "012;", {S(0, 0), A(0, 1), S(0, 1)}, "next segment is unexpectedly"},
             Case{false, {A(0, 2)}, "", {}, "List contains only anchor points"},
         }) {
        SCOPED_TRACE(paths);
        const UIDRef item = Zigzag(closed);
        PathSelectionList selection;
        selection.Add(item, selected);

        EXPECT_EQ(Describe(Duplicate(item, selection).First()), paths);
        EXPECT_EQ(selections, reselected.empty() ? NewItemSelections() : NewItemSelections{reselected});
        if (report) ExpectAssertion(report);
    }
}

TEST_F(ScrapUtils, EachPieceLiesOverItsSourceOnItsOwnLayer) {
    const UIDRef top = LayerOf(spread, AddLayer({.name = "Top"}));
    const UIDRef above = Zigzag(false, top), unlisted = Zigzag(false, top), below = Zigzag(false);
    SetMatrix(Group(above, top), VoMatrix{0, 2, -2, 0, 5, 7});
    InOneStep([&] {
        Query<ILockPosition>(above)->SetLockType(LockType::kLock);
        Query<IGraphicFrameData>(above)->SetGraphicFrame(true);
    });
    PathSelectionList selection;
    // The item left out of the call below is selected too, so a selection alone must not get it
    // copied.
    for (const UIDRef& item : {above, unlisted, below}) selection.Add(item, S(0, 0));

    UIDList copies;
    EXPECT_EQ(ExpectUndoable([&] { copies = Duplicate({below, above}, selection, {100, 0}); }), "Duplicate");
    // The copy of the upper item comes first although it was listed last, and it lies directly on
    // its layer, outside the group.
    EXPECT_EQ(Parent(copies.First()), top);
    EXPECT_EQ(Parent(copies.GetRef(1)), layer);
    EXPECT_EQ(Parent(copies.Last()), layer);
    // The matrix maps x, y to 5 - 2y, 7 + 2x, so the segment from 0, 0 to 1, 9 runs from 5, 7 to
    // -13, 9. The offset of 100 moves that to 105 and 87.
    EXPECT_THAT(Bounds(copies.First()), Near(VoRect{87, 7, 105, 9}));
    // The lock stays behind with the source, while the mark of a graphic frame is carried over.
    EXPECT_FALSE(IsPositionLocked(copies.First()));
    EXPECT_TRUE(Query<IGraphicFrameData>(copies.First())->IsGraphicFrame());
    EXPECT_FALSE(Query<IGraphicFrameData>(copies.Last())->IsGraphicFrame());
}

TEST_F(ScrapUtils, ATargetOnAnotherLayerWinsOverKeepingLayers) {
    const UIDRef above = Zigzag(true, LayerOf(spread, AddLayer({.name = "Top"})));
    // Target and flag are the same as in the test before, where a piece stayed on Top. Here the
    // list holds nothing but an item of Top, and its copy goes to the target.
    EXPECT_EQ(Parent(Duplicate(above, PathSelectionList()).First()), layer);
    // Without items there is no command at all, so a caller has to test the result before
    // processing it.
    EXPECT_FALSE(utils->CreateDuplicateCommand({}, {}, layer, true));
}

TEST_F(ScrapUtils, FindsSpreadLayersByNameAndKind) {
    const auto find = [&](const char* name, LayerContent content) {
        return utils->FindSpreadLayerByName(Query<IHierarchy>(spread), name, content);
    };
    EXPECT_EQ(find("Layer 1", LayerContent::kItems), layer.uid);
    // The same name leads to a different spread layer for guides, so the name alone does not
    // identify one.
    EXPECT_EQ(find("Layer 1", LayerContent::kGuides), LayerOf(spread, {}, LayerContent::kGuides).uid);
    EXPECT_FALSE(find("Pages", LayerContent::kItems));
}

TEST_F(ScrapUtils, LayersArriveInTheirOrderAndKeepAColourThatMatches) {
    const Utils<ISwatchUtils> swatches;
    const UIDRef other = Documents::New();
    // The other document gets a color, but not the one of layer A, so a match can't be found for
    // A.
    swatches->CreateColorSwatch(other.database, {0, 0, 1});
    const auto a =
        Query<IDocumentLayer>(AddLayer({"A", swatches->CreateColorSwatch(database, {1, 0, 0}), false, true}));
    AddLayer({.name = "B"});
    const auto c = Query<IDocumentLayer>(AddLayer({"C", swatches->GetBlackSwatchUID(database)}));

    // C is copied before A, yet A ends up below it in the list, so the order comes from the source
    // and not from the calls.
    const UIDRef copyOfC = utils->CopyLayerToDocument(other, *c);
    const UIDRef copyOfA = utils->CopyLayerToDocument(other, *a);
    // B finds its place between its neighbors in the list of names, and a name that the document
    // lacks is passed over.
    const UIDRef b = utils->CreateLayerByName(other, "B", std::vector<VoString>{"A", "B", "Missing", "C"});
    EXPECT_THAT(Query<ILayerList>(other)->GetLayers(), ElementsAre(testing::_, testing::_, copyOfA, b, copyOfC));
    // UIDs hold within one database, so the copy must refer to the black swatch of its own
    // document.
    EXPECT_EQ(Query<IDocumentLayer>(copyOfC)->GetColorUID(), swatches->GetBlackSwatchUID(other.database));
    // The color of A has no match there and becomes kInvalidUID, while the other settings arrive
    // unchanged.
    EXPECT_EQ(Query<IDocumentLayer>(copyOfA)->GetSettings(), (LayerSettings{"A", kInvalidUID, false, true}));
    // A layer named A exists by now, so a second copy yields no reference.
    ExpectNoChange([&] { EXPECT_FALSE(utils->CopyLayerToDocument(other, *a)); });
}

}  // namespace
