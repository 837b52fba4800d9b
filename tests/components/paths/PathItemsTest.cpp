/*
 * Pins down which items of a list or a hierarchy IPathUtils treats as path items, and in what
 * order it returns or filters them. The fixture sets up a line, a spline item without paths, and a
 * framed image with an oval path of its own. The collecting tests use the real selection, while
 * the stand-off filter is handed a stub whose list the test fills.
 */
#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/IPathSelectionSuite.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/paths/IPathUtils.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;

// A path selection that answers from a plain list, so a test can name the selected items directly.
// Items are matched by uid alone, without regard to the database.
class ListedPathSelection final : public CVoUnknown<IPathSelectionSuite> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasSelectedPaths() const override { return !items.IsEmpty(); }
    bool IsPathSelected(const UIDRef& item) const override { return items.Contains(item.uid); }

    UIDList items;
};

DEFINE_HOST_IMPLEMENTATION(ListedPathSelection);
// ClippableImage adds a path geometry to the image boss. It has no paths until a test makes some,
// which is what sets a clipped image apart from an unclipped one.
const BossTable kTestBosses{
    Boss("ListedPathSelection"_class, {{IID_IPATHSELECTIONSUITE, "ListedPathSelection"_impl}}),
    Boss("ClippableImage"_class, kImageItemBoss,
         {{IID_IPATHGEOMETRY, kPathGeometryImpl}, {IID_IPATHHANDLESHAPE, "Marker"_impl}}),
};

class PathItems : public SelectionFixture {
protected:
    UIDRef ClippedImage() {
        const UIDRef image = NewItem("ClippableImage"_class, Frame({0, 0, 9, 9}));
        InOneStep([&] { utils->MakeOvalPath(Query<IPathGeometry>(image), {0, 0, 9, 9}); });
        return image;
    }

    // Members are initialised in this order: ClippedImage() needs utils, and frame needs clipped.
    Utils<IPathUtils> utils;
    const UIDRef line = Line({0, 0}, {5, 5});
    const UIDRef pathless = NewItem(kSplineItemBoss);
    const UIDRef clipped = ClippedImage();
    const UIDRef frame = Parent(clipped);
};

TEST_F(PathItems, ContainersAreSearchedThroughGroupsButNotThroughFrames) {
    const UIDRef oval = Oval({0, 0, 3, 3});
    const UIDRef group = Group({line, Group({pathless, frame}), oval});
    // Each call appends without looking for duplicates, so frame is found twice. The spline
    // without paths is passed over, and so is the image inside the frame.
    UIDList found;
    utils->CollectPathItemsOfList(found, Query<IHierarchy>(group));
    utils->CollectPathItemsOfList(found, Query<IHierarchy>(frame));
    utils->CollectPathItemsOfList(found, nullptr);
    EXPECT_THAT(found, ElementsAre(line, frame, oval, frame));
}

TEST_F(PathItems, OfItemsWithPathsOnlyGraphicsAreCollected) {
    UIDList collected;
    // The line has a path but is no graphic, so it is dropped. The spline item stays because it
    // has no paths.
    utils->CollectPathItems({line, clipped, pathless}, collected);
    EXPECT_THAT(collected, ElementsAre(clipped, pathless));
}

TEST_F(PathItems, AGraphicWithSelectedPointsIsNotCollected) {
    const UIDRef other = ClippedImage();
    // Starts with a fresh list each time, so only the change of selection can alter the result.
    const auto collect = [&] {
        UIDList collected;
        utils->CollectPathItems({clipped, other}, collected);
        return collected;
    };
    Select({clipped, other});
    EXPECT_THAT(collect(), ElementsAre(clipped, other));
    SelectPoints(clipped, {PointSelector::Anchor(0, 1)});
    EXPECT_THAT(collect(), ElementsAre(other));
}

TEST_F(PathItems, AContainerReplacesItsPathItemsOnlyWhenAllAreThere) {
    const UIDRef group = Group({line, frame});
    // The path items of the group are line and frame. As frame is missing here, nothing is removed
    // and the group is just appended. In the second list both are present and give way to the
    // group, while clipped stays because it lies inside the frame.
    UIDList partly{line, clipped};
    utils->CollectPathItems(group, partly);
    EXPECT_THAT(partly, ElementsAre(line, clipped, group));

    UIDList wholly{line, clipped, frame};
    utils->CollectPathItems(group, wholly);
    EXPECT_THAT(wholly, ElementsAre(clipped, group));
}

TEST_F(PathItems, FiltersKeepTheOrder) {
    UIDList items{clipped, pathless, layer, line};
    utils->RemoveItemsWithoutPaths(items);
    EXPECT_THAT(items, ElementsAre(clipped, line));

    const auto selection = CreateObject<ListedPathSelection>("ListedPathSelection"_class);
    // With the line listed, only frame is removed. The next call works on what is left: with the
    // stand-off of clipped listed instead, both clipped and line go.
    selection->items = line;
    items = {frame, clipped, pathless, line};
    utils->RemoveItemsWithStandOff(*selection, items);
    EXPECT_THAT(items, ElementsAre(clipped, pathless, line));

    selection->items = StandOff(clipped);
    utils->RemoveItemsWithStandOff(*selection, items);
    EXPECT_THAT(items, ElementsAre(pathless));
}

TEST_F(PathItems, ThePathShapeIsPreferredOnlyWhereThereIsOne) {
    const UIDRef unclipped = NewItem("ClippableImage"_class, Frame({0, 0, 9, 9}));
    // A spline item offers its path shape even without paths, whereas the image needs an actual
    // path: clipped gets the path shape, unclipped the ordinary one.
    const std::tuple<bool, UIDRef, VoIID> cases[]{
        {false, line, IID_IHANDLESHAPE},        {true, line, IID_IPATHHANDLESHAPE},
        {true, pathless, IID_IPATHHANDLESHAPE}, {true, clipped, IID_IPATHHANDLESHAPE},
        {true, unclipped, IID_IHANDLESHAPE},    {true, Group(Oval({0, 0, 3, 3})), IID_IHANDLESHAPE},
    };
    for (const auto& [prefer, item, shape] : cases) {
        EXPECT_EQ(utils->QueryBoundsGeometry(prefer, item).get(), Query<IVoUnknown>(item, shape).get());
    }
    EXPECT_FALSE(utils->QueryBoundsGeometry(true, UIDRef{}));
}

}  // namespace
