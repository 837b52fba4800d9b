/*
 * Makes an object style a node in the style tree, with its name taken from the record on the same
 * boss at each call, so a rename needs no update here.
 */
#include "host/styles/CStyleGroupHierarchy.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

namespace {

/// The node of an object style, a leaf named by the style's record.
class ObjectStyleHierarchy final : public CStyleGroupHierarchy {
public:
    using CStyleGroupHierarchy::CStyleGroupHierarchy;

    VoString GetName(bool translate) const override {
        const auto* style = Sibling<IObjectStyleInfo>();
        if (!Verify(style != nullptr, "style")) return {};
        // A copy, so the translation below does not alter the name in the record.
        VoString name = style->GetName();
        if (translate && name.IsTranslatable() && !name.HasTranslated()) name.Translate();
        return name;
    }

    HierarchyType GetHierarchyType() const override { return kHierarchyTypeStyle; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleHierarchy, kObjectStyleHierarchyImpl);
