#pragma once

#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"

/// The index of one of the session's sets of draw options.
enum class DisplaySetting : int32_t { kNone = -1, kFast = 0, kTypical = 1, kHighQuality = 2, kThumbnail = 7 };

enum class DisplayQuality : int32_t { kGreyBox = 0, kProxy = 1, kFull = 2 };

struct DisplayDrawOptions {
    DisplayQuality images = DisplayQuality::kProxy;
    DisplayQuality vectorArt = DisplayQuality::kProxy;
    DisplayQuality transparency = DisplayQuality::kProxy;
    int32_t antiAliasing = 1;
    VoReal greekTextBelow = 7;  ///< In points.
    int32_t textSmoothing = 1;

    bool operator==(const DisplayDrawOptions&) const = default;
};

/// On the session's workspace.
class IDisplayPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDISPLAYPREFS;

    /// Whether the display setting that an item stores for itself counts.
    virtual bool UsesObjectLevel() const = 0;
    virtual void SetUsesObjectLevel(bool uses) = 0;

    /// Leaves `options` alone for an index that names no setting.
    virtual void FillDrawOptions(DisplaySetting setting, DisplayDrawOptions& options) const = 0;
};

/// On a document's workspace: display settings of items that last only while the document is open.
class IDisplayOverrideManager : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDISPLAYOVERRIDEMANAGER;

    /// `DisplaySetting::kNone` for an item without one.
    virtual DisplaySetting GetOverride(UID item) const = 0;
    virtual void SetOverride(UID item, DisplaySetting setting) = 0;

    /// Whether these settings count even where the preferences ask for those that the items store.
    virtual bool TakesPrecedence() const = 0;
    virtual void SetTakesPrecedence(bool takes) = 0;
};
