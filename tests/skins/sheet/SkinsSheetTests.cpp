// The skins sheet writing balance values, role stats and price tables into the skins, and keeping
// their skills and abilities.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/sheet/SkinsSheetParsingProcessor.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

using app::EUpgradeType;
using campaign_testing::Outcome;

const char* const ConfigsHeader =
    "id,is_available,rarity,upgrades.ids[0],upgrades.ids[1],upgrades.ids[2],upgrades.level_max,upgrades."
    "costs,"
    "drop_rule,availability_rule,unlock_rule,unlock_level.player\n";
const char* const Stats =
    "id,type,levels[0].level,levels[0].stats.value,levels[1].level,levels[1].stats.value\n"
    "spawn_a,Spawn,1,0.1,5,0.2\nstart_b,Start,1,0.5,,\n";
const char* const Skills = "id,type,levels[0].level,levels[0].stats.stat_1\nfast,100,1,2.5\n";
const char* const Abilities =
    "id,type,activation_delay.player,activation_delay.bot,levels[0].level\nshield,1001,1,2,1\n";

class SkinsSheetTest : public ::testing::Test {
protected:
    SkinsSheetTest() : _rig(_store) { _rig.Start(); }

    Outcome Apply(const std::map<std::string, std::string>& pages) {
        auto container = campaign_testing::Fill<SkinsSheetContainer>(_logger, pages);
        SkinsCsvSheetParsingProcessor processor(_rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>(),
                                                _rig.Get<SkinUpgradeConfig>(), _skills);
        return campaign_testing::Process(processor, *container);
    }
    BrevokSkin& Skin(const char* id) {
        return *dynamic_cast<BrevokSkin*>(
            _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin(id));
    }

    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    platform::InMemorySettingsStore _store;
    skins_testing::GameEconomyRig _rig;
    SkinsSkillsSheetData _skills;
};

TEST_F(SkinsSheetTest, ConfigRowsSetBalanceRoleStatsSkillsAndTheLeadersAbility) {
    const std::string configs =
        std::string(ConfigsHeader) +
        "hut,true,EPIC,fast,start_b,spawn_a,7,rare,UNLOCKED,SHOW_UNLOCKED,HAS_FRAGMENTS,4\n"
        "chief,true,RARE,shield,fast,,3,common,UNLOCKED,SHOW_ALWAYS,ALWAYS,0\n"
        "ghost,true,RARE,,,,3,common,UNLOCKED,SHOW_ALWAYS,ALWAYS,0\n";
    EXPECT_EQ(Apply({{"configs", configs}, {"stats", Stats}, {"skills", Skills}, {"abilities", Abilities}}),
              Outcome::True);

    const BrevokSkin& hut = Skin("hut");
    EXPECT_EQ(hut.Rarity(), ERarityType::EPIC);
    EXPECT_EQ(hut.UpgradesMaxLevel(), 7);
    EXPECT_EQ(hut.CostsId(), "rare");
    EXPECT_EQ(hut.UnlockRule(), EUnlockRule::HAS_FRAGMENTS);
    EXPECT_EQ(hut.PlayerLevelUnlock(), 4);
    // Role stats in the order listed, skipping ids of other pages.
    ASSERT_EQ(hut.RoleStats().Count(), 2);
    EXPECT_EQ(hut.RoleStats().RoleStats()[0].UpgradeType(), EUpgradeType::Start);
    EXPECT_EQ(hut.RoleStats().RoleStats()[1].UpgradeType(), EUpgradeType::Spawn);
    EXPECT_FLOAT_EQ(hut.RoleStats().RoleStats()[1].GetValue(6), 0.2f);
    ASSERT_NE(_skills.Find("hut"), nullptr);
    EXPECT_EQ(_skills.Find("hut")->Skills.size(), 1u);
    EXPECT_TRUE(_skills.Find("hut")->Ability.empty());

    ASSERT_NE(_skills.Find("chief"), nullptr);
    ASSERT_EQ(_skills.Find("chief")->Ability.size(), 1u);
    EXPECT_FLOAT_EQ(_skills.Find("chief")->Ability[0].activation_delay.bot, 2.0f);
    EXPECT_EQ(Skin("chief").RoleStats().Count(), 0);
    EXPECT_TRUE(_log.AnyWarningContains("Skin with ID ghost not found."));
}

TEST_F(SkinsSheetTest, AnEmptyCostsPageKeepsThePriceTablesAndAFilledOneReplacesThemAll) {
    const int before = _rig.Get<SkinUpgradeConfig>().GetUpgradeSoftPrice("common", 1);
    EXPECT_EQ(
        Apply({{"costs",
                "id,levels[0].level,levels[0].promotion,levels[0].costs.fragments,levels[0].costs.cost\n"}}),
        Outcome::True);
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeSoftPrice("common", 1), before);

    EXPECT_EQ(
        Apply({{"costs",
                "id,levels[0].level,levels[0].promotion,levels[0].costs.fragments,levels[0].costs.cost\n"
                "gold,1,0,3,77\n"}}),
        Outcome::True);
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeSoftPrice("gold", 2), 77);
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeFragmentsPrice("gold", 2), 3);
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeSoftPrice("common", 1), 0);
}

// The shipped pages bind without a bad cell (skills and abilities ship with the abilities).
TEST(SkinsShippedSheetTest, ShippedPagesBindCleanly) {
    testing_support::LogCapture log;
    Quenby::BalanceSheets::EngineSheetLogger logger;
    std::map<std::string, std::string> pages;
    for (const char* page : {"configs", "costs", "stats"}) {
        std::ifstream file(std::string("assets/balance/skins/") + page + ".csv");
        ASSERT_TRUE(file) << page;
        std::stringstream text;
        text << file.rdbuf();
        pages[page] = text.str();
    }
    auto container = campaign_testing::Fill<SkinsSheetContainer>(logger, pages);
    EXPECT_EQ(container->Configs.size(), 55u);
    EXPECT_FALSE(container->Stats.empty());
    EXPECT_FALSE(container->Costs.empty());
    EXPECT_FALSE(log.AnyWarningContains("CsvBinder"));
}

}  // namespace
}  // namespace brevok::Skins
