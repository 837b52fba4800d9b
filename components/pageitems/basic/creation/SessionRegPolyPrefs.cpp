/*
 * Keeps the session's polygon settings, the number of sides and the star inset, each as a normal
 * and an alternative value. Getters and setters ask IsAlternativeMode at each call which of the
 * two to use, so a change in one mode leaves the other alone. Only the normal values go through
 * ReadWrite.
 */
#include "host/database/IDataBase.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/FvThreading.h"
#include "host/objectmodel/ISession.h"
#include "host/session/SessionState.h"
#include "host/session/WLocaleSetting.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/paths/IRegPolyPrefs.h"

namespace {

// The thread test comes first, so off the main thread domain neither the locale nor the session is
// asked and the normal values apply.
bool IsAlternativeMode() {
    if (!FvThreading::IsMainThreadDomain() || !WLocaleSetting::GetLocale().IsProduct(Product::kLayout)) return false;
    const auto kind = QuerySession<ISessionKind>();
    return kind && kind->Get() == SessionKind::kTouch;
}

struct Setting {
    int32_t least;
    int32_t most;
    int32_t normal;
    int32_t alternative;

    bool Allows(int32_t value) const { return value >= least && value <= most; }
    int32_t Get() const { return IsAlternativeMode() ? alternative : normal; }

    void ReadWrite(IVoStream& stream) {
        // The stream works on a copy, so a value read out of range leaves the current one in
        // force: an inset of -1 is below the least, 0, and is dropped. On writing, the copy
        // carries the normal value out.
        int32_t stored = normal;
        stream.XferInt32(stored);
        if (Allows(stored)) normal = stored;
    }
};

class SessionRegPolyPrefs final : public CVoUnknown<IRegPolyPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    void SetNumSides(int32_t sides) override { Set(sides_, sides); }
    int32_t GetNumSides() const override { return sides_.Get(); }

    void SetStarInset(int32_t inset) override { Set(inset_, inset); }
    int32_t GetStarInset() const override { return inset_.Get(); }

    void ReadWrite(IVoStream& stream) {
        // The values have no keys in the stream, so this order is the stored format.
        sides_.ReadWrite(stream);
        inset_.ReadWrite(stream);
    }

private:
    void Set(Setting& setting, int32_t value) {
        if (IsAlternativeMode()) {
            // This value is not saved, so it changes without PreDirty.
            setting.alternative = value;
        } else if (value != setting.normal && setting.Allows(value)) {
            // The monitor stays disabled for the rest of this block, which covers both PreDirty
            // and the assignment. An equal or refused value never gets here and dirties nothing.
            const DBChangesMonitorDisabler unmonitored(GetDataBase(this));
            PreDirty(false);
            setting.normal = value;
        }
    }

    // A touch session starts from the plainest polygon, a triangle.
    Setting sides_{.least = kFewestSides, .most = kMostSides, .normal = kDefaultNumSides, .alternative = kFewestSides};
    Setting inset_{.least = 0, .most = kDeepestInset, .normal = 0, .alternative = 0};
};

}  // namespace

DEFINE_IMPLEMENTATION(SessionRegPolyPrefs, kSessionRegPolyPrefsImpl);
