/*
 * Stores the content-aware default in the session's preferences and logs a real change as a usage
 * event. The notification follows in a separate step that does not depend on whether anything was
 * written.
 */
#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/ISession.h"
#include "host/session/IUsageLogger.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/fitting/IContentAwareFitPrefs.h"

namespace {

// Does nothing without an enabled logger. The choice itself travels as the text "on" or "off"; the
// numeric value is 0 either way.
void LogChange(bool isDefault) {
    const auto logger = QuerySession<IUsageLogger>();
    if (!logger || !logger->IsEnabled()) return;
    logger->LogEvent({{"ContentAwareFit", "globalPreference", isDefault ? "on" : "off"}, {{"value", int64_t{0}}}});
}

/// Makes content-aware fitting the session's default, or not. It makes no undo step.
class ContentAwareFitAsDefaultPrefCmd final : public Command {
public:
    explicit ContentAwareFitAsDefaultPrefCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void SetUpTarget() override {
        SetTarget(PredefinedTarget::kSession);
        SetUndoability(Undoability::kAutoUndo);
    }

    void Do() override {
        const auto prefs = QuerySessionPreferences<IContentAwareFitPrefs>();
        const bool isDefault = Data<IBoolData>().Get();
        // Setting the value it already has ends here, so the log counts changes and not requests.
        if (!prefs || prefs->Get() == isDefault) return;
        prefs->Set(isDefault);
        LogChange(isDefault);
    }

    // Told whether or not the value changed.
    void DoNotify() override {
        // Observers listen on the session's preferences, so the subject is looked up there and not
        // on an item.
        if (const auto workspace = QuerySessionPreferences<ISubject>()) {
            workspace->ModelChange({kContentAwareFitAsDefaultPrefCmdBoss, IID_ICONTENTAWAREFITPREFS, this});
        }
    }

    VoString CreateName() const override { return "SmartCropPreference"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ContentAwareFitAsDefaultPrefCmd, kContentAwareFitAsDefaultPrefCmdImpl);
