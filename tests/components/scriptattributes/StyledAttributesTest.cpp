/*
 * Gives an item an object style and checks which of its graphic properties are still reported when
 * isFVX is set. A property that equals the style's is left out, one that differs is given, and
 * ordinary scripts read the item's value either way. The style and its script utilities are test
 * doubles registered through the boss table.
 */
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "support/ObjectStyleDoubles.h"
#include "support/ScriptFixture.h"

namespace {

struct TestStyleList final : AttributeListDouble {
    static constexpr VoIID kIID = IID_IGFXOBJECTATTRIBUTELIST;
    using AttributeListDouble::AttributeListDouble;
};

/// Every category is enabled.
struct TestStyleUtils final : ObjectStylesScriptUtilsDouble {
    using ObjectStylesScriptUtilsDouble::ObjectStylesScriptUtilsDouble;
    // The category is ignored, so whatever the test puts in the style's list counts as enabled.
    // The result is null only when the list or the handler is missing.
    const AttributeBossList* HasCategoryAttribute(const UIDRef&, ClassID, VoIID, const IObjectAttributeList* list,
                                                  const IObjStylesAttrHandler* handler) const override {
        return list && handler ? &list->GetAttributeBossList() : nullptr;
    }
    ErrorCode EditStyleExportOptions(IScriptRequestData*, IScript*, IObjectExportOptions*) override { return kFailure; }
};

DEFINE_HOST_IMPLEMENTATION(TestStyleList);
DEFINE_HOST_IMPLEMENTATION(TestStyleUtils);

// A style whose graphic attributes a test chooses.
const BossTable kBosses{
    AddTo(kSplineItemBoss, {{IID_IOBJECTSTYLEUIDDATA, "UIDData"_impl}}),
    Boss("TestStyle"_class,
         {{IID_IOBJECTSTYLEINFO, kObjectStyleInfoImpl}, {IID_IGFXOBJECTATTRIBUTELIST, "TestStyleList"_impl}}),
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESSCRIPTUTILS, "TestStyleUtils"_impl}}),
};

using StyledAttributes = ScriptFixture;

TEST_F(StyledAttributes, InterchangeLeavesOutWhatTheStyleGives) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    UIDRef style{database, kInvalidUID};
    InOneStep([&] { style.uid = database->NewUID("TestStyle"_class); });
    Set(item, {{p_FillTint, 30}, {p_StrokeTint, 30}, {p_CornerOption1, en_BevelCorner}});
    // The fill tint of 30 and the corner match the item, while the stroke tint of 40 differs from
    // its 30. The stroke type is the item's own attribute, so it is sure to match.
    Query<TestStyleList>(style)->attributes = {
        MakeAttribute(kFillTintAttrBoss, 30.), MakeAttribute(kStrokeTintAttrBoss, 40.),
        MakeAttribute(kCornerOption1AttrBoss, kBevelCornerBoss),
        Query<IGraphicAttributeOwner>(item)->QueryAttribute(kGraphicStyleStrokeLineImplAttrBoss)};
    // Links the item to the style. The item's own attributes are not touched, as the next read
    // shows.
    Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style);
    EXPECT_THAT(Get(item, p_FillTint), Gives(30));

    engine.context.isFVX = true;
    // Matching values are left out with different errors: missing data for the tint and the stroke
    // type, no value for the corner option.
    EXPECT_THAT(Get(item, p_FillTint), FailsWith(kScriptMissingDataError));
    EXPECT_THAT(Get(item, p_StrokeType), FailsWith(kScriptMissingDataError));
    EXPECT_THAT(Get(item, p_CornerOption1), FailsWith(kNoValueError));
    EXPECT_THAT(Get(item, p_StrokeTint), Gives(30));

    // A style that enables strokes without naming their type is reported, and leaves the item's type to be read.
    Query<TestStyleList>(style)->attributes = {};
    EXPECT_THAT(Get(item, p_StrokeType), Succeeds());
    ExpectAssertion("iStrokeTypeAttribute && iStrokeTypeClassID");
}

}  // namespace
