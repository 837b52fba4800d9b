/*
 * Describes a flex attribute to the object styles: its name comes from the attribute
 * implementation on the same boss, and its category is the same for all that use this class.
 */
#include "host/attributes/Attribute.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"

namespace {

class FlexLayoutObjStyleAttrInfo final : public CVoUnknown<IObjectStyleAttrInfo> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetAttrName() const override {
        const auto* attribute = Sibling<IGraphicAttributeInfo>();
        // A boss without the attribute interface is reported and yields an empty name.
        return Verify(attribute, "Need to implement the IGraphicAttributeInfo.\n") ? attribute->GetName() : VoString();
    }

    Category GetCategory() const override { return {kFlexLayoutCategory, "kFlexLayoutCategory"}; }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutObjStyleAttrInfo, kFlexLayoutObjStyleAttrInfoImpl);
