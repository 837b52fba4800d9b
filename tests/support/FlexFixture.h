#pragma once

#include "pageitems/flexlayout/FlexAttrs.h"
#include "support/SelectionFixture.h"

/// A document in which flex containers can be made. Items are added to one like to any other parent.
class FlexFixture : public SelectionFixture {
protected:
    using SelectionFixture::SelectionFixture;

    /// A row of fixed size, without padding and gaps.
    static constexpr FlexContainerAttrs kPlainRow{.heightMode = FlexSizeMode::kFixed,
                                                  .widthMode = FlexSizeMode::kFixed,
                                                  .paddingTop = 0,
                                                  .paddingRight = 0,
                                                  .paddingBottom = 0,
                                                  .paddingLeft = 0,
                                                  .rowGap = 0,
                                                  .columnGap = 0};

    /// An empty flex object without a stroke. One undo step, as is the next.
    UIDRef Container(const VoRect& bounds, const FlexContainerAttrs& attributes = {}, const UIDRef& parent = {});

    /// A rectangle as the container's last child.
    UIDRef Child(const UIDRef& container, VoReal width, VoReal height, const FlexContentAttrs& attributes = {});

    static FlexContainerAttrs ContainerAttrs(const UIDRef& item);
    static FlexContentAttrs ContentAttrs(const UIDRef& item);

    /// Through the facade, expecting success.
    static void SetContainerAttrs(const UIDRef& item, const FlexContainerAttrs& attributes);
    static void SetContentAttrs(const UIDRef& item, const FlexContentAttrs& attributes);

    /// Expects the stroke bounds of all children on the pasteboard, in their order.
    static void ExpectLayout(const UIDRef& container, const std::vector<VoRect>& expected);
};
