// A campaign stage of the shipped levels played headless to its end: the second stage of level 6
// (two bots of the "presets_normal" group: a V5 and a V3) against the scripted player of the soak,
// with search results on fixed frames.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/random/RunSeed.h"
#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "bots/logic/v3/BotLogicV3.h"
#include "bots/logic/v5/BotLogicV5.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "bots/support/BotsSetupBattle.h"
#include "platform/assets/Assets.h"

namespace {

using app::PlayerType;

TEST(CampaignBotsBattleTest, AHeadlessCampaignBattleThePlayerScriptedAgainstAV5AndAV3BotPlaysToAWinOrALoss) {
    // The seed goes in before the battle is built, so nothing in the battle's construction or
    // set-up runs ahead of it.
    app::RunSeed::Apply(42);
    brevok::Bots::BotSearchTiming timing;
    timing.IsFixedFrames = true;
    bots_testing::BotsSetupBattle battle(timing);
    // The fake stage source hands out a copy of this record at each call, so the three fields must
    // be filled before the bots are set up. A later change would miss whoever has already asked.
    battle.Levels.Stage.MaxCount = 2;
    battle.Levels.Stage.PresetGroupId = "presets_normal";
    battle.Levels.Stage.BehaviourGroupId = "behaviours_normal";

    using namespace brevok::Gameplays;
    std::ifstream file(platform::Assets::DefaultRoot() / "levels" / "campaign" / "level_06.json");
    // On a stream that failed to open, json::parse would throw, so this ends the test first with a
    // plain failure.
    ASSERT_TRUE(file.good());
    LevelTemplate level;
    ASSERT_TRUE(LevelTemplate::Load(nlohmann::json::parse(file), "level_06", level));
    battle.Level = battle.Context.Resolve<LevelTemplateFactory>().Instantiate(level);
    int stageIndex = 1;
    // Stage indices count from 0, so 1 is the second stage. The stage is chosen before the
    // controller loads the level, and the started signal comes last, once the stage runs; PlayGrid
    // keeps the same order.
    battle.Level->ChangeCurrentStage(stageIndex, 2);
    battle.Context.LevelController.Load(*battle.Level);
    battle.Level->StartCurrentStage();
    battle.Context.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);

    const auto& bots = battle.Context.Resolve<brevok::Bots::BotsInitializator>().ActiveBots();
    // Fatal on purpose, because the next two checks index both bots.
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_NE(dynamic_cast<brevok::Bots::BotV5::BotLogicV5*>(bots[0]->Logic()), nullptr);
    EXPECT_NE(dynamic_cast<brevok::Bots::V3::BotLogicV3*>(bots[1]->Logic()), nullptr);
    auto& forces = battle.Context.Resolve<ForcesBalance>();
    auto& spawner = battle.Context.Resolve<FightersWaveSpawner>();
    bool decided = false;
    // At most 12000 steps of 1/20 s, which is 600 s of battle time.
    for (int frame = 0; frame < 20 * 600 && !decided; ++frame) {
        // A turn comes every 30 frames, or 1.5 s, starting at frame 0. Unlike the soak's
        // PlayerTurn, one source, the fullest own building, goes at the weakest building that is
        // not the player's, neutral or not, and need not outnumber it. On a tie the earlier
        // building in the list stays chosen.
        if (frame % 30 == 0) {
            Building* source = nullptr;
            Building* target = nullptr;
            for (Building* building : battle.Level->CurrentBuildings()) {
                if (building->Owner() == PlayerType::Player) {
                    if (source == nullptr || building->CurrentPopulation() > source->CurrentPopulation()) {
                        source = building;
                    }
                } else if (target == nullptr || building->CurrentPopulation() < target->CurrentPopulation()) {
                    target = building;
                }
            }
            // The source is null when the player holds no building and the target is null when the
            // player holds them all. A source with fewer than 4 units skips the turn.
            if (source != nullptr && target != nullptr && source->CurrentPopulation() >= 4) {
                spawner.SpawnAndSend(*source, *target, false);
            }
        }
        battle.Context.Step(1, 1.0 / 20.0);
        decided = !forces.IsPlayerAlive(PlayerType::Player) || !forces.IsAnyBotAlive();
    }
    EXPECT_TRUE(decided);
}

}  // namespace
