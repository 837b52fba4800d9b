/*
 * Binds the properties and methods of the 4.0 transform interface to their handlers by way of two
 * tables. Methods in the table run once for all objects of a request; others go on to the base
 * class. `Move`, `Fit` and `RedefineScaling` take their items from `BuildItemList`, which decides
 * what locked items mean for the call, and leave the work to shared helpers or facades. A property
 * put works on the single item of its call and makes its own lock test.
 */
#include "pageitems/basic/scripting/transform/PageItemScript40Provider.h"

#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/transform/Content.h"
#include "pageitems/basic/scripting/transform/ItemChange.h"
#include "pageitems/basic/scripting/transform/Moving.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

using Facade::ITransformFacade;
using Provider = PageItemScript40Provider;
using Replay = Provider::Replay;

ErrorCode PutAngleOrScale(ScriptCall& call) {
    // The value is read before the lock is tested, so an unreadable value is reported even for a
    // locked item.
    const auto change = ReadNewAngleOrScale(call);
    if (!change) return change.Error();
    const UIDList item = call.Item();
    if (!change->IsAllowedFor(item)) return kItemLockedError;
    const auto origin = Utils<IPageItemScriptUtils>()->GetDefaultReferencePointLocation(item);
    return origin ? change->ApplyTo(item, *origin) : origin.Error();
}

ErrorCode RedefineScaling(ScriptCall& call) {
    const auto items = Provider::BuildItemList(call, /*skipLocked=*/true);
    // A list that is empty without a failure means that the call had no items; one emptied by
    // locks comes back as `kItemLockedError`.
    if (!items || items->IsEmpty()) return items.Error();
    const Utils<ITransformFacade> facade;
    if (facade->CanRedefineScaling(*items)) return facade->RedefineScaling(*items);
    // Both methods share this handler and differ in what they say when no scaling can be
    // redefined: `m_CodeUxfm` fails, `m_RedefineScaling` succeeds.
    return call.ID() == m_CodeUxfm ? kScriptMissingDataError : kSuccess;
}

// Keeps its methods known to the table, where they succeed without effect. Without their rows they
// would go to the base class.
ErrorCode DoNothing(ScriptCall&) { return kSuccess; }

ErrorCode Fit(ScriptCall& call) {
    const auto fitting = call.Required(p_Given, As::kEnumeration);
    if (!fitting) return call.Error();
    // Locked items stay in the list here. One unlocked item among three is enough for all three to
    // be passed on.
    const auto items = Provider::BuildItemList(call, /*skipLocked=*/false);
    if (!items) return items.Error();
    // This code has to branch off here, because `FitItems` has no entry for it and would call it
    // invalid.
    if (*fitting != en_ApplyFrameFittingOptions) return FitItems(call, *items, *fitting);

    const Utils<Facade::IFrameContentFacade> facade;
    if (!facade->CanApplyFrameFittingOptions(*items)) return kSuccess;
    return facade->ApplyStoredFittingOptions(Utils<IFrameContentUtils>()->CollectFramesToFitToContent(*items));
}

// Has the signature of `MoveByOffset`, so that `MoveItems` can call it for `p_By`. It makes no
// lock test of its own; `Move` has dropped the locked items before.
ErrorCode Translate(const UIDList& items, VoPoint offset) {
    return Utils<ITransformFacade>()->TransformItems(items, Transform::CoordinateSpace::Pasteboard(),
                                                     Transform::TransformOrigin::InnerOrigin(),
                                                     Transform::TransformValue::TranslateBy(offset));
}

ErrorCode Move(ScriptCall& call) {
    const auto items = Provider::BuildItemList(call, /*skipLocked=*/true, /*checkPlaceGun=*/true);
    if (!items || items->IsEmpty()) return items.Error();
    return MoveItems(call, *items, Translate);
}

// A table row holds a function that takes the call alone, so the replay mode is bound at compile
// time, which gives each pair of method and mode its own function.
template <auto kRepeat, Replay kMode>
ErrorCode Again(ScriptCall& call) {
    return kRepeat(call, kMode);
}

constexpr PropertyRow kProperties[] = {
    {p_RotationAngle, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteRotationAngle, GetAngleOrScale, PutAngleOrScale},
    {p_ShearAngle, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteShearAngle, GetAngleOrScale, PutAngleOrScale},
    {p_HorizontalScale, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteHorizontalScale, GetAngleOrScale, PutAngleOrScale},
    {p_VerticalScale, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteVerticalScale, GetAngleOrScale, PutAngleOrScale},
    {p_ContentType, GetContentType, PutContentType},
};

constexpr auto kAll = MethodRow::kAllObjects;

constexpr MethodRow kMethods[] = {
    {m_Move, Move, kAll},
    {m_Rotate, Provider::TransformBy, kAll},
    {m_Shear, Provider::TransformBy, kAll},
    {m_Resize, Provider::TransformBy, kAll},
    {m_Flip, Provider::Flip, kAll},
    {m_Fit, Fit, kAll},
    {m_RedefineScaling, RedefineScaling, kAll},
    {m_CodeUxfm, RedefineScaling, kAll},
    {m_CodeRRes, DoNothing, kAll},
    {m_CodeSskw, DoNothing, kAll},
    {m_TransformAgain, Again<Provider::TransformAgain, Replay::kTogether>, kAll},
    {m_TransformAgainIndividually, Again<Provider::TransformAgain, Replay::kIndividually>, kAll},
    {m_TransformSequenceAgain, Again<Provider::TransformSequenceAgain, Replay::kTogether>, kAll},
    {m_TransformSequenceAgainIndividually, Again<Provider::TransformSequenceAgain, Replay::kIndividually>, kAll},
};

/// The individual replays answer under the IDs of the joint ones.
ScriptID AnswerIDOf(ScriptID method) {
    if (method == m_TransformAgainIndividually) return m_TransformAgain;
    return method == m_TransformSequenceAgainIndividually ? m_TransformSequenceAgain : method;
}

}  // namespace

PageItemScript40Provider::PageItemScript40Provider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties) {}

void PageItemScript40Provider::HandleMethodOnObjects(ScriptID method, IScriptRequestData& request,
                                                     const ScriptList& objects) {
    const MethodRow* row = std::ranges::find(kMethods, method, &MethodRow::id);
    if (row == std::end(kMethods)) return TableScriptProvider::HandleMethodOnObjects(method, request, objects);
    // The row is found by the requested ID but passed on with the ID for the answer:
    // `m_TransformAgainIndividually` runs its own function and answers as `m_TransformAgain`.
    RunOnAllObjects({AnswerIDOf(method), row->run, row->scope}, request, objects);
}

ErrorCode PageItemScript40Provider::HandleMethod(ScriptID method, IScriptRequestData& request, IScript* object) {
    // Methods in `kMethods` act on all objects together and must not arrive here one object at a
    // time. If one does, it is refused instead of being run.
    if (!Verify(std::ranges::count(kMethods, method, &MethodRow::id) == 0,
                "Should have been handled in the other PageItemScript40Provider::HandleMethod")) {
        return kScriptSingleObjectError;
    }
    return TableScriptProvider::HandleMethod(method, request, object);
}

ErrorOr<UIDList> PageItemScript40Provider::BuildItemList(const ScriptCall& call, bool skipLocked, bool checkPlaceGun) {
    UIDList items = call.Items();
    // Must come before the lock test, which would take an empty list for a locked one: `IsEmpty`
    // holds, and `all_of` is true of no items.
    if (items.IsEmpty()) return items;
    const auto isHeld = [](const UIDRef& item) { return Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(item); };
    // Tested while locked items are still in the list, so a held item stops the call even if it is
    // locked too.
    if (checkPlaceGun && std::ranges::any_of(items, isHeld)) return Failure{kInPlaceGunError};

    const auto isLocked = [](const UIDRef& item) {
        return !Utils<IPageItemScriptUtils>()->IsItemUnlocked(item.FindBoss());
    };
    if (skipLocked) items.RemoveIf(isLocked);
    // With one locked and one free item, skipping leaves the free one and not skipping keeps both.
    // If both are locked, either way ends in the error.
    if (skipLocked ? items.IsEmpty() : std::ranges::all_of(items, isLocked)) return Failure{kItemLockedError};
    return items;
}

DEFINE_IMPLEMENTATION(PageItemScript40Provider, kPageItemScript40ProviderImpl);
