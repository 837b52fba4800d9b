/*
 * Checks storage that is separate for each thread: its default, the release of held references and
 * the clean-ups at the end of a thread. The second thread is always joined before the checks that
 * follow it.
 */
#include "host/objectmodel/FvThreading.h"

#include <gmock/gmock.h>

#include <thread>

#include "host/objectmodel/BaseShutdownNotifierHelper.h"

namespace {

using namespace FvThreading;
using testing::ElementsAre;

void InAnotherContext(const std::function<void()>& work) { std::thread(work).join(); }

TEST(FvThreading, EachContextStartsFromTheDefaultAndKeepsItsOwnValue) {
    ThreadLocal<int> state(1);
    // The value 0 must count as set and must not be taken for a missing value, which would give
    // the default 1.
    state.Set(0);
    const ContextID mainContext = GetExecutionContextID();
    InAnotherContext([&] {
        EXPECT_EQ(state.Get(), 1);
        state.Set(2);
        EXPECT_EQ(state.Get(), 2);
        EXPECT_NE(GetExecutionContextID(), mainContext);
        EXPECT_FALSE(IsMainThreadDomain());
    });
    EXPECT_EQ(state.Get(), 0);
    EXPECT_TRUE(IsMainThreadDomain());
}

TEST(FvThreading, AReferenceIsHeldUntilItsContextEndsOrItsKeyIsReleased) {
    const auto shared = std::make_shared<int>();
    {
        ThreadLocalSmartPointer<int> reference;
        reference.Set(shared);
        InAnotherContext([&] {
            EXPECT_EQ(reference.Get(), nullptr);
            reference.Set(shared);
        });
        // The two owners are the local pointer and this thread's reference. The one held by the
        // other thread went away when that thread ended.
        EXPECT_EQ(shared.use_count(), 2);
    }
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(FvThreading, CleanUpsRunOnceAndSeeTheStorageOfTheirContext) {
    ThreadLocal<int> value;
    ThreadLocalSmartPointer<BaseShutdownNotifierHelper> notifier;
    std::vector<int> seen;
    InAnotherContext([&] {
        const auto record = [&] { seen.push_back(value.Get()); };
        notifier.Set(std::make_shared<BaseShutdownNotifierHelper>(kContextShutdownService));
        notifier.Get()->Register(record);
        value.Set(1);
        // The first clean-up runs here and sees 1. It must not run again when the thread ends;
        // then only the second one runs, and it can still read 2.
        BaseShutdownNotifierHelper::Notify(kContextShutdownService);

        notifier.Get()->Register(record);
        value.Set(2);
    });
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

}  // namespace
