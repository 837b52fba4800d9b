/*
 * Checks the transformation matrix objects that scripts create from the application. A matrix
 * comes from factors, from six components or from pairs of points; its methods answer new objects,
 * and its name encodes the components so that the object can be found again. The helpers create a
 * matrix, read its components and look one up by name, and the tests compare the results as script
 * values.
 */
#include <cstring>
#include <limits>

#include "pageitems/scripting/ITransformMatrix.h"
#include "support/ScriptFixture.h"

namespace {

class MatrixObjects : public ScriptFixture {
protected:
    ScriptAnswer New(const Parameters& parameters = {}) const {
        return Create(Application(), c_TransformationMatrix, parameters);
    }
    ScriptAnswer Elements(const ScriptValue& matrix) const { return Get(matrix, p_MatrixComponents); }
    ScriptAnswer Named(const ScriptData& name) const {
        return engine.GetByName(Application().QueryObject(), c_TransformationMatrix, name);
    }

    const ScriptValue identity{1, 0, 0, 1, 0, 0};
};

TEST_F(MatrixObjects, FactorsComeBackAsTheyWereGiven) {
    const Parameters factors{{p_HorizontalScaleFactor, 2},   {p_VerticalScaleFactor, 3},   {p_ShearAngleOfMatrix, 20},
                             {p_RotationAngleOfMatrix, -30}, {p_HorizontalTranslation, 5}, {p_VerticalTranslation, 6}};
    const ScriptValue matrix = New(factors);
    for (const auto& [property, value] : factors) {
        EXPECT_THAT(Get(matrix, property), Gives(value));
        // The factors can be given at creation but not set afterwards.
        EXPECT_THAT(Set(matrix, property, 1), FailsWith(kFailure));
    }
    // A half turn must come back as 180 and not as the equal angle -180.
    for (const int32_t angle : {180, 90}) {
        EXPECT_THAT(Get(New({{p_RotationAngleOfMatrix, angle}}), p_RotationAngleOfMatrix), Gives(angle));
    }
}

TEST_F(MatrixObjects, MethodsAnswerANewMatrix) {
    const ScriptValue start{1, 0, 0, 1, 10, 0}, matrix = New({{p_MatrixComponents, start}});
    struct Case {
        ScriptID method;
        Parameters parameters;
        ScriptValue result;
    };
    // An operation applies after the matrix, so it also moves the offset of 10: scaling by 2 makes
    // it 20. Cosine 3 and sine 4 are divided by their length 5, giving 0.6 and 0.8, even at 3e200,
    // whose square overflows. If one is missing, it is derived as the positive root. A cosine of
    // 2, a zero direction or an object that is no matrix leaves the components as they were.
    for (const auto& [method, parameters, result] : std::vector<Case>{
             {m_RotateMatrix, {{p_RotateByAngle, 90}}, {0, -1, 1, 0, 0, -10}},
             {m_RotateMatrix, {{p_RotateByCosine, 3}, {p_RotateBySine, 4}}, {0.6, -0.8, 0.8, 0.6, 6, -8}},
             {m_RotateMatrix, {{p_RotateByCosine, 3e200}, {p_RotateBySine, 4e200}}, {0.6, -0.8, 0.8, 0.6, 6, -8}},
             {m_RotateMatrix, {{p_RotateByCosine, 0.6}}, {0.6, -0.8, 0.8, 0.6, 6, -8}},
             {m_RotateMatrix, {{p_RotateBySine, -0.8}}, {0.6, 0.8, -0.8, 0.6, 6, 8}},
             {m_RotateMatrix, {{p_RotateByCosine, 2}}, start},
             {m_RotateMatrix, {{p_RotateByCosine, 0}, {p_RotateBySine, 0}}, start},
             {m_ScaleMatrix, {{p_ScaleHorizontallyBy, 2}}, {2, 0, 0, 1, 20, 0}},
             {m_ShearMatrix, {{p_ShearBySlope, 1}}, {1, 0, -1, 1, 10, 0}},
             {m_ShearMatrix, {{p_ShearByAngle, 45}}, {1, 0, -1, 1, 10, 0}},
             {m_TranslateMatrix, {{p_TranslateVerticallyBy, 4}}, {1, 0, 0, 1, 10, 4}},
             {m_CatenateMatrix, {{p_OtherMatrix, New({{p_HorizontalScaleFactor, 3}})}}, {3, 0, 0, 1, 30, 0}},
             {m_CatenateMatrix, {{p_OtherMatrix, document}}, start},
             {m_InvertMatrix, {}, {1, 0, 0, 1, -10, 0}},
         }) {
        EXPECT_THAT(Elements(Call(matrix, method, parameters)), Gives(result));
    }
    // None of the calls above may have changed the matrix they were made on.
    EXPECT_THAT(Elements(matrix), Gives(start));
    EXPECT_THAT(Call(matrix, m_TransformPoint, {{p_Point, {1, 2}}}), Gives({11, 2}));
}

TEST_F(MatrixObjects, PairsOfPointsDefineTheMapping) {
    const ScriptValue first{{0, 0}, {5, 5}}, second{{1, 0}, {5, 7}}, third{{0, 1}, {2, 5}};
    // One pair gives a pure shift. The list is spelled out because braces around a single value
    // can be taken as a copy of that value.
    EXPECT_THAT(Elements(New({{p_MatrixValues, ScriptData::List({first})}})), Gives({1, 0, 0, 1, 5, 5}));
    // The unit step along x turns into a step of 2 along y, so two pairs give a quarter turn with
    // a uniform scale of 2.
    EXPECT_THAT(Elements(New({{p_MatrixValues, {first, second}}})), Gives({0, 2, -2, 0, 5, 5}));
    // The pairs come back in the order of the origin, the x unit and the y unit, not in the order
    // given.
    EXPECT_THAT(Get(New({{p_MatrixValues, {third, first, second}}}), p_MatrixValues), Gives({first, second, third}));
}

TEST_F(MatrixObjects, MalformedParametersAreRefused) {
    const ScriptValue pair{{0, 0}, {1, 1}};
    for (const auto& [id, value] : Parameters{{p_MatrixComponents, {1, 0, 0, 1, 0}},
                                              {p_MatrixValues, {}},
                                              {p_MatrixValues, {pair, pair, pair, pair}},
                                              {p_MatrixValues, {pair, {1, 2}}}}) {
        // The error also has to name the parameter at fault.
        EXPECT_THAT(New({{id, value}}), FailsWith(kScriptInvalidValueError, id));
    }
    EXPECT_THAT(Call(New(), m_TransformPoint), FailsWith(kScriptMissingParameterError, p_Point));
    EXPECT_THAT(Call(New(), m_TransformPoint, {{p_Point, {1, 2, 3}}}), FailsWith(kScriptInvalidValueError, p_Point));
}

TEST_F(MatrixObjects, TheNameHoldsEveryBit) {
    // Each component is a space and the sixteen hexadecimal digits of its double; 3FF0000000000000
    // is 1. One followed by the tail is thus the identity.
    const std::string one = " 3FF0000000000000", zero = " 0000000000000000", tail = zero + zero + one + zero + zero;
    EXPECT_THAT(Get(New({{p_MatrixComponents, identity}}), p_Name), Gives((one + tail).c_str()));
    // Too few components, a digit that is not hexadecimal and a wrong separator. Each name starts
    // with the digits of 2, so a partly parsed one would differ from the identity.
    for (const std::string& name :
         {" 4000000000000000" + zero, " 400000000000000g" + tail, "x4000000000000000" + tail}) {
        EXPECT_THAT(Elements(Named(ScriptValue(name.c_str()))), Gives(identity)) << name;
    }
    EXPECT_THAT(Named(ScriptValue(1)), FailsWith(kScriptInvalidValueError));

    using Limits = std::numeric_limits<VoReal>;
    // Values that decimal text or a careless conversion would lose, such as the sign of zero and
    // the smallest denormal.
    const VoMatrix odd{-0.0, Limits::infinity(), Limits::quiet_NaN(), Limits::denorm_min(), 0.1, -1e300};
    const auto object = ScriptValue(New()).QueryObject();
    Query<ITransformMatrix>(object)->SetMatrix(odd);
    const ScriptValue found = Named(object->GetScriptObject({}).key);
    const VoMatrix parsed = Query<ITransformMatrix>(found.QueryObject())->GetMatrix();
    // Bytes are compared because NaN is unequal to itself, while -0.0 equals 0.0.
    EXPECT_EQ(std::memcmp(&parsed, &odd, sizeof odd), 0);
}

TEST_F(MatrixObjects, TheyAreEqualByValue) {
    // Two separate objects are compared, and a matrix created without parameters is the identity.
    EXPECT_THAT(New(), Gives(New({{p_MatrixComponents, identity}})));
    EXPECT_THAT(New(), testing::Not(Gives(New({{p_VerticalTranslation, 1}}))));
}

}  // namespace
