/*
 * Runs RateUs against a fake level source, visibility config, popup and link opener, with an
 * in-memory store and a clock that the test moves by hand. A test asks for the popup either
 * through RequestShowWindow, as the queue does, or through Request, as the settings screen does.
 * The fake popup holds on to the closing callback until the test calls Close, and only then does
 * the outcome travel on to the stored flags, the analytics events and the opened links, where it
 * is checked. Time has to be advanced between the request and Close, since the seconds in between
 * are part of what is reported.
 */
#include "services/rate_us/RateUs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/prefs/PrefsExtensions.h"
#include "platform/core/Clock.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"
#include "support/LogCapture.h"

namespace Dravik::Ratings {
namespace {

// The default of 6 is the level that the queue test relies on: it expects nothing at level 5 and
// the popup at level 6.
class FixedVisibility final : public IRateUsVisibilityConfig {
public:
    [[nodiscard]] int ShowOnLevel() const override { return showOnLevel; }
    int showOnLevel = 6;
};

class FixedLevel final : public IRateUsLevelSource {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    int level = 1;
};

// Keeps the popup open until the test closes it.
class HeldPopup final : public IRateUsPopupPresenter {
public:
    void ShowPopup(int estimateOnOpen, std::string_view placement, bool immediately,
                   std::function<void(bool, int)> closed) override {
        // Folds the arguments into one string such as "0/menu/later", so a test can check the
        // whole call with a single comparison.
        shown.push_back(std::to_string(estimateOnOpen) + "/" + std::string(placement) + "/" +
                        (immediately ? "now" : "later"));
        _closed = std::move(closed);
    }
    // Needs a ShowPopup before it, since calling an empty std::function throws.
    void Close(bool rated, int rating) {
        // The callback is taken out and the member cleared before the call. If the callback opened
        // the popup again, the new callback would be stored and not wiped out afterwards.
        auto closed = std::move(_closed);
        _closed = nullptr;
        closed(rated, rating);
    }
    std::vector<std::string> shown;

private:
    std::function<void(bool, int)> _closed;
};

class FixedPlatform final : public AppInfo::IRuntimePlatform {
public:
    explicit FixedPlatform(AppInfo::ERuntimePlatform platform) : _platform(platform) {}
    [[nodiscard]] AppInfo::ERuntimePlatform Current() const override { return _platform; }

private:
    AppInfo::ERuntimePlatform _platform;
};

// Notes the address and reports success, so nothing is really opened on the machine running the
// tests.
class RecordingLinks final : public platform::DeviceLocale {
public:
    bool OpenLink(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class RateUsTest : public ::testing::Test {
protected:
    // The border of 4 means that a rating of 3 stays in the game while 4 and 5 lead to the store
    // page. The id takes the place of {0} in the pattern. iOSAppID is left unset, which the store
    // page test needs for its first iPhone check.
    RateUsTest() {
        _settings.estimateOnOpen = 0;
        _settings.positiveEstimateBorder = 4;
        _settings.androidPackageId = "com.example.game";
        _settings.androidStorePattern = "market://details?id={0}";
        _settings.iOSStorePattern = "itms-apps://itunes.apple.com/app/id{0}?action=write-review";
    }

    // Each RateUs is built on the fixture's shared store, popup and clock, so flags left by one
    // are seen by the next unless the store is cleared. The platform is written into a shared
    // member as well, so use one RateUs at a time.
    RateUs Make(AppInfo::ERuntimePlatform platform = AppInfo::ERuntimePlatform::Desktop) {
        _platform = FixedPlatform(platform);
        return RateUs(_settings, _visibility, _level, _popup, _rateAnalytics, _store, _clock, _platform, &_links);
    }
    [[nodiscard]] bool Flag(const char* key) const { return app::PrefsExtensions::GetBool(_store, key, false); }
    // Turns each event into type:id:time, for example "rate_us:rate_3:4" for three stars after 3.5
    // seconds. It reads the regional wrapper, while the "rate_us" events are read from the cloud
    // one.
    [[nodiscard]] std::vector<std::string> LevelActions() const {
        std::vector<std::string> actions;
        for (const auto& event : _regional.Named("level_action")) {
            actions.push_back(event.parameters.at("type") + ":" + event.parameters.at("id") + ":" +
                              event.parameters.at("time"));
        }
        return actions;
    }

    testing_support::LogCapture _log;
    RateUsSettings _settings;
    FixedVisibility _visibility;
    FixedLevel _level;
    HeldPopup _popup;
    platform::InMemorySettingsStore _store;
    platform::Clock _clock;
    FixedPlatform _platform{AppInfo::ERuntimePlatform::Desktop};
    RecordingLinks _links;
    Analytics::Testing::RecordingAnalyticsWrapper _cloud{Analytics::EAnalytic::CLOUD};
    Analytics::Testing::RecordingAnalyticsWrapper _regional{Analytics::EAnalytic::REGIONAL_ANALYTICS};
    // Holds the addresses of the two recorders above and is itself passed to the dispatcher and
    // the facade below. Members are initialized in the order they are declared, so this order has
    // to stay.
    std::vector<Analytics::IAnalyticsWrapper*> _wrappers{&_cloud, &_regional};
    Analytics::CommonEventsDataController _common;
    Analytics::IapRevenueDispatcher _dispatcher{_wrappers, {}, _clock};
    Analytics::Analytic _analytic{_wrappers, _common, _dispatcher};
    Analytics::LevelActionAnalytics _levelActions{_analytic};
    RateUsAnalytics _rateAnalytics{_analytic, _levelActions};
};

TEST_F(RateUsTest, TheQueueOffersThePopupAtTheConfiguredLevelOnlyOnce) {
    RateUs rateUs = Make();
    int completed = 0;
    _level.level = 5;
    rateUs.RequestShowWindow([&] { ++completed; }, "menu");
    // Below the level the callback still runs, and at once; otherwise a queue waiting for it would
    // be stuck.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(_popup.shown.empty());

    _level.level = 6;
    ASSERT_TRUE(rateUs.ShouldShowWindow("menu"));
    rateUs.RequestShowWindow([&] { ++completed; }, "menu");
    EXPECT_EQ(_popup.shown, std::vector<std::string>{"0/menu/later"});
    EXPECT_EQ(completed, 1) << "the queue waits for the popup to close";
    _popup.Close(false, 0);
    EXPECT_EQ(completed, 2);
    // Closing without a rating marks the popup as offered but not as rated. The first flag stops
    // the queue from offering it again; the second would remove the settings entry.
    EXPECT_TRUE(Flag(RateUs::WasShownKey));
    EXPECT_FALSE(Flag(RateUs::WasRatedKey));

    // The same level number again (a lost battle) offers nothing, but the settings entry stays.
    EXPECT_FALSE(rateUs.ShouldShowWindow("menu"));
    rateUs.RequestShowWindow([&] { ++completed; }, "menu");
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(_popup.shown.size(), 1u);
    EXPECT_TRUE(rateUs.CanShowInSettings());
}

TEST_F(RateUsTest, AnOutcomeIsRecordedAndReportedAndOnlyAGoodRatingOpensTheStorePage) {
    struct Case {
        AppInfo::ERuntimePlatform platform;
        bool rated;
        int rating;
        // Chosen to show the rounding as well: 2.5 is reported as 2 and 3.5 as 4, while 1.25 gives
        // 1 and 0.5 gives 0.
        double seconds;
        const char* levelAction;
        std::vector<std::string> opened;
        // Only the desktop case with a good rating warns: it passes the border, but that platform
        // has no store page to open.
        bool warned;
    };
    const Case cases[] = {
        {AppInfo::ERuntimePlatform::Desktop, false, 3, 2.5, "rate_us:close:2", {}, false},
        {AppInfo::ERuntimePlatform::Desktop, true, 3, 3.5, "rate_us:rate_3:4", {}, false},
        {AppInfo::ERuntimePlatform::Desktop, true, 4, 1.25, "rate_us:rate_4:1", {}, true},
        {AppInfo::ERuntimePlatform::Android, true, 5, 0.5, "rate_us:rate_5:0", {"market://details?id=com.example.game"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelAction);
        // The cases share the fixture. Without clearing it, a rated flag from one case would reach
        // the next, and the check for a single "rate_us" event would find two.
        _store.DeleteAll();
        _cloud.sent.clear();
        _regional.sent.clear();
        _links.opened.clear();
        _log.Clear();
        RateUs rateUs = Make(c.platform);
        bool calledBack = false;

        rateUs.Request(true, "settings_not_rated", [&](bool rated, int rating) {
            calledBack = true;
            EXPECT_EQ(rated, c.rated);
            EXPECT_EQ(rating, c.rating);
        });
        // Quarter-second frames add up exactly.
        for (double elapsed = 0.0; elapsed < c.seconds; elapsed += 0.25) {
            _clock.Advance(0.25);
        }
        _popup.Close(c.rated, c.rating);

        EXPECT_TRUE(calledBack);
        EXPECT_EQ(Flag(RateUs::WasRatedKey), c.rated);
        EXPECT_FALSE(Flag(RateUs::WasShownKey)) << "only the queue marks the popup offered";
        EXPECT_EQ(rateUs.CanShowInSettings(), !c.rated);
        const auto rates = _cloud.Named("rate_us");
        ASSERT_EQ(rates.size(), 1u);
        // The first case closes unrated with a rating of 3: the callback gets the 3 unchanged, but
        // the event says "0", so an estimate that was never confirmed is not counted as a rating.
        EXPECT_EQ(rates[0].parameters.at("rate_result"), c.rated ? std::to_string(c.rating) : "0");
        EXPECT_EQ(rates[0].parameters.at("show_reason"), "settings_not_rated");
        EXPECT_EQ(LevelActions(), std::vector<std::string>{c.levelAction});
        EXPECT_EQ(_links.opened, c.opened);
        EXPECT_EQ(_log.AnyWarningContains("[RateUs] Unable to open URL, invalid OS"), c.warned);
    }
}

TEST_F(RateUsTest, TheStorePageFollowsThePlatform) {
    EXPECT_EQ(Make(AppInfo::ERuntimePlatform::Desktop).StoreUrl(), "");
    EXPECT_EQ(Make(AppInfo::ERuntimePlatform::Android).StoreUrl(), "market://details?id=com.example.game");
    // Without an app id the iPhone page is empty and a warning says so, instead of an address with
    // a gap in it.
    EXPECT_EQ(Make(AppInfo::ERuntimePlatform::IPhone).StoreUrl(), "");
    EXPECT_TRUE(_log.AnyWarningContains("[RateUs] Please set iOSAppID variable"));
    _settings.iOSAppID = "123";
    EXPECT_EQ(Make(AppInfo::ERuntimePlatform::IPhone).StoreUrl(),
              "itms-apps://itunes.apple.com/app/id123?action=write-review");
}

TEST(RateUsAnalyticsTest, SecondsRoundToTheNearestWithHalvesToEven) {
    const std::pair<double, int> cases[] = {{0.0, 0}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3}};
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(RateUsAnalytics::RoundSeconds(seconds), expected) << seconds;
    }
}

}  // namespace
}  // namespace Dravik::Ratings
