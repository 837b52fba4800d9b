/*
 * Checks the state that belongs to one session: locale, session data, scripting state, transform
 * preferences and recorded alerts. Each test changes it through the free functions, managers or
 * commands and reads it back the same way. Only the first test replaces the session, to show that
 * none of its changes carry over.
 */
#include "session/SessionFacilities.h"

#include "host/session/ITransformSessionPrefs.h"
#include "host/session/SessionState.h"
#include "support/SessionFixture.h"

namespace {

using Facilities = SessionFixture;
using enum FolvaneSessionDataStoreKeyType;

TEST_F(Facilities, EachSessionStartsFromTheDefaults) {
    WLocaleSetting::SetLocale({Product::kCopyEditor});
    FolvaneSessionDataManager::Insert(kSuspendFlexLayoutKey, true);
    QuerySession<IScriptingState>()->Set(ScriptingState::kCreatingItems);
    const auto stopKeeping = [](ITransformPrefsCmdData& data) { data.SetKeepScaling(false); };
    EXPECT_EQ(NewCommand(kSetTransformPrefsCmdBoss).With<ITransformPrefsCmdData>(stopKeeping).Process(), kSuccess);
    EXPECT_FALSE(QuerySessionPreferences<ITransformSessionPrefs>()->GetKeepScaling());

    // The old session must be gone before the next is made. Assigning the new one directly would
    // construct it while the old one still lives.
    session.reset();
    session = std::make_unique<Session>(LoadedPlugIn());
    EXPECT_EQ(WLocaleSetting::GetLocale().product, Product::kLayout);
    EXPECT_EQ(GetSessionDataShort(kSuspendFlexLayoutKey), 0);
    EXPECT_EQ(QuerySession<IScriptingState>()->Get(), ScriptingState::kIdle);
    EXPECT_TRUE(QuerySessionPreferences<ITransformSessionPrefs>()->GetKeepScaling());
}

TEST_F(Facilities, SessionDataOfAnotherTypeReadsAsTheDefault) {
    FolvaneSessionDataManager::Insert(kMathMLErrorKey, true);
    // A bool can be read as a number, so true gives 1 and the default 7 is not used. Read as a
    // string it gives the empty default.
    EXPECT_EQ(GetSessionDataShort(kMathMLErrorKey, 7), 1);
    EXPECT_EQ(GetSessionDataString(kMathMLErrorKey), "");

    // Inserting under the same key replaces the type along with the value, so now the number falls
    // back to 7.
    FolvaneSessionDataManager::Insert(kMathMLErrorKey, VoString("bad formula"));
    EXPECT_EQ(GetSessionDataShort(kMathMLErrorKey, 7), 7);
    EXPECT_EQ(GetSessionDataString(kMathMLErrorKey), "bad formula");

    FolvaneSessionDataManager::Remove(kMathMLErrorKey);
    EXPECT_EQ(GetSessionDataString(kMathMLErrorKey), "");
}

TEST_F(Facilities, AnAlertThatIsSwitchedOffUsesUpNoAnswer) {
    using namespace CAlert;
    AlertRecorder& alerts = SessionFacilities::Current().alerts;
    alerts.switchedOff = {DontShowAgainID(1)};
    // One answer is queued for three alerts. The first is switched off, returns kOK and leaves the
    // queue alone; "first" takes kCancel; "second" finds the queue empty and gets kOK. The alert
    // that was off is not recorded as shown.
    alerts.answers = {Answer::kCancel};
    EXPECT_EQ(WarningAlertWithDontShowAgain("off", DontShowAgainID(1)), Answer::kOK);
    EXPECT_EQ(WarningAlertWithDontShowAgain("first", DontShowAgainID(2)), Answer::kCancel);
    EXPECT_EQ(WarningAlertWithDontShowAgain("second", DontShowAgainID(2)), Answer::kOK);
    EXPECT_THAT(alerts.shown, testing::ElementsAre("first", "second"));
}

}  // namespace
