// The ads sheet into the game's ads config and the pre-ad popup config.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <BrevokSourceDir.h>

#include "app/balance/CountingLogger.h"
#include "app/balance/EngineSheetLogger.h"
#include "monetization/ads/sheets/AdsCsvSheetParsingProcessor.h"
#include "platform/store/Json.h"
#include "platform/store/NumberCulture.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace brevok::Modules::Ads::BalanceSheets {
namespace {

const std::filesystem::path Assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";

const std::string LoadingHeader = "id,mode,cooldown,soft_rate_factor\n";
const std::string ConfigsHeader =
    "id,banner.is_enabled,banner.show_from_level,interstitial.is_enabled,interstitial.show_from_level,"
    "interstitial.cooldown,interstitial.requests_count\n";
const std::string DynamicHeader = "id,wins_count,interval\n";

class AdsSheetTest : public ::testing::Test {
protected:
    AdsSheetTest() {
        adsConfig.SetDynamicInterstitialsBalance({{0, 999}});
        popupConfig.SetBalance(7.0f, EPreAdLoadingMode::DISABLE, 3.0f);
    }
    void Write(const std::string& page, const std::string& text) {
        std::ofstream(_folder.Path() / (page + ".csv")) << text;
    }
    // Fills a container from folder and processes it; the processor's answer.
    bool Process(const std::filesystem::path& folder) {
        Quenby::BalanceSheets::CountingLogger counting(_logger);
        Data::AdsSheetContainer container(counting);
        container.Fill(folder, platform::NumberCulture::Invariant());
        EXPECT_EQ(counting.ErrorCount(), 0);
        AdsCsvSheetParsingProcessor processor(popupConfig, adsConfig);
        return testing_support::ValueOf(processor.TryProcess(container));
    }
    bool Process() { return Process(_folder.Path()); }

    testing_support::LogCapture log;
    testing_support::TempFolder _folder;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    AdsConfig adsConfig;
    PreAdLoadingPopupConfig popupConfig;
};

TEST_F(AdsSheetTest, TheFirstRowOfEachPageAppliesAndTheDynamicPageReplacesTheTable) {
    Write("loading_screen", LoadingHeader + "a,REWARDED,1.5,0.5\nb,LOADING_ONLY,9,9\n");
    Write("configs", ConfigsHeader + "a,true,5,true,2,0,1\nb,false,50,false,20,100,10\n");
    Write("dynamic_interstitial", DynamicHeader + "x,30,60\ny,0,180\n");
    ASSERT_TRUE(Process());

    EXPECT_EQ(popupConfig.PreAdLoadingMode(), EPreAdLoadingMode::REWARDED);
    EXPECT_FLOAT_EQ(popupConfig.MinimumDisplayTime(), 1.5f);
    EXPECT_FLOAT_EQ(popupConfig.SoftRateFactor(), 0.5f);
    EXPECT_TRUE(adsConfig.IsAdsBannerShowEnabled());
    EXPECT_EQ(adsConfig.AdsBannerShowFromLevel(), 5);
    EXPECT_TRUE(adsConfig.IsAdsInterstitialShowEnabled());
    EXPECT_EQ(adsConfig.AdsInterstitialShowFromLevel(), 2);
    EXPECT_EQ(adsConfig.AdsCooldownAfterShowingAnyAd(), 0);
    EXPECT_EQ(adsConfig.AdsInterstitialRequestsCount(), 1);
    EXPECT_EQ(adsConfig.AdsDynamicInterstitialsData(),
              (std::vector<AdsDynamicInterstitialData>{{30, 60}, {0, 180}}));
}

TEST_F(AdsSheetTest, EmptyPagesKeepTheirConfigsAndTheSheetStillSucceeds) {
    struct Case {
        const char* name;
        bool emptyLoading;
        bool emptyConfigs;
        bool emptyDynamic;
    };
    const Case cases[] = {
        {"an empty dynamic page", false, false, true},
        {"all three pages empty", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adsConfig = AdsConfig();
        adsConfig.SetDynamicInterstitialsBalance({{0, 999}});
        popupConfig.SetBalance(7.0f, EPreAdLoadingMode::DISABLE, 3.0f);
        Write("loading_screen", LoadingHeader + (c.emptyLoading ? "" : "a,LOADING_ONLY,1,0\n"));
        Write("configs", ConfigsHeader + (c.emptyConfigs ? "" : "a,true,5,true,3,60,1\n"));
        Write("dynamic_interstitial", DynamicHeader + (c.emptyDynamic ? "" : "x,0,60\n"));
        EXPECT_TRUE(Process());
        EXPECT_EQ(adsConfig.AdsDynamicInterstitialsData(),
                  (std::vector<AdsDynamicInterstitialData>{{0, 999}}));
        EXPECT_EQ(popupConfig.MinimumDisplayTime(), c.emptyLoading ? 7.0f : 1.0f);
        EXPECT_EQ(adsConfig.AdsCooldownAfterShowingAnyAd(), c.emptyConfigs ? 0 : 60);
    }
}

TEST_F(AdsSheetTest, TheShippedPagesMatchTheShippedConfig) {
    std::ifstream file(Assets / "configs" / "game_ads.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    nlohmann::json shipped = platform::Json::Read(text, platform::JsonComments::Allowed);
    ASSERT_FALSE(shipped.is_discarded());
    const AdsConfig expected = AdsConfig::Load(shipped["adsConfig"], "game_ads.json");
    const PreAdLoadingPopupConfig expectedPopup =
        PreAdLoadingPopupConfig::Load(shipped["preAdLoadingPopup"], "game_ads.json");
    ASSERT_TRUE(Process(Assets / "balance" / "ads"));

    EXPECT_EQ(adsConfig.IsAdsBannerShowEnabled(), expected.IsAdsBannerShowEnabled());
    EXPECT_EQ(adsConfig.AdsBannerShowFromLevel(), 5);
    EXPECT_EQ(adsConfig.AdsInterstitialShowFromLevel(), 3);
    EXPECT_EQ(adsConfig.AdsCooldownAfterShowingAnyAd(), 60);
    EXPECT_EQ(adsConfig.AdsInterstitialRequestsCount(), 1);
    EXPECT_EQ(adsConfig.AdsBannerShowFromLevel(), expected.AdsBannerShowFromLevel());
    EXPECT_EQ(adsConfig.AdsInterstitialShowFromLevel(), expected.AdsInterstitialShowFromLevel());
    EXPECT_EQ(adsConfig.AdsCooldownAfterShowingAnyAd(), expected.AdsCooldownAfterShowingAnyAd());
    EXPECT_EQ(adsConfig.AdsInterstitialRequestsCount(), expected.AdsInterstitialRequestsCount());
    EXPECT_EQ(adsConfig.AdsDynamicInterstitialsData(), expected.AdsDynamicInterstitialsData());
    EXPECT_EQ(popupConfig.PreAdLoadingMode(), EPreAdLoadingMode::LOADING_ONLY);
    EXPECT_EQ(popupConfig.PreAdLoadingMode(), expectedPopup.PreAdLoadingMode());
    EXPECT_FLOAT_EQ(popupConfig.MinimumDisplayTime(), expectedPopup.MinimumDisplayTime());
    EXPECT_FLOAT_EQ(popupConfig.SoftRateFactor(), expectedPopup.SoftRateFactor());
}

}  // namespace
}  // namespace brevok::Modules::Ads::BalanceSheets
