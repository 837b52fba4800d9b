#pragma once

#include "host/database/UIDRef.h"
#include "host/geometry/VoPoint.h"
#include "host/styles/StyleIDs.h"

/// Relates the position that an object style prescribes to the pages.
class IStyleLayoutUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLELAYOUTUTILS;

    /// The spread for an item that touches no page, and nothing for one on no spread.
    virtual UIDRef GetPageOf(const UIDRef& item) const = 0;

    /// Takes a point that was measured on the pasteboard from the top left of the page's box, as if the page stood
    /// upright, to where it lies on the page as that is turned and scaled. Without a page the point stays.
    virtual VoPoint ConvertThroughPage(const UIDRef& page, VoPoint point) const = 0;

    /// What happened to an object style, for the layout that the style prescribes.
    enum class StyleNotice : int32_t { kNew = 0, kEdited = 1, kApplied = 2 };
    virtual void NotifyStyleChange(IDataBase* database, UID style, StyleNotice notice) const = 0;
};
