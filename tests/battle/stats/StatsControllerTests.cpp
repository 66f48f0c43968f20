#include "battle/stats/StatsController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/stats/CachedStat.h"
#include "battle/support/BattleTestContext.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

using app::EUpgradeType;
using app::PlayerType;

class StatsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _context.Meta.Set(PlayerType::Player, EUpgradeType::Speed, 10.0f);
        _context.Start();
    }

    StatsController& Stats() { return _context.Resolve<StatsController>(); }

    battle_testing::BattleTestContext _context;
};

TEST_F(StatsControllerTest, ImpactsCombineTheSameInAnyOrder) {
    const std::vector<StatImpact> impacts{{EUpgradeType::Speed, EOperationType::SUM, 2.0f},
                                          {EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.5f},
                                          {EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f}};
    std::array<int, 3> order{0, 1, 2};
    CachedStat& cell = Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed);
    do {
        for (int index : order) {
            Stats().AddImpact(PlayerType::Player, impacts[static_cast<std::size_t>(index)]);
        }

        EXPECT_FLOAT_EQ(cell.Value(), 8.5f);
        EXPECT_FLOAT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 8.5f);

        for (int index : order) {
            Stats().RemoveImpact(PlayerType::Player, impacts[static_cast<std::size_t>(index)]);
        }
        EXPECT_EQ(cell.Value(), 10.0f);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(StatsControllerTest, NoResidueAfterTheLastRemovalEvenOfAZeroMultiplier) {
    const StatImpact zero{EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.0f};
    const StatImpact tenth{EUpgradeType::Speed, EOperationType::SUM, 0.1f};
    const StatImpact third{EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.0f / 3.0f};

    Stats().AddImpact(PlayerType::Player, zero);
    EXPECT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 0.0f);
    for (int i = 0; i < 7; ++i) {
        Stats().AddImpact(PlayerType::Player, tenth);
        Stats().AddImpact(PlayerType::Player, third);
    }
    Stats().RemoveImpact(PlayerType::Player, zero);
    for (int i = 0; i < 7; ++i) {
        Stats().RemoveImpact(PlayerType::Player, third);
        Stats().RemoveImpact(PlayerType::Player, tenth);
    }
    const float value = Stats().GetStat(PlayerType::Player, EUpgradeType::Speed);

    EXPECT_FALSE(std::isnan(value));
    EXPECT_EQ(value, 10.0f);
    Stats().AddImpact(PlayerType::Player, tenth);
    EXPECT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 10.0f + 0.1f);
}

TEST_F(StatsControllerTest, AnEqualImpactCountsTwiceAndAThirdRemovalWarns) {
    testing_support::LogCapture log;
    const StatImpact boost{EUpgradeType::Speed, EOperationType::MULTIPLY_BASE, 1.5f};

    Stats().AddImpact(PlayerType::Player, boost);
    Stats().AddImpact(PlayerType::Player, boost);
    EXPECT_FLOAT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 22.5f);
    Stats().RemoveImpact(PlayerType::Player, boost);
    EXPECT_FLOAT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 15.0f);
    Stats().RemoveImpact(PlayerType::Player, boost);
    Stats().RemoveImpact(PlayerType::Player, boost);

    EXPECT_EQ(Stats().GetStat(PlayerType::Player, EUpgradeType::Speed), 10.0f);
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{
                  "StatsController->RemoveImpact: Failed to remove impact from playerType: Player"});
}

TEST_F(StatsControllerTest, AHandleRemovesOnceAndSilently) {
    testing_support::LogCapture log;
    StatImpactHandlePtr handle = Stats().ApplyCommonImpact({EUpgradeType::Speed, EOperationType::SUM, 5.0f});
    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Neutral, EUpgradeType::Speed).Value(), 6.0f);

    handle->Dispose();
    handle->Dispose();

    EXPECT_TRUE(handle->IsDisposed());
    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Neutral, EUpgradeType::Speed).Value(), 1.0f);
    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed).Value(), 10.0f);
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(StatsControllerTest, AnUnknownOperationIsRefused) {
    EXPECT_THROW(
        Stats().AddImpact(PlayerType::Player, {EUpgradeType::Speed, static_cast<EOperationType>(30), 1.0f}),
        std::out_of_range);
}

TEST_F(StatsControllerTest, ATargetImpactActsOnThatFighterOnlyAndGoesWithIt) {
    Fighter first(0.2f);
    Fighter second(0.2f);
    const glm::vec2 path[] = {{0.0f, 0.0f}};
    first.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    second.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    CachedStat& cell = Stats().GetCachedStat(first, EUpgradeType::Speed);

    Stats().AddTargetImpact(first, {EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f});

    EXPECT_EQ(cell.Value(), 5.0f);
    EXPECT_EQ(Stats().GetStat(second, EUpgradeType::Speed), 10.0f);
    first.OnReturnedToPool();
    first.OnTakenFromPool();
    first.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    EXPECT_EQ(Stats().GetCachedStat(first, EUpgradeType::Speed).Value(), 10.0f);
}

TEST_F(StatsControllerTest, APlayerUpgradeRefreshesOwnerAndTargetCellsBeforeTheGeneralEvent) {
    Fighter fighter(0.2f);
    const glm::vec2 path[] = {{0.0f, 0.0f}};
    fighter.Initialize(PlayerType::Player, 1, nullptr, path, nullptr);
    CachedStat& targetCell = Stats().GetCachedStat(fighter, EUpgradeType::Speed);
    std::vector<std::string> events;
    Stats().MetaStatUpdated.Subscribe(
        [&](EUpgradeType kind) { events.push_back("stat " + std::to_string(int(kind))); });
    Stats().MetaStatsUpdated.Subscribe([&] { events.push_back("stats"); });
    _context.Meta.Set(PlayerType::Player, EUpgradeType::Speed, 12.0f);

    _context.Upgrades.Upgraded.Invoke(EUpgradeType::Speed);

    EXPECT_EQ(Stats().GetCachedStat(PlayerType::Player, EUpgradeType::Speed).Value(), 12.0f);
    EXPECT_EQ(targetCell.Value(), 12.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"stat 14", "stats"}));
}

}  // namespace
}  // namespace brevok::Gameplays
