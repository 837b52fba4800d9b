#pragma once

#include "host/database/UIDList.h"
#include "host/drawing/DrawFlags.h"
#include "host/text/TextIDs.h"

struct GraphicsData;

/// What only composed text can tell or do. A host that composes none lacks this utility.
class ITextFlowUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFLOWUTILS;

    /// Whether deleting the items would make the host add or remove pages to fit a story.
    virtual bool WouldDeletionReflowText(const UIDList& items) const = 0;

    /// Whether deleting the items would take the story of the endnotes along.
    virtual bool WouldDeletionRemoveEndnotes(const UIDList& items) const = 0;

    /// `context` is what `IDeferredAnchoredObjectList` keeps with the object.
    virtual void DrawAnchoredObject(GraphicsData& data, DrawFlags flags, const UIDRef& object, int32_t context) = 0;
};
