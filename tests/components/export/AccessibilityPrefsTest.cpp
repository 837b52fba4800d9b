/*
 * Tests two session flags through the command that changes them and through their stored bytes.
 * The command carries the same interface as the preferences, so the wanted values are filled in on
 * the command and processing copies both across.
 */
#include "database/StoredData.h"
#include "host/objectmodel/ISession.h"
#include "pageitems/export/IAccessibilityPrefs.h"
#include "support/SessionFixture.h"

namespace {

class AccessibilityPrefs : public SessionFixture {
protected:
    static void Set(bool first, bool second) {
        const auto command = CmdUtils::CreateCommand(kSetAccessibilityPrefsCmdBoss);
        const auto values = Query<IAccessibilityPrefs>(command);
        values->SetFirstFlag(first);
        values->SetSecondFlag(second);
        CmdUtils::ProcessCommand(command);
    }

    // Returns an empty string if no stored part has the interface.
    std::string Stored() const {
        std::string bytes;
        ForEachStoredPart(prefs->GetBoss(), [&](const StoredPart& part) {
            if (part.row.iid == IID_IACCESSIBILITYPREFS) bytes = part.Write();
        });
        return bytes;
    }

    const InterfacePtr<IAccessibilityPrefs> prefs = QuerySessionPreferences<IAccessibilityPrefs>();
};

TEST_F(AccessibilityPrefs, BothFlagsStartOnAndAreStoredAsTwoShorts) {
    ASSERT_TRUE(prefs);
    EXPECT_TRUE(prefs->GetFirstFlag());
    EXPECT_TRUE(prefs->GetSecondFlag());
    // The explicit length is needed because the literal contains zero bytes and would otherwise
    // end at the first. Each flag takes two bytes, the low one first.
    EXPECT_EQ(Stored(), std::string("\1\0\1\0", 4));
}

TEST_F(AccessibilityPrefs, TheCommandCopiesBothFlags) {
    // Both flags are already on, so this command must leave no trace.
    ExpectNoChange([&] { Set(true, true); });
    EXPECT_EQ(ExpectUndoable([&] { Set(true, false); }), "kSetAccessibilityPrefsString");
    EXPECT_TRUE(prefs->GetFirstFlag());
    EXPECT_FALSE(prefs->GetSecondFlag());
    Set(false, true);
    EXPECT_EQ(Stored(), std::string("\0\0\1\0", 4));
}

}  // namespace
