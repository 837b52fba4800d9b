#pragma once

#include <optional>

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "pageitems/fitting/FrameFittingOptions.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// The content of the selected frames, as `Facade::IFrameContentFacade` sees it.
///
/// Selected items offer everything. Selected text offers fitting its frame to the content; a spread's target item, and
/// the defaults while nothing is selected, offer the stored options. Any other query is false. Any other action does
/// nothing and fails, except that for text only `ContentAwareFit` and `InvokeVisualSearch` fail.
class IFrameContentSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMECONTENTSUITE;

    // One flex container among the selected items makes all these queries fail, but stops no action.

    virtual bool CanSetContentTypeGraphic() const = 0;
    virtual bool IsContentTypeGraphicOnly() const = 0;
    virtual bool IsContentTypeGraphicMixed() const = 0;
    virtual bool CanSetContentTypeText() const = 0;
    virtual bool IsContentTypeTextOnly() const = 0;
    virtual bool IsContentTypeTextMixed() const = 0;
    virtual bool CanSetContentTypeUnassigned() const = 0;
    virtual bool IsContentTypeUnassignedOnly() const = 0;
    virtual bool IsContentTypeUnassignedMixed() const = 0;

    virtual bool CanFitFrameToContent() const = 0;
    virtual bool CanFitContentToFrame() const = 0;
    bool CanFitContentProportionally() const { return CanFitContentToFrame(); }
    bool CanCenterContent() const { return CanFitContentToFrame(); }
    bool CanFillFrameProportionally() const { return CanFitContentToFrame(); }

    virtual bool CanApplyFrameFittingOptions() const = 0;
    bool CanClearFrameFittingOptions() const { return CanApplyFrameFittingOptions(); }
    virtual std::optional<FrameFittingOptions> GetFrameFittingOptions() const = 0;

    /// Each converts the frames that can be, and leaves the others.
    virtual ErrorCode ConvertToGraphic() = 0;
    virtual ErrorCode ConvertToText() = 0;
    virtual ErrorCode ConvertToUnassigned() = 0;

    /// These five pass over selected shapes that are not meant to hold content.
    virtual ErrorCode FitFrameToContent() = 0;
    virtual ErrorCode FitContentToFrame() = 0;
    virtual ErrorCode FitContentProportionally() = 0;
    virtual ErrorCode CenterContent() = 0;
    virtual ErrorCode FillFrameProportionally() = 0;

    /// Also places the content by them.
    virtual ErrorCode SetFrameFittingOptions(const FrameFittingOptions& options) = 0;

    /// With nothing to clear, succeeds for selected items, and fails for a spread and for the defaults.
    virtual ErrorCode ClearFrameFittingOptions() = 0;

    virtual bool CanContentAwareFit() const = 0;
    virtual ErrorCode ContentAwareFit() = 0;

    /// Looks in the host's asset library for images like the one in the selected frame.
    virtual bool CanInvokeVisualSearch() const = 0;
    virtual ErrorCode InvokeVisualSearch() = 0;
};
