/*
 * Answers questions about text flow from public fields, and records requests to draw or to apply a
 * frame action instead of carrying them out, so a caller can set answers beforehand and read the
 * requests afterwards.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/ITextFlowUtils.h"

/// Text is never composed here, so the answers are whatever was set.
class TextFlowUtils final : public CVoUnknown<ITextFlowUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool DeletingCausesReflow(const UIDList&, CAlert::DontShowAgainID) const override { return causesReflow; }
    bool DeletingRemovesEndnotes(const UIDList&, CAlert::DontShowAgainID) const override { return removesEndnotes; }
    void DrawAnchoredObject(GraphicsData&, DrawFlags, const IAnchoredObjectData& object, int32_t context) override {
        drawnObjects.emplace_back(GetUIDRef(&object), context);
    }

    ErrorCode ApplyFrameAction(const ITextModel& story, TextIndex start, TextIndex end) override {
        // Reports success for every range, without checking it.
        frameActions.emplace_back(GetUIDRef(&story), start, end);
        return kSuccess;
    }

    bool causesReflow = false;
    bool removesEndnotes = false;
    // Both lists grow in call order, and nothing here empties them.
    std::vector<std::pair<UIDRef, int32_t>> drawnObjects;
    std::vector<std::tuple<UIDRef, TextIndex, TextIndex>> frameActions;
};
