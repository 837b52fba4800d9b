/*
 * Applies matrices to items, reads their transformations back as matrix objects, clears them and
 * redefines their scaling. The two parsers turn script values into a matrix and a set of matrix
 * components, and Transform combines these into one TransformValue. The geometry itself is left to
 * ITransformFacade, so the handlers only check arguments, choose spaces and pass on the items.
 */
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "pageitems/basic/scripting/matrix/TransformMatrixScript.h"
#include "pageitems/basic/scripting/support/CommonCodes.h"
#include "pageitems/basic/scripting/transform/PageItemScript50Provider.h"
#include "pageitems/basic/scripting/transform/TransformArguments.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Facade::ITransformFacade;
using Transform::CoordinateSpace;
using Transform::TransformValue;

/// Six numbers, or a matrix object.
std::optional<VoMatrix> ParseMatrix(const ScriptData& value, const RequestContext& context) {
    // The object is tried first; a value without one has to be a list of exactly six numbers,
    // taken in the order a to f.
    if (const auto object = Query<ITransformMatrix>(value.QueryObject())) return object->GetMatrix();
    const auto elements = As::ArrayOf<6>(As::kReal)(value, context);
    if (!elements) return std::nullopt;
    const auto [a, b, c, d, e, f] = *elements;
    return VoMatrix{a, b, c, d, e, f};
}

/// A component, a list of them, or their mask.
std::optional<MatrixContent> ParseComponents(const ScriptData& value, const RequestContext& context) {
    // The components of a list are joined bit by bit, so their order and repetitions make no
    // difference.
    if (const auto components = As::ListOf(kComponentCodes)(value, context)) {
        MatrixContent content = MatrixContent::kNone;
        for (const MatrixContent component : *components) content |= component;
        return content;
    }
    // A component code is an integer too. ClassifyScriptValue tells it from a plain number, so a
    // number that equals a code is read as that code and never as a mask.
    if (ClassifyScriptValue(value) != ScriptData::s_integer) return kComponentCodes(value);
    const auto mask = static_cast<MatrixContent>(*value.GetInt32());
    // A mask with any bit outside kAll is invalid as a whole; the extra bits are not dropped.
    return Includes(MatrixContent::kAll, mask) ? std::optional(mask) : std::nullopt;
}

}  // namespace

ErrorCode PageItemScript50Provider::Transform(ScriptCall& call) {
    // This comes before the arguments are read, so without an object even invalid ones bring no
    // error.
    if (!call.Object()) return kSuccess;
    const auto origin = ReadLocation(call, p_CodeZpnt);
    const auto space = call.Required(p_In, ParseSpace);
    const auto matrix = call.Required(p_TransformMatrixObject, ParseMatrix);
    // The fallback kNone also stands in for a value that could not be parsed, which is why
    // Failed() has to be asked before content is used.
    const MatrixContent content = call.Optional(p_MatrixTo, ParseComponents).value_or(MatrixContent::kNone);
    if (call.Failed()) return call.Error();

    // Without components the matrix is applied on top of what the item has. With components, those
    // named are set to the values of the matrix.
    const auto value =
        content == MatrixContent::kNone ? TransformValue::By(*matrix) : TransformValue::To(*matrix, content);
    return call.RunByObjectMode(call.Items(), [&](const UIDList& items) {
        return Utils<ITransformFacade>()->TransformItems(items, *space, *origin, value);
    });
}

ErrorCode PageItemScript50Provider::TransformValuesOf(ScriptCall& call) {
    const auto space = call.Required(p_In, ParseSpace);
    if (!space) return call.Error();
    const auto application = Utils<IPrivateScriptUtils>()->QueryApplication();
    ScriptList matrices;
    // Gives one matrix object for each root transform, in the order in which the facade returns
    // them.
    for (const VoMatrix& matrix : Utils<ITransformFacade>()->GetRootTransforms(call.Items(), *space)) {
        matrices.push_back(CreateTransformMatrixScript(application, matrix));
    }
    return call.Answer(ScriptData::Objects(std::move(matrices)));
}

ErrorCode PageItemScript50Provider::ClearTransformations(ScriptCall& call) {
    // The space is fixed to the pasteboard and no argument is read.
    return Utils<ITransformFacade>()->ClearTransformations(call.Items(), CoordinateSpace::Pasteboard());
}

ErrorCode PageItemScript50Provider::RedefineScalingTo(ScriptCall& call) {
    const VoPoint scale = call.Optional(p_To, As::kPoint).value_or(VoPoint{1, 1});
    // One zero factor is enough to refuse the scale, so (1, 0) is as invalid as (0, 0). A missing
    // p_To means (1, 1).
    if (call.Failed() || IsZero(scale.x) || IsZero(scale.y)) return call.Invalid(p_To);
    const Utils<ITransformFacade> facade;
    const UIDList items = call.Items();
    // Items at 100 % stay so, whatever scale is asked for.
    return facade->CanRedefineScaling(items) ? facade->RedefineScalingTo(nullptr, items, scale.x, scale.y) : kSuccess;
}
