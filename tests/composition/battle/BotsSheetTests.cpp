// The bots' balance sheet's default pages say what the bots' configs say: once the start-up road has
// applied the pages, the preset and behaviour groups and the behaviours' delays the bots play with
// are those of assets/configs/bots, so a game without remote pages plays its configs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/configs/BotsContent.h"
#include "composition/support/ComposedCampaign.h"
#include "platform/assets/Assets.h"

namespace project {
namespace {

using namespace brevok;

void ExpectSameGroups(const Bots::BotGroupsConfig& applied, const Bots::BotGroupsConfig& configs,
                      const std::string& kind) {
    ASSERT_EQ(applied.Groups().size(), configs.Groups().size()) << kind;
    for (std::size_t i = 0; i < configs.Groups().size(); ++i) {
        const Bots::BaseBotGroupConfigData& a = applied.Groups()[i];
        const Bots::BaseBotGroupConfigData& c = configs.Groups()[i];
        EXPECT_EQ(a.Id(), c.Id()) << kind << " " << i;
        EXPECT_EQ(a.SelectionMode(), c.SelectionMode()) << kind << " " << c.Id();
        EXPECT_EQ(a.Items(), c.Items()) << kind << " " << c.Id();
    }
}

TEST(BotsSheetTest, TheDefaultPagesLeaveTheBotsTheGroupsAndDelaysOfTheirConfigs) {
    composition_testing::ComposedCampaign game(2);
    ASSERT_TRUE(composition_testing::ComposedCampaign::IsLoaded());
    Bots::BotsContent configs;
    ASSERT_TRUE(configs.TryLoadShipped(platform::Assets::DefaultRoot()));
    platform::di::Container& container = game.Container();

    ExpectSameGroups(container.Resolve<Bots::BotPresetsGroupsConfig>(), configs.PresetGroups, "presets");
    ExpectSameGroups(container.Resolve<Bots::BotBehavioursGroupsConfig>(), configs.BehaviourGroups,
                     "behaviours");
    ExpectSameGroups(container.Resolve<Bots::BotSkinsGroupsConfig>(), configs.SkinGroups, "skins");
    const auto& applied = container.Resolve<Bots::BotsBehavioursConfig>();
    for (const auto& behaviour : configs.Behaviours._behaviours) {
        const Bots::BotBehaviourConfig* played = applied.FindBehaviour(behaviour->Id);
        ASSERT_NE(played, nullptr) << behaviour->Id;
        EXPECT_EQ(played->StartCalculationDelay(), behaviour->StartCalculationDelay()) << behaviour->Id;
        EXPECT_EQ(played->SendingDelay(), behaviour->SendingDelay()) << behaviour->Id;
    }
}

}  // namespace
}  // namespace project
