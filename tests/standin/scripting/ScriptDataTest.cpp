/*
 * Checks what can be read out of a ScriptData value and how a request stores its parameters. A
 * getter with no rule for the stored type comes back empty instead of converting, which the tests
 * read as false.
 */
#include "host/scripting/IScriptRequestData.h"
#include "support/SessionFixture.h"

namespace {

using testing::Optional;
using testing::SizeIs;

TEST(ScriptData, OnlyTheNamedConversionsPass) {
    const ScriptData integer = ScriptData::Integer(static_cast<int32_t>("ink0"_id.Get()));
    EXPECT_EQ(integer.GetType(), ScriptData::s_integer);
    EXPECT_EQ(integer.GetEnumeration(), "ink0"_id);
    EXPECT_EQ(ScriptData::Integer(3).GetVoReal(), 3.0);

    EXPECT_FALSE(integer.GetBoolean());
    EXPECT_FALSE(integer.GetList());
    // An integer widens to a real, but a real is not narrowed, even when it holds a whole number
    // such as 3.
    EXPECT_FALSE(ScriptData::Real(3).GetInt32());
    EXPECT_FALSE(ScriptData::Real(3).GetEnumeration());
    EXPECT_FALSE(ScriptData::Enumeration("ink0"_id).GetVoReal());
    EXPECT_FALSE(ScriptData::String("3").GetUnit(UnitType::kPoints, {}));
    EXPECT_FALSE(ScriptData().GetString());
}

TEST(ScriptData, MeasurementsAreInTheUnitsOfTheirAxis) {
    const RequestContext context{.horizontalUnit = 72, .verticalUnit = 12};
    // 72 on an axis whose unit is 72 counts as one unit, so the same value reads as 1 × 12 = 12 on
    // the vertical axis.
    const ScriptData inch = ScriptData::Unit(72, UnitType::kHorizontal, context);
    EXPECT_EQ(inch.GetUnit(UnitType::kHorizontal, context), 72.0);
    EXPECT_EQ(inch.GetUnit(UnitType::kVertical, context), 12.0);
    EXPECT_EQ(ScriptData::Integer(2).GetUnit(UnitType::kVertical, context), 24.0);
    EXPECT_EQ(ScriptData::Real(2.5).GetUnit(UnitType::kPoints, context), 2.5);
}

TEST(ScriptData, AnObjectListIsReadFromThreeKinds) {
    const ScriptData object = ScriptData::Object(nullptr);
    EXPECT_THAT(object.GetObjectList(), Optional(SizeIs(1)));
    EXPECT_THAT(ScriptData::Objects({nullptr, nullptr}).GetObjectList(), Optional(SizeIs(2)));
    EXPECT_THAT(ScriptData::List({object, object, object}).GetObjectList(), Optional(SizeIs(3)));
    // One item that is not an object fails the whole list; it is not dropped to leave a list of
    // one.
    EXPECT_FALSE(ScriptData::List({object, ScriptData::Integer(1)}).GetObjectList());
}

using ScriptRequest = SessionFixture;

TEST_F(ScriptRequest, AParameterThatIsSetAgainKeepsItsPlace) {
    const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    request->InsertRequestData("frst"_id, ScriptData::Integer(1));
    request->InsertRequestData("scnd"_id, ScriptData::Integer(2));
    // Overwrites the value at index 0, so the size stays 2 and frst still comes before scnd.
    request->InsertRequestData("frst"_id, ScriptData::Integer(3));
    ASSERT_THAT(request->GetParameters(), SizeIs(2));
    EXPECT_EQ(request->GetParameters()[0].value, ScriptData::Integer(3));
    EXPECT_EQ(request->ExtractRequestData("none"_id), nullptr);
}

}  // namespace
