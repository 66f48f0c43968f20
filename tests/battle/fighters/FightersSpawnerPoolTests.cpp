#include "battle/fighters/FightersSpawner.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/support/FighterBattle.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// A loaded level fills the pool before the battle, and the fighters are taken in the slots a pool
// that grows on demand hands out (the reference below: new slots in order, a freed one reused
// first), so the views and step records keyed by slot are the same.
TEST(FightersSpawnerPoolTest, APrewarmedPoolHandsOutTheSlotsOfAPoolThatGrowsOnDemand) {
    battle_testing::FighterBattle battle;
    LevelInfo& level = battle.Play({{PlayerType::Player, 60, 0.0f, 80}, {PlayerType::Second, 60, 0.0f, 80}});
    auto& spawner = battle.Context.Resolve<FightersSpawner>();
    EXPECT_EQ(spawner.PoolSize(), 160u) << "the buildings' limits";

    std::vector<int> freeSlots;
    int grown = 0;
    std::vector<Fighter*> live;
    std::mt19937 random(9);
    Building& source = *level.CurrentBuildings()[0];
    Building& target = *level.CurrentBuildings()[1];
    const glm::vec2 path[] = {source.Position2D(), target.Position2D()};
    // Past the prewarmed pool too, where it grows.
    for (int round = 0; round < 600; ++round) {
        if (live.size() < 200 && (random() % 3 != 0 || live.empty())) {
            FighterSpawnInfo& info =
                spawner.Spawn(PlayerType::Player, source.Position2D(), 0.0f, &source, &target, path, 1);
            int expected = 0;
            if (freeSlots.empty()) {
                expected = grown++;
            } else {
                expected = freeSlots.back();
                freeSlots.pop_back();
            }
            ASSERT_EQ(info.TheFighter->PoolIndex(), expected) << "round " << round;
            live.push_back(info.TheFighter);
        } else {
            const std::size_t at = random() % live.size();
            Fighter* leaving = live[at];
            live[at] = live.back();
            live.pop_back();
            freeSlots.push_back(leaving->PoolIndex());
            spawner.DespawnFighter(*leaving);
        }
    }
    EXPECT_GT(grown, 160) << "the run went past the prewarmed pool";
    EXPECT_EQ(spawner.PoolSize(), static_cast<std::size_t>(grown));
}

}  // namespace
}  // namespace brevok::Gameplays
