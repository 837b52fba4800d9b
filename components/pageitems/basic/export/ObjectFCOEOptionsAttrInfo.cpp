/*
 * Builds three attribute infos for export options from one template; they differ only in the
 * category ID and the name passed as its arguments, while the attribute's own name comes from its
 * IGraphicAttributeInfo sibling.
 */
#include "host/attributes/Attribute.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"

namespace {

/// Tells object styles which of the three export-option categories an attribute belongs to.
template <const CategoryID& kCategory, const char* kName>
class ExportOptionsAttrInfo final : public CVoUnknown<IObjectStyleAttrInfo> {
public:
    using CVoUnknown::CVoUnknown;

    // Asked of the attribute at each call and not kept here; without that sibling the name is
    // empty.
    VoString GetAttrName() const override {
        const auto* attribute = Sibling<IGraphicAttributeInfo>();
        return attribute ? attribute->GetName() : VoString();
    }

    Category GetCategory() const override { return {kCategory, kName}; }
};

// Named arrays, because a string literal cannot be a template argument.
constexpr char kAltTextName[] = "kOEOptionsAltTextDataAttributeCategory";
constexpr char kTaggedPDFName[] = "kOEOptionsTaggedPDFDataAttributeCategory";
constexpr char kEPUBName[] = "kOEOptionsEPUBAndHTMLDataAttributeCategory";

using ObjectFCOEAltTextOptionsAttrInfo = ExportOptionsAttrInfo<kOEOptionsAltTextDataAttributeCategory, kAltTextName>;
using ObjectFCOETaggedPDFOptionsAttrInfo =
    ExportOptionsAttrInfo<kOEOptionsTaggedPDFDataAttributeCategory, kTaggedPDFName>;
using ObjectFCOEEPUBOptionsAttrInfo = ExportOptionsAttrInfo<kOEOptionsEPUBAndHTMLDataAttributeCategory, kEPUBName>;

}  // namespace

// The aliases are needed here: the preprocessor would split a template's argument list at its
// comma into two macro arguments.
DEFINE_IMPLEMENTATION(ObjectFCOEAltTextOptionsAttrInfo, kObjectFCOEAltTextOptionsAttrInfoImpl);
DEFINE_IMPLEMENTATION(ObjectFCOETaggedPDFOptionsAttrInfo, kObjectFCOETaggedPDFOptionsAttrInfoImpl);
DEFINE_IMPLEMENTATION(ObjectFCOEEPUBOptionsAttrInfo, kObjectFCOEEPUBOptionsAttrInfoImpl);
