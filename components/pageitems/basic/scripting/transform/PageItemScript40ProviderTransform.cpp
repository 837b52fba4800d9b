/*
 * Rotates, shears, resizes and flips items about an origin given in the call or, failing that, the
 * default reference point. `TransformBy` reads one change and applies it to the target lists that
 * `RunByObjectMode` hands over. Around each application the preference for keeping scales is
 * switched on, and content that is to stay is noted before and put back after. A shear is split
 * into steps that are recorded as one action, while a flip is a single scale on the pasteboard
 * that leaves out the handling of content.
 */
#include "host/automation/AutomationContext.h"
#include "host/commands/CmdUtils.h"
#include "host/document/ISpread.h"
#include "host/geometry/IReferencePointUtils.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/session/ITransformSessionPrefs.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/geometry/StandOffs.h"
#include "pageitems/basic/scripting/support/CommonCodes.h"
#include "pageitems/basic/scripting/transform/Flip.h"
#include "pageitems/basic/scripting/transform/ItemChange.h"
#include "pageitems/basic/scripting/transform/PageItemScript40Provider.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

using Facade::ITransformFacade;
using Transform::CoordinateSpace;
using Transform::TransformOrigin;
using Transform::TransformValue;

// The origin

UID SpreadUIDOf(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
}

/// An anchor of the items' common bounds, or a point on the spread that they must share.
ErrorOr<VoPoint> ResolveOriginParameter(ScriptCall& call, const UIDList& items, const ScriptData& value) {
    const UIDRef spread{items.GetDataBase(), SpreadUIDOf(items.First())};
    const auto isOnSpread = [&](const UIDRef& item) { return SpreadUIDOf(item) == spread.uid; };
    // Applies to an anchor as well as to a point, so items on different spreads fail whichever
    // form the origin has.
    if (!Has<ISpread>(spread) || !std::ranges::all_of(items, isOnSpread)) return Failure{kScriptMissingObjectError};

    if (const ScriptListData* list = value.GetList()) {
        const auto point =
            Utils<IPageItemScriptUtils>()->ScriptPointToPasteboard(*list, Query<IScript>(spread), call.Request());
        // An unusable point is reported against `p_TransformOrigin`; other errors pass through
        // unchanged.
        if (!point && point.Error() == kScriptInvalidValueError) return Failure{call.Invalid(p_TransformOrigin)};
        return point;
    }
    const auto anchor = kAnchorCodes(value);
    if (!anchor) return Failure{call.Invalid(p_TransformOrigin)};
    return Utils<IReferencePointUtils>()->GetLocation(items, *anchor);
}

ErrorOr<VoPoint> OriginFor(ScriptCall& call, const UIDList& items) {
    const ScriptData* given = call.Request().ExtractRequestData(p_TransformOrigin);
    return given ? ResolveOriginParameter(call, items, *given)
                 : Utils<IPageItemScriptUtils>()->GetDefaultReferencePointLocation(items);
}

// Shearing

using Steps = std::vector<TransformValue>;

/// Shears along an axis that is turned by `axisAngle`.
Steps ShearSteps(const VoMatrix& shear, VoReal axisAngle) {
    // Turns the items so that the axis lies plain, shears them and turns them back. An axis angle
    // of 30 gives `RotateBy(-30)`, the shear, then `RotateBy(30)`; with 0 the two turns have no
    // effect.
    return {ScriptRotation(axisAngle), TransformValue::By(shear), ScriptRotation(-axisAngle)};
}

/// Several steps that transform again repeats as one.
void RecordAsOneAction(AutomationContext& context, const Steps& steps, const CoordinateSpace& space,
                       const TransformOrigin& origin, IDataBase* database) {
    const Utils<ITransformFacade> facade;
    for (const TransformValue& step : steps) facade->AddTransformEventAtom(context, space, origin, step, nullptr);
    context.RecordUserEvent();
    facade->MarkTransformAgain(database);
}

/// A shear that replaces the present one is made on upright items, which then get their own rotations back.
ErrorCode ShearItems(const UIDList& items, const ItemChange& change, VoPoint point, VoReal axisAngle) {
    const Utils<ITransformFacade> facade;
    const auto origin = TransformOrigin::AtPoint(CoordinateSpace::Pasteboard(), point);
    const bool replaces = change.value.explicitContent.has_value();
    // Must be read before the steps run, since the first of them sets the rotations to 0. For a
    // relative shear the list stays empty, and so the loop that restores rotations does nothing.
    const auto rotations = replaces ? facade->GetRotationAngles(items, change.space) : std::vector<VoReal>();
    Steps steps = ShearSteps(change.value.matrix, axisAngle);
    // The shear is applied by its matrix, on top of what is there. Rotation and skew therefore
    // have to be zeroed first for it to come out as the new absolute shear.
    if (replaces) steps.insert(steps.begin(), {TransformValue::RotateTo(0), TransformValue::SkewTo(0)});

    RecordAutomationContext context(kTransformActionCategory, items);
    for (const TransformValue& step : steps) {
        if (const ErrorCode error = facade->TransformItems(items, change.space, origin, step)) return error;
    }
    for (int32_t i = 0; i < std::ssize(rotations); ++i) {
        // Rotations are matched to items by index, so there must be one angle for each item, in
        // the same order.
        const TransformValue back = ScriptRotation(rotations[i]);
        if (const ErrorCode error = facade->TransformItems(items.GetRef(i), change.space, origin, back)) return error;
    }
    if (!context.ShouldRecord()) return kSuccess;

    // A recording cannot speak of each item's own rotation. Along the plain axis it need not.
    if (replaces) steps.push_back(ScriptRotation(rotations.front()));
    // On the plain axis the change is recorded as it was read. Otherwise the steps are recorded,
    // and for an absolute shear the rotation of the first item closes them on behalf of all.
    RecordAsOneAction(context, IsZero(axisAngle) ? Steps{change.value} : steps, change.space, origin,
                      items.GetDataBase());
    return kSuccess;
}

ErrorCode ApplyTransformBy(ScriptCall& call, const UIDList& items, const ItemChange& change) {
    const auto origin = OriginFor(call, items);
    if (!origin) return origin.Error();
    if (call.ID() != m_Shear) return change.IsAllowedFor(items) ? change.ApplyTo(items, *origin) : kItemLockedError;

    // Stand-offs have no angle to give and would upset the pairing of rotations and items in
    // `ShearItems`.
    const UIDList targets = WithoutStandOffs(items);
    if (targets.IsEmpty()) return kScriptMissingDataError;
    if (!change.IsAllowedFor(targets)) return kItemLockedError;
    return ShearItems(targets, change, *origin, call.IfReadable(p_CodePSra, As::kReal).value_or(0));
}

// What stays as it is

/// For its lifetime, scales stay in the items' matrices whatever the user prefers.
class KeepScaling {
public:
    // True only if the preference was off and switching it on succeeded, so the destructor undoes
    // nothing that this object did not do. The session must have these preferences, as they are
    // dereferenced without a test.
    KeepScaling() : wasOff_(!QuerySessionPreferences<ITransformSessionPrefs>()->GetKeepScaling() && Switch(true)) {}
    // A copy would switch the preference back a second time, possibly while the first object still
    // needs it.
    KeepScaling(const KeepScaling&) = delete;
    ~KeepScaling() {
        if (wasOff_) Switch(false);
    }

private:
    static bool Switch(bool keep) {
        return NewCommand(kSetTransformPrefsCmdBoss)
                   .With<ITransformPrefsCmdData>([&](ITransformPrefsCmdData& data) { data.SetKeepScaling(keep); })
                   .Process() == kSuccess;
    }

    bool wasOff_;
};

struct ContentPlace {
    UIDRef content;
    VoMatrix toPasteboard;
};

// Has to run before the frames are transformed, because the matrices noted here are the places to
// return to. An item without exactly one child, or of another frame type, gets no entry, and its
// content goes along.
std::vector<ContentPlace> NoteContentPlaces(const UIDList& items) {
    std::vector<ContentPlace> places;
    for (const UIDRef item : items) {
        const auto frame = Query<IHierarchy>(item);
        if (!frame || frame->GetChildCount() != 1 || !Utils<IPageItemTypeUtils>()->IsFrameTypeOneOrThree(item))
            continue;
        const UIDRef content{item.database, frame->GetChildUID(0)};
        places.push_back({content, InnerToPasteboardMatrix(content.FindBoss())});
    }
    return places;
}

ErrorCode PutContentBack(const std::vector<ContentPlace>& places) {
    const RecordAutomationContext unrecorded(kTransformActionCategory);
    for (const auto& [content, toPasteboard] : places) {
        if (InnerToPasteboardMatrix(content.FindBoss()) == toPasteboard) continue;  // Its frame is locked.
        // Sets the whole matrix instead of reversing the change, so the result does not depend on
        // what was done to the frame.
        const ErrorCode error = Utils<ITransformFacade>()->TransformItems(
            content, CoordinateSpace::Pasteboard(), TransformOrigin::InnerOrigin(), TransformValue::To(toPasteboard));
        if (error != kSuccess) return error;
    }
    return kSuccess;
}

ErrorCode TransformItemsKeepingContent(ScriptCall& call, const UIDList& items, const ItemChange& change) {
    CmdUtils::SequenceContext sequence;
    // Declared after the sequence and so destroyed before it, which puts both switches of the
    // preference within the sequence's lifetime.
    const KeepScaling keepScaling;
    // Content goes along unless the flag is given as false.
    const bool contentGoesAlong = call.IfReadable(p_CodeSscl, As::kBoolean).value_or(true);
    const auto places = contentGoesAlong ? std::vector<ContentPlace>() : NoteContentPlaces(items);
    const ErrorCode result = ApplyTransformBy(call, items, change);
    // Content is put back only after a success; an error goes to the sequence as it is.
    return sequence.End(result == kSuccess && !places.empty() ? PutContentBack(places) : result);
}

ErrorCode FlipItems(ScriptCall& call, const UIDList& items, Flip flip) {
    const auto origin = OriginFor(call, items);
    if (!origin) return origin.Error();
    const ItemChange across{CoordinateSpace::Pasteboard(), flip.Mirror(), TransformMask::kScaleX};
    // Differs from `across` in the mask alone. The two serve to ask about each axis separately,
    // and applying either one mirrors on every axis of `flip`.
    const ItemChange down{across.space, across.value, TransformMask::kScaleY};
    // One requested axis that is allowed is enough for the whole flip, which for both axes is
    // `ScaleBy(-1, -1)`.
    const bool isAllowed =
        (flip.horizontal && across.IsAllowedFor(items)) || (flip.vertical && down.IsAllowedFor(items));
    return isAllowed ? across.ApplyTo(items, *origin) : kItemLockedError;
}

bool IsOneByOne(const ScriptCall& call) { return call.Request().GetObjectMode() == ObjectMode::kOneByOne; }

}  // namespace

ErrorCode PageItemScript40Provider::TransformBy(ScriptCall& call) {
    // Locked items are dropped when objects are handled one by one. In other modes they stay, and
    // `IsAllowedFor` decides about the list as a whole.
    const auto items = BuildItemList(call, /*skipLocked=*/IsOneByOne(call));
    if (!items || items->IsEmpty()) return items.Error();
    // Read once from the full list, before it is split into targets. In an absolute resize, an
    // omitted axis thus gets the scale of the very first item, even for targets handled one by
    // one.
    const auto change = ReadRotateShearOrScale(call, *items);
    if (!change) return change.Error();
    return call.RunByObjectMode(
        *items, [&](const UIDList& targets) { return TransformItemsKeepingContent(call, targets, *change); });
}

ErrorCode PageItemScript40Provider::Flip(ScriptCall& call) {
    // Dropping locked items takes both conditions here, unlike in `TransformBy`, where the object
    // mode alone decides.
    const bool skipLocked = IsOneByOne(call) && call.Request().GetErrorMode() == ErrorMode::kSkipLockedItems;
    const auto items = BuildItemList(call, skipLocked);
    if (!items || items->IsEmpty()) return items.Error();
    const auto flip = call.Required(p_Given, kFlipCodes);
    // `en_None` asks for no mirroring, so the call ends here without touching an item.
    if (!flip || flip->IsNone()) return call.Error();
    return call.RunByObjectMode(*items, [&](const UIDList& targets) { return FlipItems(call, targets, *flip); });
}
