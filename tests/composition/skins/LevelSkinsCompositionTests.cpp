// A stage loaded through the composed game's level controller: every owner gets skins and a colour
// of its own from the skins manager, the neutral side its grey, the bots the default skins until
// their set-up draws theirs from the stage's skin groups; and the upgrade cards read the player's
// numbers.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>
#include <thread>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelSystem.h"
#include "battle/meta/MetaController.h"
#include "composition/AppComposition.h"
#include "platform/assets/Assets.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace project {
namespace {

using app::PlayerType;
using brevok::Skins::SkinsManager;

class LevelSkinsCompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        _services.scheduler.Install();
        platform::Options options;
        options.headless = true;
        options.seed = 7;
        _app = std::make_unique<platform::App>(_services, options, _folder.Path(),
                                               platform::Assets::DefaultRoot());
        ComposeApp(*_app, "0.1.0");
        _app->Start();
    }
    template <class T>
    T& Get() {
        return _app->Project().GetContainer().Resolve<T>();
    }
    // Loads the level and steps frames until it is set up (its template loads on a worker).
    bool LoadLevel(int levelNumber) {
        auto& controller = Get<brevok::Gameplays::LevelController>();
        Get<brevok::Gameplays::LevelSystem>().LoadLevel(levelNumber);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        _services.loop.Step(1.0 / 60.0);
        while (!controller.IsLevelLoaded() && std::chrono::steady_clock::now() < deadline) {
            _services.loop.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return controller.IsLevelLoaded() && controller.CurrentLevel() != nullptr;
    }
    // The given owners' colour ids and owner colours, which must all differ.
    static void ExpectDistinctColours(SkinsManager& manager, const std::vector<PlayerType>& owners) {
        std::set<std::string> ids;
        std::set<std::tuple<int, int, int>> colours;
        for (PlayerType owner : owners) {
            const auto& color = manager.GetColorDataByPlayer(owner);
            ids.insert(color.ColorSkin);
            colours.insert({color.ColorPalette.Base.Color.r, color.ColorPalette.Base.Color.g,
                            color.ColorPalette.Base.Color.b});
        }
        EXPECT_EQ(ids.size(), owners.size());
        EXPECT_EQ(colours.size(), owners.size());
    }

    testing_support::TempFolder _folder;
    platform::PlatformServices _services;
    std::unique_ptr<platform::App> _app;
};

TEST_F(LevelSkinsCompositionTest, AStageGetsEveryOwnersSkinsAndADistinctColour) {
    testing_support::LogCapture log;
    auto& manager = Get<SkinsManager>();
    ASSERT_TRUE(LoadLevel(3));

    // The stage's owners: the player, the neutral side and the bots set up for the stage.
    std::vector<PlayerType> owners;
    for (PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (manager.ContainsSkinsForPlayer(owner)) {
            owners.push_back(owner);
        }
    }
    ASSERT_GE(owners.size(), 3u);
    for (PlayerType owner : owners) {
        const auto& model = manager.GetSkinsDataByPlayer(owner);
        EXPECT_NE(model.BuildingSkin, nullptr) << static_cast<int>(owner);
        EXPECT_NE(model.FighterSkin, nullptr) << static_cast<int>(owner);
        EXPECT_NE(model.LeaderSkin, nullptr) << static_cast<int>(owner);
    }
    EXPECT_EQ(manager.GetColorDataByPlayer(PlayerType::Player).ColorSkin, "blue");
    EXPECT_EQ(manager.GetColorDataByPlayer(PlayerType::Neutral).ColorSkin, "grey");
    ExpectDistinctColours(manager, owners);
    EXPECT_FALSE(log.AnyWarningContains("not found in palette config"));
    EXPECT_FALSE(log.AnyWarningContains("SkinsManager"));

    // The set-up draws the bots' skins from the stage's groups and colours them again.
    manager.SelectSkinsForBots({PlayerType::Second, PlayerType::Third});
    const std::set<std::string> buildingGroup{"building_default", "building_hut", "building_tower",
                                              "building_fort"};
    for (PlayerType bot : {PlayerType::Second, PlayerType::Third}) {
        const auto& model = manager.GetSkinsDataByPlayer(bot);
        ASSERT_NE(model.BuildingSkin, nullptr);
        EXPECT_TRUE(buildingGroup.contains(model.BuildingSkin->Id())) << model.BuildingSkin->Id();
        // The player's own building is left out of the draw.
        EXPECT_NE(model.BuildingSkin->Id(), "building_default");
        EXPECT_NE(manager.GetColorDataByPlayer(bot).ColorSkin, "blue");
    }
    EXPECT_NE(manager.GetColorDataByPlayer(PlayerType::Second).ColorSkin,
              manager.GetColorDataByPlayer(PlayerType::Third).ColorSkin);
    EXPECT_FALSE(manager.ContainsSkinsForPlayer(PlayerType::Fourth));
}

TEST_F(LevelSkinsCompositionTest, TheUpgradeCardReadsThePlayersNumbers) {
    using app::EUpgradeType;
    auto& cards = Get<brevok::Skins::Upgrades::UpgradeItemDataProvider>();
    auto& meta = Get<brevok::Gameplays::MetaController>();

    const auto card = cards.CreateDataFor(EUpgradeType::Start);

    EXPECT_EQ(card.UpgradeType, EUpgradeType::Start);
    EXPECT_EQ(card.Level, 1);
    EXPECT_FLOAT_EQ(card.CurrentValue, meta.GetStatValue(PlayerType::Player, EUpgradeType::Start));
    EXPECT_FLOAT_EQ(card.NextValue, meta.GetPlayerNextStatValue(EUpgradeType::Start));
    EXPECT_GT(card.NextValue, card.CurrentValue);
    EXPECT_GT(card.BaseValue, 0.0f);
    EXPECT_EQ(card.SoftPrice, cards.GetCost(EUpgradeType::Start));
    EXPECT_EQ(card.IsUpgradeBySoftAvailable, cards.CanBeUpgradedByCurrency(EUpgradeType::Start));
    // No rewarded-ads gate for the upgrade screens yet.
    EXPECT_FALSE(card.IsUpgradeByAdsAvailable);
}

}  // namespace
}  // namespace project
