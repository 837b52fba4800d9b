/*
 * Keeps the margins of a page as one rectangle of insets, which is replaced whole and stored by
 * the rectangle's own ReadWrite.
 */
#include "host/document/IPageMargins.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PageMargins final : public CVoUnknown<IPageMargins> {
public:
    using CVoUnknown::CVoUnknown;

    VoRect GetMargins() const override { return insets_; }
    void SetMargins(const VoRect& insets) override { Store(insets_, insets); }

    void ReadWrite(IVoStream& stream) { insets_.ReadWrite(stream); }

private:
    VoRect insets_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PageMargins);
