/*
 * Carries the document that a signal is about; the sender sets it on the signal's own object
 * before the signal goes out.
 */
#include "host/document/IDocumentSignalData.h"
#include "objectmodel/HostImplementation.h"

namespace {

class DocumentSignalData final : public CVoUnknown<IDocumentSignalData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const UIDRef& document) override { document_ = document; }
    UIDRef GetDocument() const override { return document_; }

private:
    UIDRef document_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DocumentSignalData);
