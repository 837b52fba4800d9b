#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "host/geometry/ITransform.h"
#include "support/DocumentFixture.h"

namespace {

class UndoTiming : public DocumentFixture {};

// After a step that changed every item, a step that changes one must not pay for all that the big one kept track of.
TEST_F(UndoTiming, AStepOfOneItemCostsAsMuchAfterAStepOfManyAsAfterAStepOfFew) {
    std::vector<UIDRef> items;
    const auto smallStepAfterBigOne = [&](std::size_t count) {
        while (items.size() < count) items.push_back(Rectangle({0, 0, 10, 10}));
        InOneStep([&] {
            for (const UIDRef& item : items)
                Query<ITransform>(item)->SetInnerToParentMatrix(VoMatrix(1, 0, 0, 1, 5, 5));
        });
        // The best of a few rounds, so that other work on the machine does not count.
        constexpr int kSteps = 1000, kRounds = 5;
        double best = 1;
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < kSteps; ++n) SetMatrix(items[n % 100], VoMatrix(1, 0, 0, 1, n + round * kSteps, 0));
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best / kSteps;
    };
    const double few = smallStepAfterBigOne(1000);
    const double many = smallStepAfterBigOne(30000);
    std::printf("a step of one item: %.2f us after 1,000 items changed, %.2f after 30,000\n", few * 1e6, many * 1e6);
    EXPECT_LT(many, few * 3);
}

}  // namespace
