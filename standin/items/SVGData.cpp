// What a placed SVG stores beyond any other graphic.

#include "host/items/IMathMLData.h"
#include "host/items/ISVGAttributes.h"
#include "host/items/MathML.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

// One SVG's own export type, separate from the one that the document's preferences hold.
class SVGAttributes final : public CVoUnknown<ISVGAttributes> {
public:
    using CVoUnknown::CVoUnknown;

    void SetExportType(SVGExportType type) override { Store(type_, type); }
    SVGExportType GetExportType() const override { return type_; }
    // The enumeration travels as 32 bits, whatever its type in memory.
    void ReadWrite(IVoStream& stream) { stream.XferAs<int32_t>(type_); }

private:
    SVGExportType type_ = SVGExportType::kEmbedCode;
};

/// Written by the export options of a document's SVGs.
class SVGDocumentExportPrefs final : public CVoUnknown<ISVGDocumentExportPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    void SetExportType(SVGExportType type) override { Store(type_, type); }
    SVGExportType GetExportType() const override { return type_; }
    void SetApplyOnAll(bool applyOnAll) override { Store(applyOnAll_, applyOnAll); }
    bool GetApplyOnAll() const override { return applyOnAll_; }

    void ReadWrite(IVoStream& stream) {
        // Reading and writing share this code, so the order of the two transfers is the stored
        // layout. Swapping them would misread what was written before.
        stream.XferAs<int32_t>(type_);
        stream.XferBool(applyOnAll_);
    }

private:
    SVGExportType type_ = SVGExportType::kEmbedCode;
    bool applyOnAll_ = false;
};

class MathMLSource final : public CValueData<IMathMLSource> {
public:
    using CValueData::CValueData;

    void Set(std::string source) override { Store(value_, source); }

    void ReadWrite(IVoStream& stream) {
        // When writing, the count is the present size and the resize does nothing. When reading,
        // it comes from the stream, and the string must have that length before the bytes are
        // copied into it.
        value_.resize(stream.XferCount(value_.size(), sizeof(char)));
        stream.XferBytes(value_.data(), value_.size());
    }
};

/// An SVG is a formula while it has a source.
class MathMLData final : public CVoUnknown<IMathMLData> {
public:
    using CVoUnknown::CVoUnknown;

    // The answer is worked out on each call, so setting or clearing the source changes it at once.
    // The object must also carry IMathMLSource.
    bool IsMathML() const override { return !Sibling<IMathMLSource>()->Get().empty(); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SVGAttributes);
DEFINE_HOST_IMPLEMENTATION(SVGDocumentExportPrefs);
DEFINE_HOST_IMPLEMENTATION(MathMLSource);
DEFINE_HOST_IMPLEMENTATION(MathMLData);
