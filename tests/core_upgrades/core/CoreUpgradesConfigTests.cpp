// The core-upgrades config: the shipped asset, bad asset values, the remote switch and the sheet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <BrevokSourceDir.h>
#include "app/balance/EngineSheetLogger.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "core_upgrades/core/config/CoreUpgradesRemoteConfig.h"
#include "core_upgrades/core/sheet/BaseCoreUpgradesParserProcessor.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"
#include "support/RefusedPageExpectations.h"

namespace brevok::CoreUpgrades {
namespace {

using app::EUpgradeType;
using campaign_testing::Outcome;
using project::Rewards::ERewardType;

// Follows the config along its three sources: JSON read by Load, a remote switch laid over it by
// the wrapper, and sheet pages that a processor writes into an existing config. Bad input at any
// of them is expected to leave a usable config and a log entry, not a failure. The sheet tests
// share a fixture whose config is changed in place, so a test that loops over cases has to reset
// both the config and the log. Reward lists are often compared by rank alone, in list order.
std::vector<int> Ranks(const std::vector<CoreUpgradesRewardData>& rewards) {
    std::vector<int> ranks;
    for (const auto& reward : rewards) {
        ranks.push_back(reward.Rank());
    }
    return ranks;
}

TEST(CoreUpgradesConfigTest, TheShippedAssetLoadsWithoutWarnings) {
    // Capture starts before the file is read, so a warning from any part of the load is seen.
    testing_support::LogCapture log;
    const std::string path = std::string(BREVOK_SOURCE_DIR) + "/assets/configs/core_upgrades.json";
    nlohmann::json json;
    ASSERT_TRUE(platform::Json::TryParseFile(path, json));

    const CoreUpgradesConfig config = CoreUpgradesConfig::Load(json, path);

    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    // Compared as an ordered list, because order carries meaning: the start-up levelling, for one,
    // lets the earlier type win a tie for the highest level.
    EXPECT_EQ(config.UpgradeTypes(),
              (std::vector<EUpgradeType>{EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit}));
    EXPECT_EQ(config.FallbackAdsMode(), ECoreUpgradesAdsMode::NEVER);
    // The values below are pinned to the shipped JSON, so a change of balance in the asset has to
    // be made here too.
    const CoreUpgradesRemoteConfigData& data = config.RemoteConfigData();
    EXPECT_TRUE(data.IsEnabled());
    EXPECT_FALSE(data.IgnoreRemoteConfig());
    EXPECT_EQ(data.MaxUpgradesPerStage(), 5);
    EXPECT_EQ(data.AdsMode(), ECoreUpgradesAdsMode::SMART);
    EXPECT_EQ(data.AvailableFromLevel(), 3);
    EXPECT_FALSE(data.IsMinishopEnabled());
    EXPECT_EQ(Ranks(data.Rewards()), (std::vector<int>{5, 15}));
    // Cycle ranks count on from the last listed rank: after 15, the entries 5 and 10 fall on ranks
    // 20 and 25.
    EXPECT_EQ(Ranks(data.CycleRewards()), (std::vector<int>{5, 10}));
}

TEST(CoreUpgradesConfigTest, AnAdsModeWithoutAStrategyFallsBackToNever) {
    struct Case {
        nlohmann::json value;
        ECoreUpgradesAdsMode expected;
        bool warned;
    };
    // Names must match exactly, so "always" is refused, and a number is refused whatever its
    // value. NONE is a member of the enumeration but is turned down like an unknown name.
    const Case cases[] = {
        {"ALWAYS", ECoreUpgradesAdsMode::ALWAYS, false}, {"SMART", ECoreUpgradesAdsMode::SMART, false},
        {"NONE", ECoreUpgradesAdsMode::NEVER, true},     {"SOMETIMES", ECoreUpgradesAdsMode::NEVER, true},
        {"always", ECoreUpgradesAdsMode::NEVER, true},   {20, ECoreUpgradesAdsMode::NEVER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        testing_support::LogCapture log;
        // The same value goes into both mode fields and each is checked separately, hence two
        // warnings for a bad one. The other keys are left out, and the accepted rows show that
        // their absence warns of nothing.
        const nlohmann::json json = {{"fallback_ads_mode", c.value},
                                     {"remote_config_data", {{"ads_mode", c.value}}}};

        const CoreUpgradesConfig config = CoreUpgradesConfig::Load(json, "core_upgrades.json");

        EXPECT_EQ(config.FallbackAdsMode(), c.expected);
        EXPECT_EQ(config.RemoteConfigData().AdsMode(), c.expected);
        EXPECT_EQ(log.Warnings().size(), c.warned ? 2u : 0u);
    }
}

TEST(CoreUpgradesConfigTest, TheRemoteSwitchDecidesUnlessTheAssetIgnoresIt) {
    struct Case {
        const char* name;
        bool ignoreRemote;
        bool assetEnabled;
        std::optional<bool> remote;
        bool expected;
    };
    // The last row sets the remote value to false and still expects true, since an asset that
    // ignores the remote config never lets that value count.
    const Case cases[] = {
        {"remote off", false, true, false, false},
        {"remote on over an asset off", false, false, true, true},
        {"remote absent: the asset", false, true, std::nullopt, true},
        {"ignored: the asset alone", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
        Quenby::RemoteConfigs::RemoteConfigsStorage values;
        // With no value the key is left out entirely, which is different from a remote false: the
        // asset's own switch then decides.
        if (c.remote) {
            values.BoolElements = {{"core_upgrades_enabled", *c.remote}};
        }
        // A remote level of 9 is supplied on purpose, to show below that the level stays at the
        // asset's 3.
        values.IntElements = {{"core_upgrades_available_from_level", 9}};
        Quenby::RemoteConfigs::RemoteConfigStorageManager meta("meta", values, states);
        CoreUpgradesRemoteConfigData data;
        data.SetupSwitches(c.ignoreRemote, c.assetEnabled);
        data.SetupConfig(false, 3, ECoreUpgradesAdsMode::SMART, false, 5);
        CoreUpgradesConfig config({EUpgradeType::Start}, "", ECoreUpgradesAdsMode::NEVER, data);
        // The manager is passed by pointer, so it is declared earlier and outlives this object.
        CoreUpgradesRemoteConfig remote(&meta);
        CoreUpgradesConfigWrapper wrapper(remote, config);
        // The bottom menu and the level gate each see the wrapper through an interface of their
        // own. Both have to give the same answer as InternalIsEnabled(), or the tab and the levels
        // could disagree on whether the feature is on.
        const BottomMenu::ICoreUpgradesConfigWrapper& tab = wrapper;
        const Skins::Upgrades::ICoreUpgradesGate& levels = wrapper;

        EXPECT_EQ(wrapper.InternalIsEnabled(), c.expected);
        EXPECT_EQ(tab.IsEnabled(), c.expected);
        EXPECT_EQ(levels.IsEnabled(), c.expected);
        EXPECT_EQ(tab.AvailableFromLevel(), 3) << "no remote key sets the level";
    }
}

// Runs CSV pages through the real processor against a config that starts from known built-in
// values, so a test can tell a replaced value from a kept one.
class CoreUpgradesSheetTest : public ::testing::Test {
protected:
    // Fills a container from the pages, with the shipped ones standing by for a page that is
    // refused, and then lets the processor write into _config. The outcome covers the whole run:
    // it is True even when a page was refused or absent.
    Outcome Apply(const std::map<std::string, std::string>& pages,
                  const std::map<std::string, std::string>& shipped = {}) {
        auto container =
            campaign_testing::Fill<BalanceSheets::CoreUpgradesSheetContainer>(_logger, pages, shipped);
        BalanceSheets::CoreUpgradesCsvParserProcessor processor(_config);
        return campaign_testing::Process(processor, *container);
    }

    // Level 3, SMART, 5 upgrades per stage and one reward at rank 5 in each list. The pages in the
    // tests mostly use other values, so anything left over from here shows.
    static CoreUpgradesConfig BuiltIn() {
        CoreUpgradesRemoteConfigData data;
        data.SetupSwitches(false, true);
        data.SetupConfig(false, 3, ECoreUpgradesAdsMode::SMART, false, 5);
        data.SetupRewards({CoreUpgradesRewardData(5, ERewardType::CURRENCY, "Soft", 150)});
        data.SetupCycleRewards({CoreUpgradesRewardData(5, ERewardType::CURRENCY, "Soft", 300)});
        return {{EUpgradeType::Start, EUpgradeType::Spawn, EUpgradeType::Limit},
                "",
                ECoreUpgradesAdsMode::NEVER,
                data};
    }

    // The two literals join into one header line ending in max_upgrades_per_stage. Rows added by
    // the tests must give their values in this column order.
    static constexpr const char* ConfigHeader =
        "id,enable_notifier_on_ads,available_from_level,ads_mode,is_minishop_enabled,max_upgrades_per_"
        "stage\n";
    static constexpr const char* RewardsHeader = "id,rank,reward.type,reward.id,reward.amount\n";

    // Members are built in declaration order, so the capture is already running when the logger
    // and the config are created.
    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    CoreUpgradesConfig _config = BuiltIn();
};

TEST_F(CoreUpgradesSheetTest, TheFirstConfigRowAndTheRewardPagesReplaceTheBalance) {
    // Only row a counts: the expected maximum is 4, not the 7 of row b. The reward pages, by
    // contrast, use every row.
    ASSERT_EQ(
        Apply({{"config", std::string(ConfigHeader) + "a,true,1,ALWAYS,true,4\nb,false,9,NEVER,false,7\n"},
               {"rewards", std::string(RewardsHeader) + "r1,1,CURRENCY,Soft,25\nr2,2,CURRENCY,Hard,3\n"},
               {"cycle_rewards", std::string(RewardsHeader) + "c1,3,CURRENCY,Hard,1\n"}}),
        Outcome::True);

    const CoreUpgradesRemoteConfigData& data = _config.RemoteConfigData();
    EXPECT_TRUE(data.EnableNotifierOnAds());
    EXPECT_EQ(data.AvailableFromLevel(), 1);
    EXPECT_EQ(data.AdsMode(), ECoreUpgradesAdsMode::ALWAYS);
    EXPECT_TRUE(data.IsMinishopEnabled());
    EXPECT_EQ(data.MaxUpgradesPerStage(), 4);
    // The list is replaced, not merged, so the built-in reward at rank 5 must be gone.
    EXPECT_EQ(data.Rewards(), (std::vector<CoreUpgradesRewardData>{{1, ERewardType::CURRENCY, "Soft", 25},
                                                                   {2, ERewardType::CURRENCY, "Hard", 3}}));
    EXPECT_EQ(data.CycleRewards(),
              (std::vector<CoreUpgradesRewardData>{{3, ERewardType::CURRENCY, "Hard", 1}}));
    EXPECT_TRUE(data.IsEnabled()) << "the switches are the asset's alone";
}

TEST_F(CoreUpgradesSheetTest, AnEmptyPageKeepsItsBuiltInValuesAndTheOthersStillApply) {
    ASSERT_EQ(Apply({{"config", std::string(ConfigHeader) + "a,false,2,NEVER,false,6\n"}}), Outcome::True);

    EXPECT_EQ(_config.RemoteConfigData().MaxUpgradesPerStage(), 6);
    EXPECT_EQ(Ranks(_config.RemoteConfigData().Rewards()), (std::vector<int>{5}));
    EXPECT_EQ(Ranks(_config.RemoteConfigData().CycleRewards()), (std::vector<int>{5}));
    // An absent page is reported at Info level, once for each reward list, and does not stop the
    // config page from being applied.
    EXPECT_EQ(_log.Count(platform::LogLevel::Info,
                         "BaseCoreUpgradesParserProcessor->TryProcess: Rewards sheet is not valid"),
              1);
    EXPECT_EQ(_log.Count(platform::LogLevel::Info,
                         "BaseCoreUpgradesParserProcessor->TryProcess: Cycle rewards sheet is not valid"),
              1);
}

TEST_F(CoreUpgradesSheetTest, AConfigPageWithoutAStrategysModeIsRefusedWithItsPage) {
    const std::map<std::string, std::string> shipped = {
        {"config", std::string(ConfigHeader) + "a,false,3,SMART,false,5\n"}};
    struct Case {
        const char* name;
        const char* mode;
        const char* logged;
    };
    const Case cases[] = {
        {"NONE", "NONE", "NONE is not supported (ALWAYS, SMART or NEVER)"},
        {"an unknown name", "SOMETIMES", "SOMETIMES"},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so the first case's log entries and config
        // would otherwise carry over into the second.
        _log.Clear();
        _config = BuiltIn();
        std::map<std::string, std::string> pages = {
            {"config", std::string(ConfigHeader) + "a,true,1," + c.mode + ",true,4\n"}};

        ASSERT_EQ(Apply(pages, shipped), Outcome::True) << c.name;

        testing_support::ExpectPageRefusedAlone(_log, "config", c.logged, c.name);
        EXPECT_EQ(_config.RemoteConfigData().AdsMode(), ECoreUpgradesAdsMode::SMART) << c.name;
        // The refused row asks for level 1. Seeing 3 shows that the whole page is turned down, not
        // just its mode column.
        EXPECT_EQ(_config.RemoteConfigData().AvailableFromLevel(), 3) << c.name;
    }
}

TEST_F(CoreUpgradesSheetTest, ANoneModeWithoutAShippedPageLeavesTheConfigAsItWas) {
    ASSERT_EQ(Apply({{"config", std::string(ConfigHeader) + "a,true,1,NONE,true,4\n"},
                     {"rewards", std::string(RewardsHeader) + "r1,1,CURRENCY,Soft,25\n"}}),
              Outcome::True);

    // With no shipped page to fall back on, the config page is dropped whole: the maximum stays at
    // the built-in 5 instead of the row's 4.
    EXPECT_EQ(_config.RemoteConfigData().AdsMode(), ECoreUpgradesAdsMode::SMART);
    EXPECT_EQ(_config.RemoteConfigData().MaxUpgradesPerStage(), 5);
    // The rewards page is judged by itself and still replaces the built-in rank 5 with rank 1.
    EXPECT_EQ(Ranks(_config.RemoteConfigData().Rewards()), (std::vector<int>{1}));
    EXPECT_GE(_log.Count(platform::LogLevel::Error, "page 'config': ads_mode NONE is not supported"), 1);
}

}  // namespace
}  // namespace brevok::CoreUpgrades
