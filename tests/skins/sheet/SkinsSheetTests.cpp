// The skins sheet writing balance values, role stats, skills, leaders' abilities and price tables
// into the skins, and the shipped pages.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/balance/CsvSheetLoader.h"
#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/Json.h"
#include "skins/sheet/SkinsSheetParsingProcessor.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brevok::Skins {
namespace {

using app::EUpgradeType;
using campaign_testing::Outcome;

// Twelve columns, and a row must fill them all to stay aligned. The three upgrades.ids cells take
// stat, skill and ability ids alike; the page that holds an id decides what it is.
const char* const ConfigsHeader =
    "id,is_available,rarity,upgrades.ids[0],upgrades.ids[1],upgrades.ids[2],upgrades.level_max,upgrades."
    "costs,"
    "drop_rule,availability_rule,unlock_rule,unlock_level.player\n";
// spawn_a steps from 0.1 at level 1 to 0.2 at level 5. start_b leaves its second level's cells
// empty, so it has a single level.
const char* const Stats =
    "id,type,levels[0].level,levels[0].stats.value,levels[1].level,levels[1].stats.value\n"
    "spawn_a,Spawn,1,0.1,5,0.2\nstart_b,Start,1,0.5,,\n";
const char* const Skills = "id,type,levels[0].level,levels[0].stats.stat_1\nfast,100,1,2.5\n";
// Two levels of five cells each follow the four leading ones; a row with one level still needs
// five empty cells at its end.
const char* const AbilitiesHeader =
    "id,type,activation_delay.player,activation_delay.bot,levels[0].level,levels[0].stats.stat_1,"
    "levels[0].stats.stat_2,levels[0].stats.cooldown,levels[0].stats.preload,levels[1].level,"
    "levels[1].stats.stat_1,levels[1].stats.stat_2,levels[1].stats.cooldown,levels[1].stats.preload\n";
// The player's activation delay is 0 and the bots' is 0.5. Level 1 has duration 6 and cooldown 25,
// level 5 has duration 7 and cooldown 22.
const std::string Abilities =
    std::string(AbilitiesHeader) + "rush,1010,0,0.5,1,0.5,6,25,0.4,5,0.6,7,22,0.45\n";

// ids fills three columns, so it must hold exactly two commas: "rush,," for one id, ",," for none.
std::string ConfigsRow(const char* id, const std::string& ids) {
    return std::string(id) + ",true,RARE," + ids + ",3,common,UNLOCKED,SHOW_ALWAYS,ALWAYS,0\n";
}

// Sheets are applied to the skins and prices of one started rig, so a second Apply within a test
// works on what the first one left. Tests of replacing and keeping values depend on that.
class SkinsSheetTest : public ::testing::Test {
protected:
    SkinsSheetTest() : _rig(_store) { _rig.Start(); }

    // The processor is bound to the rig's own collection and price config, which is why Skin() and
    // the price getters show the new values right after a run.
    SkinsCsvSheetParsingProcessor Processor() {
        return SkinsCsvSheetParsingProcessor(_rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>(),
                                             _rig.Get<SkinUpgradeConfig>());
    }
    // Maps a page's name to its CSV text. Fill parses the pages into a container and Process
    // applies it; a page left out of the map does not fail the run.
    Outcome Apply(const std::map<std::string, std::string>& pages) {
        auto container = campaign_testing::Fill<SkinsSheetContainer>(_logger, pages);
        SkinsCsvSheetParsingProcessor processor = Processor();
        return campaign_testing::Process(processor, *container);
    }
    // The configs rows with the stats, skills and abilities pages above.
    Outcome ApplyConfigs(const std::string& rows) {
        return Apply({{"configs", std::string(ConfigsHeader) + rows},
                      {"stats", Stats},
                      {"skills", Skills},
                      {"abilities", Abilities}});
    }
    // The id must name a skin in the rig that is a BrevokSkin, as the result of the cast is
    // dereferenced without a check.
    BrevokSkin& Skin(const char* id) {
        return *dynamic_cast<BrevokSkin*>(
            _rig.Get<Quenby::SkinSystem::SkinsConfigsCollection>().FindSkin(id));
    }
    // Casts a reference, so an id of a skin that is no leader throws std::bad_cast instead of
    // giving null.
    LeaderSkin& Leader(const char* id) { return dynamic_cast<LeaderSkin&>(Skin(id)); }

    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    // The rig is built over the store and members are constructed in the order they are declared,
    // so the store has to stay above it.
    platform::InMemorySettingsStore _store;
    skins_testing::GameEconomyRig _rig;
};

TEST_F(SkinsSheetTest, ConfigRowsSetTheBalanceValuesAndSkipUnknownSkins) {
    // hut lists start_b before spawn_a to show that the listed order is kept, and its third id
    // cell is empty. The ghost row has no skin: it is skipped with a warning and the outcome is
    // still True.
    EXPECT_EQ(ApplyConfigs("hut,true,EPIC,start_b,spawn_a,,7,rare,UNLOCKED,SHOW_UNLOCKED,HAS_FRAGMENTS,4\n" +
                           ConfigsRow("ghost", ",,")),
              Outcome::True);

    const BrevokSkin& hut = Skin("hut");
    EXPECT_EQ(hut.Rarity(), ERarityType::EPIC);
    EXPECT_EQ(hut.UpgradesMaxLevel(), 7);
    EXPECT_EQ(hut.CostsId(), "rare");
    EXPECT_EQ(hut.UnlockRule(), EUnlockRule::HAS_FRAGMENTS);
    EXPECT_EQ(hut.PlayerLevelUnlock(), 4);
    // Role stats in the order listed.
    ASSERT_EQ(hut.RoleStats().Count(), 2);
    EXPECT_EQ(hut.RoleStats().RoleStats()[0].UpgradeType(), EUpgradeType::Start);
    EXPECT_EQ(hut.RoleStats().RoleStats()[1].UpgradeType(), EUpgradeType::Spawn);
    // Level 6 lies past the last row, at level 5, and reads that row's 0.2.
    EXPECT_FLOAT_EQ(hut.RoleStats().RoleStats()[1].GetValue(6), 0.2f);
    EXPECT_TRUE(_log.AnyWarningContains("Skin with ID ghost not found."));
}

// Each page takes the ids it holds, whatever their order; only leaders take an ability.
TEST_F(SkinsSheetTest, AStatsASkillAndAnAbilityIdInAnyOrderGiveOneOfEachAndOnlyLeadersTakeTheAbility) {
    for (const char* ids : {"spawn_a,fast,rush", "rush,spawn_a,fast", "fast,rush,spawn_a"}) {
        SCOPED_TRACE(ids);
        // All three orders are applied to the same rig. The counts of 1 below therefore also show
        // that a sheet replaces a skin's stats and skills instead of adding to those of the sheet
        // before.
        ASSERT_EQ(ApplyConfigs(ConfigsRow("hut", ids) + ConfigsRow("chief", ids)), Outcome::True);
        for (const char* id : {"hut", "chief"}) {
            SCOPED_TRACE(id);
            const BrevokSkin& skin = Skin(id);
            ASSERT_EQ(skin.RoleStats().Count(), 1);
            EXPECT_EQ(skin.RoleStats().RoleStats()[0].UpgradeType(), EUpgradeType::Spawn);
            ASSERT_EQ(skin.SkillConfigs().Count(), 1);
            const Skills::SkillConfig& skill = *skin.SkillConfigs().SkillConfigs()[0];
            EXPECT_EQ(skill.SkillType(), app::ESkillType::SpeedUpMoveToEnemy);
            // A skin at level 0 reads the skill row of level 1.
            EXPECT_FLOAT_EQ(skill.GetValue(0), 2.5f);
        }
        const LeaderSkin& chief = Leader("chief");
        ASSERT_TRUE(chief.HasAbility());
        // A speedup reads its duration from stat_2, so the 6 and 7 below are the third cells of
        // the row's two levels.
        const Abilities::AbilityConfig& ability = *chief.AbilityConfig();
        EXPECT_EQ(ability.SkillType(), app::ESkillType::LeaderSpeedup);
        EXPECT_FLOAT_EQ(ability.GetStat1(1), 0.5f);
        // The ability's rows are read at the leader's own level.
        EXPECT_FLOAT_EQ(ability.GetDuration(4), 6.0f);
        // A row holds from its level up to the next one: level 4 still reads the row of level 1,
        // and level 5 switches to the second row with duration 7, cooldown 22 and preload 0.45.
        EXPECT_FLOAT_EQ(ability.GetDuration(5), 7.0f);
        EXPECT_FLOAT_EQ(ability.GetCooldown(5), 22.0f);
        EXPECT_FLOAT_EQ(ability.GetPreload(5), 0.45f);
        EXPECT_FLOAT_EQ(ability.GetActivationDelay(app::PlayerType::Player), 0.0f);
        // A player type other than Player takes the bots' delay, here 0.5 against the player's 0.
        EXPECT_FLOAT_EQ(ability.GetActivationDelay(app::PlayerType::Third), 0.5f);
    }
}

TEST_F(SkinsSheetTest, ALeaderRowWithoutAnAbilitiesIdEndsWithoutAnAbility) {
    // fast is found on the skills page, so boss has an id in its row and still ends without an
    // ability.
    ASSERT_EQ(ApplyConfigs(ConfigsRow("chief", "rush,,") + ConfigsRow("boss", "fast,,")), Outcome::True);
    EXPECT_TRUE(Leader("chief").HasAbility());
    EXPECT_FALSE(Leader("boss").HasAbility());
    EXPECT_EQ(Leader("boss").AbilityConfig(), nullptr);

    // Empty id cells clear what the earlier sheet gave: the ability goes and the list of skills is
    // empty, instead of the old values staying.
    ASSERT_EQ(ApplyConfigs(ConfigsRow("chief", ",,")), Outcome::True);
    EXPECT_FALSE(Leader("chief").HasAbility());
    EXPECT_EQ(Leader("chief").SkillConfigs().Count(), 0);
}

TEST_F(SkinsSheetTest, ASheetThatLeavesTheAbilityAsItWasKeepsItsConfigAndAChangedOneReplacesIt) {
    ASSERT_EQ(ApplyConfigs(ConfigsRow("chief", "rush,,")), Outcome::True);
    // The address is kept to compare identity, not numbers. The second sheet is parsed into a new
    // config with equal values, and the leader must still return the first object so that pointers
    // held elsewhere stay valid.
    const Abilities::AbilityConfig* first = Leader("chief").AbilityConfig();
    ASSERT_EQ(ApplyConfigs(ConfigsRow("chief", "rush,,")), Outcome::True);
    EXPECT_EQ(Leader("chief").AbilityConfig(), first);

    // The cooldown goes from 25 to 30 and the level 5 cells are empty, so the replaced config has
    // one row left and GetCooldown(5) reads its 30.
    ASSERT_EQ(Apply({{"configs", std::string(ConfigsHeader) + ConfigsRow("chief", "rush,,")},
                     {"abilities", std::string(AbilitiesHeader) + "rush,1010,0,0.5,1,0.5,6,30,0.4,,,,,\n"}}),
              Outcome::True);
    ASSERT_NE(Leader("chief").AbilityConfig(), first);
    EXPECT_FLOAT_EQ(Leader("chief").AbilityConfig()->GetCooldown(5), 30.0f);
}

// A type without a config class fails the sheet in the pipeline, logged, instead of stopping the
// game; the rows before it keep their new values.
TEST_F(SkinsSheetTest, AnUnknownSkillOrAbilityTypeFailsTheSheetWithALoggedError) {
    struct Case {
        const char* name;
        std::string skills;
        std::string abilities;
        const char* error;
    };
    // The first two cases swap types between the pages: 1010 is valid as an ability and 100 as a
    // skin skill, but neither factory takes the other's.
    const Case cases[] = {
        {"an ability type on the skills page",
         "id,type,levels[0].level,levels[0].stats.stat_1\nfast,1010,1,2\n", Abilities,
         "SkinSkillDataFactory->CreateConfig: Unknown skill type 1010"},
        {"a skin-skill type on the abilities page", Skills,
         std::string(AbilitiesHeader) + "rush,100,0,0.5,1,0.5,6,25,0.4,,,,,\n",
         "SkinAbilitiesDataFactory->CreateConfig: Unknown ability type 100"},
        {"a type of no kind", Skills, std::string(AbilitiesHeader) + "rush,7,0,0.5,1,0.5,6,25,0.4,,,,,\n",
         "SkinAbilitiesDataFactory->CreateConfig: Unknown ability type 7"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The loader reads a real folder. Each case gets its own, so the pages of one case cannot
        // reach the next.
        testing_support::TempFolder folder;
        // hut comes first and lists no ids, so it is applied before chief's row fails on its skill
        // or ability. Its maximum level of 4 differs from the 3 that ConfigsRow writes, which
        // makes the change visible. The stream is a temporary, closed at the end of the statement,
        // so the page is fully written before the loader opens it.
        std::ofstream(folder.Path() / "configs.csv")
            << ConfigsHeader << "hut,true,EPIC,,,,4,rare,UNLOCKED,SHOW_ALWAYS,ALWAYS,0\n"
            << ConfigsRow("chief", "fast,rush,");
        std::ofstream(folder.Path() / "skills.csv") << test.skills;
        std::ofstream(folder.Path() / "abilities.csv") << test.abilities;
        SkinsCsvSheetParsingProcessor processor = Processor();
        Quenby::BalanceSheets::CsvSheetLoader<SkinsSheetContainer, SkinsCsvSheetParsingProcessor> loader(
            processor);
        // Starts as true so that the false expected below can only have come from the loader.
        bool loaded = true;
        // The lambda captures nothing and takes the task by value, so the coroutine's frame owns
        // what it awaits. out is a reference, so loaded must outlive the coroutine.
        auto read = [](platform::Task<bool> t, bool& out) -> platform::Task<> { out = co_await t; };
        platform::Task<> reading = read(loader.RunLoading(folder.Path(), "", _logger), loaded);
        // Nothing here drives an event loop: the load has to finish within the call itself, or
        // loaded would be read before it is written.
        ASSERT_TRUE(reading.IsCompleted());
        EXPECT_FALSE(loaded);
        // The log is shared by the cases, so each case looks for an error text that the others do
        // not produce.
        EXPECT_GT(_log.Count(platform::LogLevel::Error, test.error), 0);
        EXPECT_EQ(Skin("hut").UpgradesMaxLevel(), 4);
    }
}

TEST_F(SkinsSheetTest, AnEmptyCostsPageKeepsThePriceTablesAndAFilledOneReplacesThemAll) {
    // The price comes from the rig's own tables, so it is read beforehand instead of being written
    // here as a number.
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
    // The only row is for level 1, and level 2 falls back to it: 77 Soft and 3 fragments.
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeSoftPrice("gold", 2), 77);
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeFragmentsPrice("gold", 2), 3);
    // The filled page did not list common, so its table is gone, and a price from a missing table
    // is 0.
    EXPECT_EQ(_rig.Get<SkinUpgradeConfig>().GetUpgradeSoftPrice("common", 1), 0);
}

// The shipped pages bind without a bad cell and apply to the shipped skins: every leader but the
// default one leads with an ability, and some building and fighter skins carry skin skills.
TEST(SkinsShippedSheetTest, ShippedPagesBindCleanlyAndGiveEveryLeaderButTheDefaultAnAbility) {
    testing_support::LogCapture log;
    Quenby::BalanceSheets::EngineSheetLogger logger;
    std::map<std::string, std::string> pages;
    for (const char* page : {"configs", "costs", "stats", "skills", "abilities"}) {
        // The path is relative, so the test must run from the folder that holds assets.
        std::ifstream file(std::string("assets/balance/skins/") + page + ".csv");
        ASSERT_TRUE(file) << page;
        std::stringstream text;
        text << file.rdbuf();
        pages[page] = text.str();
    }
    auto container = campaign_testing::Fill<SkinsSheetContainer>(logger, pages);
    // An exact count, to be changed together with the rows of the configs page. The pages below
    // are only checked for not being empty.
    EXPECT_EQ(container->Configs.size(), 55u);
    EXPECT_FALSE(container->Stats.empty());
    EXPECT_FALSE(container->Costs.empty());
    EXPECT_FALSE(container->Abilities.empty());
    EXPECT_FALSE(container->Skills.empty());

    nlohmann::json skins;
    ASSERT_TRUE(platform::Json::TryParseFile("assets/configs/skins.json", skins));
    // Load takes ordered JSON while TryParseFile fills the plain kind, hence the dump and second
    // parse. Plain JSON sorts the keys of an object, so the file's key order is lost here; arrays,
    // such as the list of skins, keep theirs.
    auto collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(
        nlohmann::ordered_json::parse(skins.dump()), "skins");
    SkinUpgradeConfig prices;
    SkinsCsvSheetParsingProcessor processor(collection, prices);
    EXPECT_EQ(campaign_testing::Process(processor, *container), Outcome::True);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();

    int leaders = 0;
    for (const auto& skin : collection.Skins()) {
        const auto* leader = dynamic_cast<const LeaderSkin*>(skin.get());
        if (leader == nullptr) {
            continue;
        }
        ++leaders;
        // Checks both directions: leader_default must have no ability and each other leader must
        // have one.
        EXPECT_EQ(leader->HasAbility(), leader->Id() != "leader_default") << leader->Id();
        if (leader->HasAbility()) {
            EXPECT_FALSE(leader->AbilityVisualData().ActiveIcon.empty()) << leader->Id();
            // The shield acts once: it has no active phase.
            const bool once = leader->AbilityConfig()->SkillType() == app::ESkillType::LeaderShield;
            // Compares two booleans, so a shield with a duration fails just as another kind
            // without one does.
            EXPECT_EQ(leader->AbilityConfig()->GetDuration(1) > 0.0f, !once) << leader->Id();
            // Only the values at level 1 are compared, here and in the line above.
            EXPECT_GT(leader->AbilityConfig()->GetCooldown(1), leader->AbilityConfig()->GetDuration(1))
                << leader->Id();
        }
    }
    // Without the count, the loop would also pass on a collection that has no leaders at all.
    EXPECT_EQ(leaders, 11);
    // A set, since several skins may carry the same kind and each kind should count once.
    std::set<app::ESkillType> skills;
    for (const auto& skin : collection.Skins()) {
        if (const auto* brevokSkin = dynamic_cast<const BrevokSkin*>(skin.get())) {
            for (const auto& config : brevokSkin->SkillConfigs().SkillConfigs()) {
                skills.insert(config->SkillType());
            }
        }
    }
    EXPECT_EQ(skills.size(), 9u) << "every skin-skill kind is carried by a shipped skin";
}

}  // namespace
}  // namespace brevok::Skins
