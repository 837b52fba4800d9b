/*
 * Puts SnapshotEpochs, a table from slot addresses to 64-bit epochs, through seeded random work
 * and compares it with plainer bookkeeping. The first test mirrors each operation in a std::map,
 * the second checks that clearing forgets, and the third watches the capacity.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "database/SnapshotEpochs.h"

namespace {

// Slots a word apart, as those of bosses made one after another, in a few runs far apart.
const void* SlotAt(std::size_t index) {
    // Static storage gives each index one address for the whole run. Index 1030 is place 6 of run
    // 1, and an index must stay below 4096.
    static const std::vector<std::vector<uintptr_t>> runs(4, std::vector<uintptr_t>(1024));
    return &runs[index / 1024][index % 1024];
}

TEST(SnapshotEpochs, KeepAnEpochForEachSlotThroughGrowingErasingAndClearing) {
    SnapshotEpochs table;
    std::map<const void*, uint64_t> expected;
    std::mt19937 random(7);
    for (int turn = 0; turn < 200'000; ++turn) {
        const void* slot = SlotAt(random() % 4096);
        switch (random() % 8) {
            case 0: table.Erase(slot), expected.erase(slot); break;
            case 1:
                if (random() % 500 == 0) table.Clear(), expected.clear();
                break;
            default: {
                uint64_t& epoch = table.Of(slot);
                // A slot that is new, erased or cleared reads 0, as a fresh map entry does;
                // writing turn + 1 keeps a stored epoch from looking like that.
                ASSERT_EQ(epoch, expected[slot]) << turn;
                epoch = expected[slot] = turn + 1;
            }
        }
        ASSERT_EQ(table.Size(), expected.size()) << turn;
    }
    for (const auto& [slot, epoch] : expected) EXPECT_EQ(table.Of(slot), epoch);
}

TEST(SnapshotEpochs, ForgetEverySlotOfAShortStepWhenCleared) {
    SnapshotEpochs table;
    std::mt19937 random(11);
    for (int step = 0; step < 20'000; ++step) {
        // Across the number of places that clearing remembers, with erasures that move entries back.
        std::vector<const void*> slots;
        const int count = 1 + static_cast<int>(random() % 24);
        for (int index = 0; index < count; ++index) {
            const void* slot = SlotAt(random() % 256);
            table.Of(slot) = 1;
            slots.push_back(slot);
            if (random() % 4 == 0) table.Erase(slots[random() % slots.size()]);
        }
        table.Clear();
        ASSERT_EQ(table.Size(), 0u) << step;
        for (const void* slot : slots) ASSERT_EQ(table.Of(slot), 0u) << step;
        // Looking the slots up has entered them again, so the next step needs this to start empty.
        table.Clear();
    }
}

TEST(SnapshotEpochs, ATableFarLargerThanWhatItHeldStartsAfreshWhenCleared) {
    SnapshotEpochs table;
    for (std::size_t index = 0; index < 4096; ++index) table.Of(SlotAt(index)) = 1;
    const std::size_t big = table.Capacity();
    EXPECT_GE(big, 2 * 4096u);
    // This clearing finds 4096 entries and keeps the room; the later one finds a single entry and
    // gives it up.
    table.Clear();
    EXPECT_EQ(table.Capacity(), big) << "it held as much as it has room for, so it is kept";
    table.Of(SlotAt(0)) = 1;
    table.Clear();
    EXPECT_LT(table.Capacity(), big);
    EXPECT_EQ(table.Of(SlotAt(0)), 0u);
}

}  // namespace
