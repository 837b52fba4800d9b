#pragma once

#include <optional>

#include "host/attributes/RGBColor.h"
#include "host/database/UIDRef.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextModel.h"

// What has a say in the edge and the overset marker of a text frame. A host may lack any of them.

/// On a text content that has a character grid.
class IFrameGridData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMEGRIDDATA;

    virtual bool IsGridShown() const = 0;
};

/// On a frame: the margin between its outline and its text.
class ITextInset : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTINSET;

    virtual bool IsFlushWithOutline() const = 0;
};

/// On the session: tells some text frames apart by the colour of their edges.
class IFrameColorService : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMECOLORSERVICE;

    /// None for a frame that goes by its layer.
    virtual std::optional<RGBColor> GetEdgeColor(const UIDRef& frame) const = 0;
};

/// On a document whose trailing frames can be hidden.
class ILastFrameFinder : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILASTFRAMEFINDER;

    virtual int32_t GetLastShownIndex(const IFrameList& frames) const = 0;
};

/// On a story, in a touch session.
class IOversetMarkerState : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOVERSETMARKERSTATE;

    virtual bool ShowsMarker() const = 0;
};

/// On a frame list: the areas into which its text is composed.
class ITextParcelList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTPARCELLIST;

    virtual UID GetLastParcelUID() const = 0;

    /// None outside the story.
    virtual UID GetParcelAt(TextIndex index) const = 0;

    /// The column that shows a parcel; none for the parcel of overset text.
    virtual UID GetParcelFrameUID(UID parcel) const = 0;
};
