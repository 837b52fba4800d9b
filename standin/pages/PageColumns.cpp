/*
 * Keeps the column settings of a page as one value, replaced whole and stored field by field.
 */
#include "host/document/IPageColumns.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PageColumns final : public CVoUnknown<IPageColumns> {
public:
    using CVoUnknown::CVoUnknown;

    PageColumnSettings GetColumns() const override { return columns_; }
    void SetColumns(const PageColumnSettings& columns) override { Store(columns_, columns); }

    void ReadWrite(IVoStream& stream) {
        // Count, gutter and direction must keep this order, and the direction its 32 bits, or
        // stored pages are misread.
        stream.XferInt32(columns_.count);
        stream.XferReal(columns_.gutter);
        stream.XferAs<int32_t>(columns_.direction);
    }

private:
    PageColumnSettings columns_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PageColumns);
