// The skins' compensation in the composed game: once the start-up has applied the shipped sheets it
// lifts the player's unlocked card skins to the bots' levels from the bots' own config, on a fresh
// device and on one marked by the earlier run against bots' levels of 0, and the player's skins for
// battle carry the lifted levels; a device compensated against the bots' config is left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "composition/support/ComposedCampaign.h"
#include "platform/store/ISettingsStore.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"

namespace project {
namespace {

using brevok::Skins::PlayerSkinsUpgradesCompensationService;
using composition_testing::ComposedCampaign;

constexpr int AbsoluteLevel = 20;

// Unlocked card skins at that level (the defaults and those unlocked by level 3, 10 and 17), and
// one that needs fragments, so stays locked.
struct Skin {
    const char* id;
    brevok::Bots::SkinType type;
    brevok::Bots::ERarityType rarity;
};
constexpr Skin Unlocked[] = {
    {"fighter_default", brevok::Bots::SkinType::Fighter, brevok::Bots::ERarityType::COMMON},
    {"building_hut", brevok::Bots::SkinType::Building, brevok::Bots::ERarityType::COMMON},
    {"leader_baron", brevok::Bots::SkinType::Leader, brevok::Bots::ERarityType::UNCOMMON},
    {"fighter_paladin", brevok::Bots::SkinType::Fighter, brevok::Bots::ERarityType::RARE},
};
constexpr const char* Locked = "fighter_ranger";

TEST(SkinsCompensationScenarioTest, TheShippedBotsLevelsLiftTheSkinsOnceOnEveryDeviceNotYetLiftedByThem) {
    const std::string mark(PlayerSkinsUpgradesCompensationService::MarkKey);
    const std::string botsMark(PlayerSkinsUpgradesCompensationService::BotsConfigMarkKey);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        bool lifted;
    };
    const Case cases[] = {
        {"fresh install", {}, true},
        {"marked by the run against bots' levels of 0", {{mark, 1}}, true},
        {"compensated against the bots' config", {{mark, 1}, {botsMark, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComposedCampaign game(AbsoluteLevel, 11, c.stored);
        ASSERT_TRUE(ComposedCampaign::IsLoaded());
        platform::di::Container& container = game.Container();
        auto& store = container.Resolve<platform::ISettingsStore>();
        const auto& bots = container.Resolve<brevok::Bots::BotSkinsUpgradesConfig>();
        auto level = [&](const std::string& id) { return store.GetInt("skin_upgrade_level_" + id, 1); };

        for (const Skin& skin : Unlocked) {
            SCOPED_TRACE(skin.id);
            const int target = static_cast<int>(std::floor(
                bots.GetRarityModifier(skin.type, skin.rarity) *
                static_cast<float>(bots.GetUpgradeLevel(AbsoluteLevel, skin.type))));
            ASSERT_GT(target, 1) << "the shipped bots are above the first level here";
            EXPECT_EQ(level(skin.id), c.lifted ? target : 1);
        }
        EXPECT_EQ(level(Locked), 1);
        EXPECT_EQ(store.GetInt(mark, 0), 1);
        EXPECT_EQ(store.GetInt(botsMark, 0), 1);
        const auto& player =
            container.Resolve<brevok::Skins::SkinsManager>().GetSkinsDataByPlayer(app::PlayerType::Player);
        EXPECT_EQ(player.FighterSkinLevel, level("fighter_default")) << "the battle gets the lifted level";
    }
}

}  // namespace
}  // namespace project
