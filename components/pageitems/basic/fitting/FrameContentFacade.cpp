/*
 * Carries out fitting requests on a selection. The calls that fit content collect the contents and
 * their frames, store the requested options on the frames, and then scale and align in one command
 * sequence. Scaling comes first because proportional scaling leaves the content at the frame's
 * corner, from where alignment moves it to the reference point. Commands that scripts can replay
 * go through one helper that also records them, while content-aware fitting is handed to a manager
 * held by the session.
 */
#include "pageitems/basic/fitting/FrameContentFacade.h"

#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/document/IItemChangeTracker.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionIDs.h"
#include "host/text/ITableUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/basic/transform/EventRecording.h"
#include "pageitems/fitting/FittingCmdData.h"
#include "pageitems/fitting/IContentAwareFitPrefs.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/fitting/IPrivateContentAwareFitManager.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

// Pairs a scaling command with the script event under which it is recorded.
struct Scaling {
    NewCommand command;
    ScriptID event;
};

/// None for a type that leaves the content's size alone.
std::optional<Scaling> ScalingFor(FittingType type, const UIDList& contents) {
    const auto proportionally = [&](bool fill) {
        return NewCommand(kFitContentPropCmdBoss, contents).SetAt<IBoolData>(IID_IFILLPROPORTIONALLYDATA, fill);
    };
    // The types that fall to the default, such as none and mixed, get no scaling, and their
    // content is only aligned.
    switch (type) {
        case FittingType::kFitContentToFrame: return Scaling{{kFitContentToFrameCmdBoss, contents}, en_ContentToFrame};
        case FittingType::kFitProportionally: return Scaling{proportionally(false), en_ContentToFrameProportionally};
        case FittingType::kFillProportionally: return Scaling{proportionally(true), en_FillProportionally};
        default: return std::nullopt;
    }
}

}  // namespace

bool FrameContentFacade::HasFrameToFitToContent(const UIDList& items) const {
    return std::ranges::any_of(items, [](const UIDRef& item) {
        return Utils<IFrameContentUtils>()->GetFrameToFitToContent(item) != kInvalidUID;
    });
}

bool FrameContentFacade::HasFrameWithFittableContent(const UIDList& items) const {
    return std::ranges::any_of(items, [](const UIDRef& item) {
        return Utils<IFrameContentUtils>()->GetFrameWithFittableContent(item) != kInvalidUID;
    });
}

ErrorCode FrameContentFacade::FitFrameToContent(const UIDList& items) const {
    const UIDList frames = Utils<IFrameContentUtils>()->CollectFramesToFitToContent(items);
    // The options are stored without being applied, because applying them would refit the content
    // while it is the frame that has to change. The frames are then announced as changing before
    // the command touches them.
    if (const ErrorCode error = SetFrameFittingOptions(frames, OptionsAfterFitting(frames), false)) return error;
    NotifyRootOfItems(frames);
    return ProcessAndRecord({kFitFrameToContentCmdBoss, frames}, frames, en_FrameToContent);
}

ErrorCode FrameContentFacade::FitContentToFrame(const UIDList& items) const {
    return FitContent(items, FittingType::kFitContentToFrame);
}

ErrorCode FrameContentFacade::FitContentProportionally(const UIDList& items) const {
    return FitContent(items, FittingType::kFitProportionally);
}

ErrorCode FrameContentFacade::FillFrameProportionally(const UIDList& items) const {
    return FitContent(items, FittingType::kFillProportionally);
}

ErrorCode FrameContentFacade::CenterContent(const UIDList& items) const {
    const UIDList contents = Utils<IFrameContentUtils>()->CollectFramesWithFittableContent(items);
    // The command works on the contents, but the event is recorded against the list that includes
    // their frames.
    return ProcessAndRecord({kCenterContentInFrameCmdBoss, contents}, CollectFramesAndContent(contents),
                            en_CenterContent);
}

FrameFittingOptions FrameContentFacade::OptionsAfterFitting(const UIDList& frames) const {
    // The fallback type serves frames from which no options can be read at all. FitContent
    // replaces the type in either case, so it matters only when the frame is fitted to its
    // content.
    FrameFittingOptions options =
        GetFrameFittingOptions(frames).value_or(FrameFittingOptions{.fittingType = FittingType::kFillProportionally});
    options.cropAmounts = {};
    // A reference point reads as mixed when the frames differ and also when the attribute is
    // absent. Centering gives the alignment step a definite point in both cases.
    if (options.referencePoint == kMixedReferencePoint) options.referencePoint = ReferencePoint::kCenter;
    return options;
}

ErrorCode FrameContentFacade::FitContent(const UIDList& items, FittingType type) const {
    const UIDList contents = Utils<IFrameContentUtils>()->CollectFramesWithFittableContent(items);
    const UIDList frames = CollectFramesAndContent(contents);
    // A selection without fittable content is not an error; it ends here before any options are
    // stored.
    if (frames.IsEmpty()) return kSuccess;

    FrameFittingOptions options = OptionsAfterFitting(frames);
    options.fittingType = type;
    if (const ErrorCode error = SetFrameFittingOptions(frames, options, false)) return error;
    // The last argument makes the frames store the type again after the commands have run. Callers
    // that apply options already read from the frames pass false instead.
    return ApplyFittingTypeInSequence(frames, contents, options, true);
}

ErrorCode FrameContentFacade::ApplyFittingTypeInSequence(const UIDList& frames, const UIDList& contents,
                                                         const FrameFittingOptions& options, bool restore) const {
    if (contents.IsEmpty()) return kSuccess;
    const std::optional<Scaling> scaling = ScalingFor(options.fittingType, contents);
    // The sequence takes its name from the scaling command, so the user sees the fitting that was
    // asked for.
    CmdUtils::SequenceContext sequence(scaling && scaling->command ? scaling->command.Get()->GetName() : VoString());
    // Tables are prepared before any command of the sequence changes the content. The utility is
    // tested first, since it may be absent.
    if (const Utils<ITableUtils> tables; tables) tables->PrepareForFitting(frames);

    if (scaling) {
        NotifyRootOfItems(frames);
        // A failed scaling ends the sequence with its error, and alignment is not tried.
        if (const ErrorCode error = ProcessAndRecord(scaling->command, frames, scaling->event))
            return sequence.End(error);
    }
    if (const ErrorCode error = AlignContents(frames, contents, options)) return sequence.End(error);
    if (!restore) return sequence.End();

    // The options are read again rather than taken from the argument, so that only the type is put
    // back and the other fields stay as the commands left them.
    FrameFittingOptions stored = GetFrameFittingOptions(frames).value_or(FrameFittingOptions{});
    stored.fittingType = options.fittingType;
    return sequence.End(SetFrameFittingOptions(frames, stored, false));
}

ErrorCode FrameContentFacade::AlignContents(const UIDList& frames, const UIDList& contents,
                                            const FrameFittingOptions& options) const {
    const ReferencePoint point = options.referencePoint;
    // With neither a definite point nor a crop there is nothing to align to. A definite point is
    // enough to go on, even with zero crops.
    if (point == kMixedReferencePoint && options.cropAmounts == VoRect{}) return kSuccess;

    // A point off the grid falls back to the top left, so that crops still take effect when the
    // reference point is mixed.
    const ContentAlignment alignment{IsOnGrid(point) ? point : ReferencePoint::kTopLeft, options.cropAmounts};
    // Each content gets its own command, and the first failure leaves the remaining ones
    // unaligned.
    for (const UIDRef content : contents) {
        NotifyRootOfItems(frames);
        NewCommand align(kAlignContentInFrameCmdBoss, content);
        if (const ErrorCode error = align.Set<IAlignContentInFrameCmdData>(alignment).Process()) return error;
    }
    return kSuccess;
}

ErrorCode FrameContentFacade::ProcessAndRecord(const NewCommand& command, const UIDList& frames,
                                               ScriptID fitting) const {
    // The context is opened before the command is processed, so that it spans the whole change.
    FacadeAutomationContext context(kFittingActionCategory, frames);
    const ErrorCode result = command.Process();
    if (result == kSuccess && context.ShouldRecord()) {
        RecordFittingEvent(context, fitting);
        // The target here is the command's own, which is the content for scaling and the frames
        // for fitting a frame to its content.
        Utils<Facade::ITransformFacade>()->MarkTransformAgain(command.Get()->GetTarget());
    }
    return result;
}

bool FrameContentFacade::CanContentAwareFit(const UIDList& items) const {
    const auto manager = QuerySession<IPrivateContentAwareFitManager>();
    return manager && manager->CanContentAwareFit(items, /*explicitRequest=*/true);
}

ErrorCode FrameContentFacade::ContentAwareFit(const UIDList& items) const {
    const auto manager = QuerySession<IPrivateContentAwareFitManager>();
    // Without a manager the request fails, whereas CanContentAwareFit answers false. Asking first
    // therefore avoids this failure.
    return manager ? manager->ContentAwareFit(items, /*explicitRequest=*/true) : kFailure;
}

ErrorCode FrameContentFacade::SetContentAwareFitAsDefault(bool isDefault) const {
    return NewCommand(kContentAwareFitAsDefaultPrefCmdBoss).Set<IBoolData>(isDefault).Process();
}

bool FrameContentFacade::IsContentAwareFitDefault() const {
    const auto prefs = QuerySessionPreferences<IContentAwareFitPrefs>();
    return prefs && prefs->Get();
}

ErrorCode FrameContentFacade::AddFittingEventAtom(AutomationContext& context, ScriptID fitting) const {
    return AddEventAtom(context, nullptr, [&](IScriptRequestData& request) {
        request.SetTag(kFitRequestTag);
        // The kind of fitting travels as an enumeration parameter of one common request, not as a
        // request of its own.
        request.InsertRequestData(p_Given, ScriptData::Enumeration(fitting));
        return kSuccess;
    });
}

ErrorCode FrameContentFacade::RecordFittingEvent(AutomationContext& context, ScriptID fitting) const {
    // The targeting data goes unused, because the event depends only on the kind of fitting.
    return RecordEvent(context, RecordingMode::kOnItems,
                       [&](const AutomationTargetingData*) { return AddFittingEventAtom(context, fitting); });
}

// Must run before the command that changes the items, as the tracker is told of a coming change.
// Items without a hierarchy are passed over, and without a tracker on the root the call does
// nothing.
void FrameContentFacade::NotifyRootOfItems(const UIDList& items) const {
    const auto tracker = Query<IItemChangeTracker>(GetRootRef(items.GetDataBase()));
    if (!tracker) return;
    for (const auto& item : ItemsWith<IHierarchy>(items)) tracker->ItemWillChange(*item, kItemFittingChange);
}

DEFINE_IMPLEMENTATION(FrameContentFacade, kFrameContentFacadeImpl);
