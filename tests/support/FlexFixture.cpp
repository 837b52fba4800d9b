/*
 * Makes flex containers and children by writing their attributes directly, and changes them later
 * through the facade, whose result is checked. Both builders wrap NewItem or Rectangle in a
 * sequence of their own, so that path and attributes belong to the same undo step. ExpectLayout
 * then compares the children's stroke bounds with a list.
 */
#include "support/FlexFixture.h"

#include "host/commands/CmdUtils.h"
#include "host/geometry/IPathGeometry.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/paths/IPathUtils.h"
#include "support/GeometryMatchers.h"

UIDRef FlexFixture::Container(const VoRect& bounds, const FlexContainerAttrs& attributes, const UIDRef& parent) {
    const CmdUtils::SequenceContext step;
    const UIDRef container = NewItem(kFlexLayoutObjectBoss, parent);
    Utils<IPathUtils>()->MakeRectanglePath(Query<IPathGeometry>(container), bounds);
    const auto stored = Query<IFlexLayoutContainerAttributes>(container);
    stored->SetEnabled(true);
    stored->SetAttributes(attributes);
    return container;
}

UIDRef FlexFixture::Child(const UIDRef& container, VoReal width, VoReal height, const FlexContentAttrs& attributes) {
    const CmdUtils::SequenceContext step;
    // Starts at the container's inner origin; the caller gives just the size.
    const UIDRef child = Rectangle({0, 0, width, height}, container);
    // Default attributes are not written, so such a child is a plain rectangle with nothing more
    // set on it.
    if (attributes != FlexContentAttrs{}) Query<IFlexLayoutContentAttributes>(child)->SetAttributes(attributes);
    return child;
}

FlexContainerAttrs FlexFixture::ContainerAttrs(const UIDRef& item) {
    return Query<IFlexLayoutContainerAttributes>(item)->GetAttributes();
}

FlexContentAttrs FlexFixture::ContentAttrs(const UIDRef& item) {
    return Query<IFlexLayoutContentAttributes>(item)->GetAttributes();
}

void FlexFixture::SetContainerAttrs(const UIDRef& item, const FlexContainerAttrs& attributes) {
    EXPECT_EQ(Utils<Facade::IFlexLayoutFacade>()->SetContainerAttributes(item, attributes), kSuccess);
}

void FlexFixture::SetContentAttrs(const UIDRef& item, const FlexContentAttrs& attributes) {
    EXPECT_EQ(Utils<Facade::IFlexLayoutFacade>()->SetContentAttributes(item, attributes), kSuccess);
}

void FlexFixture::ExpectLayout(const UIDRef& container, const std::vector<VoRect>& expected) {
    const std::vector<UIDRef> children = Children(container);
    // Stops before expected[i] could run past a shorter list. It leaves just this function, and
    // the calling test goes on.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The tolerance lets a test write thirds briefly: 33.333 for 100/3 is off by about 0.0003.
        EXPECT_THAT(StrokeBounds(children[i]), Near(expected[i], 1e-3)) << "child " << i;
    }
}
