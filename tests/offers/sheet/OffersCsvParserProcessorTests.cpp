#include "offers/sheet/OffersCsvParserProcessor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/balance/ISheetLogger.h"
#include "economy/currencies/CurrencyConfig.h"
#include "offers/core/OfferConfig.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/assets/Assets.h"
#include "platform/store/NumberCulture.h"
#include "support/LogCapture.h"

namespace brevok::OfferSystem::BalanceSheets {
namespace {

using Row = OffersSheetContainer::OfferSheetRow;
using T = EOfferConditionType;
using F = EOfferFieldType;

class QuietSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel level, std::string_view message) override {
        if (level >= Quenby::BalanceSheets::SheetLogLevel::Warning) {
            problems.emplace_back(message);
        }
    }
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return true; }
    std::vector<std::string> problems;
};

Quenby::Currencies::CurrencyConfig Named(const char* id) {
    Quenby::Currencies::CurrencyConfig config;
    config.Type = id;
    return config;
}

Row MakeRow(std::string id, std::initializer_list<std::tuple<T, F, const char*>> lines) {
    Row row;
    row.Id = std::move(id);
    row.is_enabled = true;
    row.product_id = row.Id + ".sheet";
    row.time = {45, "ALWAYS", 90};
    for (const auto& [type, field, value] : lines) {
        row.elements.push_back({{0, type, field, value}});
    }
    return row;
}

class OffersCsvParserProcessorTest : public ::testing::Test {
protected:
    OffersCsvParserProcessorTest() {
        for (const char* id : {"starter_offer", "no_ads_offer"}) {
            OfferConfig& config = _offers.emplace_back();
            OfferLifecycleConfig lifecycle;
            lifecycle.Setup(true, false, 60, 1440, Configs::EOfferRepeatType::NOT_PURCHASED);
            config.Setup(
                false, id, std::string(id) + ".asset", "asset_style", "asset_place", 1, false,
                {std::make_shared<OfferTargetCurrencyAmountConfig>("Hard", 5, EOfferEqualityOperator::MIN)},
                {std::make_shared<OfferTriggerSessionStartConfig>()}, lifecycle);
        }
    }

    bool Process(std::vector<Row> rows) {
        OffersSheetContainer container(_logger);
        container.offers_configs = std::move(rows);
        OffersCsvParserProcessor processor(_offers, _currencies);
        return processor.Process(container);
    }
    OfferConfig& Offer(std::size_t index) { return _offers[index]; }

    QuietSheetLogger _logger;
    Quenby::Currencies::CurrenciesConfigs _currencies{{Named("Soft"), Named("Hard")}};
    std::vector<OfferConfig> _offers;
};

TEST_F(OffersCsvParserProcessorTest, LinesOfOneTypeMakeOneConfigAndEachCategoryItsOwnList) {
    const bool taken = Process({MakeRow("starter_offer", {{T::CURRENCY_AMOUNT, F::ID, "Soft"},
                                                          {T::AD_SHOWN, F::COUNT, "2"},
                                                          {T::CURRENCY_AMOUNT, F::AMOUNT, " 100 "},
                                                          {T::AD_SHOWN, F::COUNT, "3"},
                                                          {T::AD_SHOWN, F::NONE, "ignored"}})});

    ASSERT_TRUE(taken);
    const OfferConfig& offer = Offer(0);
    ASSERT_EQ(offer.TargetConfigs().size(), 1u);
    ASSERT_EQ(offer.TriggerConfigs().size(), 1u);
    const auto* target = dynamic_cast<const OfferTargetCurrencyAmountConfig*>(offer.TargetConfigs()[0].get());
    const auto* trigger = dynamic_cast<const OfferTriggerAdShownConfig*>(offer.TriggerConfigs()[0].get());
    ASSERT_NE(target, nullptr);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(target->CurrencyId(), "Soft");
    EXPECT_EQ(target->Amount(), 100);
    EXPECT_EQ(trigger->Count(), 3);
    EXPECT_TRUE(offer.IsActive());
    EXPECT_EQ(offer.IapId(), "starter_offer.sheet");
    EXPECT_EQ(offer.LifecycleConfig().Duration(), 45);
    EXPECT_EQ(offer.LifecycleConfig().Cooldown(), 90);
    EXPECT_EQ(offer.LifecycleConfig().RepeatType(), Configs::EOfferRepeatType::ALWAYS);
}

TEST_F(OffersCsvParserProcessorTest, DurationsReadAsInfiniteFlashOrMinutes) {
    struct Case {
        int duration;
        bool enabled;
        bool infinite;
        int minutes;
    };
    for (const Case& c : {Case{-1, true, true, 0}, Case{0, false, false, 0}, Case{30, true, false, 30}}) {
        SCOPED_TRACE(c.duration);
        Row row = MakeRow("starter_offer", {});
        row.time.duration = c.duration;

        ASSERT_TRUE(Process({row}));

        EXPECT_EQ(Offer(0).LifecycleConfig().IsDurationEnabled(), c.enabled);
        EXPECT_EQ(Offer(0).LifecycleConfig().IsInfiniteDuration(), c.infinite);
        EXPECT_EQ(Offer(0).LifecycleConfig().Duration(), c.minutes);
    }
}

TEST_F(OffersCsvParserProcessorTest, AnUnknownOfferIdIsLoggedAndSkipped) {
    testing_support::LogCapture log;

    const bool taken =
        Process({MakeRow("ghost_offer", {}), MakeRow("no_ads_offer", {{T::FORCED_ADS, F::STATUS, "false"}})});

    EXPECT_TRUE(taken);
    EXPECT_TRUE(
        log.Has(platform::LogLevel::Error,
                "BaseOffersParserProcessor->SetupConfig: Offer config with id 'ghost_offer' not found"));
    EXPECT_EQ(Offer(0).IapId(), "starter_offer.asset");
    ASSERT_EQ(Offer(1).TargetConfigs().size(), 1u);
    EXPECT_FALSE(dynamic_cast<const OfferTargetForcedAdsConfig&>(*Offer(1).TargetConfigs()[0]).Status());
}

TEST_F(OffersCsvParserProcessorTest, ABadLaterRowLeavesEveryOfferAsItWas) {
    struct Case {
        const char* what;
        Row bad;
        const char* logged;
    };
    Row badRepeat = MakeRow("no_ads_offer", {});
    badRepeat.time.repeat_type = "SOMETIMES";
    const Case cases[] = {
        {"a type of no category", MakeRow("no_ads_offer", {{T::NONE, F::VALUE, "1"}}), "conditionType"},
        {"a count that is no number", MakeRow("no_ads_offer", {{T::AD_SHOWN, F::COUNT, "three"}}),
         "elements[0].condition AD_SHOWN/COUNT value 'three'"},
        {"a field outside the table", MakeRow("no_ads_offer", {{T::AD_SHOWN, static_cast<F>(11), "1"}}),
         "fieldType"},
        {"a version that is none", MakeRow("no_ads_offer", {{T::MIN_CLIENT_VERSION, F::VERSION, "1.x"}}),
         "VERSION"},
        {"an enum name a config refuses",
         MakeRow("no_ads_offer", {{T::LEVEL_PROGRESSION, F::ACTION, "WINS"}}), "'WINS'"},
        {"a lead time below one", MakeRow("no_ads_offer", {{T::ALBUM_ENDING, F::VALUE, "0"}}), "lead time"},
        {"a flag that is no bool", MakeRow("no_ads_offer", {{T::FORCED_ADS, F::STATUS, "yes"}}), "STATUS"},
        {"a repeat type that is none", badRepeat, "time.repeat_type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<BaseOfferTargetConfig> starterTarget = Offer(0).TargetConfigs()[0];
        testing_support::LogCapture log;

        const bool taken = Process({MakeRow("starter_offer", {{T::MAIN_LEVEL, F::VALUE, "7"}}), c.bad});

        EXPECT_FALSE(taken);
        EXPECT_EQ(Offer(0).TargetConfigs()[0], starterTarget);
        EXPECT_EQ(Offer(0).IapId(), "starter_offer.asset");
        EXPECT_FALSE(Offer(0).IsActive());
        EXPECT_EQ(Offer(1).LifecycleConfig().RepeatType(), Configs::EOfferRepeatType::NOT_PURCHASED);
        EXPECT_TRUE(log.AnyWarningContains("row 2 ('no_ads_offer')"));
        EXPECT_TRUE(log.AnyWarningContains(c.logged));
    }
}

TEST_F(OffersCsvParserProcessorTest, ValuesThatCannotBeTakenAreLoggedWithRowAndFieldAndTheAssetsKept) {
    Row row = MakeRow("starter_offer", {{T::CURRENCY_AMOUNT, F::ID, "Gold"},
                                        {T::CURRENCY_AMOUNT, F::AMOUNT, "10"},
                                        {T::CURRENCY_SPEND, F::ID, "Gems"}});
    row.time.duration = -5;
    row.time.cooldown = -1;
    testing_support::LogCapture log;

    ASSERT_TRUE(Process({row}));

    const OfferConfig& offer = Offer(0);
    EXPECT_EQ(offer.LifecycleConfig().Duration(), 60);
    EXPECT_EQ(offer.LifecycleConfig().Cooldown(), 1440);
    EXPECT_EQ(dynamic_cast<const OfferTargetCurrencyAmountConfig&>(*offer.TargetConfigs()[0]).CurrencyId(),
              "Hard");
    EXPECT_EQ(dynamic_cast<const OfferTargetCurrencyAmountConfig&>(*offer.TargetConfigs()[0]).Amount(), 10);
    EXPECT_EQ(dynamic_cast<const OfferTriggerCurrencySpentConfig&>(*offer.TriggerConfigs()[0]).CurrencyId(),
              "Gems");
    EXPECT_TRUE(log.AnyWarningContains("row 1 ('starter_offer'), time.duration: -5"));
    EXPECT_TRUE(log.AnyWarningContains("row 1 ('starter_offer'), time.cooldown: -1"));
    EXPECT_TRUE(log.AnyWarningContains(
        "row 1 ('starter_offer'), elements[0].condition CURRENCY_AMOUNT/ID: 'Gold' names no currency"));
    EXPECT_TRUE(log.AnyWarningContains("elements[2].condition CURRENCY_SPEND/ID: 'Gems' names no currency"));
}

TEST_F(OffersCsvParserProcessorTest, EqualTargetLinesKeepTheCurrentInstances) {
    const std::shared_ptr<BaseOfferTargetConfig> before = Offer(0).TargetConfigs()[0];

    ASSERT_TRUE(Process({MakeRow("starter_offer", {{T::CURRENCY_AMOUNT, F::ID, "Hard"},
                                                   {T::CURRENCY_AMOUNT, F::AMOUNT, "5"},
                                                   {T::CURRENCY_AMOUNT, F::ACTION, "MIN"}})}));

    EXPECT_EQ(Offer(0).TargetConfigs()[0], before);
}

TEST_F(OffersCsvParserProcessorTest, TheShippedRowsReadAndFillBothOffers) {
    OffersSheetContainer container(_logger);
    container.Fill(platform::Assets::DefaultRoot() / "balance" / "offers",
                   platform::NumberCulture::Invariant());
    OffersCsvParserProcessor processor(_offers, _currencies);

    ASSERT_TRUE(_logger.problems.empty()) << _logger.problems.front();
    ASSERT_TRUE(processor.Process(container));

    const OfferConfig& starter = Offer(0);
    EXPECT_EQ(starter.IapId(), "brevok.starter_pack");
    EXPECT_TRUE(starter.ShouldConfirmOnClose());
    ASSERT_EQ(starter.TargetConfigs().size(), 2u);
    const auto& level = dynamic_cast<const OfferTargetMainLevelConfig&>(*starter.TargetConfigs()[0]);
    EXPECT_EQ(level.FromLevel(), 2);
    EXPECT_EQ(level.EqualityOperator(), EOfferEqualityOperator::MIN);
    EXPECT_FALSE(dynamic_cast<const OfferTargetPayerStatusConfig&>(*starter.TargetConfigs()[1]).isPayer());
    ASSERT_EQ(starter.TriggerConfigs().size(), 1u);
    const auto& win = dynamic_cast<const OfferTriggerLevelProgressionConfig&>(*starter.TriggerConfigs()[0]);
    EXPECT_EQ(win.LevelType(), EOfferLevelType::MAIN);
    EXPECT_EQ(win.Action(), EOfferLevelProgressionAction::WIN);
    EXPECT_EQ(win.Count(), 1);
    EXPECT_EQ(starter.LifecycleConfig().Duration(), 60);
    EXPECT_EQ(starter.LifecycleConfig().Cooldown(), 1440);
    EXPECT_EQ(starter.LifecycleConfig().RepeatType(), Configs::EOfferRepeatType::NOT_PURCHASED);
    const OfferConfig& noAds = Offer(1);
    EXPECT_EQ(noAds.IapId(), "no_ads");
    ASSERT_EQ(noAds.TriggerConfigs().size(), 1u);
    const auto& ads = dynamic_cast<const OfferTriggerAdShownConfig&>(*noAds.TriggerConfigs()[0]);
    EXPECT_EQ(ads.AdType(), Dravik::Ads::EAdType::INTERSTITIAL);
    EXPECT_EQ(ads.Count(), 3);
    EXPECT_EQ(noAds.LifecycleConfig().Duration(), 30);
    EXPECT_EQ(noAds.LifecycleConfig().RepeatType(), Configs::EOfferRepeatType::ALWAYS);
}

}  // namespace
}  // namespace brevok::OfferSystem::BalanceSheets
