/*
 * Pins the contents and order of the player and upgrade type sets, the shift from a zero-based
 * level index to the shown level, and the answers of an ids processor that knows no id but
 * "[NONE]". The set tests compare arrays position by position, so an added or moved entry shows up
 * as a shifted index. Each processor test builds its own processor over the empty Source type, so
 * no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/types/IdsInspectorHelpersProcessor.h"
#include "app/types/PlayerTypeExtensions.h"
#include "app/types/SkillsConstants.h"
#include "app/types/UpgradeTypeExtensions.h"

namespace app {
namespace {

TEST(PlayerTypeExtensionsTest, SetsInValueOrder) {
    ASSERT_EQ(PlayerTypeExtensions::ALL_PLAYERS.size(), 9u);
    // Entry i must have the numeric value i, so a PlayerType cast to an index finds itself in the
    // array.
    for (int i = 0; i < PlayerTypeExtensions::PLAYERS_COUNT; ++i) {
        EXPECT_EQ(static_cast<int>(PlayerTypeExtensions::ALL_PLAYERS[static_cast<std::size_t>(i)]), i);
    }
    EXPECT_EQ(PlayerTypeExtensions::ALL_PLAYERS_NAMES.front(), "Neutral");
    EXPECT_EQ(PlayerTypeExtensions::ALL_PLAYERS_NAMES.back(), "Eighth");
    EXPECT_EQ(PlayerTypeExtensions::BOTS_COUNT, 7);
    EXPECT_EQ(PlayerTypeExtensions::BOTS.front(), PlayerType::Second);
    EXPECT_EQ(PlayerTypeExtensions::BOTS.back(), PlayerType::Eighth);
    for (int i = 0; i < PlayerTypeExtensions::BOTS_COUNT; ++i) {
        // The first two entries of the full list are not bots, hence the shift: bot 0 takes name 2
        // and bot 6 takes name 8, the last of nine.
        EXPECT_EQ(PlayerTypeExtensions::BOTS_NAMES[static_cast<std::size_t>(i)],
                  PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(i) + 2]);
    }
    EXPECT_EQ(PlayerTypeExtensions::PLAYER, PlayerType::Player);
    EXPECT_EQ(PlayerTypeExtensions::NEUTRAL, PlayerType::Neutral);
}

TEST(UpgradeTypeExtensionsTest, Sets) {
    EXPECT_EQ(UpgradeTypeExtensions::ALL_UPGRADES.front(), EUpgradeType::None);
    // None comes first in the full set and is left out of the used one, which makes it one shorter
    // and moves each entry down by one.
    EXPECT_EQ(UpgradeTypeExtensions::USED_UPGRADES.size(), UpgradeTypeExtensions::ALL_UPGRADES.size() - 1);
    for (std::size_t i = 0; i < UpgradeTypeExtensions::USED_UPGRADES.size(); ++i) {
        EXPECT_EQ(UpgradeTypeExtensions::USED_UPGRADES[i], UpgradeTypeExtensions::ALL_UPGRADES[i + 1]);
    }
    EXPECT_EQ(UpgradeTypeExtensions::UPGRADABLE_UPGRADES,
              (std::array<EUpgradeType, 3>{EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit}));
}

TEST(SkillsConstantsTest, LevelIndexZeroShowsAsOne) {
    EXPECT_EQ(SkillsConstants::ToSkillLevel(0), 1);
}

struct Source {};

TEST(IdsInspectorHelpersProcessorTest, RunningGameKnowsOnlyNone) {
    int calls = 0;
    // If the processor asked this callback, the counter would rise and "real_id" would become a
    // known id; the checks below rule out both.
    IdsInspectorHelpersProcessor<Source> processor([&calls](const Source&) {
        ++calls;
        return std::vector<std::string>{"real_id"};
    });

    EXPECT_EQ(processor.GetIds(), std::vector<std::string>{"[NONE]"});
    EXPECT_FALSE(processor.IsInvalidId("[NONE]"));
    EXPECT_TRUE(processor.IsInvalidId("real_id"));
    EXPECT_TRUE(processor.HasInvalidIds(std::vector<std::string>{"[NONE]", "x"}));
    EXPECT_FALSE(processor.HasInvalidIds(std::vector<std::string>{}));
    EXPECT_EQ(calls, 0);
}

TEST(IdsInspectorHelpersProcessorTest, GetInvalidIdsJoinsTheUnknownOnes) {
    IdsInspectorHelpersProcessor<Source> processor({});
    const std::string array[] = {"a", "[NONE]", "b"};

    // The prefix is there even when nothing is invalid, so the text can't be tested for emptiness
    // to learn whether ids are wrong; HasInvalidIds answers that.
    EXPECT_EQ(processor.GetInvalidIds(std::vector<std::string>{}), "Invalid ids: ");
    EXPECT_EQ(processor.GetInvalidIds(array), "Invalid ids: a, b");
}

TEST(IdsInspectorHelpersProcessorTest, FillsOnceUnlessForced) {
    IdsInspectorHelpersProcessor<Source> processor({});

    // A fill reports true only when it did the work: the second call finds the ids present, and
    // passing true fills again. The refill replaces the list instead of adding to it, so one id
    // remains.
    EXPECT_TRUE(processor.TryFillIds());
    EXPECT_FALSE(processor.TryFillIds());
    EXPECT_TRUE(processor.TryFillIds(true));
    EXPECT_EQ(processor.GetIds().size(), 1u);
}

}  // namespace
}  // namespace app
