#include "FlexOperationsFixture.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"

namespace {

using enum FlexSizeMode;
using testing::ElementsAre;

/// The children a, b and c of the row, and a nested container n with one child. Records are stored as they are,
/// without a resolution, so that the operations find the conflicts.
class FlexConflicts : public FlexOperationsFixture {
protected:
    static void Store(const UIDRef& item, const FlexContentAttrs& attributes) {
        Query<IFlexLayoutContentAttributes>(item)->SetAttributesForParent(attributes);
    }
    static void StoreContainer(const UIDRef& item, const FlexContainerAttrs& attributes) {
        Query<IFlexLayoutContainerAttributes>(item)->SetAttributesForParent(attributes);
    }

    static FlexContainerAttrs Row(FlexSizeMode height, FlexSizeMode width, FlexWrap wrap = FlexWrap::kNoWrap,
                                  FlexDirection direction = FlexDirection::kRow) {
        FlexContainerAttrs attributes = kPlainRow;
        attributes.heightMode = height;
        attributes.widthMode = width;
        attributes.wrap = wrap;
        attributes.direction = direction;
        return attributes;
    }

    static UsageEvent ConflictEvent(const char* value, const char* filter) {
        return {{"Creation", "Flex Layout", "apply", "flex-layout-conflict"},
                {{"event.value", value}, {"ui.filter", filter}}};
    }

    const UIDRef n = Container({0, 0, 30, 30}, kPlainRow, row);
    const UIDRef leaf = Child(n, 5, 5);
};

TEST_F(FlexConflicts, ChecksFindHuggingSidesThatAChildFills) {
    InOneStep([&] {
        Store(a, {kFixed, kFill});
        Store(b, {kMin, kFixed});
        StoreContainer(n, Row(kFill, kFixed));
        const auto sides = [&](FlexSizeMode width, FlexSizeMode height, const PlannedFlexModes& planned = {}) {
            return *flex->CheckForFillModeConflicts(Node(row), width, height, planned);
        };
        EXPECT_EQ(sides(kHug, kHug), (FlexSides{true, true}));
        EXPECT_EQ(sides(kHug, kFixed), (FlexSides{true, false}));
        EXPECT_EQ(sides(kFill, kMin), FlexSides{});
        // A planned change counts in place of what is stored.
        EXPECT_EQ(sides(kHug, kHug, {Node(a).get(), {kFill, kFixed}}), (FlexSides{false, true}));
        EXPECT_EQ(sides(kHug, kHug, {Node(n).get(), {kFixed, kFixed}}), (FlexSides{true, false}));

        const auto wraps = [&](FlexDirection direction, FlexWrap wrap) {
            return *flex->CheckForCrossDirectionWrapConflict(Node(row), direction, wrap);
        };
        EXPECT_FALSE(wraps(FlexDirection::kRow, FlexWrap::kNoWrap));
        EXPECT_TRUE(wraps(FlexDirection::kRowReverse, FlexWrap::kWrapReverse));  // n fills the height.
        EXPECT_TRUE(wraps(FlexDirection::kColumn, FlexWrap::kWrap));             // a fills the width.
        Store(a, {});
        EXPECT_FALSE(wraps(FlexDirection::kColumn, FlexWrap::kWrap));
    });

    // A child outside the flow takes no part, whatever its record says.
    InOneStep([&] { Store(x, {kFill, kFill}); });
    EXPECT_EQ(*flex->CheckForFillModeConflicts(Node(layer), kHug, kHug), FlexSides{});

    EXPECT_EQ(flex->CheckForFillModeConflicts(nullptr, kHug, kHug).Error(), kFlexNullObject);
    EXPECT_EQ(flex->CheckForCrossDirectionWrapConflict(nullptr, FlexDirection::kRow, FlexWrap::kWrap).Error(),
              kFlexNullObject);
    ExpectAssertion("CheckForFillModeConflicts: Container hierarchy is null");
    ExpectAssertion("CheckForCrossDirectionWrapConflict: Container hierarchy is null");
}

TEST_F(FlexConflicts, ChildrenGiveWayOnlyWhereTheyFill) {
    InOneStep([&] {
        Store(a, {kFill, kFill});
        Store(b, {kMin, kFill});
        StoreContainer(n, Row(kFill, kFill));
        flex->ResolveConflictsBySettingChildrenFixed(Node(row), {.width = true});
        EXPECT_EQ(ContentAttrs(a), (FlexContentAttrs{kFill, kFixed}));
        EXPECT_EQ(ContentAttrs(b), (FlexContentAttrs{kMin, kFixed}));
        EXPECT_EQ(ContainerAttrs(n), Row(kFill, kFixed));
        // Only the changes of nested containers are logged.
        EXPECT_THAT(Events(), ElementsAre(ConflictEvent("Reset Width", "L2-flex-layout")));
        Events().clear();

        flex->ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(Node(row), FlexDirection::kRow);
        EXPECT_EQ(ContentAttrs(a), FlexContentAttrs{});
        EXPECT_EQ(ContainerAttrs(n), kPlainRow);
        // Here it is the other way round.
        EXPECT_THAT(Events(), ElementsAre(ConflictEvent("Reset Height", "L2-flex-layout")));
    });
}

TEST_F(FlexConflicts, ParentGivesWayOnlyWhereItHugs) {
    InOneStep([&] {
        StoreContainer(row, Row(kHug, kFill, FlexWrap::kWrap));
        flex->ResolveConflictsBySettingParentFixed(Node(row), {true, true});
        EXPECT_EQ(ContainerAttrs(row), Row(kFixed, kFill, FlexWrap::kWrap));
        EXPECT_THAT(Events(), ElementsAre(ConflictEvent("Reset Height", "L1-flex-layout")));

        flex->ResolveWrapConflictByDisablingWrap(Node(row));
        flex->ResolveWrapConflictByDisablingWrap(Node(row));
        EXPECT_EQ(ContainerAttrs(row), Row(kFixed, kFill));
        EXPECT_THAT(Events(),
                    ElementsAre(ConflictEvent("Reset Height", "L1-flex-layout"), ConflictEvent("Reset Wrap", "")));

        StoreContainer(row, Row(kHug, kHug));
        flex->ResolveConflictsBySettingParentFixed(Node(row), {});
        flex->ResolveConflictsBySettingParentFixed(Node(layer), {true, true});
        flex->ResolveWrapConflictByDisablingWrap(nullptr);
        EXPECT_EQ(ContainerAttrs(row), Row(kHug, kHug));
    });
    ExpectAssertion("At least one direction should be fixed");
    ExpectAssertion("ResolveConflictsBySettingParentFixed: Parent container attributes interface is null");
    ExpectAssertion("ResolveWrapConflictByDisablingWrap: Parent hierarchy is null");
}

// Each child that gives way is stored without asking its parent again, so the container keeps hugging.
TEST_F(FlexConflicts, ATreeIsResolvedByItsChildrenAtEveryDepth) {
    InOneStep([&] {
        StoreContainer(row, Row(kHug, kHug));
        Store(a, {kFixed, kFill});
        Store(b, {kFill, kFixed});
        StoreContainer(n, Row(kFixed, kHug, FlexWrap::kWrap));
        Store(leaf, {kFill, kFill});
        Events().clear();
        flex->ResolveConflictsInTree(Node(row));
    });
    EXPECT_EQ(ContainerAttrs(row), Row(kHug, kHug));
    for (const UIDRef item : {a, b, leaf}) EXPECT_EQ(ContentAttrs(item), FlexContentAttrs{}) << item.uid.Get();
    EXPECT_EQ(ContainerAttrs(n), Row(kFixed, kHug, FlexWrap::kWrap));
    // The hug of n takes the width of its child, and its wrap the height; only the second is logged.
    EXPECT_THAT(Events(), ElementsAre(ConflictEvent("Reset Height", "L2-flex-layout")));

    // A container with nothing to resolve of its own still leads the walk to the containers within it.
    InOneStep([&] {
        StoreContainer(row, Row(kFixed, kFixed, FlexWrap::kWrap));
        Store(a, {kFixed, kFill});
        Store(leaf, {kFill, kFill});
        flex->ResolveConflictsInTree(Node(row));
    });
    EXPECT_EQ(ContentAttrs(a), (FlexContentAttrs{kFixed, kFill}));
    EXPECT_EQ(ContentAttrs(leaf), FlexContentAttrs{});

    // A disabled container is left alone, even where its children fill.
    InOneStep([&] {
        Query<IFlexLayoutContainerAttributes>(n)->SetEnabled(false);
        Store(leaf, {kFill, kFill});
        flex->ResolveConflictsInTree(Node(n));
        flex->ResolveConflictsInTree(nullptr);
        EXPECT_EQ(ContentAttrs(leaf), (FlexContentAttrs{kFill, kFill}));
    });
}

}  // namespace
