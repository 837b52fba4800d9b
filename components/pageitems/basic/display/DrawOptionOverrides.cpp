/*
 * Stores and resolves the display setting that one page item uses in place of the view's. The
 * setting lives either in this object or in the override manager under the item's UID, and
 * IsObjectLevel chooses the place for setter and getter alike. GetDrawOptions takes the setting
 * found there and has the session's display preferences turn it into drawing options.
 */
#include "host/document/IDocument.h"
#include "host/drawing/LayoutView.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/IDrawOptionOverrides.h"

namespace {

DisplaySetting SettingOfCurrentView() {
    const auto view = Query<IViewDisplaySetting>(Utils<IPathSelectionModeUtils>()->QueryCurrentLayoutView());
    return view ? view->GetDisplaySetting() : DisplaySetting::kNone;
}

class DrawOptionOverrides final : public CVoUnknown<IDrawOptionOverrides> {
public:
    using CVoUnknown::CVoUnknown;

    void SetDrawOptionOverride(DisplaySetting setting, OverrideLocation location) override {
        if (IsObjectLevel(location)) {
            const DBChangesMonitorDisabler unmonitored(GetDataBase(this));
            Store(setting_, setting);
        } else if (const auto manager = RequireManager()) {
            // The manager's entry is separate from setting_, which stays as it was, so the two
            // places can hold different settings.
            manager->SetOverride(GetUID(this), setting);
        }
    }

    DisplaySetting GetDrawOptionOverride(OverrideLocation location) const override {
        if (IsObjectLevel(location)) return setting_;
        const auto manager = RequireManager();
        // A missing manager gives the same answer as an item without an override.
        return manager ? manager->GetOverride(GetUID(this)) : DisplaySetting::kNone;
    }

    DisplayDrawOptions GetDrawOptions(OverrideLocation location) const override {
        DisplaySetting setting = GetDrawOptionOverride(location);
        // Callers are expected to know that an override exists. If there is none, this is reported
        // and the current view's setting stands in.
        if (!Verify(setting != DisplaySetting::kNone,
                    "DrawOptionOverrides::GetDrawOptions() called when no object level override exists.")) {
            setting = SettingOfCurrentView();
        }
        const auto prefs = QuerySessionPreferences<IDisplayPrefs>();
        if (!prefs) return {};
        // The field starts at zero in case FillDrawOptions leaves it alone.
        DisplayDrawOptions options{.greekTextBelow = 0};
        prefs->FillDrawOptions(setting, options);
        return options;
    }

    // Only the object-level setting is streamed, as a 32-bit number, so renumbering DisplaySetting
    // would change what stored data means.
    void ReadWrite(IVoStream& stream) { stream.XferAs<int32_t>(setting_); }

private:
    // The two explicit locations are answered at once. For kUseDisplayPreferences, the object
    // level needs the preferences to use it and the manager not to take precedence; if the manager
    // does, the answer is false even with the preference on.
    bool IsObjectLevel(OverrideLocation location) const {
        if (location == OverrideLocation::kObjectLevel) return true;
        if (location == OverrideLocation::kOverrideManager) return false;
        Verify(location == OverrideLocation::kUseDisplayPreferences, "location == kUseDisplayPreferences");

        const auto prefs = QuerySessionPreferences<IDisplayPrefs>();
        const auto manager = QueryPreferences<IDisplayOverrideManager>(this);
        // The object level is the fallback because it needs neither of the two objects.
        if (!Verify(prefs && manager, "Unexpected nil parameters.")) return true;
        return prefs->UsesObjectLevel() && !manager->TakesPrecedence();
    }

    InterfacePtr<IDisplayOverrideManager> RequireManager() const {
        auto manager = QueryPreferences<IDisplayOverrideManager>(this);
        Verify(manager, "Failed to get display override mgr.");
        return manager;
    }

    DisplaySetting setting_ = DisplaySetting::kNone;
};

}  // namespace

DEFINE_IMPLEMENTATION(DrawOptionOverrides, kDrawOptionOverridesImpl);
