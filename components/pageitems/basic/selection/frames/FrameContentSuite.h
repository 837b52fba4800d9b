/*
 * Gives the concrete frame content suites their common ground: a base that declines each
 * operation, and two tests on fitting. A derived suite overrides just what it supports, and
 * callers see from the `Can` queries that the rest is not on offer. The two tests are free
 * functions, because a suite with a different base needs them as well.
 */
#pragma once

#include <algorithm>
#include <array>

#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/basic/fitting/FittingAttributes.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/selection/IFrameContentSuite.h"

using FrameContent = Utils<Facade::IFrameContentFacade>;

/// Whether there are fitting options to clear in the selection of a suite.
inline bool HasFittingAttributes(const IFrameContentSuite* suite) {
    // The attribute suite is looked up from the given suite, so the answer concerns the same
    // selection. Without an attribute suite there is nothing to clear. One fitting class with at
    // least one value is enough.
    const auto attributes = Query<IGraphicAttributeSuite>(suite);
    return attributes && std::ranges::any_of(kFittingAttributeClasses,
                                             [&](ClassID fitting) { return attributes->CountValues(fitting) > 0; });
}

/// Whether a command fits frames and content to each other, or stores how to.
inline bool IsFittingCommand(ClassID command) {
    // Suites use this to decide whether a change concerns them. A new fitting command has to be
    // added here, or they will not pass on the changes it makes.
    return std::ranges::count(
               std::array{kSetFittingOptionsCmdBoss, kFitFrameToContentCmdBoss, kFitContentToFrameCmdBoss,
                          kFitContentPropCmdBoss, kCenterContentInFrameCmdBoss, kAlignContentInFrameCmdBoss},
               command) > 0;
}

/// The base of the suites that offer only a few operations. It offers none, and answers actions with `kUnsupported`.
template <ErrorCode kUnsupported>
class FrameContentSuite : public CVoUnknown<IFrameContentSuite> {
public:
    using CVoUnknown::CVoUnknown;

    // The queries agree with the actions below: a derived suite that overrides an action should
    // override the matching query too, or the action will seem unavailable.
    bool CanSetContentTypeGraphic() const override { return false; }
    bool IsContentTypeGraphicOnly() const override { return false; }
    bool IsContentTypeGraphicMixed() const override { return false; }
    bool CanSetContentTypeText() const override { return false; }
    bool IsContentTypeTextOnly() const override { return false; }
    bool IsContentTypeTextMixed() const override { return false; }
    bool CanSetContentTypeUnassigned() const override { return false; }
    bool IsContentTypeUnassignedOnly() const override { return false; }
    bool IsContentTypeUnassignedMixed() const override { return false; }
    bool CanFitFrameToContent() const override { return false; }
    bool CanFitContentToFrame() const override { return false; }
    bool CanApplyFrameFittingOptions() const override { return false; }
    // Empty means that there are no options to show, which differs from options that hold default
    // values.
    std::optional<FrameFittingOptions> GetFrameFittingOptions() const override { return std::nullopt; }

    // The template argument decides whether an unsupported action counts as an error. This matters
    // where suites run in sequence, since a result other than `kSuccess` ends the sequence.
    ErrorCode ConvertToGraphic() override { return kUnsupported; }
    ErrorCode ConvertToText() override { return kUnsupported; }
    ErrorCode ConvertToUnassigned() override { return kUnsupported; }
    ErrorCode FitFrameToContent() override { return kUnsupported; }
    ErrorCode FitContentToFrame() override { return kUnsupported; }
    ErrorCode FitContentProportionally() override { return kUnsupported; }
    ErrorCode CenterContent() override { return kUnsupported; }
    ErrorCode FillFrameProportionally() override { return kUnsupported; }
    ErrorCode SetFrameFittingOptions(const FrameFittingOptions&) override { return kUnsupported; }
    ErrorCode ClearFrameFittingOptions() override { return kUnsupported; }

    // These two pairs do not follow `kUnsupported`: their actions fail whichever value the derived
    // suite has chosen.
    bool CanContentAwareFit() const override { return false; }
    ErrorCode ContentAwareFit() override { return kFailure; }
    bool CanInvokeVisualSearch() const override { return false; }
    ErrorCode InvokeVisualSearch() override { return kFailure; }
};
