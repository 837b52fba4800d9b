/*
 * Wraps one rectangle in a thousand nested groups, then moves, rotates, saves, draws, duplicates
 * and ungroups the whole, checking the outermost bounds and the innermost item along the way. The
 * steps build on each other: bounds noted after the rotation are compared again after reopening
 * and after the last ungrouping.
 */
#include "ItemScriptFixture.h"
#include "drawing/RecordingPort.h"
#include "host/attributes/ISwatchUtils.h"

namespace {

using testing::SizeIs;

/// A rectangle inside a thousand groups, each of which adds an oval beside what it holds.
class DeepNesting : public ItemScriptFixture {
protected:
    static constexpr int kDepth = 1000;

    DeepNesting() {
        engine.context.version = kCurrentScriptVersion;
        const UIDRef black{database, Utils<ISwatchUtils>()->GetBlackSwatchUID(database)};
        // The fill makes the rectangle show up in the drawn picture, where it is the only item
        // counted.
        EXPECT_THAT(Set(innermost, p_FillColor, black), Succeeds());
        ScriptValue held = innermost;
        for (int level = 0; level < kDepth; ++level) {
            const ScriptValue beside = Oval({20, 0, 30, 10});
            // Each new group becomes a member of the next one.
            held = Create(Page(), c_Group, {{p_GroupItems, {held, beside}}});
            groups.push_back(ItemOf(held));
        }
    }

    UIDRef Outermost() const { return groups.back(); }

    // Counts the steps up to the layer, so an item directly on it has depth 1. The item must lie
    // beneath that layer, or the loop does not meet its end.
    int Depth(UIDRef item) const {
        int depth = 0;
        for (; item != layer; item = Parent(item)) ++depth;
        return depth;
    }

    const UIDRef innermost = Rectangle({0, 0, 10, 10});
    std::vector<UIDRef> groups;  ///< From the inside out.
};

TEST_F(DeepNesting, GroupsAThousandDeepMoveTurnUndoSaveDrawAndComeApart) {
    ASSERT_EQ(Depth(innermost), kDepth + 1);
    EXPECT_EQ(Bounds(Outermost()), (VoRect{0, 0, 30, 10}));
    ExpectConsistent();

    EXPECT_THAT(Call(Outermost(), m_Move, {{p_By, {5, 5}}}), Succeeds());
    EXPECT_EQ(Bounds(innermost), (VoRect{5, 5, 15, 15}));
    EXPECT_THAT(Call(Outermost(), m_Rotate, {{p_By, 90.0}}), Succeeds());
    const VoRect turned = Bounds(Outermost()), turnedInner = Bounds(innermost);
    // A quarter turn swaps the 30 by 10 extent.
    EXPECT_THAT(turned.Dimensions(), Near(VoPoint{10, 30}));
    EXPECT_THAT(turnedInner.Dimensions(), Near(VoPoint{10, 10}));
    Undo();
    EXPECT_EQ(Bounds(innermost), (VoRect{5, 5, 15, 15}));
    Redo();
    EXPECT_THAT(Bounds(Outermost()), Near(turned));

    SaveAndOpen();
    const UIDRef outermost = Reopened(Outermost()), inner = Reopened(innermost);
    EXPECT_THAT(Bounds(outermost), Near(turned));
    const auto port = RecordingPort::Create();
    port->Draw(spread, DrawFlags::kNone);
    // The page's two marks, and the one filled item.
    EXPECT_THAT(port->GetPicture(), SizeIs(3));

    const ScriptValue copy = Call(outermost, m_Duplicate);
    EXPECT_THAT(Call(copy, m_Delete), Succeeds());

    // Goes from the outermost group inwards, so each group lies directly on the layer when its
    // turn comes.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        ASSERT_THAT(Call(Reopened(*group), m_Ungroup), Succeeds()) << Depth(inner);
    }
    EXPECT_EQ(Parent(inner), layer);
    EXPECT_THAT(Bounds(inner), Near(turnedInner));
    Undo();
    // Only the last ungrouping is undone: the rectangle is back in its innermost group, which lies
    // on the layer.
    EXPECT_EQ(Depth(inner), 2);
}

}  // namespace
