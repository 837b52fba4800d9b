/*
 * Reads and sets the mirroring of an item and converts items to another shape. Flipping is
 * relative: PutFlipState reads the present state, works out the mirroring that leads to the wanted
 * one and applies just that. ConvertShape gathers the unlocked paths below the items, fills in
 * missing settings from the session preferences and runs a single command on all of them. Locked
 * items are refused or left out before anything changes.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/items/LockedItems.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/IChangeShapeCmdData.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/transform/Flip.h"
#include "pageitems/basic/scripting/transform/ItemChange.h"
#include "pageitems/basic/scripting/transform/PageItemScript50Provider.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/paths/IRegPolyPrefs.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

using Transform::CoordinateSpace;

// Passed to the command whenever p_CornerRadius cannot be read, also for outlines without a corner
// effect.
constexpr VoReal kDefaultCornerRadius = 12;

// What a script names as one shape may be a shape with a corner effect. The first four codes below
// all mean kRectangle and differ in cornerEffect alone; the others leave it at its default.
struct Outline {
    ShapeKind shape;
    ClassID cornerEffect{};
};

constexpr CodeTable<Outline> kOutlineCodes{
    {en_ShapeRectangle, {ShapeKind::kRectangle}},
    {en_CodeCSRR, {ShapeKind::kRectangle, kRoundedCornerBoss}},
    {en_CodeCSIR, {ShapeKind::kRectangle, kInverseRoundedCornerBoss}},
    {en_CodeCSBR, {ShapeKind::kRectangle, kBevelCornerBoss}},
    {en_CodeCSTR, {ShapeKind::kTriangle}},
    {en_ShapePolygon, {ShapeKind::kPolygon}},
    {en_ShapeOval, {ShapeKind::kOval}},
    {en_ShapeClosedPath, {ShapeKind::kClosedPath}},
    {en_ShapeOpenPath, {ShapeKind::kOpenPath}},
    {en_ShapeLine, {ShapeKind::kLine}},
    {en_CodeCSSL, {ShapeKind::kStraightLine}},
};

/// Never both ways: that is a half turn. A mirror counts as horizontal when it leaves the item more than half upturned.
ErrorOr<Flip> FlipStateOf(const ScriptCall& call) {
    const Utils<Facade::ITransformFacade> facade;
    const auto space = call.ID() == p_FlipState ? CoordinateSpace::Pasteboard() : CoordinateSpace::Parent();
    const std::vector<VoPoint> scales = facade->GetScales(call.Item(), space);
    if (scales.empty()) return Failure{kScriptMissingDataError};
    // One negative factor means a mirror image. With two, as in (-1, -1), the product is positive
    // and the item counts as not flipped.
    if (!IsLess(scales.front().x * scales.front().y, 0)) return Flip{};
    const VoReal angle = facade->GetRotationAngles(call.Item(), space).front();
    // At 180 degrees the flip is horizontal, at 0 vertical. The limits are strict, so exactly 90
    // or 270 counts as vertical.
    const bool isHorizontal = IsLess(90, angle) && IsLess(angle, 270);
    return Flip{isHorizontal, !isHorizontal};
}

UIDList UnlockedPathItemsOf(const UIDList& items) {
    UIDList paths(items.GetDataBase());
    // Paths are collected from below the items as well, so the result can be longer than the list
    // passed in. Locks are checked afterwards on the paths found, not on the items given.
    for (const auto& item : ItemsWith<IHierarchy>(items)) Utils<IPathUtils>()->CollectPathItemsOfList(paths, item);
    FilterLockedItems(paths);
    return paths;
}

// A value out of range also returns the default, so the caller has to ask Failed() before it uses
// the result.
int32_t ReadInRange(ScriptCall& call, ScriptID parameter, int32_t least, int32_t most, int32_t byDefault) {
    const auto value = call.IfReadable(parameter, As::kInteger);
    return value && call.CheckRange(parameter, *value, least, most) ? *value : byDefault;
}

}  // namespace

ErrorCode PageItemScript50Provider::GetFlipState(ScriptCall& call) {
    const auto state = FlipStateOf(call);
    return state ? call.AnswerCode(kFlipCodes, *state) : state.Error();
}

ErrorCode PageItemScript50Provider::PutFlipState(ScriptCall& call) {
    const auto wanted = call.NewValue(kFlipCodes);
    if (!wanted) return call.Error();
    const auto state = FlipStateOf(call);
    if (!state) return state.Error();
    const Flip flip = state->Towards(*wanted);
    // Comes before the lock test, so setting a locked item to the state it already has succeeds.
    if (flip.IsNone()) return kSuccess;

    const auto origin = Utils<IPageItemScriptUtils>()->GetDefaultReferencePointLocation(call.Item());
    if (!origin) return origin.Error();
    // The mirroring is applied about the item's default reference point, which therefore stays
    // where it is.
    const ItemChange mirror{CoordinateSpace::Pasteboard(), flip.Mirror(), TransformMask::kScale};
    return mirror.IsAllowedFor(call.Item()) ? mirror.ApplyTo(call.Item(), *origin) : kItemLockedError;
}

ErrorCode PageItemScript50Provider::ConvertShape(ScriptCall& call) {
    const auto outline = call.Required(p_Given, kOutlineCodes);
    if (!outline) return call.Error();
    if (!call.Object()) return kFailure;
    const UIDList paths = UnlockedPathItemsOf(call.Items());
    // Some locked paths among others are passed over in silence; the error comes only when none is
    // left.
    if (paths.IsEmpty()) return kItemLockedError;

    const auto prefs = QuerySessionPreferences<IRegPolyPrefs>();
    // Sides and inset are read and checked for every shape, so a value out of range is an error
    // even for a rectangle.
    const int32_t sides = ReadInRange(call, p_NumberOfSides, IRegPolyPrefs::kFewestSides, IRegPolyPrefs::kMostSides,
                                      prefs->GetNumSides());
    const int32_t inset = ReadInRange(call, p_InsetPercentage, 0, IRegPolyPrefs::kDeepestInset, prefs->GetStarInset());
    const auto radius = call.IfReadable(p_CornerRadius, As::Unit(UnitType::kHorizontal)).value_or(kDefaultCornerRadius);
    // Catches what the three reads above have replaced by defaults, before the command can change
    // anything.
    if (call.Failed()) return call.Error();
    return NewCommand(kChangeShapeCmdBoss, paths)
        .Set<IChangeShapeCmdData>(ShapeChange{outline->shape, outline->cornerEffect, radius, sides, inset})
        .Process();
}
