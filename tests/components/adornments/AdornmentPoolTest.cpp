/*
 * Checks, by counting live bosses, that released adornment bosses are kept for reuse, one for each
 * class and execution context. The fixture takes its base count after the session is up, and each
 * test compares later counts with it.
 */
#include <thread>

#include "objectmodel/ObjectModel.h"
#include "pageitems/adornments/AdornmentIDs.h"
#include "support/SessionFixture.h"

namespace {

/// The fixture itself finds a boss that stays in a pool after the session.
class AdornmentPool : public SessionFixture {
protected:
    int NewBosses() const { return ObjectModel::LiveBossCount() - before_; }

private:
    const int before_ = ObjectModel::LiveBossCount();
};

TEST_F(AdornmentPool, KeepsOneBossOfEachClassAndHandsItOutAgain) {
    int pooled = 0;
    for (const ClassID classID : {kGraphicFrameEdgeAdornmentBoss, kDeferredAnchoredObjectAdornmentBoss}) {
        {
            const auto first = CreateBoss(classID);
            const auto second = CreateBoss(classID);
            // Both are alive at once, so the second can't come from the pool. When the block ends
            // one is kept and the other destroyed.
            EXPECT_FALSE(IsSameObject(first, second));
        }
        EXPECT_EQ(NewBosses(), ++pooled);
        const auto reused = CreateBoss(classID);
        EXPECT_EQ(GetClass(reused), classID);
        EXPECT_EQ(NewBosses(), pooled);
    }
}

TEST_F(AdornmentPool, BossesStayInTheContextThatMadeThem) {
    InterfacePtr<IVoUnknown> foreign;
    std::thread([&] {
        foreign = CreateBoss(kGraphicFrameEdgeAdornmentBoss);
        CreateBoss(kGraphicFrameEdgeAdornmentBoss);
        EXPECT_EQ(NewBosses(), 2);
    }).join();
    // The thread's own pool went with it, leaving the boss still held here. Releasing that one on
    // this thread must not put it into this thread's pool.
    EXPECT_EQ(NewBosses(), 1);
    foreign = nullptr;
    EXPECT_EQ(NewBosses(), 0);
}

TEST_F(AdornmentPool, StartingUpDecidesNothingAndShuttingDownSwitchesItOff) {
    const auto pooledIn = [&](ExecutionContextMode mode, ClassID classID) {
        session->mode = mode;
        CreateBoss(classID);
        return NewBosses();
    };
    // The first release while shutting down settles the matter for the class, so running later
    // doesn't pool it. A release while starting up settles nothing, and the second class is pooled
    // once running.
    EXPECT_EQ(pooledIn(ExecutionContextMode::kShuttingDown, kGraphicFrameEdgeAdornmentBoss), 0);
    EXPECT_EQ(pooledIn(ExecutionContextMode::kRunning, kGraphicFrameEdgeAdornmentBoss), 0);
    EXPECT_EQ(pooledIn(ExecutionContextMode::kStartingUp, kDeferredAnchoredObjectAdornmentBoss), 0);
    EXPECT_EQ(pooledIn(ExecutionContextMode::kRunning, kDeferredAnchoredObjectAdornmentBoss), 1);
}

}  // namespace
