// Offer records: saved counters and times, equal condition lists kept, and bad minutes refused.
#include <gtest/gtest.h>

#include "../system/OfferSystemTestRig.h"
#include "app/time/DateTimeExtensions.h"
#include "offers/core/OfferConfig.h"
#include "offers/core/OfferDefinition.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/LogCapture.h"

namespace offers_tests {
namespace {

using namespace brevok::OfferSystem;

TEST(OfferConfigTest, SetupKeepsEqualConditionListsAndReplacesOthers) {
    OfferSpec spec;
    spec.targets = {EOfferConditionType::MAIN_LEVEL};
    OfferConfig config = MakeOfferConfig(spec);
    const auto* kept = config.TargetConfigs().front().get();

    config.Setup(true, "offer", "iap", "", "p", 0, false,
                 {std::make_shared<FakeTargetConfig>(EOfferConditionType::MAIN_LEVEL)}, {},
                 config.LifecycleConfig());
    EXPECT_EQ(config.TargetConfigs().front().get(), kept);

    config.Setup(true, "offer", "iap", "", "p", 0, false,
                 {std::make_shared<FakeTargetConfig>(EOfferConditionType::MAIN_LEVEL),
                  std::make_shared<FakeTargetConfig>(EOfferConditionType::PAYER_STATUS)},
                 {}, config.LifecycleConfig());
    EXPECT_EQ(config.TargetConfigs().size(), 2u);
    EXPECT_NE(config.TargetConfigs().front().get(), kept);
}

TEST(OfferConfigTest, NegativeMinutesAreLoggedAndTheHeldValueKept) {
    struct Case {
        const char* name;
        bool infinite;
        int duration;
        int cooldown;
        int keptDuration;
        int keptCooldown;
        int errors;
    };
    const Case cases[] = {
        {"infinite marker", true, -1, 30, -1, 30, 0},
        {"negative duration", false, -5, 30, 60, 30, 1},
        {"-1 without the infinite flag", false, -1, 30, 60, 30, 1},
        {"negative cooldown", false, 45, -10, 45, 120, 1},
    };
    for (const Case& c : cases) {
        OfferConfig config = MakeOfferConfig(OfferSpec{});
        OfferLifecycleConfig next;
        next.Setup(true, c.infinite, c.duration, c.cooldown, Configs::EOfferRepeatType::ALWAYS);
        testing_support::LogCapture log;

        config.Setup(true, "offer", "iap", "", "p", 0, false, {}, {}, next);

        EXPECT_EQ(config.LifecycleConfig().StoredDuration(), c.keptDuration) << c.name;
        EXPECT_EQ(config.LifecycleConfig().Cooldown(), c.keptCooldown) << c.name;
        EXPECT_EQ(static_cast<int>(log.Errors().size()), c.errors) << c.name;
    }
}

TEST(OfferConfigTest, AnAuthoredRecordWithNegativeMinutesIsLoggedAndReadsTheDefaults) {
    const nlohmann::json record = nlohmann::json::parse(R"({
        "is_active": true, "id": "starter", "iap_id": "pack", "placement": "menu", "priority": 3,
        "triggers": [{"type": "SESSION_START"}],
        "lifecycle": {"repeat_type": "SOMETIMES", "is_duration_enabled": true, "duration": -5, "cooldown": -3}})");
    const auto makeCondition = [](const nlohmann::json& condition, const std::string&) {
        return std::shared_ptr<BaseOfferTrackerConfig>(std::make_shared<FakeTriggerConfig>(
            condition.at("type") == "SESSION_START" ? EOfferConditionType::SESSION_START
                                                    : EOfferConditionType::NONE));
    };
    testing_support::LogCapture log;

    const OfferConfig config = OfferConfig::Load(record, "offers/starter.json", makeCondition);

    EXPECT_EQ(config.Id(), "starter");
    EXPECT_EQ(config.Priority(), 3);
    ASSERT_EQ(config.TriggerConfigs().size(), 1u);
    EXPECT_EQ(config.LifecycleConfig().StoredDuration(), 0);
    EXPECT_EQ(config.LifecycleConfig().Cooldown(), 0);
    EXPECT_EQ(config.LifecycleConfig().RepeatType(), Configs::EOfferRepeatType::NONE);
    EXPECT_EQ(log.Warnings().size(), 3u);
}

TEST(OfferConfigTest, DurationReadsZeroWhenDisabledOrInfinite) {
    OfferLifecycleConfig lifecycle;
    lifecycle.Setup(false, false, 30, 0, Configs::EOfferRepeatType::NONE);
    EXPECT_EQ(lifecycle.Duration(), 0);
    lifecycle.Setup(true, true, 30, 0, Configs::EOfferRepeatType::NONE);
    EXPECT_EQ(lifecycle.Duration(), 0);
    lifecycle.Setup(true, false, 30, 0, Configs::EOfferRepeatType::NONE);
    EXPECT_EQ(lifecycle.Duration(), 30);
}

TEST(OfferDefinitionTest, CountersAndTimesSurviveASessionAndBadTextReadsAsTheMinimumDate) {
    platform::InMemorySettingsStore store;
    OfferConfig config = MakeOfferConfig(OfferSpec{});
    const app::DateTime shown = app::DateTime::FromParts(2026, 5, 6, 7, 8, 9);
    {
        OfferDefinition fresh(config, store);
        fresh.Load();
        EXPECT_EQ(fresh.ShownCount(), 0);
        EXPECT_EQ(fresh.CycleCount(), 0);
        EXPECT_FALSE(fresh.WasShownInThisCycle());
        EXPECT_EQ(fresh.TimeDefinition().FirstShownTime(), app::DateTime::MinValue());
        fresh.IncreaseShownCount();
        fresh.IncreaseCycleCount();
        fresh.ChangeWasShownInThisCycle(true);
        fresh.TimeDefinition().SetFirstShownTime(fresh.Id(), shown);
    }
    store.SetString("offer.offer_definition.offer.last_bought_time", "2026-05-06T07:08:09Z");
    OfferDefinition loaded(config, store);
    loaded.Load();
    EXPECT_EQ(loaded.ShownCount(), 1);
    EXPECT_EQ(loaded.CycleCount(), 1);
    EXPECT_TRUE(loaded.WasShownInThisCycle());
    EXPECT_EQ(loaded.TimeDefinition().FirstShownTime(), shown);
    EXPECT_EQ(store.GetString("offer.offer_definition.offer.first_shown_time"), "2026-05-06 07:08:09Z");
    EXPECT_EQ(loaded.TimeDefinition().LastBoughtTime(), app::DateTime::MinValue());
}

}  // namespace
}  // namespace offers_tests
