/*
 * Changes the session's polygon preferences through a command. The data object carries the side
 * count and star inset to Do, which passes them to the preferences' setters, and DoNotify then
 * reports the change on the session preferences' subject.
 */
#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/ISession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/paths/IRegPolyPrefs.h"

namespace {

class RegPolyPrefsCmdData final : public CVoUnknown<IRegPolyPrefsCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(int32_t sides, int32_t inset) override {
        sides_ = sides;
        inset_ = inset;
    }
    int32_t GetNumSides() const override { return sides_; }
    int32_t GetStarInset() const override { return inset_; }

private:
    // Without a call to Set, the command asks for the default number of sides and no inset.
    int32_t sides_ = IRegPolyPrefs::kDefaultNumSides;
    int32_t inset_ = 0;
};

class SetRegPolyPrefsCmd final : public Command {
public:
    explicit SetRegPolyPrefsCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        const auto prefs = QuerySessionPreferences<IRegPolyPrefs>();
        if (!prefs) return;
        const auto& data = Data<IRegPolyPrefsCmdData>();
        // The two setters work separately, and SessionRegPolyPrefs may refuse a value out of range
        // without telling, so one setting can change while the other stays.
        prefs->SetNumSides(data.GetNumSides());
        prefs->SetStarInset(data.GetStarInset());
    }

    void DoNotify() override {
        if (const auto workspace = QuerySessionPreferences<ISubject>()) {
            workspace->ModelChange({kSetRegPolyPrefsCmdBoss, IID_IREGPOLYPREFS, this});
        }
    }

    VoString CreateName() const override { return "Polygon Settings"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(RegPolyPrefsCmdData, kRegPolyPrefsCmdDataImpl);
DEFINE_IMPLEMENTATION(SetRegPolyPrefsCmd, kSetRegPolyPrefsCmdImpl);
