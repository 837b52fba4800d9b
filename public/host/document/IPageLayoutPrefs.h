#pragma once

#include "host/document/DocumentIDs.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/IVoUnknown.h"

enum class PageOrder : int32_t { kLeftToRight = 0, kRightToLeft = 1 };

/// On a workspace: how pages are set up.
class IPageLayoutPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGELAYOUTPREFS;

    /// 2 for facing pages, else 1.
    virtual int32_t GetPagesPerSpread() const = 0;
    virtual void SetPagesPerSpread(int32_t pages) = 0;

    virtual PageOrder GetPageOrder() const = 0;
    virtual void SetPageOrder(PageOrder order) = 0;

    /// How far print runs past the page on each side. With facing pages, left is the inside and right the outside.
    virtual VoRect GetBleed() const = 0;
    virtual void SetBleed(const VoRect& amounts) = 0;
};
