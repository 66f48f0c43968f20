// Whole battles of seven bots of mixed logic versions against a simple scripted player on a large
// stage, with search results taken on fixed frames: every battle must end in a win or a loss
// within the time limit, and a seed must give the same battle twice. CI plays a few battles; the
// full soak (scripts/soak-bots) sets BREVOK_BOTS_SOAK_BATTLES, and BREVOK_BOTS_SOAK_FIRST to play its
// share of the seeds in a process of its own.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/random/RunSeed.h"
#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "bots/support/BotsSetupBattle.h"
#include "platform/core/Random.h"

namespace {

using app::PlayerType;
using battle_testing::SceneBuilding;

constexpr double Dt = 1.0 / 20.0;
constexpr double TimeLimitSeconds = 900.0;
// The scripted player's turn, in frames.
constexpr int PlayerTurnFrames = 30;

struct BattleResult {
    bool Won = false;
    bool Decided = false;
    long Frames = 0;
    std::string Owners;
    int Sends = 0;

    friend bool operator==(const BattleResult&, const BattleResult&) = default;
};

int EnvCount(const char* name, int fallback, int lowest) {
    if (const char* value = std::getenv(name)) {
        const int n = std::atoi(value);
        if (n >= lowest) {
            return n;
        }
    }
    return fallback;
}

int BattlesToPlay() {
    return EnvCount("BREVOK_BOTS_SOAK_BATTLES", 2, 1);
}

// The index of the first battle: seeds run from 1000 + this.
int FirstBattle() {
    return EnvCount("BREVOK_BOTS_SOAK_FIRST", 0, 0);
}

std::vector<SceneBuilding> LargeStage() {
    std::vector<SceneBuilding> buildings;
    const PlayerType owners[] = {PlayerType::Player,  PlayerType::Second, PlayerType::Third,
                                 PlayerType::Fourth,  PlayerType::Fifth,  PlayerType::Sixth,
                                 PlayerType::Seventh, PlayerType::Eighth};
    for (int i = 0; i < 32; ++i) {
        // Owners on the rim, neutral buildings in between.
        if (i % 4 == 0) {
            buildings.push_back({owners[i / 4], 15, 1.0f, 40});
        } else {
            buildings.push_back({PlayerType::Neutral, 3 + i % 5, 0.0f, 20});
        }
    }
    return buildings;
}

// Goes after the bot with the fewest buildings, at its weakest one, with every own building of 4
// or more once together they outnumber it: a bot that only builds up at home is worn down too, so
// a battle does not stall while the player trades empty buildings with another bot. When no bot
// building can be taken, the weakest neutral one that can is taken instead, so a small player grows.
void PlayerTurn(bots_testing::BotsSetupBattle& battle) {
    std::map<PlayerType, int> botBuildings;
    std::vector<brevok::Gameplays::Building*> sources;
    int force = 0;
    for (brevok::Gameplays::Building* building : battle.Buildings()) {
        if (building->Owner() == PlayerType::Player) {
            if (building->CurrentPopulation() >= 4) {
                sources.push_back(building);
                force += building->CurrentPopulation();
            }
        } else if (building->Owner() != PlayerType::Neutral) {
            ++botBuildings[building->Owner()];
        }
    }
    const auto weakestBot =
        std::min_element(botBuildings.begin(), botBuildings.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto weakestOf = [&battle, force](PlayerType owner) {
        brevok::Gameplays::Building* weakest = nullptr;
        for (brevok::Gameplays::Building* building : battle.Buildings()) {
            if (building->Owner() == owner && building->CurrentPopulation() < force &&
                (weakest == nullptr || building->CurrentPopulation() < weakest->CurrentPopulation())) {
                weakest = building;
            }
        }
        return weakest;
    };
    brevok::Gameplays::Building* target =
        weakestBot != botBuildings.end() ? weakestOf(weakestBot->first) : nullptr;
    if (target == nullptr) {
        target = weakestOf(PlayerType::Neutral);
    }
    if (target == nullptr) {
        return;
    }
    auto& spawner = battle.Context.Resolve<brevok::Gameplays::FightersWaveSpawner>();
    for (brevok::Gameplays::Building* source : sources) {
        spawner.SpawnAndSend(*source, *target, false);
    }
}

BattleResult PlayBattle(std::uint64_t seed) {
    app::RunSeed::Apply(seed);
    platform::Random::SetGlobalSeed(seed);
    brevok::Bots::BotSearchTiming timing;
    timing.IsFixedFrames = true;
    bots_testing::BotsSetupBattle battle(timing);
    battle.Levels.Stage.MaxCount = 7;
    battle.Levels.Stage.PresetGroupId = "presets_mixed";
    battle.Levels.Stage.BehaviourGroupId = "behaviours_mixed";
    battle.PlayGrid(LargeStage(), 8, 9.0f);
    BattleResult result;
    auto& bots = battle.Context.Resolve<brevok::Bots::BotsInitializator>();
    EXPECT_EQ(bots.ActiveBots().size(), 7u);
    for (const auto& bot : bots.ActiveBots()) {
        bot->Sent.Subscribe([&result](int, int) { ++result.Sends; });
    }
    auto& forces = battle.Context.Resolve<brevok::Gameplays::ForcesBalance>();
    const long limit = static_cast<long>(TimeLimitSeconds / Dt);
    for (result.Frames = 0; result.Frames < limit; ++result.Frames) {
        if (result.Frames % PlayerTurnFrames == 0) {
            PlayerTurn(battle);
        }
        battle.Context.Step(1, Dt);
        if (!forces.IsPlayerAlive(PlayerType::Player)) {
            result.Decided = true;
            break;
        }
        if (!forces.IsAnyBotAlive()) {
            result.Decided = result.Won = true;
            break;
        }
    }
    for (brevok::Gameplays::Building* building : battle.Buildings()) {
        result.Owners += std::to_string(static_cast<int>(building->Owner()));
    }
    return result;
}

TEST(BotsSoakTest, EveryBattleOfSevenMixedBotsEndsInAWinOrALossAndRepeatsForItsSeed) {
    const int battles = BattlesToPlay();
    const int firstBattle = FirstBattle();
    int wins = 0;
    for (int i = 0; i < battles; ++i) {
        const std::uint64_t seed = 1000u + static_cast<std::uint64_t>(firstBattle + i);
        const BattleResult first = PlayBattle(seed);
        EXPECT_TRUE(first.Decided) << "seed " << seed << " undecided after " << first.Frames
                                   << " frames; owners by building " << first.Owners;
        EXPECT_GT(first.Sends, 0) << "seed " << seed;
        wins += first.Won ? 1 : 0;
        // Only the first seeds are replayed, to keep the soak within its time.
        if (i < (battles > 2 ? 3 : 1)) {
            const BattleResult second = PlayBattle(seed);
            EXPECT_EQ(first, second) << "seed " << seed << ": " << first.Frames << " vs " << second.Frames;
        }
        std::printf("soak battle %d seed %llu: %s after %.1f s, %d bot sends\n", firstBattle + i,
                    static_cast<unsigned long long>(seed),
                    first.Won ? "win" : (first.Decided ? "loss" : "undecided"),
                    static_cast<double>(first.Frames) * Dt, first.Sends);
    }
    std::printf("soak: %d battles, %d wins, %d losses\n", battles, wins, battles - wins);
}

}  // namespace
