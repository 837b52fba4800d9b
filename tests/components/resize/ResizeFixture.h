/*
 * Gives resize tests short ways to build sizes and stroked items, the facade they call, and a
 * check that a refused action changes nothing.
 */
#pragma once

#include "host/attributes/IGraphicAttributeUtils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "support/TransformFixture.h"

class ResizeFixture : public TransformFixture {
protected:
    using Constraint = Geometry::ResizeConstraint;
    using Method = Geometry::ResizeMethod;
    using Value = Geometry::ResizeValue;

    static constexpr auto kInner = Transform::CoordinateSpace::Inner();
    static constexpr auto kPath = Geometry::BoundsKind::kPath;
    static constexpr auto kStroke = Geometry::BoundsKind::kStroke;
    static constexpr auto kLeftTop = Origin::InBounds(kPasteboard, kPath, {0, 0}).WithSpaceDefaulted();
    // One fixed point shared by all items, whereas kLeftTop is found from bounds.
    static constexpr auto kPasteboardOrigin = Origin::AtPoint(kPasteboard, {0, 0});

    /// A dimension that is left out is calculated.
    static Value Size(Method method, std::optional<VoReal> x, std::optional<VoReal> y,
                      Constraint constraint = Constraint::kIgnoreCurrentProportions) {
        using enum Geometry::ValueSource;
        // The sources, not the numbers, tell a left-out dimension from a given 0, since both store
        // 0. Times(0, 1) really asks for a width of 0.
        return {.method = method,
                .constraint = constraint,
                .x_source = x ? kValueProvided : kValueCalculated,
                .y_source = y ? kValueProvided : kValueCalculated,
                .provided_x = x.value_or(0),
                .provided_y = y.value_or(0)};
    }

    static Value Times(VoReal x, VoReal y) { return Size(Method::kMultiply, x, y); }

    template <class T>
    static UIDRef With(const UIDRef& item, ClassID attribute, T value) {
        const AttributeBossList attributes{MakeAttribute(attribute, value)};
        EXPECT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, item), kSuccess);
        // Handing the item back lets creation and styling nest, as in Stroked(Rectangle(...), 2).
        return item;
    }

    static UIDRef Stroked(const UIDRef& item, VoReal weight) { return With(item, kStrokeWeightAttrBoss, weight); }

    void ExpectRefused(ErrorCode error, const std::function<ErrorCode()>& action) {
        // The log must exist before the action runs, or broadcasts sent during it would be missed.
        const BroadcastLog log(document);
        ExpectNoChange([&] { EXPECT_EQ(action(), error); });
        EXPECT_THAT(log.entries, testing::IsEmpty());
    }

    const Utils<Facade::IGeometryFacade> geometry;
};
