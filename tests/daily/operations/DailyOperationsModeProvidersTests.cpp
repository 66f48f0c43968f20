/*
 * Checks how a daily operations mission shapes its opponents: the skin levels of bots, the upgrade
 * levels and values of neutrals and bots, and the behaviours and presets drawn for bot slots. The
 * upgrade and bot config providers take the mission from a shared battle context, which has to
 * hold a current battle before they are asked. The skin level resolver instead gets the player's
 * snapshot and the multipliers with each call.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsPresetsConfig.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/providers/DailyOperationsBotSkinLevelResolver.h"
#include "daily/operations/providers/DailyOperationsBotsConfigsProvider.h"
#include "daily/operations/providers/DailyOperationsUpgradesModeProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace {

using namespace brevok::App::DailyOperations;
using brevok::Bots::ERarityType;
using brevok::Bots::SkinType;
using Kind = Quenby::SkinSystem::SkinType;

// Gives each of the three kinds its own level, so a test can tell which one the resolver read.
Data::DailyOperationsPlayerSkinsSnapshot Snapshot(int building, int fighter, int leader) {
    Data::DailyOperationsPlayerSkinsSnapshot snapshot;
    snapshot.Skins = {{Kind::Building, building}, {Kind::Fighter, fighter}, {Kind::Leader, leader}};
    return snapshot;
}

// The level is cut to a whole number after each step: 6 x 1.25 = 7.5 becomes 7, and 7 x 2.0 = 14,
// where a single cut at the end would give 15. The minimum of 1 comes last: with a multiplier of
// 0, raising the level to 1 before the rarity of 2.0 would give 2, not the expected 1.
TEST(DailyOperationsBotSkinLevelResolverTest, ScalesTheSnapshotLevelByTheMissionAndTheRarity) {
    struct Case {
        const char* name;
        SkinType kind;
        int snapshotLevel;
        float multiplier;
        float rarity;
        int expected;
    };
    // The snapshot level 6 is the player's level 9 over the rarity 1.5 (the snapshot's own rounding).
    const std::vector<Case> cases{
        {"building 6 x 1.25 -> 7, rarity 2.0 -> 14", SkinType::Building, 6, 1.25f, 2.0f, 14},
        {"fighter 6 x 1.25 -> 7, rarity 1.0 -> 7", SkinType::Fighter, 6, 1.25f, 1.0f, 7},
        {"leader 5 x 1.0 -> 5, rarity 0.5 -> 2", SkinType::Leader, 5, 1.0f, 0.5f, 2},
        {"a multiplier of 0 still gives level 1", SkinType::Building, 6, 0.0f, 2.0f, 1},
    };
    for (const Case& c : cases) {
        brevok::Bots::BotSkinsUpgradesConfig config;
        // Only this kind and rarity get a modifier, matching the skin that is resolved below.
        config.SetRarityModifiers({{c.kind, {{ERarityType::EPIC, c.rarity}}}});
        const Gameplay::DailyOperationsBotSkinLevelResolver resolver(config);
        Configs::DailyOperationsBotSkinLevelMultipliers multipliers;
        multipliers.Building = multipliers.Fighter = multipliers.Leader = c.multiplier;
        // The other kinds get 99, so reading the wrong one gives a level far from the expected
        // value.
        const auto snapshot = Snapshot(c.kind == SkinType::Building ? c.snapshotLevel : 99,
                                       c.kind == SkinType::Fighter ? c.snapshotLevel : 99,
                                       c.kind == SkinType::Leader ? c.snapshotLevel : 99);

        EXPECT_EQ(resolver.Resolve({"bot_skin", c.kind, ERarityType::EPIC}, snapshot, multipliers),
                  c.expected)
            << c.name;
    }
}

// The snapshot knows only fighters and a building is asked for. The resolver must throw rather
// than invent a level or borrow another kind's.
TEST(DailyOperationsBotSkinLevelResolverTest, ASnapshotWithoutTheKindThrows) {
    brevok::Bots::BotSkinsUpgradesConfig config;
    const Gameplay::DailyOperationsBotSkinLevelResolver resolver(config);
    Data::DailyOperationsPlayerSkinsSnapshot snapshot;
    snapshot.Skins = {{Kind::Fighter, 3}};

    EXPECT_THROW((void)resolver.Resolve({"b", SkinType::Building, ERarityType::COMMON}, snapshot, {}),
                 std::logic_error);
}

class DailyOperationsUpgradesModeProviderTest : public ::testing::Test {
protected:
    // Neutrals get a factor for Spawn alone and bots for Speed alone. The two pairs left out are
    // what the tests use to check that a value without a factor stays unchanged.
    void SetUp() override {
        Gameplay::DailyOperationsBattleSetupData setup;
        setup.GeneratedFromAbsoluteLevelNum = 7;
        setup.Neutral.Upgrades.SetData({{app::EUpgradeType::Spawn, 2.0f}});
        setup.Bots.Upgrades.SetData({{app::EUpgradeType::Speed, 0.5f}});
        _context.SetCurrentBattle(setup);
    }

    brevok::Skins::Upgrades::UpgradesConfigs _configs =
        brevok::Skins::Upgrades::UpgradesConfigs::CreateDefault();
    Gameplay::DailyOperationsBattleContext _context;
    // Constructed from the context and configs, so it has to stay declared after both. It also
    // exists before SetUp stores the battle, so it has to look the battle up when asked, not when
    // it is made.
    Gameplay::DailyOperationsUpgradesModeProvider _provider{_context, _configs};
};

// The expected levels are read for level 7, the one the battle was generated from. Neutral uses
// the neutral table, while Third stands for the bots and uses theirs.
TEST_F(DailyOperationsUpgradesModeProviderTest, LevelsComeFromTheDaysGenerationLevel) {
    for (const app::EUpgradeType type : {app::EUpgradeType::Spawn, app::EUpgradeType::Speed}) {
        EXPECT_EQ(_provider.GetUpgradeLevel(app::PlayerType::Neutral, type),
                  _configs.GetNeutralUpgradeLevel(type, 7));
        EXPECT_EQ(_provider.GetUpgradeLevel(app::PlayerType::Third, type),
                  _configs.GetBotUpgradeLevel(type, 7));
    }
}

TEST_F(DailyOperationsUpgradesModeProviderTest, ValuesAreScaledByTheMissionsFactorOrLeftAsTheyAre) {
    struct Case {
        app::PlayerType owner;
        app::EUpgradeType type;
        float factor;
    };
    // The rows cross owner and type: Speed is halved for a bot but unchanged for a neutral, and
    // Spawn is doubled for a neutral but unchanged for a bot. One side's factor must not leak into
    // the other's values.
    const std::vector<Case> cases{
        {app::PlayerType::Neutral, app::EUpgradeType::Spawn, 2.0f},
        {app::PlayerType::Neutral, app::EUpgradeType::Speed, 1.0f},
        {app::PlayerType::Second, app::EUpgradeType::Speed, 0.5f},
        {app::PlayerType::Second, app::EUpgradeType::Spawn, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(_provider.GetUpgradeValue(c.owner, c.type, 3),
                        _configs.GetUpgradeValue(c.type, 3) * c.factor)
            << static_cast<int>(c.owner) << " " << static_cast<int>(c.type);
    }
}

// The player's upgrades don't come from this provider, so both queries throw instead of returning
// a plausible number.
TEST_F(DailyOperationsUpgradesModeProviderTest, ThePlayerIsNeverAnsweredHere) {
    EXPECT_THROW((void)_provider.GetUpgradeLevel(app::PlayerType::Player, app::EUpgradeType::Spawn),
                 std::logic_error);
    EXPECT_THROW((void)_provider.GetUpgradeValue(app::PlayerType::Player, app::EUpgradeType::Spawn, 1),
                 std::logic_error);
}

TEST(DailyOperationsBotsConfigsProviderTest, EverySlotIsDrawnFromTheMissionsGroupsAndMissingIdsStayEmpty) {
    brevok::Bots::BotsBehavioursConfig behaviours;
    brevok::Bots::BotsPresetsConfig presets;
    for (const char* id : {"b1", "b2"}) {
        auto behaviour = std::make_shared<brevok::Bots::BotBehaviourConfig>();
        behaviour->Id = id;
        behaviours._behaviours.push_back(behaviour);
    }
    // This preset exists in the config but in no group, so it must not turn up as a fallback for
    // the empty group.
    auto preset = std::make_shared<brevok::Bots::BaseBotPreset>();
    preset->Id = "p1";
    preset->LogicVersion = "V5";
    presets._botPresets.push_back(preset);
    brevok::Bots::BotBehavioursGroupsConfig behaviourGroups;
    brevok::Bots::BotPresetsGroupsConfig presetGroups;
    // The group lists b2 before b1, the reverse of the config, so the result shows which order is
    // followed.
    behaviourGroups.SetBalance(
        {{"mission_behaviours", brevok::Bots::EGroupItemSelectionMode::SEQUENTIAL, {"b2", "b1"}}});
    presetGroups.SetBalance({{"empty", brevok::Bots::EGroupItemSelectionMode::SEQUENTIAL, {}}});
    brevok::Bots::BotsBehavioursProvider behavioursProvider(behaviours, behaviourGroups);
    brevok::Bots::BotsPresetsProvider presetsProvider(presets, presetGroups);
    Gameplay::DailyOperationsBattleContext context;
    Gameplay::DailyOperationsBattleSetupData setup;
    setup.Bots.BehaviourGroupId = "mission_behaviours";
    setup.Bots.PresetGroupId = "empty";
    // The provider finds its group ids through the context, so the battle is set before anything
    // is drawn.
    context.SetCurrentBattle(setup);
    Gameplay::DailyOperationsBotsConfigsProvider provider(context, behavioursProvider, presetsProvider);

    const auto drawnBehaviours = provider.GetBotsBehaviours(3);
    const auto drawnPresets = provider.GetBotsPresets(3);

    ASSERT_EQ(drawnBehaviours.size(), 3u);
    EXPECT_EQ(drawnBehaviours[0]->Id, "b2");
    EXPECT_EQ(drawnBehaviours[1]->Id, "b1");
    // Three slots over two ids: the sequence stays on its last entry, b1, instead of starting
    // again at b2.
    EXPECT_EQ(drawnBehaviours[2]->Id, "b1");
    ASSERT_EQ(drawnPresets.size(), 3u);
    // An empty group still yields one entry per slot, each null here, so the list keeps its length
    // and callers have to check the pointer.
    EXPECT_EQ(drawnPresets[2], nullptr);
    EXPECT_EQ(provider.ProviderKey(), brevok::Gameplays::EGameMode::DAILY_OPERATIONS);
}

}  // namespace
