/*
 * Tests how bots get their presets and behaviours from three places: campaign stages, PvP leagues
 * and a debug override. The fixture fills two small configs and their groups, and the shared
 * providers turn group ids into configs. The campaign and PvP providers sit on top of these and
 * take their ids from fake sources. Lookup failures are covered too: a missing group, an unknown
 * preset and an unknown behaviour each end differently.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/configs/BotByStageConfigsProvider.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsDebugConfigsProvider.h"
#include "bots/configs/BotsPresetsConfig.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/configs/BotsPvpConfigsProvider.h"
#include "bots/configs/BotsStageData.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::Bots;

class FakeLeagues final : public IPvpLeagueBotsSource {
public:
    // Names one preset and one behaviour directly, not groups, which is why the PvP test expects
    // the same pair for each bot.
    [[nodiscard]] PvpLeagueBotsData LastLeagueBots() const override { return {"p2", "b2", {}}; }
};

class FakeStage final : public IBotsLevelStageSource {
public:
    [[nodiscard]] BotsStageData CurrentStageBots() const override { return {3, "presets", "behaviours", {}}; }
    // Ignores the stage number, so a test sees the same groups whichever stage a provider asks
    // for.
    [[nodiscard]] BotsStageData GetStageBots(int) const override { return CurrentStageBots(); }
};

class BotsConfigsProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"b1", "b2"}) {
            auto behaviour = std::make_shared<BotBehaviourConfig>();
            behaviour->Id = id;
            _behaviours._behaviours.push_back(behaviour);
        }
        for (const char* id : {"p1", "p2"}) {
            auto preset = std::make_shared<BaseBotPreset>();
            preset->Id = id;
            preset->LogicVersion = "V5";
            _presets._botPresets.push_back(preset);
        }
        // Sequential selection makes the draws predictable without seeding. The preset items are
        // deliberately in the order p2, p1, so a provider returning config order instead of group
        // order would fail.
        _behaviourGroups.SetBalance({{"behaviours", EGroupItemSelectionMode::SEQUENTIAL, {"b1", "b2"}}});
        // The group "last" has to stay at the end, because an unknown group id falls back to the
        // final entry.
        _presetGroups.SetBalance({{"presets", EGroupItemSelectionMode::SEQUENTIAL, {"p2", "p1"}},
                                  {"last", EGroupItemSelectionMode::SEQUENTIAL, {"p1"}}});
    }

    BotsBehavioursConfig _behaviours;
    BotsPresetsConfig _presets;
    BotBehavioursGroupsConfig _behaviourGroups;
    BotPresetsGroupsConfig _presetGroups;
    // The providers are declared after the configs they are built from, since members initialise
    // in declaration order. They are constructed before SetUp fills those configs, so they have to
    // read the contents at call time.
    BotsBehavioursProvider _behavioursProvider{_behaviours, _behaviourGroups};
    BotsPresetsProvider _presetsProvider{_presets, _presetGroups};
};

TEST_F(BotsConfigsProvidersTest, TheCampaignDrawsFromTheStagesGroups) {
    FakeStage stage;
    BotByStageConfigsProvider provider(stage, _behavioursProvider, _presetsProvider);

    const auto behaviours = provider.GetBotsBehaviours(3);
    const auto presets = provider.GetBotsPresets(3);

    // Three bots draw from two items, and the last item repeats: b1, b2, b2 for behaviours and p2,
    // p1, p1 for presets.
    ASSERT_EQ(behaviours.size(), 3u);
    EXPECT_EQ(behaviours[0]->Id, "b1");
    EXPECT_EQ(behaviours[2]->Id, "b2");
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0]->Id, "p2");
    EXPECT_EQ(presets[1]->Id, "p1");
    EXPECT_EQ(presets[2]->Id, "p1");
}

TEST_F(BotsConfigsProvidersTest, AMissingGroupFallsBackToTheLastOneWithAWarning) {
    testing_support::LogCapture log;
    const auto ids = _presetsProvider.GenerateIds("nope", 2);

    // "nope" resolves to the group "last", whose only item p1 fills both entries.
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p1"}));
    EXPECT_TRUE(
        log.AnyWarningContains("BotPresetsGroupsConfig->GetGroupById: Group with id nope not found, "
                               "returning last group as fallback"));
}

TEST_F(BotsConfigsProvidersTest, PvpGivesAtMostSevenEntriesAllTheLeagues) {
    FakeLeagues leagues;
    BotsPvpConfigsProvider provider(leagues, _behavioursProvider, _presetsProvider);

    // Nine are requested and seven returned, so callers cannot count on getting as many entries as
    // they asked for.
    EXPECT_EQ(provider.GetBotsBehaviours(9).size(), 7u);
    const auto presets = provider.GetBotsPresets(2);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0]->Id, "p2");
    EXPECT_EQ(presets[1]->Id, "p2");
    EXPECT_EQ(provider.GetBotsBehaviours(2)[1]->Id, "b2");
}

TEST_F(BotsConfigsProvidersTest, PresetLookupsFollowTheDebugAndFallbackSwitches) {
    // With both switches off an unknown id throws. The cast discards the result explicitly, as
    // only the exception matters.
    EXPECT_THROW(static_cast<void>(_presets.GetBotPreset("x")), std::invalid_argument);
    _presets._useBotFallback = true;
    _presets._botFallbackPreset = _presets.FindPreset("p1");
    EXPECT_EQ(_presets.GetBotPreset("x")->Id, "p1");
    // The fallback stays enabled from here on, so the two checks below show that the debug preset
    // wins over a known id as well as over the fallback.
    _presets._isDebugPresetEnabled = true;
    _presets._debugPreset = _presets.FindPreset("p2");
    EXPECT_EQ(_presets.GetBotPreset("p1")->Id, "p2");
    EXPECT_EQ(_presets.GetBotPreset("x")->Id, "p2");
}

TEST_F(BotsConfigsProvidersTest, AnUnknownBehaviourIsLoggedAndEmpty) {
    testing_support::LogCapture log;
    // Unlike a preset, an unknown behaviour does not throw: the caller gets null and has to handle
    // it.
    EXPECT_EQ(_behaviours.GetBehaviourConfig("zz"), nullptr);
    EXPECT_TRUE(log.AnyWarningContains(
        "BotsBehavioursConfig->GetBehavioursContainer: behaviour with id 'zz' not found"));
}

TEST_F(BotsConfigsProvidersTest, TheDebugOverrideFillsOnlyTheSlotsOfItsOwners) {
    BotsDebugConfig config;
    config._isEnabled = true;
    // Second has one entry with its flag off, and Fourth has two with the flag on, so the table
    // tests both the flag and a duplicate owner.
    config._configs = {
        {false, app::PlayerType::Second, _presets.FindPreset("p1"), _behaviours.FindBehaviour("b1")},
        {true, app::PlayerType::Fourth, _presets.FindPreset("p2"), _behaviours.FindBehaviour("b2")},
        {true, app::PlayerType::Fourth, _presets.FindPreset("p1"), nullptr}};
    BotsDebugConfigsProvider provider(config);

    const auto presets = provider.GetBotsPresets(4);

    EXPECT_TRUE(provider.IsActive());
    ASSERT_EQ(presets.size(), 4u);
    // Slot 0 belongs to Second and slot 2 to Fourth. Second's preset is filled in although its
    // entry is not enabled, and for Fourth the first matching entry wins, giving p2. Slots whose
    // owner has no entry stay null, so the list keeps its requested length.
    EXPECT_EQ(presets[0]->Id, "p1");
    EXPECT_EQ(presets[1], nullptr);
    EXPECT_EQ(presets[2]->Id, "p2");
    EXPECT_EQ(presets[3], nullptr);
    EXPECT_FALSE(config.HasEnabledConfig(app::PlayerType::Second));
    EXPECT_TRUE(config.HasConfig(app::PlayerType::Second));
}

}  // namespace
