// Scripts measure rotation and shear against the sense of the host's matrices, so angles are negated both ways.

#include <cmath>

#include "host/geometry/GeometryFunctions.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/matrix/TransformMatrixScript.h"
#include "pageitems/basic/scripting/support/GeometryValues.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

namespace {

/// The identity for a target that is no matrix, such as the parent of a new one.
VoMatrix MatrixOf(const ScriptCall& call) {
    // `Created` relies on this identity as its starting point when the target is the parent of the
    // new matrix.
    const auto value = Query<ITransformMatrix>(call.Object());
    return value ? value->GetMatrix() : VoMatrix();
}

/// Unlike the minus sign, it never gives a negative zero.
VoReal Negated(VoReal angle) { return 0 - angle; }

// For values that pass to scripts unchanged. Angles have handlers of their own because their sign
// is turned.
template <VoReal (VoMatrix::*kFactor)() const>
ErrorCode GetFactor(ScriptCall& call) {
    return call.Answer(ScriptData::Real((MatrixOf(call).*kFactor)()));
}

ErrorCode GetRotationAngle(ScriptCall& call) {
    // Just above -180, so that a half turn is still caught when rounding leaves it slightly short.
    constexpr VoReal kHalfTurnBack = -179.99999999;
    const VoReal angle = Negated(MatrixOf(call).GetRotationAngle());
    // Keeps a half turn positive: a host angle of 180 is negated to -180 and answered as 180. A
    // host angle of 30 is answered as -30, without the correction.
    return call.Answer(ScriptData::Real(angle <= kHalfTurnBack ? angle + 360 : angle));
}

ErrorCode GetShearAngle(ScriptCall& call) {
    return call.Answer(ScriptData::Real(Negated(MatrixOf(call).GetXSkewAngle())));
}

ErrorCode GetComponents(ScriptCall& call) { return call.Answer(MatrixValue(MatrixOf(call))); }

ErrorCode GetMapping(ScriptCall& call) {
    const VoMatrix matrix = MatrixOf(call);
    ScriptListData pairs;
    // The images of these three points determine the whole matrix. One that only moves by (5, 7)
    // gives (0, 0) to (5, 7), (1, 0) to (6, 7) and (0, 1) to (5, 8). `Created` accepts the same
    // list of pairs.
    for (const VoPoint from : {VoPoint{0, 0}, VoPoint{1, 0}, VoPoint{0, 1}}) {
        pairs.push_back(ScriptData::List({PointValue(from), PointValue(matrix.Transform(from))}));
    }
    return call.Answer(ScriptData::List(std::move(pairs)));
}

ErrorCode GetName(ScriptCall& call) { return call.Answer(ScriptData::String(FormatMatrixName(MatrixOf(call)))); }

// A matrix object does not change once a script has it, since its value is also its name. Scripts
// get a changed matrix as a new object from the methods.
ErrorCode RefusePut(ScriptCall&) { return kFailure; }

/// Answers a new object with what `kChange` makes of the target's matrix.
template <VoMatrix (*kChange)(ScriptCall&, VoMatrix)>
ErrorCode Derive(ScriptCall& call) {
    // `kChange` works on a copy, so the target keeps its value. It returns a matrix even when a
    // parameter was bad, so the failure has to be checked before the result is used.
    const VoMatrix matrix = kChange(call, MatrixOf(call));
    if (call.Failed()) return call.Error();
    // The new object goes under the target's parent, beside the target and not below it.
    const auto parent = Query<IScript>(call.Object()->QueryParent(IID_ISCRIPT, call.Context()));
    const auto result = CreateTransformMatrixScript(parent, matrix);
    return result ? call.Answer(ScriptData::Object(result)) : kFailure;
}

VoReal RealOr(ScriptCall& call, ScriptID parameter, VoReal otherwise) {
    // A parameter left out takes the neutral value given by the caller, such as 1 for a scale or 0
    // for a distance.
    return call.Optional(parameter, As::kReal).value_or(otherwise);
}

/// The point (cosine, sine) of the unit circle. Values that name none mean no rotation.
VoPoint Direction(std::optional<VoReal> cosine, std::optional<VoReal> sine) {
    constexpr VoPoint kUnturned{1, 0};
    if (cosine && sine) {
        // Two values need not lie on the circle; they are scaled to it. Cosine 3 and sine 4 give a
        // square of 25, a length of 5 and the point (0.6, 0.8). Both zero have no direction and
        // are caught before the division.
        const VoReal square = *cosine * *cosine + *sine * *sine;
        if (IsZero(square)) return kUnturned;
        // Values already on the circle, within tolerance, are divided by exactly 1 and stay as
        // given.
        const VoReal length = AreEqual(square, 1.0) ? 1 : std::hypot(*cosine, *sine);
        return {*cosine / length, *sine / length};
    }
    // With one value, the other is taken as the root that is not negative: cosine 0.6 gives sine
    // 0.8. The range check keeps the root's argument from going below zero, so a lone cosine of 2
    // means no rotation.
    if (cosine && std::abs(*cosine) <= 1) return {*cosine, std::sqrt(1 - *cosine * *cosine)};
    if (sine && std::abs(*sine) <= 1) return {std::sqrt(1 - *sine * *sine), *sine};
    return kUnturned;
}

VoMatrix Rotated(ScriptCall& call, VoMatrix matrix) {
    // An angle wins over cosine and sine, which are then not read.
    if (const auto angle = call.Optional(p_RotateByAngle, As::kReal)) return matrix.Rotate(-*angle);
    // Read in a statement of its own, so that the cosine is read before the sine. C++ leaves the
    // order of arguments within one call open.
    const auto givenCosine = call.Optional(p_RotateByCosine, As::kReal);
    const auto [cosine, sine] = Direction(givenCosine, call.Optional(p_RotateBySine, As::kReal));
    // The sine carries the turned sign here, as the angle does above. The point (0.6, 0.8) gives
    // the elements 0.6, -0.8, 0.8, 0.6, 0, 0.
    return matrix.PostConcat({cosine, -sine, sine, cosine, 0, 0});
}

VoMatrix Scaled(ScriptCall& call, VoMatrix matrix) {
    const VoReal x = RealOr(call, p_ScaleHorizontallyBy, 1);
    return matrix.Scale(x, RealOr(call, p_ScaleVerticallyBy, 1));
}

VoMatrix Sheared(ScriptCall& call, VoMatrix matrix) {
    // The slope wins over the angle. A slope of 0.5 puts -0.5 in the third element, the same
    // change of sense as for the angle.
    if (const auto slope = call.Optional(p_ShearBySlope, As::kReal)) return matrix.PostConcat({1, 0, -*slope, 1, 0, 0});
    if (const auto angle = call.Optional(p_ShearByAngle, As::kReal)) return matrix.SkewHorizontal(-*angle);
    return matrix;
}

VoMatrix Translated(ScriptCall& call, VoMatrix matrix) {
    const VoReal x = RealOr(call, p_TranslateHorizontallyBy, 0);
    return matrix.Translate(x, RealOr(call, p_TranslateVerticallyBy, 0));
}

VoMatrix Catenated(ScriptCall& call, VoMatrix matrix) {
    // A parameter that is no matrix object leaves the matrix as it is, and the script gets a new
    // object equal to the target.
    const auto other = Query<ITransformMatrix>(call.IfReadable(p_OtherMatrix, As::kObject).value_or(nullptr));
    return other ? matrix.PostConcat(other->GetMatrix()) : matrix;
}

VoMatrix Inverted(ScriptCall&, VoMatrix matrix) { return matrix.Invert(); }

/// Takes the first point of each pair to the second. Nothing unless there are one, two or three pairs.
std::optional<VoMatrix> Mapping(const std::vector<std::array<VoPoint, 2>>& pairs, VoMatrix matrix) {
    const auto from = [&](std::size_t pair) { return pairs[pair][0]; };
    const auto to = [&](std::size_t pair) { return pairs[pair][1]; };
    // One pair gives a plain move: (2, 3) to (5, 7) shifts by (3, 4). Only this case builds on
    // `matrix`; the other two work out their result from the points alone.
    switch (pairs.size()) {
        case 1: return matrix.Translate(to(0) - from(0));
        // Two moves in turn: the second start point goes to its target while the first stays
        // fixed, then the first goes to its target while the second stays there. The second factor
        // starts from where the first leaves the points, so the two cannot be swapped.
        case 2:
            return MoveSegmentEndpointMatrix_UniformScaleNoSkew(from(0), from(1), to(1)) *
                   MoveSegmentEndpointMatrix_UniformScaleNoSkew(to(1), from(0), to(0));
        case 3: return MoveTriangleMatrix(from(0), from(1), from(2), to(0), to(1), to(2));
        default: return std::nullopt;
    }
}

VoMatrix Created(ScriptCall& call, VoMatrix matrix) {
    // The ways to describe a matrix are tried in a fixed order: six elements, then point pairs,
    // then single factors. The first one given decides, and the rest are ignored.
    if (const auto elements = call.Optional(p_MatrixComponents, As::ArrayOf<6>(As::kReal))) {
        return VoMatrix::FromElements(*elements);
    }
    if (const auto pairs = call.Optional(p_MatrixValues, As::ListOf(As::ArrayOf<2>(As::kPoint)))) {
        if (const auto mapping = Mapping(*pairs, matrix)) return *mapping;
        // Reached with no pairs or more than three. The code below still builds a matrix, but
        // `Derive` sees the failure and drops it.
        call.Invalid(p_MatrixValues);
    }
    const VoPoint scale{RealOr(call, p_HorizontalScaleFactor, 1), RealOr(call, p_VerticalScaleFactor, 1)};
    // Scale, shear, rotation and translation are applied in this order. Matrix products depend on
    // their order, so changing it would give other results for the same factors.
    return matrix.Scale(scale.x, scale.y)
        .SkewHorizontal(-RealOr(call, p_ShearAngleOfMatrix, 0))
        .Rotate(-RealOr(call, p_RotationAngleOfMatrix, 0))
        .Translate(VoPoint{RealOr(call, p_HorizontalTranslation, 0), RealOr(call, p_VerticalTranslation, 0)});
}

ErrorCode TransformPoint(ScriptCall& call) {
    const auto point = call.Required(p_Point, As::kPoint);
    // The answer is a point and not a matrix, so this method does not go through `Derive`.
    return point ? call.Answer(PointValue(MatrixOf(call).Transform(*point))) : call.Error();
}

// Each ID except `p_Name` is also a parameter that `Created` reads, so the getters and `Created`
// must agree on sign and form.
constexpr PropertyRow kProperties[] = {
    {p_RotationAngleOfMatrix, GetRotationAngle, RefusePut},
    {p_ShearAngleOfMatrix, GetShearAngle, RefusePut},
    {p_HorizontalTranslation, GetFactor<&VoMatrix::GetXTranslation>, RefusePut},
    {p_VerticalTranslation, GetFactor<&VoMatrix::GetYTranslation>, RefusePut},
    {p_HorizontalScaleFactor, GetFactor<&VoMatrix::GetXScale>, RefusePut},
    {p_VerticalScaleFactor, GetFactor<&VoMatrix::GetYScale>, RefusePut},
    {p_MatrixComponents, GetComponents, RefusePut},
    {p_MatrixValues, GetMapping, RefusePut},
    {p_Name, GetName, RefusePut},
};

constexpr MethodRow kMethods[] = {
    {m_Create, Derive<Created>},        {m_RotateMatrix, Derive<Rotated>},       {m_ScaleMatrix, Derive<Scaled>},
    {m_ShearMatrix, Derive<Sheared>},   {m_TranslateMatrix, Derive<Translated>}, {m_CatenateMatrix, Derive<Catenated>},
    {m_InvertMatrix, Derive<Inverted>}, {m_TransformPoint, TransformPoint},
};

/// Matrices form no collection, but every one can be found by its name.
class TransformMatrixScriptProvider final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit TransformMatrixScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}

private:
    // Lists and indexes have nothing to offer, as matrices exist only where a script holds one.
    // Lookup by name does not depend on them.
    int32_t GetNumObjects(const IScriptRequestData&, IScript*) override { return 0; }
    ErrorCode AppendNthObject(const IScriptRequestData&, IScript*, int32_t, ScriptList&) override { return kFailure; }

    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override {
        const auto name = request.GetNameParameter().GetString();
        if (!name) return kScriptInvalidValueError;
        // Nothing is searched: the name itself is decoded into a new object. Text that is no
        // matrix name therefore yields the identity, and only a parameter that is no string is
        // refused.
        const auto matrix = CreateTransformMatrixScript(parent, ParseMatrixName(*name));
        request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::Object(matrix));
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformMatrixScriptProvider, kTransformMatrixScriptProviderImpl);
