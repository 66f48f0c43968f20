// Which modifier a battle runs under, the config every kind must have, and the countdown the periodic
// kinds publish.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/support/BattleTestContext.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "platform/async/Async.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

// Configs come from the built-in defaults, from JSON or from an edited copy of the default list,
// and BattleModifierService checks the whole set while it is constructed. A broken set therefore
// surfaces as a logic_error, whose text the helper here hands back for comparison. Selection and
// override are two separate slots in that service, and the current kind is worked out from both.
// The timer tests share a fixture that turns each published snapshot into one number, so a
// countdown can be compared as a list.
std::string BuildError(const BattleModifiersConfig& config) {
    try {
        BattleModifierService service(config);
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

TEST(BattleModifierServiceTest, TheOverrideWinsOverTheSelectionUntilItIsCleared) {
    BattleModifierService service(BattleModifiersConfig::Defaults());
    EXPECT_EQ(service.CurrentModifierType(), EBattleModifierType::NONE);

    service.SetSelectedModifier(EBattleModifierType::FOG_OF_WAR);
    EXPECT_EQ(service.CurrentModifierType(), EBattleModifierType::FOG_OF_WAR);
    service.SetOverrideModifier(EBattleModifierType::BOMBS);
    EXPECT_EQ(service.CurrentModifierType(), EBattleModifierType::BOMBS);
    service.ResetSelectedModifierToDefault();
    EXPECT_EQ(service.CurrentModifierType(), EBattleModifierType::BOMBS) << "a reset leaves the override";
    // Clearing the override uncovers the selection, which the reset above had already turned to
    // NONE; FOG_OF_WAR here would mean the reset was lost while the override hid it.
    service.SetOverrideModifier(EBattleModifierType::NONE);
    EXPECT_EQ(service.CurrentModifierType(), EBattleModifierType::NONE);

    // 55 is no kind: a refused value must leave the selection as it was.
    EXPECT_THROW(service.SetSelectedModifier(static_cast<EBattleModifierType>(55)), std::logic_error);
    EXPECT_EQ(service.SelectedModifierType(), EBattleModifierType::NONE);
}

TEST(BattleModifierServiceTest, ConfigsAreFoundByKindAndClass) {
    BattleModifierService service(BattleModifiersConfig::Defaults());

    EXPECT_EQ(service.TryGetConfig(EBattleModifierType::NONE), nullptr);
    ASSERT_NE(service.TryGetConfig<BombsBattleModifierConfig>(), nullptr);
    EXPECT_EQ(service.TryGetConfig<BombsBattleModifierConfig>()->BombsPerWave, 2);
    EXPECT_EQ(service.TryGetConfig<CarnageBattleModifierConfig>(EBattleModifierType::BOMBS), nullptr)
        << "another kind's class is no match";
}

TEST(BattleModifierServiceTest, ABrokenConfigNamesWhatIsWrong) {
    // The three lists below start as full copies of the defaults and get one fault each, so the
    // error can only come from that fault. The copies share the config objects; only the vectors
    // differ.
    std::vector<std::shared_ptr<const BaseBattleModifierConfig>> all = BattleModifiersConfig::Defaults().Modifiers();
    auto withNull = all;
    withNull.insert(withNull.begin() + 3, nullptr);
    auto duplicated = all;
    duplicated.push_back(BattleModifiersConfig::MakeDefault(EBattleModifierType::STEALTH));
    auto missing = all;
    // The index relies on the order of the default list: a kind added or moved ahead of BOMBS
    // changes which entry goes, and with it the expected message.
    missing.erase(missing.begin() + 10);  // BOMBS

    // Load runs before BuildError's try block is entered, so it must accept the NONE entry and
    // leave the refusal to the service. The other kinds are absent too, so NONE must be reported
    // ahead of missing entries.
    const std::string noneEntry = BuildError(BattleModifiersConfig::Load(
        nlohmann::json::parse(R"({"modifiers": [{"type": "NONE"}]})"), "m.json"));

    EXPECT_EQ(BuildError(BattleModifiersConfig(withNull)),
              "BattleModifierService->CreateConfigsCache: config reference is null");
    EXPECT_EQ(noneEntry, "BattleModifierService->CreateConfigsCache: NONE type is not allowed in config");
    EXPECT_EQ(BuildError(BattleModifiersConfig(duplicated)),
              "BattleModifierService->CreateConfigsCache: duplicate modifier type STEALTH");
    EXPECT_EQ(BuildError(BattleModifiersConfig(missing)),
              "BattleModifierService->CreateConfigsCache: config entry for BOMBS is missing");
}

TEST(BattleModifiersContentTest, TheShippedConfigsHoldEveryKindWithTheirDefaults) {
    testing_support::LogCapture log;
    nlohmann::json modifiers;
    nlohmann::json visual;
    ASSERT_TRUE(platform::Json::TryParseFile("assets/configs/battle_modifiers.json", modifiers));
    ASSERT_TRUE(platform::Json::TryParseFile("assets/configs/battle_modifiers_visual.json", visual));

    // The constructor refuses null, duplicate and missing entries, so getting past it shows that
    // the shipped list is complete.
    BattleModifierService service(BattleModifiersConfig::Load(modifiers, "battle_modifiers.json"));
    const BattleModifiersVisualConfig visuals = BattleModifiersVisualConfig::Load(visual, "visual.json");

    EXPECT_FLOAT_EQ(service.TryGetConfig<CarnageBattleModifierConfig>()->AttackEfficiency, 2.0f);
    EXPECT_FLOAT_EQ(service.TryGetConfig<StealthBattleModifierConfig>()->BuildingRevealRadius, 4.0f);
    for (EBattleModifierType type : BattleModifierTypeExtensions::All) {
        EXPECT_NO_THROW((void)visuals.GetVisualData(type)) << BattleModifierTypeExtensions::Name(type);
    }
    // A bad field only logs a warning and falls back to its default, so the value checks above
    // could pass on a broken file; the zero count rules that out.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
    try {
        (void)BattleModifiersVisualConfig().GetVisualData(EBattleModifierType::BOMBS);
        ADD_FAILURE() << "a missing entry throws";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "BattleModifiersVisualConfig->GetVisualData: visual data was not found for modifier type BOMBS");
    }
}

TEST(BattleModifiersContentTest, ABadFieldIsLoggedAndKeepsItsDefault) {
    testing_support::LogCapture log;

    const BattleModifiersConfig config = BattleModifiersConfig::Load(
        nlohmann::json::parse(R"({"modifiers": [{"type": "BOMBS", "bombsPerWave": "many", "explosionDelaySeconds": 2}]})"),
        "m.json");

    // Load takes a list with a single kind; completeness is checked when the service is built.
    ASSERT_EQ(config.Modifiers().size(), 1u);
    const auto* bombs = dynamic_cast<const BombsBattleModifierConfig*>(config.Modifiers()[0].get());
    ASSERT_NE(bombs, nullptr);
    EXPECT_EQ(bombs->BombsPerWave, 2);
    EXPECT_FLOAT_EQ(bombs->ExplosionDelaySeconds, 2.0f);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "bombsPerWave"), 1);
}

class BattleModifierTimerTest : public ::testing::Test {
protected:
    BattleModifierTimerTest() {
        _battle.Start();
        _timer = std::make_unique<BattleModifierTimerService>(_battle.BattleTime());
        _timer->Changed.Subscribe([this](const BattleModifierTimerSnapshot& snapshot) {
            // An inactive timer is stored as -1, so a hide stands apart from the seconds of a
            // countdown; 3.2 seconds left is stored as 4.
            _shown.push_back(snapshot.IsActive ? static_cast<int>(std::ceil(snapshot.RemainingSeconds)) : -1);
        });
    }

    battle_testing::BattleTestContext _battle;
    std::unique_ptr<BattleModifierTimerService> _timer;
    std::vector<int> _shown;
};

TEST_F(BattleModifierTimerTest, ACountdownIsPublishedOncePerWholeSecondAndAtZero) {
    platform::Task<void> countdown = _timer->RunCountdownAsync(EBattleModifierType::BOMBS, 3.2f);
    EXPECT_EQ(_shown, (std::vector<int>{4})) << "the first snapshot is published at once";
    _battle.Step(240);

    EXPECT_TRUE(countdown.IsCompleted());
    EXPECT_EQ(_shown, (std::vector<int>{4, 3, 2, 1, 0}));
    // Five countdown values plus one -1 for each hide make 7, even though the second hide finds
    // the timer hidden already.
    _timer->Hide(EBattleModifierType::BOMBS);
    _timer->Hide(EBattleModifierType::BOMBS);
    EXPECT_EQ(_shown.size(), 7u) << "a hide always publishes";
}

TEST_F(BattleModifierTimerTest, ACountdownOfNothingLastsAHundredthOfASecondAndACancelledOneStops) {
    platform::Task<void> empty = _timer->RunCountdownAsync(EBattleModifierType::DROPSHIP, -2.0f);
    EXPECT_FLOAT_EQ(_timer->CurrentSnapshot().TotalSeconds, 0.01f);
    _battle.Step(2);
    EXPECT_TRUE(empty.IsCompleted());

    platform::CancellationTokenSource source;
    platform::Task<void> cancelled = _timer->RunCountdownAsync(EBattleModifierType::ROBIN_HOOD, 8.0f, source.Token());
    _battle.Step(30);
    source.Cancel();
    // Counted after the cancel, so a snapshot published by the cancel itself is allowed; only
    // later ones fail the test.
    const std::size_t published = _shown.size();
    _battle.Step(120);

    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(_shown.size(), published);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
