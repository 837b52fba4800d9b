/*
 * Makes two kinds of adornment boss and recycles them, with at most one spare of each kind per
 * execution context. Create takes the spare or makes a new object, and the last release puts the
 * object back or deletes it. The first release that finds the context running also registers
 * EmptyPool, which deletes the spare at shutdown.
 */
#include "host/objectmodel/BaseShutdownNotifierHelper.h"
#include "host/objectmodel/FvThreading.h"
#include "host/objectmodel/ISession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/AdornmentIDs.h"

namespace {

enum class PoolState : int32_t { kOff = 0, kUndecided = 1, kActive = 2 };

FvThreading::ThreadLocalSmartPointer<BaseShutdownNotifierHelper> gShutdownNotifier;

void WhenContextShutsDown(std::function<void()> cleanUp) {
    if (!gShutdownNotifier.Get()) {
        gShutdownNotifier.Set(std::make_shared<BaseShutdownNotifierHelper>(kContextShutdownService));
    }
    // A context that has ended keeps no notifier, and no pool either.
    if (const auto notifier = gShutdownNotifier.Get()) notifier->Register(std::move(cleanUp));
}

PoolState StateForSession() {
    const ISession* session = GetExecutionContextSession();
    // Modes past kRunning turn pooling off, while those before it leave the matter undecided, so
    // that the next release asks again.
    if (!session || session->GetExecutionContextMode() > ExecutionContextMode::kRunning) return PoolState::kOff;
    return session->GetExecutionContextMode() == ExecutionContextMode::kRunning ? PoolState::kActive
                                                                                : PoolState::kUndecided;
}

/// A boss that is made anew for every frame of every drawing. Each execution context keeps one for reuse.
template <const ClassID& kClass>
class RecycledBoss final : public VoControllingUnknown {
public:
    static VoControllingUnknown* Create(ClassID) {
        RecycledBoss* spare = TakeSpare();
        return spare ? spare : new RecycledBoss;
    }

private:
    RecycledBoss() : VoControllingUnknown(kClass) {}

    void LastReferenceReleased() override {
        // The spare belongs to one context, so an object released in another is deleted and not
        // kept there. It is also deleted when a spare is already waiting.
        if (home_ == FvThreading::GetExecutionContextID() && IsPooling() && !spare_.Get()) {
            spare_.Set(this);
        } else {
            delete this;
        }
    }

    static RecycledBoss* TakeSpare() {
        RecycledBoss* spare = spare_.Get();
        // Cleared as it is handed out, so that two callers never get the same object.
        spare_.Set(nullptr);
        return spare;
    }

    /// Decided at the first release after the context has started up, until it has shut down.
    static bool IsPooling() {
        if (state_.Get() == PoolState::kUndecided) {
            state_.Set(StateForSession());
            // Registered for kOff as well, since EmptyPool also sets the state back to undecided.
            if (state_.Get() != PoolState::kUndecided) WhenContextShutsDown(EmptyPool);
        }
        return state_.Get() == PoolState::kActive;
    }

    static void EmptyPool() {
        delete TakeSpare();
        state_.Set(PoolState::kUndecided);
    }

    static inline FvThreading::ThreadLocal<PoolState> state_{PoolState::kUndecided};
    static inline FvThreading::ThreadLocal<RecycledBoss*> spare_;

    const FvThreading::ContextID home_ = FvThreading::GetExecutionContextID();
};

}  // namespace

DEFINE_BOSS_FACTORY(RecycledBoss<kGraphicFrameEdgeAdornmentBoss>::Create, kGraphicFrameEdgeAdornmentBoss);
DEFINE_BOSS_FACTORY(RecycledBoss<kDeferredAnchoredObjectAdornmentBoss>::Create, kDeferredAnchoredObjectAdornmentBoss);
