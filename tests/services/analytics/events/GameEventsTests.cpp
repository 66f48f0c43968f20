// The game's trackers and records, through the facade to a recording back end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/events/AbilitiesAnalytics.h"
#include "services/analytics/events/ArmoryActionAnalyticsEventData.h"
#include "services/analytics/events/AttributionConversionHandler.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/InAppPurchasesAnalytic.h"
#include "services/analytics/events/ItemProgressionAnalyticsEventData.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/analytics/events/LoadingAnalytics.h"
#include "services/analytics/events/LoadingTimeAnalyticsEventData.h"
#include "services/analytics/events/LuckyWheelActionAnalyticsEventData.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/analytics/events/RegularEventsAnalytics.h"
#include "services/analytics/events/SkinUnlockAnalyticsEventData.h"
#include "services/analytics/events/UIFlowAnalytics.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/FakeSdkInitializer.h"
#include "services/support/LogCapture.h"

namespace Dravik::Analytics {
namespace {

using Parameters = std::map<std::string, std::string>;

// One event as a back end saw it. The parameters sit in a sorted map, so comparing two of these
// ignores the order in which the parameters were written.
struct Sent {
    std::string name;
    Parameters parameters;
    bool operator==(const Sent&) const = default;
};

// A back end that is always started and accepts every event, so whatever the facade routes to its
// bit lands in sent within the same call. The bit is chosen at construction, which lets one class
// play several back ends side by side.
class EverythingWrapper final : public IAnalyticsWrapper {
public:
    explicit EverythingWrapper(EAnalytic bit) : _bit(bit) {}
    [[nodiscard]] EAnalytic Analytic() const override { return _bit; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    bool TrackEvent(std::string_view eventName) override {
        sent.push_back({std::string(eventName), {}});
        return true;
    }
    // Flattens all records of the view into one parameter list before turning the values into
    // text. A name written by two records therefore shows up once, and a number is compared by its
    // text, such as "50" for 50.
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) override {
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        Sent event{std::string(eventName), {}};
        for (const auto& entry : data) {
            event.parameters[entry.name] = ToText(entry.value);
        }
        sent.push_back(event);
        return true;
    }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { return true; }
    void FlushBuffer() override {}

    std::vector<Sent> sent;

private:
    EAnalytic _bit;
};

// Knows a single product, whose payouts include a no_ads item next to ordinary currency. Other ids
// return false and leave the caller's vector untouched, which is the path gems_100 takes.
class Payouts final : public IProductPayoutsProvider {
public:
    bool TryGetProductPayouts(std::string_view productId,
                              std::vector<ProductPayoutData>& payouts) const override {
        if (productId != "starter_pack") {
            return false;
        }
        payouts = {{EProductPayoutType::Currency, "", 100, "Hard"},
                   {EProductPayoutType::Item, "no_ads", 1, "no_ads"}};
        return true;
    }
};

// Members are built from top to bottom and later ones take earlier ones as arguments: the
// recorders must stand above the pointer list, and the list, the clock and the common data above
// the dispatcher and the facade. Destruction runs the other way, so the facade goes first.
class GameEventsTest : public ::testing::Test {
protected:
    services_testing::LogCapture _log;
    platform::Clock _clock;
    EverythingWrapper _attribution{EAnalytic::ATTRIBUTION};
    EverythingWrapper _cloud{EAnalytic::CLOUD};
    EverythingWrapper _regional{EAnalytic::REGIONAL_ANALYTICS};
    std::vector<IAnalyticsWrapper*> _wrappers{&_attribution, &_cloud, &_regional};
    CommonEventsDataController _common;
    IapRevenueDispatcher _dispatcher{_wrappers, {}, _clock};
    Analytic _analytic{_wrappers, _common, _dispatcher};
};

// Each case calls one tracker and lists the exact events the CLOUD recorder must hold. For the
// regional recorder only the number of events is compared.
TEST_F(GameEventsTest, TrackersUseTheirEventNamesMasksAndParameterNames) {
    struct Case {
        std::function<void()> track;
        std::vector<Sent> cloud;
        std::size_t regional;
    };
    CollectorAnalytics collector(_analytic);
    LoadingAnalytics loading(_analytic);
    MetaProgressionAnalytics meta(_analytic);
    RegularEventsAnalytics regular(_analytic);
    UpgradesAnalytics upgrades(_analytic);
    BoostersAnalytics boosters(_analytic);
    LevelActionAnalytics levelAction(_analytic);
    AbilitiesAnalytics abilities(_analytic);
    // Several rules repeat through the table. Ids, types and cost types arrive in lower case, so
    // "SOFT" becomes "soft" and "Album_1" becomes "album_1", while the reward text "Soft:100"
    // keeps its case. An empty placement leaves the parameter out instead of sending an empty
    // text. A player upgrade sends two events, item_progression and then item_receive with amount
    // 1. The last two cases expect nothing at CLOUD but one event at the regional back end, so
    // their mask differs from the others.
    const Case cases[] = {
        {[&] { collector.TrackItemReceive("sword", "skin", 50, "SOFT", "", 1); },
         {{"item_receive",
           {{"id", "sword"}, {"type", "skin"}, {"cost", "50"}, {"cost_type", "soft"}, {"amount", "1"}}}},
         1},
        {[&] { collector.TrackItemPreview("sword", "skin", "shop"); },
         {{"item_preview", {{"id", "sword"}, {"type", "skin"}, {"placement", "shop"}}}},
         1},
        {[&] { loading.TrackLoadingTime("level_load", 1.2345f, ""); },
         {{"loading_time", {{"action", "level_load"}, {"time", "1234"}}}},
         1},
        {[&] { meta.TrackEvent("Album_1", "ALBUM", 3, "Open", 12, 2); },
         {{"meta_progression",
           {{"id", "album_1"},
            {"type", "album"},
            {"progress", "3"},
            {"action", "open"},
            {"time", "12"},
            {"season_num", "2"}}}},
         1},
        {[&] { regular.TrackEventFinish("RegionRush", "Gold", 4, 2, "Soft:100"); },
         {{"regular_event_finish",
           {{"event_type", "regionrush"},
            {"event_league", "gold"},
            {"event_count", "4"},
            {"place", "2"},
            {"reward", "Soft:100"}}}},
         1},
        {[&] { upgrades.TrackPlayerUpgradeEvent("DuplicateOnSpawn", 3, "Hard", 20, "upgrades"); },
         {{"item_progression",
           {{"id", "duplicateonspawn"},
            {"type", "player_upgrade"},
            {"level", "3"},
            {"cost", "20"},
            {"cost_type", "hard"},
            {"placement", "upgrades"}}},
          {"item_receive",
           {{"id", "duplicateonspawn"},
            {"type", "player_upgrade"},
            {"cost", "20"},
            {"cost_type", "hard"},
            {"amount", "1"},
            {"placement", "upgrades"}}}},
         2},
        {[&] { upgrades.TrackPlayerUpgradeEvent(app::EUpgradeType::Limit, 1, "Soft", 5, ""); },
         {{"item_progression",
           {{"id", "limit"},
            {"type", "player_upgrade"},
            {"level", "1"},
            {"cost", "5"},
            {"cost_type", "soft"}}},
          {"item_receive",
           {{"id", "limit"},
            {"type", "player_upgrade"},
            {"cost", "5"},
            {"cost_type", "soft"},
            {"amount", "1"}}}},
         2},
        {[&] { boosters.CollectAnalytics("booster_epic", 0, "ADS", "store"); },
         {{"item_receive",
           {{"id", "booster_epic"},
            {"type", "skins_booster"},
            {"cost", "0"},
            {"cost_type", "ads"},
            {"amount", "1"},
            {"placement", "store"}}}},
         1},
        {[&] { collector.TrackItemReceive("sword", "skin", 1, app::ECostType::WHEEL_TICKET, "wheel", 2); },
         {{"item_receive",
           {{"id", "sword"},
            {"type", "skin"},
            {"cost", "1"},
            {"cost_type", "wheel_ticket"},
            {"amount", "2"},
            {"placement", "wheel"}}}},
         1},
        {[&] { upgrades.TrackPlayerUpgradeEvent(app::EUpgradeType::Speed, 2, app::ECostType::REAL, 1, ""); },
         {{"item_progression",
           {{"id", "speed"},
            {"type", "player_upgrade"},
            {"level", "2"},
            {"cost", "1"},
            {"cost_type", "real"}}},
          {"item_receive",
           {{"id", "speed"},
            {"type", "player_upgrade"},
            {"cost", "1"},
            {"cost_type", "real"},
            {"amount", "1"}}}},
         2},
        {[&] { boosters.CollectAnalytics("booster_rare", 0, app::ECostType::FREE, ""); },
         {{"item_receive",
           {{"id", "booster_rare"},
            {"type", "skins_booster"},
            {"cost", "0"},
            {"cost_type", "free"},
            {"amount", "1"}}}},
         1},
        {[&] { levelAction.TrackEvent("tutorial", "step_1", 4); }, {}, 1},
        {[&] { abilities.TrackUseEvent("leader_ability_use", "leader_3", "meteor", 17); }, {}, 1},
    };
    for (const Case& c : cases) {
        // The recorders live as long as the fixture, so they are emptied before each case;
        // otherwise the events of earlier cases would be compared again.
        _cloud.sent.clear();
        _regional.sent.clear();
        c.track();
        EXPECT_EQ(_cloud.sent, c.cloud);
        EXPECT_EQ(_regional.sent.size(), c.regional);
        // This recorder is not cleared between cases, so a single event leaking to ATTRIBUTION
        // would fail this case and all later ones.
        EXPECT_TRUE(_attribution.sent.empty());
    }
}

// The fixture has no recorder for LIVEOPS_TELEMETRY, so this test builds its own wrapper list,
// dispatcher and facade around one. It shows the content of the event that the table above only
// counts at the regional back end.
TEST_F(GameEventsTest, LevelActionsGoOnlyToBitsWithoutWrappersHere) {
    EverythingWrapper liveops(EAnalytic::LIVEOPS_TELEMETRY);
    std::vector<IAnalyticsWrapper*> wrappers{&_regional, &liveops};
    IapRevenueDispatcher dispatcher(wrappers, {}, _clock);
    Analytic analytic(wrappers, _common, dispatcher);
    AbilitiesAnalytics(analytic).TrackUseEvent("leader_ability_use", "leader_3", "meteor", 17);
    ASSERT_EQ(liveops.sent.size(), 1u);
    // The leader and the ability share one id parameter, joined by a slash: "leader_3" and
    // "meteor" become "leader_3/meteor". The event name is level_action, and the name passed to
    // the tracker becomes its type.
    EXPECT_EQ(
        liveops.sent[0],
        (Sent{"level_action", {{"type", "leader_ability_use"}, {"id", "leader_3/meteor"}, {"time", "17"}}}));
}

// Pins both the precision of the multiplication and the rounding rule, because changing either one
// shifts reported times by a millisecond.
TEST(LoadingTimeAnalyticsEventDataTest, MillisecondsAreTheFloatProductRoundedHalfToEven) {
    struct Case {
        float seconds;
        int milliseconds;
    };
    // 1.2345f is really about 1.23450005. Times 1000 in float that lands exactly on 1234.5, and
    // half to even gives 1234; a product in double would stay just above the half and give 1235.
    // 0.0025f lands on 2.5 and gives 2, where rounding half up would give 3. 1.0005f falls just
    // short of 1000.5, so it gives 1000 under either rule.
    const Case cases[] = {{1.2345f, 1234}, {0.0025f, 2}, {1.0005f, 1000}, {0.0f, 0}, {2.0f, 2000}};
    for (const Case& c : cases) {
        EXPECT_EQ(LoadingTimeAnalyticsEventData("a", c.seconds, "").TimeMilliseconds(), c.milliseconds)
            << c.seconds;
    }
}

// The return value has to agree with what was really sent, so each case checks both.
TEST_F(GameEventsTest, AttributionMilestonesAreTheListedWinsOnly) {
    AttributionLevelProgressionAnalyticsWrapper milestones(_analytic);
    struct Case {
        int level;
        bool win;
        bool sent;
    };
    // Levels 46 and 48 surround the milestone 47 and must stay silent, which rules out a range
    // check. The lost level 47 shows that reaching a milestone without winning does not count.
    const Case cases[] = {{47, true, true}, {46, true, false}, {47, false, false}, {1, true, true},
                          {44, true, true}, {48, true, false}, {50, true, true}};
    for (const Case& c : cases) {
        _attribution.sent.clear();
        EXPECT_EQ(milestones.TryTrackAttributionLevelComplete(c.level, c.win), c.sent);
        if (c.sent) {
            ASSERT_EQ(_attribution.sent.size(), 1u);
            // The level is part of the event name, so a win on level 47 arrives as
            // level_complete_47.
            EXPECT_EQ(_attribution.sent[0].name, "level_complete_" + std::to_string(c.level));
        } else {
            EXPECT_TRUE(_attribution.sent.empty());
        }
    }
    // Checked once after the loop, since nothing clears this recorder in between: milestones must
    // reach ATTRIBUTION and not CLOUD.
    EXPECT_TRUE(_cloud.sent.empty());
}

// The recorder is not cleared between the three calls, so the indexes below run across all of them
// and depend on the order of the calls.
TEST_F(GameEventsTest, PackWithNoAdsSendsThePackAndAFreeNoAdsItem) {
    Payouts payouts;
    InAppPurchasesAnalytic purchases(_analytic, &payouts);

    purchases.TrackPackagePayment("starter_pack", "pack", "shop");
    purchases.TrackPayment("starter_pack", "pack", "shop");
    purchases.TrackPayment("gems_100", "consumable", "shop");

    // Three calls give five events, because a product with a no_ads payout also reports that item
    // as received. The provider knows no payouts for gems_100, and its purchase is still reported.
    ASSERT_EQ(_cloud.sent.size(), 5u);
    EXPECT_EQ(_cloud.sent[0].parameters.at("id"), "starter_pack");
    EXPECT_EQ(_cloud.sent[0].parameters.at("cost_type"), "real");
    // The item that came with the pack costs 0 but keeps the cost type real and the placement of
    // the purchase, so the money is not counted a second time.
    EXPECT_EQ(_cloud.sent[1].parameters, (Parameters{{"id", "no_ads"},
                                                     {"type", "no_ads"},
                                                     {"cost", "0"},
                                                     {"cost_type", "real"},
                                                     {"amount", "1"},
                                                     {"placement", "shop"}}));
    EXPECT_EQ(_cloud.sent[3].parameters.at("cost"), "1");
    EXPECT_EQ(_cloud.sent[4].parameters.at("id"), "gems_100");
}

// The switch acts in the three convenience trackers. TrackEvent with a ready record still goes
// through, as the end of the test shows, so a caller of TrackEvent gets no protection from the
// switch.
TEST_F(GameEventsTest, UIFlowTrackersSendNothingWhileSwitchedOff) {
    UIFlowAnalytics uiFlow(_analytic);
    uiFlow.TrackButtonClick("play", "menu");
    uiFlow.TrackFlowNodeEnter("UIMainMenuNode", "");
    uiFlow.TrackFlowPopupEnter("settings", "menu");
    EXPECT_TRUE(_cloud.sent.empty());

    // The saved placement is only a fallback: it replaces an empty argument, while "shop" is
    // returned as given.
    uiFlow.SaveLastPlacement("menu");
    EXPECT_EQ(uiFlow.ChoosePlacement(""), "menu");
    EXPECT_EQ(uiFlow.ChoosePlacement("shop"), "shop");
    uiFlow.TrackEvent(UIFlowAnalyticsEventData{"play", "click", "", "menu"});
    ASSERT_EQ(_cloud.sent.size(), 1u);
    // The record's third field is empty and leaves no parameter behind, so three remain of the
    // four values.
    EXPECT_EQ(_cloud.sent[0],
              (Sent{"ui_flow", {{"id", "play"}, {"action", "click"}, {"placement", "menu"}}}));
}

// Fills records directly, without the facade, so that only their own naming and formatting is
// under test.
TEST(GameRecordsTest, RecordsWriteTheirParameterNames) {
    struct Case {
        std::function<void(AnalyticsParameters&)> fill;
        Parameters expected;
    };
    const Case cases[] = {
        {[](AnalyticsParameters& data) {
             LuckyWheelActionAnalyticsEventData wheel;
             wheel.Action = "spin";
             wheel.Tickets = 2;
             wheel.IsFreeSpinAvailable = 1;
             wheel.PitySpinsLeft = 5;
             wheel.SpinsToday = 3;
             wheel.ActionParams.Set("reward", "Soft");
             // The name collides with the record's own tickets field on purpose. The expected text
             // is "1" and not "2", so the extra parameters must be written after the fixed ones
             // and win.
             wheel.ActionParams.Set("tickets", 1);
             wheel.GetData(data);
         },
         {{"action", "spin"},
          {"tickets", "1"},
          {"free_spin", "1"},
          {"pity_left", "5"},
          {"spins_today", "3"},
          {"reward", "Soft"}}},
        {[](AnalyticsParameters& data) {
             // The constructor takes the id before the name: "knight" ends up in armory_id and
             // "Leader", in lower case, in armory_name. Swapping the two arguments would still
             // compile.
             ArmoryActionAnalyticsEventData("upgrade", "knight", "Leader", 4, 12).GetData(data);
         },
         {{"action", "upgrade"},
          {"armory_name", "leader"},
          {"armory_id", "knight"},
          {"armory_level", "4"},
          {"cards_used", "12"}}},
        {[](AnalyticsParameters& data) {
             // The skin name keeps its capital letter here, unlike the type and the cost type, and
             // unlike the id of an item progression record.
             SkinUnlockAnalyticsEventData("Knight", "Leader", 300, "HARD", "").GetData(data);
         },
         {{"skin_name", "Knight"}, {"skin_type", "leader"}, {"cost", "300"}, {"cost_type", "hard"}}},
        {[](AnalyticsParameters& data) {
             ItemProgressionAnalyticsEventData("Shield", "skin", 3, app::ECostType::SKIPIT, 2, "")
                 .GetData(data);
         },
         {{"id", "shield"}, {"type", "skin"}, {"level", "3"}, {"cost", "2"}, {"cost_type", "skipit"}}},
        {[](AnalyticsParameters& data) {
             // A cost type value without a name of its own is written as its number, so the
             // parameter is present even for a value the conversion does not know.
             ItemProgressionAnalyticsEventData("Shield", "skin", 3, static_cast<app::ECostType>(6), 2, "")
                 .GetData(data);
         },
         {{"id", "shield"}, {"type", "skin"}, {"level", "3"}, {"cost", "2"}, {"cost_type", "6"}}},
    };
    for (const Case& c : cases) {
        // A fresh store for each case, because leftovers of an earlier record would show up as
        // extra parameters.
        AnalyticsParameters data;
        c.fill(data);
        Parameters got;
        for (const auto& entry : data) {
            got[entry.name] = ToText(entry.value);
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Keeps text properties only. Integer and boolean writes are dropped, so a property sent as the
// wrong kind shows up in the comparison as missing. Key and value are copied into strings, because
// the views need not outlive the call.
class RecordingProperties final : public IUserPropertiesWrapper {
public:
    void Set(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    void Set(std::string_view, std::int32_t) override {}
    void Set(std::string_view, bool) override {}
    void Unset(std::string_view) override {}
    Parameters values;
};

TEST(AttributionConversionHandlerTest, FirstLaunchConversionDataBecomesUserProperties) {
    struct Case {
        nlohmann::json data;
        Parameters properties;
    };
    // The first status is written "organic" in lower case and must still match; media source and
    // campaign then both become "Organic". In the second case the campaign is the number 42, not a
    // text, so it is skipped, and no install time is set because none was delivered. The last two
    // cases set nothing: the text "true" does not pass for the boolean, and false is not a first
    // launch. Each braced list of name and value pairs becomes a JSON object.
    const Case cases[] = {
        {{{"is_first_launch", true}, {"status", "organic"}, {"install_time", "2024-03-05 07:08:09"}},
         {{"attribution_install_time", "2024-03-05 07:08:09"},
          {"attribution_media_source", "Organic"},
          {"attribution_campaign", "Organic"}}},
        {{{"is_first_launch", true},
          {"status", "Non-organic"},
          {"media_source", "video_ads"},
          {"campaign", 42}},
         {{"attribution_media_source", "video_ads"}}},
        {{{"is_first_launch", "true"}, {"status", "Organic"}}, {}},
        {{{"is_first_launch", false}, {"status", "Organic"}}, {}},
    };
    for (const Case& c : cases) {
        services_testing::LogCapture log;
        services_testing::FakeAttributionSdkInitializer initializer;
        UserPropertiesBridge bridge;
        RecordingProperties properties;
        // The recorder is registered before the handler starts, so it is in place when the first
        // property is set.
        bridge.RegisterHandler(properties);
        AttributionConversionHandler handler(initializer, bridge);
        handler.Initialize();

        initializer.DeliverConversionData(c.data);

        EXPECT_EQ(properties.values, c.properties) << c.data.dump();
        // Disposed while the initializer and the bridge it was given still exist.
        handler.Dispose();
    }
}

// Covers the opposite order to the test above: the data arrives before a handler exists, and
// nothing is delivered after Initialize. The handler therefore has to ask for stored data when it
// starts and not rely on a later callback alone.
TEST(AttributionConversionHandlerTest, DataStoredBeforeTheHandlerStartsIsHandledAtOnce) {
    services_testing::FakeAttributionSdkInitializer initializer;
    initializer.DeliverConversionData(
        {{"is_first_launch", true}, {"status", "Organic"}, {"install_time", "t"}});
    UserPropertiesBridge bridge;
    RecordingProperties properties;
    bridge.RegisterHandler(properties);
    AttributionConversionHandler handler(initializer, bridge);
    handler.Initialize();
    // Install time, media source and campaign. The install time "t" is no date, so it has to be
    // passed on as plain text without parsing.
    EXPECT_EQ(properties.values.size(), 3u);
    handler.Dispose();
}

}  // namespace
}  // namespace Dravik::Analytics
