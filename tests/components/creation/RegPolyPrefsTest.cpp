/*
 * Checks how the session's polygon preferences treat values out of range, whether they come from
 * the command or from stored bytes. An unusable value leaves the current one in place. A touch
 * session uses a separate pair that takes values unchecked.
 */
#include "database/MemoryStream.h"
#include "database/StoredData.h"
#include "host/objectmodel/ISession.h"
#include "host/session/SessionState.h"
#include "host/session/WLocaleSetting.h"
#include "pageitems/paths/IRegPolyPrefs.h"
#include "support/SessionFixture.h"

namespace {

using Shape = std::pair<int32_t, int32_t>;

class RegPolyPrefs : public SessionFixture {
protected:
    static void Set(Shape shape) {
        NewCommand(kSetRegPolyPrefsCmdBoss).Set<IRegPolyPrefsCmdData>(shape.first, shape.second).Process();
    }
    Shape Get() const { return {prefs->GetNumSides(), prefs->GetStarInset()}; }

    // Builds the stored form by hand, the sides and then the inset as 32-bit integers, and feeds
    // it only to the part with this interface.
    void Read(Shape stored) const {
        std::string bytes;
        WriteStream out(bytes);
        out.XferInt32(stored.first);
        out.XferInt32(stored.second);
        ForEachStoredPart(prefs->GetBoss(), [&](const StoredPart& part) {
            if (part.row.iid == IID_IREGPOLYPREFS) part.Read(bytes);
        });
    }

    const InterfacePtr<IRegPolyPrefs> prefs = QuerySessionPreferences<IRegPolyPrefs>();
};

TEST_F(RegPolyPrefs, ValuesOutOfRangeAreIgnoredOneByOne) {
    const BroadcastLog log(GetUIDRef(prefs));
    // The order matters, as each case starts from the result of the one before: after {100, 100},
    // {3, 101} takes the 3 and keeps the inset 100, then {2, 0} keeps the 3 and takes the 0.
    const std::pair<Shape, Shape> cases[]{
        {{2, -1}, {6, 0}}, {{101, 101}, {6, 0}}, {{100, 100}, {100, 100}}, {{3, 101}, {3, 100}}, {{2, 0}, {3, 0}}};
    for (const auto& [asked, expected] : cases) {
        Set(asked);
        EXPECT_EQ(Get(), expected);
    }
    // A command whose values are both ignored still broadcasts once, and none of them adds an undo
    // step.
    EXPECT_EQ(log.On(IID_IREGPOLYPREFS).size(), std::size(cases));
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(RegPolyPrefs, StoredValuesOutOfRangeLeaveTheDefaults) {
    Read({2'000'000'000, -5});
    EXPECT_EQ(Get(), Shape(6, 0));
    Read({8, 40});
    EXPECT_EQ(Get(), Shape(8, 40));
}

TEST_F(RegPolyPrefs, ATouchSessionHasAnUncheckedPairOfItsOwn) {
    QuerySession<ISessionKind>()->Set(SessionKind::kTouch);
    EXPECT_EQ(Get(), Shape(3, 0));
    Set({200, -4});
    EXPECT_EQ(Get(), Shape(200, -4));
    // The ordinary pair is back at its defaults, because the Set above went to the touch pair.
    WLocaleSetting::SetLocale({Product::kCopyEditor});
    EXPECT_EQ(Get(), Shape(6, 0));
}

}  // namespace
