// A battle with the real fighter services and the bots' services bound, on a row of buildings made
// in code (6 units apart on the x axis), for the bots' tests. The level system the campaign provider
// reads is a fake whose stage record tests set.
#pragma once

#include <span>

#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/FighterBattle.h"
#include "bots/configs/BotsContent.h"
#include "bots/configs/BotsStageData.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "platform/di/Container.h"

namespace bots_testing {

class FakeLevelStageSource final : public brevok::Bots::IBotsLevelStageSource {
public:
    [[nodiscard]] brevok::Bots::BotsStageData CurrentStageBots() const override { return Stage; }
    [[nodiscard]] brevok::Bots::BotsStageData GetStageBots(int) const override { return Stage; }
    brevok::Bots::BotsStageData Stage;
};

// Built before the battle so the battle's bindings can refer to them.
struct BotsBattleSeams {
    FakeLevelStageSource Levels;
    brevok::Bots::BotsContent Content;
};

class BotsBattle : public BotsBattleSeams, public battle_testing::FighterBattle {
public:
    explicit BotsBattle(bool stacking = false)
        : FighterBattle(stacking, [this](platform::di::Container& container) {
              container.BindInstance<brevok::Bots::IBotsLevelStageSource>(Levels);
              brevok::Bots::BotsAssetInstaller(Content).InstallBindings(container);
          }) {}

    [[nodiscard]] std::span<brevok::Gameplays::Building* const> Buildings() const {
        return Level->CurrentBuildings();
    }
    [[nodiscard]] const brevok::Gameplays::Stage& CurrentStage() const { return *Level->CurrentStage(); }
};

}  // namespace bots_testing
