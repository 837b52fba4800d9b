/*
 * Checks how an item's paths, bounding box and matrix are read and written as script lists, by
 * calling the utility directly and not through a script property. Read and Write build requests
 * that differ in kind and value, and both go through Access, which picks the utility method for
 * the property. The fixture's owner field decides whether the item itself or its associated item
 * is meant, and a test sets it before the calls it should affect. Most tests write a list and then
 * compare both what is read back and the bounds that follow from it.
 */
#include "UtilsFixture.h"
#include "host/geometry/IGraphicBounds.h"

namespace {

using enum IPageItemScriptUtils::GeometryOwner;

class RawGeometry : public UtilsFixture {
protected:
    ScriptAnswer Read(const UIDRef& object, ScriptID property) const {
        return Access(object, property, *Request(RequestKind::kPropertyGet));
    }

    // The value is stored in the request under the property's own ID, the same ID that Access
    // passes on.
    ScriptAnswer Write(const UIDRef& object, ScriptID property, const ScriptValue& value) const {
        return Access(object, property, *Request(RequestKind::kPropertyPut, {}, {{property, value}}));
    }

    const UIDRef item = Rectangle(kBox);
    // This is passed on for item geometry, transform and path geometry. The path bounding box and
    // graphic bounds have no such parameter, so a change here does not affect them.
    IPageItemScriptUtils::GeometryOwner owner = kTarget;

private:
    // A property that is not named in the chain falls through to path geometry, so a new one needs
    // its own branch before the last.
    ScriptAnswer Access(const UIDRef& object, ScriptID property, IScriptRequestData& request) const {
        const auto target = Query<IScript>(object);
        const ErrorCode error =
            property == p_ItemGeometry      ? utils->AccessItemGeometry(request, target, owner)
            : property == p_ItemTransform   ? utils->AccessItemTransform(request, target, owner)
            : property == p_PathBoundingBox ? utils->AccessPathBoundingBox(property, request, target)
            : property == p_GraphicBounds   ? utils->AccessGraphicBounds(property, request, target)
                                            : utils->AccessPathGeometry(property, request, target, owner);
        return AnswerOf(error, request);
    }
};

TEST_F(RawGeometry, TheFlatListHoldsPathsBoxAndMatrix) {
    // The list reads: 1 path of 2 points, then a point of kind 2 with one pair (0, 0), a point of
    // kind 1 with three pairs, the flag that ends the path, four numbers for the box and six for
    // the matrix. A point of kind 2 stands for three equal pairs, as the path geometry read below
    // shows.
    const ScriptValue value{1, 2, 2, 0, 0, 1, 30, 40, 15, 20, 30, 40, true, 0, 0, 30, 40, 2, 0, 0, 2, 5, 6};
    ExpectUndoable([&] { EXPECT_THAT(Write(item, p_ItemGeometry, value), Succeeds()); });
    EXPECT_THAT(Read(item, p_ItemGeometry), Gives(value));
    // The matrix doubles and then moves by 5, 6, so the box from 0, 0 to 30, 40 becomes 5, 6 to
    // 65, 86.
    EXPECT_EQ(Bounds(item), (VoRect{5, 6, 65, 86}));
    EXPECT_THAT(
        Read(item, p_PathGeometry),
        Gives(ScriptData::List({ScriptValue{{{{0, 0}, {0, 0}, {0, 0}}, {{30, 40}, {15, 20}, {30, 40}}}, true}})));
}

TEST_F(RawGeometry, AValueCarriesTheGeometryToAnotherItem) {
    const UIDRef oval = Oval({10, 20, 50, 90}), image = Graphic(Frame(kBox), {1, 2, 3, 4});
    SetMatrix(oval, VoMatrix::Rotation(30));
    SetMatrix(image, VoMatrix::Scaling(2, 3));
    // The value must survive a turned shape with curves as well as a scaled graphic, which is why
    // the target of the second pair is a graphic too.
    for (const auto& [from, to] : {std::pair{oval, item}, {image, Graphic(Frame(kBox), kBox)}}) {
        const ScriptValue value = Read(from, p_ItemGeometry);
        EXPECT_THAT(Write(to, p_ItemGeometry, value), Succeeds());
        EXPECT_THAT(Read(to, p_ItemGeometry), Gives(value));
    }
    const UIDRef other = Rectangle(kBox);
    // Path geometry carries no box, yet the target's inner bounds become those of the oval, so
    // they follow from the new paths.
    EXPECT_THAT(Write(other, p_PathGeometry, Read(oval, p_PathGeometry)), Succeeds());
    EXPECT_EQ(InnerBounds(other), (VoRect{10, 20, 50, 90}));
    // An empty value counts as nothing to write. It succeeds and leaves the item as it was.
    ExpectNoChange([&] { EXPECT_THAT(Write(other, p_PathGeometry, {}), Succeeds()); });
}

TEST_F(RawGeometry, BoxesAndMatricesAreInnerValuesLeftFirst) {
    const UIDRef image = Graphic(Frame(kBox), kBox);
    for (const auto& [object, property, value] : {std::tuple{item, p_ItemTransform, ScriptValue{0, 1, -1, 0, 7, 8}},
                                                  {item, p_PathBoundingBox, {1, 2, 30, 40}},
                                                  {image, p_GraphicBounds, {5, 6, 70, 80}}}) {
        EXPECT_THAT(Write(object, property, value), Succeeds());
        EXPECT_THAT(Read(object, property), Gives(value));
    }
    // The matrix maps x, y to 7 - y, x + 8. The inner box from 1, 2 to 30, 40 therefore reaches
    // from 7 - 40 = -33 to 7 - 2 = 5 across, and from 9 to 38 down.
    EXPECT_EQ(Bounds(item), (VoRect{-33, 9, 5, 38}));
    EXPECT_EQ(Query<IGraphicBounds>(image)->GetBounds(), (VoRect{5, 6, 70, 80}));
}

TEST_F(RawGeometry, TheAssociatedItemIsTheStandOff) {
    owner = kAssociated;
    // Without a stand-off there is no associated item. The write still succeeds and changes
    // nothing, the item itself included.
    ExpectNoChange([&] { EXPECT_THAT(Write(item, p_ItemTransform, {1, 0, 0, 1, 5, 5}), Succeeds()); });

    const UIDRef standOff = TextTools::StandOff(item);
    engine.context.isFVX = true;
    // No paths are listed, so the box follows the count at once. The matrix at the end may be left
    // out.
    EXPECT_THAT(Write(item, p_ItemGeometry, {0, 1, 2, 3, 4}), Succeeds());
    EXPECT_EQ(InnerBounds(standOff), (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(InnerBounds(item), kBox);
    // Writing must not leave the document's subject muted, or later changes would go unannounced.
    EXPECT_FALSE(Query<ISubject>(document)->IsMuted());
}

TEST_F(RawGeometry, ShortListsAreReportedAndRefused) {
    const auto only = [](const ScriptValue& entry) { return ScriptValue(ScriptData::List({entry})); };
    const ScriptValue point{0, 0};
    // The lists are one short each: three of four bounds, five of six matrix entries, a path with
    // one entry where it has two, and a point with two pairs where it has three. Each has its own
    // report, which must appear after the refusal.
    for (const auto& [property, value, report] :
         {std::tuple{p_PathBoundingBox, ScriptValue{1, 2, 3}, "boundsStructData"},
          {p_ItemTransform, {1, 0, 0, 1, 0}, "matrixData"},
          {p_PathGeometry, only(only(true)), "pathStructData"},
          {p_PathGeometry, only({only({point, point}), true}), "pathPoint"}}) {
        ExpectNoChange([&, id = property, bad = value] {
            EXPECT_THAT(Write(item, id, bad), FailsWith(kScriptInvalidValueError, id));
        });
        ExpectAssertion(report);
    }
}

TEST_F(RawGeometry, NoCountIsTrusted) {
    const ScriptListData whole = *ScriptValue(Read(Oval({1, 2, 3, 4}), p_ItemGeometry)).GetList();
    // The counts are negative, far larger than the list, or chosen to overflow. A point takes at
    // least three entries, and 0x55555556 times 3 wraps to 2 in 32 bits, so a multiplied size
    // could look small enough to fit.
    std::vector<ScriptValue> values{
        {-1, 0, 0, 1, 1}, {INT32_MAX, 0, 0, 1, 1}, {1, -1, true, 0, 0, 1, 1}, {1, 0x55555556, true, 0, 0, 1, 1}};
    // Cuts the list at each length from empty up to one entry before the matrix. Dropping exactly
    // the six matrix entries would leave a valid list, so the loop stops short of that.
    for (auto end = whole.begin(); end < whole.end() - 6; ++end)
        values.emplace_back(ScriptData::List({whole.begin(), end}));
    for (const ScriptValue& value : values) {
        ExpectRefused(kScriptRangeError, {}, [&] { return Write(item, p_ItemGeometry, value); });
    }
    // A list that is long enough but holds text where a number belongs gets a different error from
    // one that is too short.
    ExpectRefused(kScriptInvalidValueError, {}, [&] { return Write(item, p_ItemGeometry, {0, 0, 0, "wide", 1}); });
}

TEST_F(RawGeometry, OnlyTheMatrixOfAValueIsReplaced) {
    const VoMatrix matrix{1, 2, 3, 4, 5, 6};
    // One path with one point takes six entries and the box four, so the matrix starts at the
    // eleventh entry. The nines after it must stay as they are.
    ScriptValue value{1, 1, 2, 7, 8, true, 7, 8, 7, 8, 1, 0, 0, 1, 0, 0, 9, 9, 9, 9};
    EXPECT_EQ(utils->SetItemGeometryMatrix(matrix, value), kSuccess);
    EXPECT_EQ(value, (ScriptValue{1, 1, 2, 7, 8, true, 7, 8, 7, 8, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 9, 9, 9, 9}));

    // Each value fails at a later stage: nine paths are announced but the list ends, an entry of
    // the box is no number, and two of the six matrix entries are there.
    for (auto [bad, error, report] : {std::tuple{ScriptValue{9, 0}, kScriptRangeError, "skip path geometry"},
                                      {{0, 1, 2, true, 4}, kScriptInvalidValueError, "skip path box"},
                                      {{0, 1, 2, 3, 4, 1, 0}, kFailure, "Not in VoMatrix"}}) {
        EXPECT_EQ(utils->SetItemGeometryMatrix(matrix, bad), error);
        ExpectAssertion(report);
    }
}

}  // namespace
