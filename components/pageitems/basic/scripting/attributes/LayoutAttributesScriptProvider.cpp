#include "host/scripting/PrefsScriptProvider.h"
#include "host/scripting/TransformAttrsScriptUtility.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/attributes/AttributeRow.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

constexpr auto kAsMeasure = kBy<&TransformAttrsScriptUtility::AccessUnitAttribute>;
constexpr auto kAsEnumeration = kBy<&TransformAttrsScriptUtility::AccessEnumAttribute>;

constexpr AttributeRow<TransformAttrsScriptUtility> kProperties[] = {
    {p_LayoutPositionX, kLayoutPositionXAttrBoss, kAsMeasure},
    {p_LayoutPositionY, kLayoutPositionYAttrBoss, kAsMeasure},
    {p_LayoutWidth, kLayoutWidthAttrBoss, kAsMeasure},
    {p_LayoutHeight, kLayoutHeightAttrBoss, kAsMeasure},
    {p_CodeTLRp, kLayoutLeftReferenceAttrBoss, kAsEnumeration},
    {p_CodeTTrP, kLayoutTopReferenceAttrBoss, kAsEnumeration},
    {p_CodeTARa, kLayoutReferencePointAttrBoss, kAsEnumeration},
};

/// The place and size that are prescribed for items.
class LayoutAttributesScriptProvider final : public PrefsScriptProvider {
public:
    explicit LayoutAttributesScriptProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(c_TransformAttributeOptions, p_TransformAttributeOptions);
    }

    ErrorCode PreAccessProperty(ScriptID, IScriptRequestData& request, IScript* object) override {
        if (const auto owner = QueryOwnerOf(object, c_TransformAttributeOptions, request)) {
            utility_.emplace(object, owner, request, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
        }
        return kSuccess;
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        const auto* row = FindRow(kProperties, property);
        return row ? row->AccessThrough(utility_) : PrefsScriptProvider::AccessProperty(property, request, object);
    }

    ErrorCode PostAccessProperty(ScriptID, IScriptRequestData&, IScript*) override {
        utility_.reset();
        return kSuccess;
    }

private:
    std::optional<TransformAttrsScriptUtility> utility_;
};

}  // namespace

DEFINE_IMPLEMENTATION(LayoutAttributesScriptProvider, kLayoutAttributesScriptProviderImpl);
