// Raw geometry serves the interchange formats, so no lock is tested. Rectangles are left, top, right, bottom.

#include <cmath>

#include "host/commands/CmdUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/IRectData.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/IPathScriptUtils.h"
#include "host/values/ScopedValue.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/support/GeometryValues.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/basic/scripting/utils/FlatGeometry.h"
#include "pageitems/basic/scripting/utils/PageItemScriptUtils.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"
#include "pageitems/transform/IVoMatrixListData.h"

namespace {

using GeometryOwner = IPageItemScriptUtils::GeometryOwner;

/// Names nothing when the owner has no geometry.
UIDRef ItemOf(const ScriptCall& call, GeometryOwner owner) {
    // The target's own geometry is used as it stands. The other owner goes through the outline
    // that is resolved from the script object, and the item is then whatever that outline returns
    // as its outline item, so later commands change that item and not the target.
    if (owner == GeometryOwner::kTarget) return GetUIDRef(Query<IGeometry>(call.Object()));
    const auto outline = Query<IStandOffOutline>(
        Utils<IPathScriptUtils>()->Resolve(call.Object(), IID_ISTANDOFFOUTLINE, call.Context()));
    return outline ? GetUIDRef(Query<IGeometry>(outline->GetOutlineItem())) : UIDRef();
}

// An item without path geometry gives an empty list and no error, because the loop condition tests
// the interface before it asks for the count. The points are copied into each PathValue, so the
// result does not depend on the item once it is returned.
std::vector<PathValue> PathsOf(const UIDRef& item) {
    std::vector<PathValue> paths;
    const auto geometry = Query<IPathGeometry>(item);
    for (int32_t path = 0; geometry && path < geometry->GetNumPaths(); ++path) {
        const auto points = geometry->GetPathPoints(path);
        paths.push_back({{points.begin(), points.end()}, geometry->IsPathOpen(path)});
    }
    return paths;
}

// The item must have IGeometry, since its box is read with no test; ItemOf meets this by taking
// its reference from that interface. Matrix and graphic bounds stay unset when the item lacks the
// interface for them, and ApplyGeometry later skips what is unset.
FlatGeometry GeometryOf(const UIDRef& item) {
    FlatGeometry geometry{PathsOf(item), Query<IGeometry>(item)->GetPathBoundingBox(), {}, {}};
    if (const auto transform = Query<ITransform>(item)) geometry.matrix = transform->GetInnerToParentMatrix();
    if (const auto graphic = Query<IGraphicBounds>(item)) geometry.graphicBounds = graphic->GetBounds();
    return geometry;
}

ScriptData RectValue(const VoRect& rect) { return ScriptData::Reals({rect.left, rect.top, rect.right, rect.bottom}); }

// The nesting is path, then points and open flag, then three positions for each point. One closed
// path of four points becomes a list with one entry, which holds a list of four triples followed
// by false. AsPath and AsPathPoint read this same layout, so the two sides must change together.
ScriptData PathsValue(const std::vector<PathValue>& paths) {
    ScriptListData entries;
    for (const PathValue& path : paths) {
        ScriptListData points;
        points.reserve(path.points.size());
        for (const VoPathPoint& point : path.points) {
            // A point is written as anchor, left direction, right direction.
            points.push_back(ScriptData::List({PointValue(point.GetAnchorPoint()), PointValue(point.GetLeftDirPoint()),
                                               PointValue(point.GetRightDirPoint())}));
        }
        entries.push_back(ScriptData::List({ScriptData::List(std::move(points)), ScriptData::Boolean(path.isOpen)}));
    }
    return ScriptData::List(std::move(entries));
}

/// A list of another length is reported. A longer one still serves; a shorter one gives nil.
const ScriptListData* ListOfLength(const ScriptData& data, std::size_t length, std::string_view complaint) {
    // Data that is no list gives nil without a report. With a required length of 4, a list of 5 is
    // reported and still returned, while a list of 3 is reported and refused; callers can
    // therefore index up to the required length with no further test.
    const ScriptListData* list = data.GetList();
    if (list) Verify(list->size() == length, complaint);
    return list && list->size() >= length ? list : nullptr;
}

// The member pointer chooses what is read, so rectangles and matrices share one check. The reader
// keeps its error instead of returning it, which is why the value counts only after Error() has
// been asked.
template <class T>
std::optional<T> ReadNumbers(const ScriptListData* list, T (FlatGeometryReader::*read)()) {
    if (!list) return std::nullopt;
    FlatGeometryReader reader(*list);
    const T value = (reader.*read)();
    return reader.Error() == kSuccess ? std::optional(value) : std::nullopt;
}

std::optional<VoRect> AsRect(const ScriptData& data, const RequestContext&) {
    return ReadNumbers(ListOfLength(data, 4, "boundsStructData.size() == 4"), &FlatGeometryReader::ReadRect);
}

std::optional<VoMatrix> AsMatrix(const ScriptData& data, const RequestContext&) {
    return ReadNumbers(ListOfLength(data, 6, "matrixData.size() == 6"), &FlatGeometryReader::ReadMatrix);
}

// Script order is anchor, left, right, but the VoPathPoint constructor takes left, anchor, right.
// Swapping the arguments to match the list would compile and give a wrong curve.
std::optional<VoPathPoint> AsPathPoint(const ScriptData& data, const RequestContext& context) {
    const ScriptListData* entry = ListOfLength(data, 3, "pathPoint.size() == 3");
    if (!entry) return std::nullopt;
    const auto anchor = As::kPoint((*entry)[0], context);
    const auto left = As::kPoint((*entry)[1], context);
    const auto right = As::kPoint((*entry)[2], context);
    if (!anchor || !left || !right) return std::nullopt;
    return VoPathPoint(*left, *anchor, *right);
}

std::optional<PathValue> AsPath(const ScriptData& data, const RequestContext& context) {
    const ScriptListData* entry = ListOfLength(data, 2, "pathStructData.size() == 2");
    if (!entry) return std::nullopt;
    auto points = As::ListOf(&AsPathPoint)((*entry)[0], context);
    const auto isOpen = (*entry)[1].GetBoolean();
    // Both parts are needed: an entry with unreadable points or a flag that is no boolean gives
    // nothing, not a path with a guessed flag.
    if (!points || !isOpen) return std::nullopt;
    return PathValue{*std::move(points), *isOpen};
}

/// An empty list leaves the item the paths that it has.
ErrorCode ApplyPaths(const UIDRef& item, const std::vector<PathValue>& paths) {
    if (paths.empty()) return kSuccess;
    // The new paths are written into the path geometry that With hands over, not into the item
    // directly. AddPath gives the index that the following calls need, so it has to come first for
    // each path.
    const auto fill = [&](IPathGeometry& geometry) {
        for (const auto& [points, isOpen] : paths) {
            const int32_t path = geometry.AddPath(static_cast<int32_t>(points.size()));
            for (const VoPathPoint& point : points) geometry.AppendPoint(path, point);
            isOpen ? geometry.OpenPath(path) : geometry.ClosePath(path);
        }
    };
    return NewCommand(kReplacePathsCmdBoss, item).With<IPathGeometry>(fill).Process();
}

// The box is in the item's inner coordinates and encloses the path without its stroke, matching
// what GetPathBoundingBox reports on the way out. The command takes a list of boxes, hence the
// vector of one.
ErrorCode ApplyPathBox(const UIDRef& item, const VoRect& box) {
    return NewCommand(kSetBoundingBoxCmdBoss, item)
        .Set<ISetBoundingBoxCmdData>(std::vector{box}, Transform::CoordinateSpace::Inner(), Geometry::BoundsKind::kPath)
        .Process();
}

ErrorCode ApplyGraphicBounds(const UIDRef& item, const VoRect& bounds) {
    // Bounds meant for a graphic are ignored without an error on an item that has none, so a flat
    // list that carries them can still be applied to an ordinary item.
    if (!Has<IGraphicBounds>(item)) return kSuccess;
    return NewCommand(kSetGraphicBoundsCmdBoss, item).Set<IRectData>(bounds).Process();
}

ErrorCode ApplyMatrix(const UIDRef& item, const VoMatrix& matrix) {
    return NewCommand(kSetVoMatrixCmdBoss, item).Set<IVoMatrixListData>(std::vector{matrix}).Process();
}

/// The matrix goes last, because setting the box of a graphic changes it.
ErrorCode ApplyGeometry(const UIDRef& item, const FlatGeometry& geometry) {
    // Each step runs only if the ones before it succeeded, and the first error is what the caller
    // gets. Steps already done are not undone here; AccessItemGeometry wraps the call in a command
    // sequence for that reason.
    ErrorCode error = ApplyPaths(item, geometry.paths);
    if (error == kSuccess) error = ApplyPathBox(item, geometry.pathBox);
    if (error == kSuccess && geometry.graphicBounds) error = ApplyGraphicBounds(item, *geometry.graphicBounds);
    if (error == kSuccess && geometry.matrix) error = ApplyMatrix(item, *geometry.matrix);
    return error;
}

/// Raw values are stored as they come, but none may leave an item whose bounds on the pasteboard are not finite: every
/// later measurement of it, and of what holds it, would be lost. A refusal takes back the whole request.
ErrorCode UnlessUnbounded(const UIDRef& item, ErrorCode error) {
    // The change is the argument of this call, so it has already been made when the bounds are
    // measured here. An earlier error passes through unmeasured, and so does the result for an
    // item without geometry.
    const auto geometry = Query<IGeometry>(item);
    if (error != kSuccess || !geometry) return error;
    // Testing the input numbers one by one would not be enough: a large box and a large scale can
    // both be finite while their product overflows. The stroke box in pasteboard coordinates shows
    // the combined effect, and isfinite rejects NaN as well as infinity.
    const VoRect bounds = geometry->GetStrokeBoundingBox(InnerToPasteboardMatrix(geometry));
    const bool isFinite = std::isfinite(bounds.left) && std::isfinite(bounds.top) && std::isfinite(bounds.right) &&
                          std::isfinite(bounds.bottom);
    return isFinite ? kSuccess : kTooLargeError;
}

/// Mutes an object's subject until the scope ends, unless it is muted already.
auto Mute(const UIDRef& object) {
    auto subject = Query<ISubject>(object);
    // Forgetting a subject that is already muted keeps nested scopes right. If an outer scope
    // muted it, this one neither mutes nor unmutes, and notifications stay off until the outer
    // scope ends.
    if (subject && subject->IsMuted()) subject = nullptr;
    if (subject) subject->SetMuted(true);
    return ScopeExit([subject] {
        if (subject) subject->SetMuted(false);
    });
}

}  // namespace

// Reads or replaces the complete geometry as one flat list. A missing item counts as success with
// no answer, for reading and writing alike. When writing, the whole list is parsed before the
// first command runs, so a malformed list changes nothing.
ErrorCode PageItemScriptUtils::AccessItemGeometry(IScriptRequestData& request, IScript* target,
                                                  GeometryOwner owner) const {
    ScriptCall call(p_ItemGeometry, request, target);
    Verify(!call.Context().isFvML, "This property is should not be used in FvML");
    const UIDRef item = ItemOf(call, owner);
    if (!item) return kSuccess;
    if (request.IsPropertyGet()) return call.Answer(Flatten(GeometryOf(item)));

    // The flat list has optional parts and no fixed length, so it is taken unconverted and left to
    // the reader. A value that is no list is an invalid value, while a list that breaks off or
    // holds wrong entries gives the reader's own error.
    const auto value = call.NewValue(As::kAnything);
    const ScriptListData* list = value ? (*value)->GetList() : nullptr;
    if (!list) return call.Invalid(p_ItemGeometry);
    FlatGeometryReader reader(*list);
    const FlatGeometry geometry = reader.ReadAll();
    if (reader.Error() != kSuccess) return reader.Error();

    // Declaration order matters. The return expression ends the sequence while both subjects are
    // still muted; the guards are then destroyed in reverse, item first and document second, and
    // the sequence object goes last.
    CmdUtils::SequenceContext sequence;
    const bool quietly = call.IsFVX() && owner == GeometryOwner::kAssociated;
    // When the change need not be quiet, Mute gets an empty reference, finds no subject and leaves
    // a guard that does nothing.
    const auto mutedDocument = Mute(quietly ? GetRootRef(item.database) : UIDRef());
    const auto mutedItem = Mute(quietly ? item : UIDRef());
    return sequence.End(UnlessUnbounded(item, ApplyGeometry(item, geometry)));
}

// An item without a transform answers an empty list, so a reader must expect either no entries or
// a matrix.
ErrorCode PageItemScriptUtils::AccessItemTransform(IScriptRequestData& request, IScript* target,
                                                   GeometryOwner owner) const {
    ScriptCall call(p_ItemTransform, request, target);
    const UIDRef item = ItemOf(call, owner);
    if (!item) return kSuccess;
    if (request.IsPropertyGet()) {
        const auto transform = Query<ITransform>(item);
        return call.Answer(transform ? MatrixValue(transform->GetInnerToParentMatrix()) : ScriptData::List({}));
    }
    const auto matrix = call.NewValue(&AsMatrix);
    return matrix ? UnlessUnbounded(item, ApplyMatrix(item, *matrix)) : call.Error();
}

// Writing an empty list succeeds and keeps the present paths, as ApplyPaths returns early, though
// the item's bounds are still checked afterwards.
ErrorCode PageItemScriptUtils::AccessPathGeometry(ScriptID property, IScriptRequestData& request, IScript* target,
                                                  GeometryOwner owner) const {
    ScriptCall call(property, request, target);
    const UIDRef item = ItemOf(call, owner);
    if (!item) return kSuccess;
    if (request.IsPropertyGet()) return call.Answer(PathsValue(PathsOf(item)));
    const auto paths = call.NewValue(As::ListOf(&AsPath));
    return paths ? UnlessUnbounded(item, ApplyPaths(item, *paths)) : call.Error();
}

// Works on the target itself, with no choice of owner. The box is in inner coordinates, so the
// item's own transform does not show in it.
ErrorCode PageItemScriptUtils::AccessPathBoundingBox(ScriptID property, IScriptRequestData& request,
                                                     IScript* target) const {
    ScriptCall call(property, request, target);
    const auto geometry = Query<IGeometry>(target);
    if (!geometry) return kSuccess;
    if (request.IsPropertyGet()) return call.Answer(RectValue(geometry->GetPathBoundingBox()));
    const auto box = call.NewValue(&AsRect);
    return box ? UnlessUnbounded(call.Item(), ApplyPathBox(call.Item(), *box)) : call.Error();
}

// A target without graphic bounds succeeds with no answer, for reading and writing alike.
ErrorCode PageItemScriptUtils::AccessGraphicBounds(ScriptID property, IScriptRequestData& request,
                                                   IScript* target) const {
    ScriptCall call(property, request, target);
    const auto graphic = Query<IGraphicBounds>(target);
    if (!graphic) return kSuccess;
    if (request.IsPropertyGet()) return call.Answer(RectValue(graphic->GetBounds()));
    const auto bounds = call.NewValue(&AsRect);
    return bounds ? UnlessUnbounded(call.Item(), ApplyGraphicBounds(call.Item(), *bounds)) : call.Error();
}

// Changes the matrix inside a flat geometry value and touches no item. Paths and box are read
// merely to find where the matrix starts, as their length varies. Work is done on a copy that is
// assigned at the end, so on an error the caller's value is unchanged.
ErrorCode PageItemScriptUtils::SetItemGeometryMatrix(const VoMatrix& matrix, ScriptData& geometry) const {
    if (!geometry.GetList()) return kScriptInvalidValueError;
    ScriptListData list = *geometry.GetList();
    FlatGeometryReader reader(list);
    const auto failed = [&](std::string_view complaint) { return !Verify(reader.Error() == kSuccess, complaint); };

    reader.ReadPaths();
    if (failed("PageItemScriptUtils::SetItemGeometryMatrix() - Failed to skip path geometry!")) return reader.Error();
    reader.ReadRect();
    if (failed("PageItemScriptUtils::SetItemGeometryMatrix() - Failed to skip path box!")) return reader.Error();
    // The matrix is optional in the flat form; a list that ends after the box is left as it is and
    // counts as success.
    if (reader.Remaining() == 0) return kSuccess;

    // The position has to be taken before ReadMatrix moves past the numbers. If it is 9, a matrix
    // of six elements overwrites entries 9 to 14, and whatever follows stays in place.
    std::size_t position = reader.Position();
    reader.ReadMatrix();
    if (failed("PageItemScriptUtils::SetItemGeometryMatrix() - Not in VoMatrix!")) return kFailure;
    for (const VoReal element : matrix.Elements()) list[position++] = ScriptData::Real(element);
    geometry = ScriptData::List(std::move(list));
    return kSuccess;
}
