/*
 * Lets scripts read and switch the transparency effects of an object style, separately for each
 * part of the items that the style formats. The provider registers one settings object per part
 * and hands the effect properties to `AccessEffect`; other properties go to the base class.
 * `AccessEffect` climbs from the settings object to its style, turns effect and part into
 * attribute categories, and then either tests the style for them or processes a command that
 * switches them. Nothing is kept between requests, so style, manager and categories are resolved
 * anew each time.
 */
#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/PrefsScriptProvider.h"
#include "host/styles/IStyleScriptUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"

namespace {

// The properties that `AccessEffect` serves. An effect that is not listed here goes to the base
// provider instead, whatever categories it may have.
constexpr ScriptID kEffects[] = {
    p_EnableTransparency, p_EnableDropShadow,     p_EnableFeather, p_EnableInnerShadow,        p_EnableOuterGlow,
    p_EnableInnerGlow,    p_EnableBevelAndEmboss, p_EnableSatin,   p_EnableDirectionalFeather, p_EnableGradientFeather,
};

bool IsSettingsClass(ScriptID objectClass) {
    return objectClass == c_ObjStyleXPPageItemSettingsCategory || objectClass == c_ObjStyleXPStrokeSettingsCategory ||
           objectClass == c_ObjStyleXPFillSettingsCategory || objectClass == c_ObjStyleXPContentSettingsCategory;
}

// One category out of several is enough for true. An empty list gives false, and so does a style
// without the category list interface.
bool EnablesAny(const IVoUnknown* style, const std::vector<CategoryID>& categories) {
    const auto enabled = Query<IObjStylesAttrCategoriesList>(style);
    return enabled &&
           std::ranges::any_of(categories, [&](CategoryID category) { return enabled->HasCategory(category); });
}

/// Reads or switches the categories that one effect stands for on one part of the items of the settings' style.
ErrorCode AccessEffect(ScriptCall& call) {
    IScriptRequestData& request = call.Request();
    IScript* settings = call.Object();
    const auto style = Query<IScript>(settings->QueryParent(IID_ISCRIPT, call.Context()));
    const auto info = Query<IObjectStyleInfo>(style);
    // A settings object whose parent carries no style record ends here, before the manager is
    // asked for.
    if (!info) return kScriptMissingObjectError;
    const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(style, call.Context(), c_ObjectStyle);
    if (!manager) return kFailure;
    // The root style is refused for reads as well as for puts, because this test comes before the
    // two are told apart.
    if (GetUID(style) == manager->GetRootStyleUID()) return kRootStyleAccessError;

    const ScriptID settingsClass = settings->GetObjectType(call.Context());
    Verify(IsSettingsClass(settingsClass),
           "(objID == c_ObjStyleXPPageItemSettingsCategory) || (objID == c_ObjStyleXPStrokeSettingsCategory) || "
           "(objID == c_ObjStyleXPFillSettingsCategory) || (objID == c_ObjStyleXPContentSettingsCategory)");
    const Utils<IObjectStylesScriptUtils> utils;
    std::vector<CategoryID> categories;
    // The settings class goes in beside the effect ID because all four settings objects share the
    // same effect IDs; the ID alone does not say which part of the item is meant.
    utils->GetCategoriesOfScriptPropertyEx(call.ID(), settingsClass, settings, request, categories);

    if (request.IsPropertyGet()) return call.Answer(ScriptData::Boolean(EnablesAny(style, categories)));
    // A request that neither gets nor puts succeeds and changes nothing.
    if (!request.IsPropertyPut()) return kSuccess;
    // A missing value and one that is not a boolean both leave nothing here, and `call` already
    // holds the matching error, so the style is untouched when either is returned.
    const auto enable = call.NewValue(As::kBoolean);
    if (!enable) return call.Error();
    const auto workspace = Query<IWorkspace>(manager);
    const auto command = utils->ApplyScriptCategoryState(workspace, info, categories, *enable);
    // Without a command there is nothing to process, and that counts as success.
    return command ? CmdUtils::ProcessCommand(command) : kSuccess;
}

/// Four settings objects of a style, one for each part of an item: the item, its stroke, its fill and its content.
class ObjectStylesXPEffectsScriptProvider final : public PrefsScriptProvider {
public:
    explicit ObjectStylesXPEffectsScriptProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(c_ObjStyleXPPageItemSettingsCategory, p_PageItemTransparencySettings);
        DefinePreference(c_ObjStyleXPStrokeSettingsCategory, p_StrokeTransparencySettings);
        DefinePreference(c_ObjStyleXPFillSettingsCategory, p_FillTransparencySettings);
        DefinePreference(c_ObjStyleXPContentSettingsCategory, p_ContentTransparencySettings);
    }

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        if (std::ranges::find(kEffects, property) == std::end(kEffects)) {
            return PrefsScriptProvider::AccessProperty(property, request, object);
        }
        ScriptCall call(property, request, object);
        return AccessEffect(call);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesXPEffectsScriptProvider, kObjectStylesXPEffectsScriptProviderImpl);
