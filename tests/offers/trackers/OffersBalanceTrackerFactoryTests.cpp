/*
 * Checks how offer conditions are built from text and JSON: the parsing of single values, the
 * choice of a config class by condition type, and whole records. The shipped starter and no-ads
 * files are loaded with the factory's record function as the builder, and the results are compared
 * with configs made by hand. An unsupported type asked for directly throws, while a record that
 * cannot be built gives null and a warning.
 */
#include "offers/trackers/OffersBalanceTrackerFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "offers/core/OfferConfig.h"
#include "offers/system/OfferConfigFile.h"
#include "offers/trackers/targets/OfferTargetConfigs.h"
#include "offers/trackers/triggers/OfferTriggerConfigs.h"
#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace brevok::OfferSystem::BalanceSheets {
namespace {

// Each case says whether the text reads and what the output then holds. Refused texts expect 0,
// the value the variable had before the call.
TEST(OffersBalanceTrackerFactoryTest, NumbersAndFlagsReadAsTheSheetWritesThem) {
    struct IntCase {
        const char* text;
        bool reads;
        int value;
    };
    // Outer spaces and one leading sign are accepted. A fraction is refused and not cut to 1, two
    // signs are refused, and 99999999999 is refused because it does not fit a 32-bit int.
    for (const IntCase& c : {IntCase{" 12 ", true, 12}, IntCase{"+3", true, 3}, IntCase{"-4", true, -4},
                             IntCase{"1.5", false, 0}, IntCase{"", false, 0}, IntCase{"+-1", false, 0},
                             IntCase{"99999999999", false, 0}}) {
        SCOPED_TRACE(c.text);
        int value = 0;
        EXPECT_EQ(OffersBalanceTrackerFactory::TryParseInt(c.text, value), c.reads);
        EXPECT_EQ(value, c.value);
    }
    bool flag = false;
    EXPECT_TRUE(OffersBalanceTrackerFactory::TryParseBool("TRUE", flag) && flag);
    // The flag is still true from the line above, so finding it false proves that the call wrote
    // it.
    EXPECT_TRUE(OffersBalanceTrackerFactory::TryParseBool("false", flag) && !flag);
    EXPECT_FALSE(OffersBalanceTrackerFactory::TryParseBool("yes", flag));
}

// NONE has no config class and must throw. The cast to void drops the result, which this check has
// no use for.
TEST(OffersBalanceTrackerFactoryTest, ATypeWithoutAConfigClassIsRefused) {
    EXPECT_THROW((void)OffersBalanceTrackerFactory::CreateTrackerConfigByType(EOfferConditionType::NONE),
                 std::out_of_range);
    EXPECT_EQ(
        OffersBalanceTrackerFactory::CreateTrackerConfigByType(EOfferConditionType::ALBUM_ENDING)->GetId(),
        EOfferConditionType::ALBUM_ENDING);
}

// Compares the built conditions by position, so the order of the records in the files matters here
// as well as their values. Changing a shipped offer's conditions means changing the expected
// configs below.
TEST(OffersBalanceTrackerFactoryTest, TheShippedOfferFilesBuildTheirConditions) {
    const auto folder = platform::Assets::DefaultRoot() / "configs" / "offers";
    testing_support::LogCapture log;

    const OfferConfig starter =
        OfferConfig::Load(ReadOfferConfigFile(folder / "starter_offer" / "config.json"), "starter",
                          &OffersBalanceTrackerFactory::CreateConfigFromRecord);
    const OfferConfig noAds =
        OfferConfig::Load(ReadOfferConfigFile(folder / "no_ads_offer" / "config.json"), "no_ads",
                          &OffersBalanceTrackerFactory::CreateConfigFromRecord);

    // The message is evaluated only when the check fails, which means when there is at least one
    // warning, so front() never runs on an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    // An ASSERT, because the lines below index into the list and must not run when its size is
    // wrong.
    ASSERT_EQ(starter.TargetConfigs().size(), 2u);
    EXPECT_TRUE(
        starter.TargetConfigs()[0]->Equals(OfferTargetMainLevelConfig(2, EOfferEqualityOperator::MIN)));
    EXPECT_TRUE(starter.TargetConfigs()[1]->Equals(OfferTargetPayerStatusConfig(false)));
    ASSERT_EQ(starter.TriggerConfigs().size(), 1u);
    EXPECT_TRUE(starter.TriggerConfigs()[0]->Equals(
        OfferTriggerLevelProgressionConfig(EOfferLevelType::MAIN, 1, EOfferLevelProgressionAction::WIN)));
    ASSERT_EQ(noAds.TargetConfigs().size(), 1u);
    EXPECT_TRUE(noAds.TargetConfigs()[0]->Equals(OfferTargetForcedAdsConfig(true)));
    ASSERT_EQ(noAds.TriggerConfigs().size(), 1u);
    EXPECT_TRUE(
        noAds.TriggerConfigs()[0]->Equals(OfferTriggerAdShownConfig(Dravik::Ads::EAdType::INTERSTITIAL, 3)));
}

// VIDEO is not accepted as an ad type. The builder must not let that escape as an exception: it
// returns null and logs a warning with the source name it was given and the offending value, so
// that the bad entry can be traced to its file.
TEST(OffersBalanceTrackerFactoryTest, ARecordThatCannotBeBuiltIsLoggedWithItsSource) {
    testing_support::LogCapture log;

    const auto config = OffersBalanceTrackerFactory::CreateConfigFromRecord(
        nlohmann::json::parse(R"({"type": "AD_SHOWN", "fields": [{"field": "TYPE", "value": "VIDEO"}]})"),
        "offer.json");

    EXPECT_EQ(config, nullptr);
    EXPECT_TRUE(
        log.AnyWarningContains("OffersBalanceTrackerFactory->CreateConfigFromRecord: offer.json: 'VIDEO'"));
}

}  // namespace
}  // namespace brevok::OfferSystem::BalanceSheets
