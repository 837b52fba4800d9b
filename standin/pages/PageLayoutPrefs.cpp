/*
 * Keeps the layout preferences for pages: how many a spread has, their order and the bleed. Each
 * has its own setter, and all three are stored together.
 */
#include "host/document/IPageLayoutPrefs.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PageLayoutPrefs final : public CVoUnknown<IPageLayoutPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetPagesPerSpread() const override { return pagesPerSpread_; }
    void SetPagesPerSpread(int32_t pages) override { Store(pagesPerSpread_, pages); }
    PageOrder GetPageOrder() const override { return order_; }
    void SetPageOrder(PageOrder order) override { Store(order_, order); }
    VoRect GetBleed() const override { return bleed_; }
    void SetBleed(const VoRect& amounts) override { Store(bleed_, amounts); }

    void ReadWrite(IVoStream& stream) {
        // The order of the calls is the stored format. The page order is stored as a 32-bit
        // number, so the values of its enumerators are part of that format too.
        stream.XferInt32(pagesPerSpread_);
        stream.XferAs<int32_t>(order_);
        bleed_.ReadWrite(stream);
    }

private:
    int32_t pagesPerSpread_ = 1;
    PageOrder order_ = PageOrder::kLeftToRight;
    VoRect bleed_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PageLayoutPrefs);
