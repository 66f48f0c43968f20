// The bots' levels: the first row whose delta reaches the league distance, the middle row when none
// does, the player's level plus an offset of the row's range, never below 1.
#include <gtest/gtest.h>

#include "pvp/matches/database/PvpActiveEnemiesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/search/PvpBotsMetaConfigs.h"
#include "pvp/matches/search/PvpMetaController.h"
#include "pvp/matches/support/PvpRig.h"

namespace brevok::Pvp {
namespace {

using app::EUpgradeType;

PvpBotUpgradesData Row(int delta, glm::ivec2 spawn) {
    return {delta, {{EUpgradeType::Spawn, spawn}}};
}

class PvpMetaControllerTest : public ::testing::Test {
protected:
    PvpMetaControllerTest() {
        _score.amount = 0;
        _playerLeague.Initialize();
        _configs.SetBalance({Row(-1, {10, 10}), Row(0, {20, 20}), Row(2, {30, 30})},
                            {{0, {{Bots::SkinType::Fighter, {-1, 1}}}}});
    }
    void OpponentInLeague(int league) { _active.SetActiveEnemies({{app::PlayerType::Second, 1, league}}); }

    testing::PvpRig _rig;
    testing::FakeScore _score;
    PvpPlayerDataController _player{_rig.store, _rig.names, _rig.namesConfig, _rig.tools};
    PvpPlayerLeagueController _playerLeague{_score, _player, _rig.leagues};
    PvpActiveEnemiesController _active;
    PvpBotsMetaConfigs _configs;
    PvpMetaController _meta{_configs, _playerLeague, _active, _rig.random};
};

TEST_F(PvpMetaControllerTest, TheFirstRowReachingTheDistanceAppliesElseTheMiddleRow) {
    struct Case {
        int enemyLeague;
        int offset;
    };
    for (const Case& c : {Case{0, 20}, Case{1, 30}, Case{2, 30}, Case{3, 20}}) {
        OpponentInLeague(c.enemyLeague);
        EXPECT_EQ(_meta.GetBotUpgradeLevel(app::PlayerType::Second, EUpgradeType::Spawn, 1), 1 + c.offset)
            << c.enemyLeague;
    }
    // A bot without an opponent counts as league 0; an unlisted type has no offset.
    EXPECT_EQ(_meta.GetBotUpgradeLevel(app::PlayerType::Seventh, EUpgradeType::Spawn, 1), 21);
    EXPECT_EQ(_meta.GetBotUpgradeLevel(app::PlayerType::Second, EUpgradeType::Limit, 4), 4);
}

TEST_F(PvpMetaControllerTest, ALevelNeverFallsBelowOne) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(_meta.GetBotSkinUpgradeLevel(app::PlayerType::Second, Bots::SkinType::Fighter, 1), 1);
    }
    _configs.SetBalance({Row(0, {-5, -5})}, {{0, {}}});
    EXPECT_EQ(_meta.GetBotUpgradeLevel(app::PlayerType::Second, EUpgradeType::Spawn, 3), 1);
}

}  // namespace
}  // namespace brevok::Pvp
