/*
 * Checks how a group's selection mode turns its item list into one id per bot. The tests go
 * through the same static generator and vary the mode, the number of ids wanted, the player's own
 * item and an optional filter of known ids. Random modes are tested by properties that hold for
 * any draw, so no test depends on a particular random sequence.
 */
#include "bots/configs/GroupItemsGenerator.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/collections/ListHelper.h"
#include "app/random/RandomExtensions.h"
#include "bots/configs/BaseBotGroupConfigData.h"

namespace {

using brevok::Bots::BaseBotGroupConfigData;
using brevok::Bots::EGroupItemSelectionMode;
using brevok::Bots::GroupItemsGenerator;
using Items = std::vector<std::string>;

BaseBotGroupConfigData Group(EGroupItemSelectionMode mode, Items items) {
    return BaseBotGroupConfigData{"group", mode, std::move(items)};
}

class GroupItemsGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both generators are reseeded before each test, so a failure repeats and does not depend
        // on which tests ran earlier.
        app::ListHelper::Seed(11);
        app::RandomExtensions::Seed(11);
    }
};

TEST_F(GroupItemsGeneratorTest, SequentialRepeatsItsLastItem) {
    EXPECT_EQ(GroupItemsGenerator::GenerateItems(Group(EGroupItemSelectionMode::SEQUENTIAL, {"A", "B"}), 4),
              (Items{"A", "B", "B", "B"}));
}

TEST_F(GroupItemsGeneratorTest, UniqGivesAPermutationThenWrapsAround) {
    for (int round = 0; round < 20; ++round) {
        const Items drawn =
            GroupItemsGenerator::GenerateItems(Group(EGroupItemSelectionMode::UNIQ, {"A", "B", "C"}), 5);
        ASSERT_EQ(drawn.size(), 5u);
        // Five draws from three items: the first three must contain each item once, so they are
        // sorted before comparing. The other two repeat the shuffled order from its start, not a
        // fresh shuffle.
        Items first(drawn.begin(), drawn.begin() + 3);
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, (Items{"A", "B", "C"}));
        EXPECT_EQ(drawn[3], drawn[0]);
        EXPECT_EQ(drawn[4], drawn[1]);
    }
}

TEST_F(GroupItemsGeneratorTest, ModesWithOneItemLeftGiveItToEveryBot) {
    struct Case {
        EGroupItemSelectionMode mode;
        Items items;
        std::string player;
        Items expected;
    };
    const Case cases[] = {
        {EGroupItemSelectionMode::RANDOM, {"A"}, "", {"A", "A", "A"}},
        {EGroupItemSelectionMode::UNIQ_NO_PLAYER, {"A", "B"}, "A", {"B", "B", "B"}},
        {EGroupItemSelectionMode::SEQUENTIAL_NO_PLAYER, {"A", "B"}, "A", {"B", "B", "B"}},
        // Without the NO_PLAYER mode the player's item stays in.
        {EGroupItemSelectionMode::SEQUENTIAL, {"A", "B"}, "A", {"A", "B", "B"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupItemsGenerator::GenerateItems(Group(c.mode, c.items), 3, c.player), c.expected);
    }
}

TEST_F(GroupItemsGeneratorTest, EmptyListsGiveEmptyEntriesAndRefusedIdsAreNeverDrawn) {
    // An empty list still gives as many entries as requested, so the result can be indexed by bot.
    EXPECT_EQ(GroupItemsGenerator::GenerateItems(Group(EGroupItemSelectionMode::RANDOM, {}), 2),
              (Items{"", ""}));
    // The filter has to act before the draw. With two equally likely items left in, 80 draws over
    // the rounds would almost surely hit "missing".
    const auto known = [](const std::string& id) { return id != "missing"; };
    for (int round = 0; round < 20; ++round) {
        const Items drawn = GroupItemsGenerator::GenerateItems(
            Group(EGroupItemSelectionMode::RANDOM, {"missing", "A"}), 4, {}, known);
        EXPECT_EQ(drawn, (Items{"A", "A", "A", "A"}));
    }
}

}  // namespace
