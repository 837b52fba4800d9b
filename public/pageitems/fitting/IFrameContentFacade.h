#pragma once

#include <optional>

#include "host/database/UIDList.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/values/ErrorCode.h"
#include "pageitems/fitting/FittingIDs.h"
#include "pageitems/fitting/FrameFittingOptions.h"

class AutomationContext;

namespace Facade {

/// Changes what frames are meant to hold, and fits frames and their content to each other. To fitting, a frame and its
/// content stand for each other. Every query is false for an empty list.
class IFrameContentFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMECONTENTFACADE;

    // Content types. One frame with content to lose makes these nine false.

    /// Whether some frame has the type or can take it. No line and no point can hold text.
    virtual bool CanSetContentTypeGraphic(const UIDList& items) const = 0;
    virtual bool CanSetContentTypeText(const UIDList& items) const = 0;
    virtual bool CanSetContentTypeUnassigned(const UIDList& items) const = 0;

    /// Whether there are frames of the type, and no others.
    virtual bool IsContentTypeGraphicOnly(const UIDList& items) const = 0;
    virtual bool IsContentTypeTextOnly(const UIDList& items) const = 0;
    virtual bool IsContentTypeUnassignedOnly(const UIDList& items) const = 0;

    /// Whether there are frames of the type, and others too.
    virtual bool IsContentTypeGraphicMixed(const UIDList& items) const = 0;
    virtual bool IsContentTypeTextMixed(const UIDList& items) const = 0;
    virtual bool IsContentTypeUnassignedMixed(const UIDList& items) const = 0;

    // Conversion

    /// Whether some frame can be converted. To graphic, no frame that cannot may follow it in the list.
    virtual bool CanConvertToGraphic(const UIDList& items) const = 0;
    virtual bool CanConvertToText(const UIDList& items) const = 0;
    virtual bool CanConvertToUnassigned(const UIDList& items) const = 0;

    /// Each converts the frames that can be, and leaves the others.
    virtual ErrorCode ConvertToGraphic(const UIDList& items) const = 0;
    virtual ErrorCode ConvertToText(const UIDList& items) const = 0;
    virtual ErrorCode ConvertToUnassigned(const UIDList& items) const = 0;

    // Fitting

    virtual bool HasFrameToFitToContent(const UIDList& items) const = 0;
    virtual bool HasFrameWithFittableContent(const UIDList& items) const = 0;

    bool CanFitFrameToContent(const UIDList& items) const { return HasFrameToFitToContent(items); }
    bool CanFitContentToFrame(const UIDList& items) const { return HasFrameWithFittableContent(items); }
    bool CanFitContentProportionally(const UIDList& items) const { return HasFrameWithFittableContent(items); }
    bool CanFillFrameProportionally(const UIDList& items) const { return HasFrameWithFittableContent(items); }
    bool CanCenterContent(const UIDList& items) const { return HasFrameWithFittableContent(items); }

    /// These four first store options on the frames, as an undo step of its own: no crops, the centre unless the
    /// frames share a reference point, and for the last three their fitting type. Content keeps its rotation, skew and
    /// mirror, and is aligned to that point.
    virtual ErrorCode FitFrameToContent(const UIDList& items) const = 0;
    virtual ErrorCode FitContentToFrame(const UIDList& items) const = 0;
    virtual ErrorCode FitContentProportionally(const UIDList& items) const = 0;
    virtual ErrorCode FillFrameProportionally(const UIDList& items) const = 0;

    virtual ErrorCode CenterContent(const UIDList& items) const = 0;

    /// False, and `kFailure`, in a session without an `IPrivateContentAwareFitManager`.
    virtual bool CanContentAwareFit(const UIDList& items) const = 0;
    virtual ErrorCode ContentAwareFit(const UIDList& items) const = 0;

    /// Whether fitting is content-aware unless asked otherwise. In a session that cannot analyse images it is not, and
    /// the command that changes it cannot be created.
    virtual ErrorCode SetContentAwareFitAsDefault(bool isDefault) const = 0;
    virtual bool IsContentAwareFitDefault() const = 0;

    /// Hands the picture in the one listed frame to the host's asset library, which looks for similar images. In a
    /// session without the library the test holds for any single item, and the search fails.
    virtual bool CanInvokeVisualSearch(const UIDList& items) const = 0;
    virtual ErrorCode InvokeVisualSearch(const UIDList& items) const = 0;

    // Stored options. A group stands for its members; an object style, or a workspace, may be the only item.

    virtual bool CanApplyFrameFittingOptions(const UIDList& items) const = 0;

    /// Mixed where the items disagree. None when no item has options, as with text frames.
    virtual std::optional<FrameFittingOptions> GetFrameFittingOptions(const UIDList& items) const = 0;

    /// Passes over locked frames. With `applyNow`, each frame's content is placed by the options that it then has. A
    /// failure takes back the whole call.
    virtual ErrorCode SetFrameFittingOptions(const UIDList& items, const FrameFittingOptions& options,
                                             bool applyNow) const = 0;

    /// Places each frame's content by that frame's own options, in one sequence.
    virtual ErrorCode ApplyStoredFittingOptions(const UIDList& items) const = 0;

    virtual ErrorCode ClearFrameFittingOptions(const UIDList& items) const = 0;

    // Recording

    /// Adds the script call for a fitting, such as `en_CenterContent`. `kFailure` when the context does not record.
    virtual ErrorCode AddFittingEventAtom(AutomationContext& context, ScriptID fitting) const = 0;

    /// Adds that call and completes the action.
    virtual ErrorCode RecordFittingEvent(AutomationContext& context, ScriptID fitting) const = 0;

    /// Tells the document's change tracker, if it has one, that the content of the items is about to change.
    virtual void NotifyRootOfItems(const UIDList& items) const = 0;
};

}  // namespace Facade
