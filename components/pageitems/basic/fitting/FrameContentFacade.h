/*
 * Declares the single class behind the fitting interface, with its definitions spread over the
 * source files named in the groups below. The class declares no data, so its methods work from the
 * items they are given and from what those items and the session store. Calls that fit content
 * store options first and then reach ApplyFittingTypeInSequence; storing with `applyNow` and
 * applying stored options lead to the same method, so scaling and alignment follow one path.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/fitting/IFrameContentFacade.h"

// Used below only by reference, so the declaration is enough and the command header stays out of
// this one.
class NewCommand;

class FrameContentFacade final : public CVoUnknown<Facade::IFrameContentFacade> {
public:
    using CVoUnknown::CVoUnknown;

    // FrameContentFacadeTypes.cpp
    bool CanSetContentTypeGraphic(const UIDList& items) const override;
    bool CanSetContentTypeText(const UIDList& items) const override;
    bool CanSetContentTypeUnassigned(const UIDList& items) const override;
    bool IsContentTypeGraphicOnly(const UIDList& items) const override;
    bool IsContentTypeTextOnly(const UIDList& items) const override;
    bool IsContentTypeUnassignedOnly(const UIDList& items) const override;
    bool IsContentTypeGraphicMixed(const UIDList& items) const override;
    bool IsContentTypeTextMixed(const UIDList& items) const override;
    bool IsContentTypeUnassignedMixed(const UIDList& items) const override;
    bool CanConvertToGraphic(const UIDList& items) const override;
    bool CanConvertToText(const UIDList& items) const override;
    bool CanConvertToUnassigned(const UIDList& items) const override;
    ErrorCode ConvertToGraphic(const UIDList& items) const override;
    ErrorCode ConvertToText(const UIDList& items) const override;
    ErrorCode ConvertToUnassigned(const UIDList& items) const override;

    // FrameContentFacadeOptions.cpp
    bool CanApplyFrameFittingOptions(const UIDList& items) const override;
    // Empty when no item yields options. Fields in which the items differ come back as mixed, so a
    // caller must expect mixed values even on success.
    std::optional<FrameFittingOptions> GetFrameFittingOptions(const UIDList& items) const override;
    // With `applyNow` the content is refitted as soon as its frame's options are stored. Items
    // that cannot take options are skipped without an error.
    ErrorCode SetFrameFittingOptions(const UIDList& items, const FrameFittingOptions& options,
                                     bool applyNow) const override;
    // Fits each frame by its own options, unlike the calls below that impose one type on all
    // frames.
    ErrorCode ApplyStoredFittingOptions(const UIDList& items) const override;
    ErrorCode ClearFrameFittingOptions(const UIDList& items) const override;

    // FrameContentFacadeVisualSearch.cpp
    bool CanInvokeVisualSearch(const UIDList& items) const override;
    ErrorCode InvokeVisualSearch(const UIDList& items) const override;

    // FrameContentFacade.cpp
    bool HasFrameToFitToContent(const UIDList& items) const override;
    bool HasFrameWithFittableContent(const UIDList& items) const override;
    // Clears the stored crops before the frames are resized.
    ErrorCode FitFrameToContent(const UIDList& items) const override;
    ErrorCode FitContentToFrame(const UIDList& items) const override;
    ErrorCode FitContentProportionally(const UIDList& items) const override;
    ErrorCode FillFrameProportionally(const UIDList& items) const override;
    // Stores no options on the frames first, unlike the other calls that move content.
    ErrorCode CenterContent(const UIDList& items) const override;
    bool CanContentAwareFit(const UIDList& items) const override;
    ErrorCode ContentAwareFit(const UIDList& items) const override;
    ErrorCode SetContentAwareFitAsDefault(bool isDefault) const override;
    bool IsContentAwareFitDefault() const override;
    ErrorCode AddFittingEventAtom(AutomationContext& context, ScriptID fitting) const override;
    ErrorCode RecordFittingEvent(AutomationContext& context, ScriptID fitting) const override;
    // Belongs before a change, not after it.
    void NotifyRootOfItems(const UIDList& items) const override;

private:
    /// What the frames store once they have been fitted by hand: no crops, and one reference point.
    FrameFittingOptions OptionsAfterFitting(const UIDList& frames) const;

    // Common path of the three calls that scale content; they differ only in the type they pass.
    ErrorCode FitContent(const UIDList& items, FittingType type) const;

    /// Scales the content by the fitting type and aligns it. With `restore`, the frames then store that type again.
    ErrorCode ApplyFittingTypeInSequence(const UIDList& frames, const UIDList& contents,
                                         const FrameFittingOptions& options, bool restore) const;
    // The frames serve only for the change notice, while the commands run on the contents.
    ErrorCode AlignContents(const UIDList& frames, const UIDList& contents, const FrameFittingOptions& options) const;

    /// Records the command as `fitting` when it succeeds.
    ErrorCode ProcessAndRecord(const NewCommand& command, const UIDList& frames, ScriptID fitting) const;

    // Handles one item inside the sequence that SetFrameFittingOptions opens, so an error returned
    // here ends the whole call.
    ErrorCode SetOptionsOfItem(const UIDRef& item, const FrameFittingOptions& options, bool applyNow) const;
};
