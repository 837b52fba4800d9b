#pragma once

#include "host/database/UIDList.h"
#include "host/drawing/DrawFlags.h"
#include "host/text/ITextModel.h"
#include "host/text/TextIDs.h"

struct GraphicsData;
class IAnchoredObjectData;

class ITextFlowUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFLOWUTILS;

    /// Whether deleting the items would add or remove pages, or take the endnotes along. The host need not find out
    /// once the user has switched `warning` off.
    virtual bool DeletingCausesReflow(const UIDList& items, CAlert::DontShowAgainID warning) const = 0;
    virtual bool DeletingRemovesEndnotes(const UIDList& items, CAlert::DontShowAgainID warning) const = 0;

    /// What a script's `m_CodeCtRt` does to the text from `start` up to `end`.
    virtual ErrorCode ApplyFrameAction(const ITextModel& story, TextIndex start, TextIndex end) = 0;

    /// Draws an entry of an `IDeferredAnchoredObjectList` where the text has put it.
    virtual void DrawAnchoredObject(GraphicsData& graphics, DrawFlags flags, const IAnchoredObjectData& object,
                                    int32_t context) = 0;
};
