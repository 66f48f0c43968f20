// Role stats summed over a side's skins, and the skins manager's models they read.
#include <gtest/gtest.h>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/debug/PlayersSkinsDebugDataProvider.h"
#include "skins/manager/RoleStatsController.h"
#include "skins/manager/SkinsManager.h"
#include "skins/manager/SkinsManagerInstaller.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/support/GameEconomyRig.h"
#include "skins/support/LevelSkinsFakes.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

using app::EUpgradeType;
using app::PlayerType;

// Reports no current level and a fixed mode. A test announces a level by invoking the inherited
// LevelLoaded event itself.
class FakeLevelController final : public Gameplays::ILevelController {
public:
    [[nodiscard]] Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] Gameplays::EGameMode GameMode() const override { return Gameplays::EGameMode::MAIN_SAGA; }
};

TEST(RoleStatsTest, StepLookupTakesTheLastStepAtOrBelowTheLevel) {
    // With steps at 1, 5 and 9, level 4 still reads the step at 1 (0.1), 8 reads the one at 5
    // (0.2), and 40 stays on the last (0.5). Level 0 lies below the first step and falls back to
    // it rather than to zero.
    const RoleStats steps({{1, 0.1f}, {5, 0.2f}, {9, 0.5f}});
    const std::pair<int, float> cases[] = {{0, 0.1f}, {1, 0.1f}, {4, 0.1f}, {5, 0.2f},
                                           {8, 0.2f}, {9, 0.5f}, {40, 0.5f}};
    for (const auto& [level, value] : cases) {
        EXPECT_FLOAT_EQ(steps.GetValue(level), value) << "level " << level;
    }
    // Without steps there is nothing to fall back to, so the answer is level 0 with value 0.
    EXPECT_EQ(RoleStats().GetData(3), (RoleStatsData{0, 0.0f}));
    // A single step answers for every level, also below its own.
    EXPECT_FLOAT_EQ(RoleStats({{3, 0.7f}}).GetValue(1), 0.7f);
}

class RoleStatsControllerTest : public ::testing::Test {
protected:
    // The fakes are bound before Start so that the services can be built on them. The bots' fake
    // and the role stats come after it, since both take the skins collection out of the started
    // rig.
    void SetUp() override {
        _rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
        // "hut" and "red" are the skins for the neutral side, which it puts on when a level loads.
        SkinsManagerInstaller({"hut", "red"}).InstallBindings(_rig->Container());
        _rig->Container().BindInstance<Gameplays::ILevelController>(_levelController);
        _rig->Container().BindInstance<IPaletteConfig>(_palettes);
        _rig->Container().BindInstance<IBotsSkinsDataProvider>(_bots);
        _rig->Start();
        _bots.Attach(_rig->Get<Quenby::SkinSystem::SkinsConfigsCollection>());
        // The second step makes the sum depend on the level: "hut" gives 0.1 below level 5 and 0.2
        // from there on.
        Skin("hut").SetRoleStats(
            RoleStatsContainer({{EUpgradeType::Spawn, RoleStats({{1, 0.1f}, {5, 0.2f}})}}));
        // "scout" carries two types, so a sum that mixed them up would show in both the Spawn and
        // the Start total.
        Skin("scout").SetRoleStats(RoleStatsContainer(
            {{EUpgradeType::Spawn, RoleStats({{1, 0.05f}})}, {EUpgradeType::Start, RoleStats({{1, 1.0f}})}}));
        // Repeated types all count.
        Skin("chief").SetRoleStats(RoleStatsContainer(
            {{EUpgradeType::Spawn, RoleStats({{1, 0.3f}})}, {EUpgradeType::Spawn, RoleStats({{1, 0.3f}})}}));
    }
    // The id must name a configured skin of type BrevokSkin, since the result is dereferenced. The
    // reference is to the shared config, so the role stats set through it are what the controller
    // reads.
    BrevokSkin& Skin(const char* id) {
        return *dynamic_cast<BrevokSkin*>(
            _rig->Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin(id));
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    FakeLevelController _levelController;
    skins_testing::FakePalettes _palettes;
    skins_testing::FakeBotsSkins _bots;
    // Declared last and so destroyed first, before the store and the fakes that its container
    // refers to.
    std::unique_ptr<skins_testing::GameEconomyRig> _rig;
};

TEST_F(RoleStatsControllerTest, SidesSumTheirBuildingFighterAndLeaderSkinsAtThePlayersLevels) {
    auto& roleStats = _rig->Get<RoleStatsController>();
    // Level 5 is the first to reach the upper step of "hut"; at level 1 the Spawn sum would be
    // 0.75.
    _rig->Get<PlayerSkinsUpgradesDataProvider>().SetLevel("hut", 5);
    _rig->Get<SkinsManager>().SelectSkinsForBots({PlayerType::Second});

    // Spawn adds up to 0.85: 0.2 from "hut" at level 5, 0.05 from "scout", and 0.3 twice from
    // "chief". Start comes from "scout" alone, and no skin has Speed, which gives exactly 0.
    EXPECT_NEAR(roleStats.GetActiveStatValue(PlayerType::Player, EUpgradeType::Spawn), 0.85f, 1e-6f);
    EXPECT_NEAR(roleStats.GetActiveStatValue(PlayerType::Player, EUpgradeType::Start), 1.0f, 1e-6f);
    EXPECT_EQ(roleStats.GetActiveStatValue(PlayerType::Player, EUpgradeType::Speed), 0.0f);
    // A bot on the same skins gets the player's level of them; the neutral side has none.
    EXPECT_NEAR(roleStats.GetActiveStatValue(PlayerType::Second, EUpgradeType::Spawn), 0.85f, 1e-6f);
    EXPECT_EQ(roleStats.GetActiveStatValue(PlayerType::Neutral, EUpgradeType::Spawn), 0.0f);

    const std::vector<RoleStatInfo> infos = roleStats.GetRoleStatValuesFor(Skin("hut"));
    // "hut" has one upgrade type, so there is one entry. Current and next value are both 0.2,
    // because level 6 has no step of its own and stays on the one at 5.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_FLOAT_EQ(infos[0].CurrentValue, 0.2f);
    EXPECT_FLOAT_EQ(infos[0].NextValue, 0.2f);
}

TEST_F(RoleStatsControllerTest, SelectionsAndSkinUpgradesRereadThePlayersModel) {
    auto& manager = _rig->Get<SkinsManager>();
    std::vector<PlayerType> changed;
    manager.SkinsChanged.Subscribe([&](PlayerType owner) { changed.push_back(owner); });
    EXPECT_TRUE(manager.IsInitialized());

    _rig->Get<PlayerSkinsUpgradesController>().Upgrade(Skin("scout"));
    // Compared with the saved level rather than a fixed number, so the check is that the model
    // follows the store.
    EXPECT_EQ(manager.GetSkinsDataByPlayer(PlayerType::Player).FighterSkinLevel,
              _rig->Get<PlayerSkinsUpgradesDataProvider>().GetLevel("scout"));
    _rig->Get<Quenby::SkinSystem::SkinSystem>().SelectSkin(Skin("fort"), false);
    EXPECT_EQ(manager.GetSkinsDataByPlayer(PlayerType::Player).BuildingSkin, &Skin("fort"));
    // One announcement for the upgrade and one for the selection, both for the player.
    EXPECT_EQ(changed, (std::vector<PlayerType>{PlayerType::Player, PlayerType::Player}));
}

TEST_F(RoleStatsControllerTest, BotsLeftOutOfASetUpGetDefaultSkinsWithAWarning) {
    auto& manager = _rig->Get<SkinsManager>();
    manager.SelectSkinsForBots({PlayerType::Second, PlayerType::Third});
    EXPECT_TRUE(manager.ContainsSkinsForPlayer(PlayerType::Third));
    // Must come before the models are asked for, because the getter below stores the defaults it
    // returns.
    EXPECT_FALSE(manager.ContainsSkinsForPlayer(PlayerType::Fourth));

    // Not a plain read: for an owner without a model it logs a warning, fills in the default skins
    // at level 0 and keeps them, so the same owner is contained afterwards.
    const PlayerSkinsModel& fourth = manager.GetSkinsDataByPlayer(PlayerType::Fourth);
    EXPECT_EQ(fourth.BuildingSkin, &Skin("hut"));
    EXPECT_EQ(fourth.BuildingSkinLevel, 0);
    EXPECT_TRUE(_log.AnyWarningContains("No skins for owner Fourth, return default skins"));
    EXPECT_TRUE(manager.ContainsSkinsForPlayer(PlayerType::Fourth));
}

TEST_F(RoleStatsControllerTest, ALevelLoadGivesTheNeutralSideTheDefaultSkins) {
    auto& manager = _rig->Get<SkinsManager>();
    // The player leaves the default building first, so "hut" on the neutral side cannot be a copy
    // of the player's choice. Subscribing afterwards keeps this selection out of the list.
    _rig->Get<Quenby::SkinSystem::SkinSystem>().SelectSkin(Skin("fort"), false);
    std::vector<PlayerType> changed;
    manager.SkinsChanged.Subscribe([&](PlayerType owner) { changed.push_back(owner); });

    // The manager does not read the level; a stand-in address is enough.
    alignas(Gameplays::LevelInfo) unsigned char level[sizeof(Gameplays::LevelInfo)];
    _levelController.LevelLoaded.Invoke(*reinterpret_cast<Gameplays::LevelInfo*>(level));

    // A level load re-reads the neutral side alone; the player keeps "fort" and no bot is
    // announced.
    EXPECT_EQ(changed, (std::vector<PlayerType>{PlayerType::Neutral}));
    EXPECT_EQ(manager.GetSkinsDataByPlayer(PlayerType::Neutral).BuildingSkin, &Skin("hut"));
    EXPECT_EQ(manager.GetSkinsDataByPlayer(PlayerType::Player).BuildingSkin, &Skin("fort"));
}

TEST_F(RoleStatsControllerTest, TheDevelopersOverrideReplacesAnOwnersSkinsOnlyWhileBothSwitchesAreOn) {
    auto& manager = _rig->Get<SkinsManager>();
    PlayersSkinsDebugConfig& config = _rig->Get<PlayersSkinsDebugDataProvider>().Config();
    PlayerSkinsDebugConfig element;
    // The element's own switch is on from the start while the config's stays off, so the first
    // set-up must ignore the element and leave "hut".
    element._isEnabled = true;
    element._owner = PlayerType::Second;
    // A skin with the level it is worn at. The cast to BuildingSkin gives null for a skin of
    // another kind, which would leave this slot empty.
    element._buildingSkinConfig = {dynamic_cast<const BuildingSkin*>(&Skin("fort")), 3};
    config._skinsDebugConfigs.push_back(element);

    manager.SelectSkinsForBots({PlayerType::Second, PlayerType::Third});
    EXPECT_EQ(manager.GetSkinsDataByPlayer(PlayerType::Second).BuildingSkin, &Skin("hut"));

    config._isEnabled = true;
    // The bots are set up again because their models were filled while the switch was still off.
    manager.SelectSkinsForBots({PlayerType::Second, PlayerType::Third});
    const PlayerSkinsModel& second = manager.GetSkinsDataByPlayer(PlayerType::Second);
    EXPECT_EQ(second.BuildingSkin, &Skin("fort"));
    EXPECT_EQ(second.BuildingSkinLevel, 3);
    // Skins the element leaves empty stay the owner's own.
    EXPECT_EQ(second.FighterSkin, &Skin("scout"));
    // The override is matched by owner: "Third" has no element and keeps its own building.
    EXPECT_EQ(manager.GetSkinsDataByPlayer(PlayerType::Third).BuildingSkin, &Skin("hut"));
}

}  // namespace
}  // namespace brevok::Skins
