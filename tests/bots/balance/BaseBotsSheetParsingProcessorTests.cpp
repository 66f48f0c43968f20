/*
 * Feeds hand-filled sheet pages to the bots' sheet processor and checks what ends up in the
 * configs. A test subclass supplies the target configs through its overrides and keeps them as
 * public members, so results can be read directly. Each test fills the pages it needs on top of
 * the fixture's extrapolation rows, then calls Process, in some cases twice on the same processor
 * to see how a second sheet acts on earlier results.
 */
#include "bots/balance/BaseBotsSheetParsingProcessor.h"

#include <memory>

#include <gtest/gtest.h>

#include "bots/configs/BotBehaviourConfig.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/configs/BotsBehavioursConfig.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "platform/async/Task.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TestContainer.h"

namespace {

using app::EUpgradeType;
using brevok::Bots::BaseBotGroupConfigData;
using brevok::Bots::BaseBotGroupsSheet;
using brevok::Bots::BotsPresetsSheetContainer;
using brevok::Bots::SkinType;
using brevok::Gameplays::EExtrapolationType;
using brevok::Gameplays::GainBalances;

// The container needs a logger, but these tests set rows directly instead of parsing text, so its
// messages are dropped.
class SilentLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

class TestProcessor final : public brevok::Bots::BaseBotsSheetParsingProcessor {
public:
    brevok::Bots::BotBehaviourConfig* GetBehavioursContainer(const std::string& id) override {
        // The processor writes the delays into the found config, while FindBehaviour hands out a
        // const pointer. Casting const away is valid because the fixture creates the config as a
        // non-const object.
        return const_cast<brevok::Bots::BotBehaviourConfig*>(Behaviours.FindBehaviour(id));
    }
    brevok::Bots::BotPresetsGroupsConfig& GetBotPresetsGroupsConfig() override { return PresetGroups; }
    brevok::Bots::BotBehavioursGroupsConfig& GetBotBehavioursGroupsConfig() override {
        return BehaviourGroups;
    }
    brevok::Bots::BotSkinsGroupsConfig& GetBotSkinsGroupsConfig() override { return SkinGroups; }
    brevok::Bots::BotSkinsUpgradesConfig& GetBotSkinsUpgradesConfig() override { return SkinsUpgrades; }
    // Takes the finished list in place of a real config. The counter lets a test tell a skipped
    // call from a call with an empty list.
    void SetBotsUpgrades(std::vector<std::pair<EUpgradeType, GainBalances>> upgrades) override {
        Upgrades = std::move(upgrades);
        ++UpgradesSet;
    }

    brevok::Bots::BotsBehavioursConfig Behaviours;
    brevok::Bots::BotPresetsGroupsConfig PresetGroups;
    brevok::Bots::BotBehavioursGroupsConfig BehaviourGroups;
    brevok::Bots::BotSkinsGroupsConfig SkinGroups;
    brevok::Bots::BotSkinsUpgradesConfig SkinsUpgrades;
    std::vector<std::pair<EUpgradeType, GainBalances>> Upgrades;
    int UpgradesSet = 0;
};

class BaseBotsSheetParsingProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto behaviour = std::make_shared<brevok::Bots::BotBehaviourConfig>();
        behaviour->Id = "calm";
        _processor.Behaviours._behaviours.push_back(behaviour);
        // Stands for the groups a build already has before a sheet arrives, so tests can see
        // whether they are kept or replaced.
        _processor.PresetGroups.SetBalance({BaseBotGroupConfigData{"built_in", {}, {"preset_a"}}});
        // Limit and Speed are the upgrade types with a formula here. A test that fills levels for
        // another type has to add a row for it, or processing fails.
        _sheet.upgrades_extrapolation.Rows = {
            {EUpgradeType::Limit, {EExtrapolationType::LINEAR, 1.0f, 0.0f, 0.0f, 0.0f}},
            {EUpgradeType::Speed, {EExtrapolationType::LINEAR, 0.5f, 0.0f, 0.0f, 0.0f}}};
        // Fighter leaves out the "promotion" element on purpose, while Leader has both elements
        // with default formulas.
        _sheet.skins_upgrades_extrapolations.Rows = {
            {SkinType::Fighter, {{"level", {EExtrapolationType::LINEAR, 1.0f, 0.0f, 0.0f, 0.0f}}}},
            {SkinType::Leader, {{"level", {}}, {"promotion", {}}}}};
    }
    // TryProcess returns a task, and ValueOf takes the bool out of it.
    bool Process() { return testing_support::ValueOf(_processor.TryProcess(_sheet)); }

    testing_support::TestContainer _test;
    SilentLogger _logger;
    BotsPresetsSheetContainer _sheet{_logger};
    TestProcessor _processor;
};

TEST_F(BaseBotsSheetParsingProcessorTest, AnUnknownBehaviourIsSkippedAndTheOthersSet) {
    // The unknown id comes first, so processing that stopped at it would leave "calm" without its
    // delays. The first pair is the start calculation delay, the second the sending delay.
    _sheet.behaviours.Rows = {{"ghost", {1.0f, 2.0f}, {3.0f, 4.0f}}, {"calm", {0.5f, 0.6f}, {0.1f, 0.2f}}};
    testing_support::LogCapture log;
    ASSERT_TRUE(Process());
    const auto* calm = _processor.Behaviours.FindBehaviour("calm");
    EXPECT_EQ(calm->StartCalculationDelay(), glm::vec2(0.5f, 0.6f));
    EXPECT_EQ(calm->SendingDelay(), glm::vec2(0.1f, 0.2f));
}

TEST_F(BaseBotsSheetParsingProcessorTest,
       AGroupPageWithoutRowsKeepsTheBuiltInGroupsAndOneWithRowsReplacesThemAll) {
    ASSERT_TRUE(Process());
    ASSERT_EQ(_processor.PresetGroups.Groups().size(), 1u);
    EXPECT_EQ(_processor.PresetGroups.Groups()[0].Id(), "built_in");

    // Run on the same processor after the empty page. A count that stays at 1 shows that the new
    // group replaced "built_in" and was not added beside it.
    _sheet.presets_groups.Rows = {{"fresh", brevok::Bots::EGroupItemSelectionMode::UNIQ, {{"p1"}, {"p2"}}}};
    ASSERT_TRUE(Process());
    ASSERT_EQ(_processor.PresetGroups.Groups().size(), 1u);
    EXPECT_EQ(_processor.PresetGroups.Groups()[0].Id(), "fresh");
    EXPECT_EQ(_processor.PresetGroups.Groups()[0].Items(), (std::vector<std::string>{"p1", "p2"}));
}

TEST_F(BaseBotsSheetParsingProcessorTest, ATypeMissingFromOneLevelLeavesAnEmptySlotAtTheEnd) {
    for (int level = 1; level <= 5; ++level) {
        brevok::Bots::BotsUpgradesSheet::Row row;
        row.Id = level;
        row.upgrades.Limit = level;
        // Speed is level * 10 except at level 3, where the cell counts as not filled. Limit has a
        // value at all five levels.
        row.upgrades.Speed = level == 3 ? brevok::Bots::BotsUpgradesSheet::NONE : level * 10;
        _sheet.upgrades.Rows.push_back(row);
    }
    ASSERT_TRUE(Process());
    ASSERT_EQ(_processor.Upgrades.size(), 2u);
    EXPECT_EQ(_processor.Upgrades[0].first, EUpgradeType::Limit);
    EXPECT_EQ(_processor.Upgrades[1].first, EUpgradeType::Speed);
    const auto& speed = _processor.Upgrades[1].second.Data();
    ASSERT_EQ(speed.size(), 5u);
    // The list keeps one slot per row, five in all. The four filled levels are packed to the
    // front, so level 4 moves into the third slot, and the unused slot stays at level 0 with value
    // 0.
    const int levels[] = {1, 2, 4, 5, 0};
    const float values[] = {10.0f, 20.0f, 40.0f, 50.0f, 0.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(speed[i].Level(), levels[i]);
        EXPECT_FLOAT_EQ(speed[i].Value(), values[i]);
    }
}

TEST_F(BaseBotsSheetParsingProcessorTest,
       AnEmptyExtrapolationPageSkipsTheBotsUpgradesAndAMissingRowFailsTheSheet) {
    // One row with a Limit level, so there is something to process and the empty formula page
    // alone explains the skip.
    _sheet.upgrades.Rows.resize(1);
    _sheet.upgrades.Rows[0].Id = 1;
    _sheet.upgrades.Rows[0].upgrades.Limit = 2;
    _sheet.upgrades_extrapolation.Rows.clear();
    ASSERT_TRUE(Process());
    EXPECT_EQ(_processor.UpgradesSet, 0);

    // The page now has a row, but for Speed only. Limit has a level and no formula, so the sheet
    // fails and SetBotsUpgrades is still not called.
    _sheet.upgrades_extrapolation.Rows.resize(1);
    _sheet.upgrades_extrapolation.Rows[0].Id = EUpgradeType::Speed;
    EXPECT_FALSE(Process());
    EXPECT_EQ(_processor.UpgradesSet, 0);
}

TEST_F(BaseBotsSheetParsingProcessorTest, OnlyTheSkinTypesOfThePageGetUpgradeCurvesInTypeOrder) {
    brevok::Bots::BotsSkinsUpgradesSheet::Row row;
    row.Id = 1;
    // The pairs are level, then promotion. Leader is set before Fighter, yet Levels() must list
    // Fighter first, and skin types left unfilled must not appear.
    row.upgrades.Leader = {3, 1};
    row.upgrades.Fighter = {2, 0};
    _sheet.skins_upgrades.Rows = {row};
    const auto levels = _sheet.skins_upgrades.Levels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Type, SkinType::Fighter);
    EXPECT_EQ(levels[1].Type, SkinType::Leader);
    ASSERT_TRUE(Process());
    // Level 1 reads the page; past it the formula of the row goes on.
    EXPECT_EQ(_processor.SkinsUpgrades.GetUpgradeLevel(1, SkinType::Fighter), 2);
    EXPECT_EQ(_processor.SkinsUpgrades.GetUpgradeLevel(1, SkinType::Leader), 3);
    EXPECT_EQ(_processor.SkinsUpgrades.GetPromotionLevel(1, SkinType::Leader), 1);
    // A row without a "promotion" element has an empty promotion formula.
    EXPECT_EQ(_sheet.skins_upgrades_extrapolations.Rows[0].Promotion().type, EExtrapolationType::NONE);
    EXPECT_FLOAT_EQ(_sheet.skins_upgrades_extrapolations.Rows[0].Promotion().a, 0.0f);
}

TEST_F(BaseBotsSheetParsingProcessorTest, RarityModifiersFollowTheFilledCells) {
    brevok::Bots::BotsSkinsRaritiesSheet::Row row;
    row.Id = SkinType::Building;
    // Two rarities are filled and the rest are left alone. The EPIC cell has to come back under
    // its own rarity, which 1.0 from COMMON would not satisfy.
    row.rarities.COMMON = 1.0f;
    row.rarities.EPIC = 0.5f;
    _sheet.skins_rarities.Rows = {row};
    ASSERT_TRUE(Process());
    EXPECT_FLOAT_EQ(
        _processor.SkinsUpgrades.GetRarityModifier(SkinType::Building, brevok::Bots::ERarityType::EPIC),
        0.5f);
}

}  // namespace
