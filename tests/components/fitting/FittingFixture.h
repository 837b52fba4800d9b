/*
 * Builds what the fitting tests share: a tall image in a wide frame, short names for the options'
 * values, and wrappers that store and read options through the facade or check that a whole action
 * can be undone.
 */
#pragma once

#include "pageitems/fitting/FittingCmdData.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

// googletest calls this to print options when a comparison fails; the enums appear as their
// numbers.
inline void PrintTo(const FrameFittingOptions& options, std::ostream* out) {
    *out << "point " << static_cast<int>(options.referencePoint) << ", crop " << options.cropAmounts << ", type "
         << static_cast<int>(options.fittingType) << ", auto-fit " << static_cast<int>(options.autoFit);
}

class FittingFixture : public TextFixture {
protected:
    using Options = FrameFittingOptions;
    using enum ReferencePoint;

    static constexpr VoRect kFrame{100, 100, 300, 200};
    // Filling kFrame exactly takes 200 / 40 = 5 across and 100 / 80 = 1.25 down, so a proportional
    // fit scales by 1.25 and a proportional fill by 5.
    static constexpr VoRect kImage{0, 0, 40, 80};
    static constexpr FittingType kNone = FittingType::kNone;
    static constexpr FittingType kStretch = FittingType::kFitContentToFrame;
    static constexpr FittingType kFit = FittingType::kFitProportionally;
    static constexpr FittingType kFill = FittingType::kFillProportionally;

    /// A tall image in a wide frame of its own.
    UIDRef Image(const VoMatrix& matrix = {}) {
        const UIDRef image = Graphic(Frame(kFrame), kImage);
        SetMatrix(image, matrix);
        return image;
    }

    void Store(const UIDList& items, const Options& options) const {
        // The false stores the options without applying them, so the content stays where it is.
        EXPECT_EQ(facade->SetFrameFittingOptions(items, options, false), kSuccess);
    }
    std::optional<Options> Stored(const UIDList& items) const { return facade->GetFrameFittingOptions(items); }

    /// Expects that `action` succeeds, and that together its changes undo and redo exactly.
    void ExpectUndoableAsOne(const std::function<ErrorCode()>& action) {
        // A fit stores options and then places the content as separate undo steps; the inner step
        // joins them so that they are undone together.
        ExpectUndoable([&] { InOneStep([&] { EXPECT_EQ(action(), kSuccess); }); });
    }

    const Utils<Facade::IFrameContentFacade> facade;
    const Utils<IFrameContentUtils> utils;
};
