/*
 * Plays through launches, pauses and resumes of the app with a clock set by hand, and checks how
 * sessions and days are counted. Each launch builds a new container with its own store, so a
 * record survives only if Remember copied it out beforehand. A launch counts a session, and so
 * does a return from the background after more than the timeout; the day number rises only with a
 * later date. Time moves only through the clock, not through frames.
 */
#include "app/info/session/SessionInfoProvider.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/info/session/SessionInfoAssetInstaller.h"
#include "app/support/LogCapture.h"
#include "support/TestContainer.h"

namespace Dravik::AppInfo {
namespace {

using app::DateTime;
using app::DateTimeKind;

class ManualDateTimeProvider final : public IDateTimeProvider {
public:
    using Interfaces = platform::di::Interfaces<IDateTimeProvider>;
    [[nodiscard]] DateTime Now() const override { return now; }
    void Advance(double seconds) {
        DateTime later;
        // The cast drops parts smaller than a tick. A failed assertion leaves only this function
        // and keeps the old time, so the test itself goes on.
        ASSERT_TRUE(now.TryAddTicks(static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond), later));
        now = later;
    }
    DateTime now = DateTime::FromParts(2024, 1, 10, 12, 0, 0, 0, DateTimeKind::Local);
};

constexpr int Timeout = 300;

class SessionInfoProviderTest : public ::testing::Test {
protected:
    // One launch of the app on the same settings store and clock.
    SessionInfoProvider& Launch() {
        // The old container is destroyed before the new one is built. Assigning directly would
        // build the new one while the old still exists, and two launches would overlap.
        if (_test) {
            _test.reset();
        }
        _test = std::make_unique<testing_support::TestContainer>();
        for (const auto& [key, value] : _saved) {
            _test->Store().SetString(key, value);
        }
        auto& container = _test->Container();
        container.BindInstance<IDateTimeProvider>(_clock);
        container.Bind<BuildInfoDataProvider>().AsSingle().FromFactory([](platform::di::Container&) {
            return std::make_unique<BuildInfoDataProvider>([] {
                BuildInfoData data;
                data.BuildVersion = "1.4.2";
                return std::optional<BuildInfoData>(data);
            });
        });
        SessionInfoAssetInstaller(SessionInfoConfig(Timeout), {}).InstallBindings(container);
        auto& provider = container.Resolve<SessionInfoProvider>();
        // Subscribed before Start so that updates raised during the launch are counted too. The
        // counter is not reset between launches.
        provider.SessionUpdated.Subscribe([this](const SessionInfo&) { ++_updates; });
        _test->Start();
        // The reference is valid until the next Launch, which destroys its container. Tests that
        // relaunch copy the SessionInfo instead.
        return provider;
    }
    void Remember() {
        if (_test->Store().HasKey(SessionInfoDataProvider::Key)) {
            _saved[std::string(SessionInfoDataProvider::Key)] =
                _test->Store().GetString(SessionInfoDataProvider::Key);
        }
    }
    void Background(double seconds) {
        // The clock must move between the two calls: the pause records the time of leaving and the
        // resume compares it with the current time.
        _test->Stepper().Loop().SetPaused(true);
        _clock.Advance(seconds);
        _test->Stepper().Loop().SetPaused(false);
    }

    app::tests::LogCapture _log;
    ManualDateTimeProvider _clock;
    std::map<std::string, std::string> _saved;
    std::unique_ptr<testing_support::TestContainer> _test;
    int _updates = 0;
};

TEST_F(SessionInfoProviderTest, FirstLaunchIsTheFirstSessionOfTheFirstDay) {
    SessionInfo info = Launch().GetSessionInfo();
    EXPECT_EQ(info.SessionCount, 1);
    EXPECT_EQ(info.DayNumber, 1);
    EXPECT_TRUE(info.IsFirstSession());
    EXPECT_EQ(info.FirstAppVersion, "1.4.2");
    EXPECT_EQ(info.FirstSessionTime(), _clock.now);
    // The day is stored as midnight of the date, so the time of a launch plays no part when days
    // are compared.
    EXPECT_EQ(info.LastSessionDay(), DateTime::FromParts(2024, 1, 10, 0, 0, 0, 0, DateTimeKind::Local));
    auto saved = nlohmann::json::parse(_test->Store().GetString(SessionInfoDataProvider::Key));
    for (const char* field : {"FirstAppVersion", "SessionCount", "DayNumber", "_firstSessionTime",
                              "_startSessionTime", "_pauseSessionTime", "_lastSessionDay"}) {
        EXPECT_TRUE(saved.contains(field)) << field;
    }
    // Local date-times are saved as negative numbers (the local-kind bit).
    EXPECT_LT(saved["_firstSessionTime"].get<std::int64_t>(), 0);
}

TEST_F(SessionInfoProviderTest, RelaunchCountsASessionAndADayOnlyOnALaterDate) {
    struct Case {
        double hoursLater;
        int sessions;
        int days;
    };
    // The hours add up from noon on 10 January: 13:00 and 16:00 are the same date, then 72 hours
    // lead to 13 January. That is three dates later but adds one day, because days with a launch
    // are counted and not the days between.
    const Case cases[] = {{1, 2, 1}, {3, 3, 1}, {72, 4, 2}, {1, 5, 2}};
    Launch();
    Remember();
    for (const Case& c : cases) {
        _clock.Advance(c.hoursLater * 3600.0);
        SessionInfo info = Launch().GetSessionInfo();
        Remember();
        EXPECT_EQ(info.SessionCount, c.sessions);
        EXPECT_EQ(info.DayNumber, c.days);
        EXPECT_FALSE(info.IsFirstSession());
    }
}

TEST_F(SessionInfoProviderTest, BackgroundForExactlyTheTimeoutIsTheSameSessionOneSecondMoreIsANewOne) {
    struct Case {
        double away;
        int sessions;
    };
    // The provider is shared, so the counts add up: 300 s keeps session 1, 301 s starts session 2,
    // 299 s keeps it and 300.5 s starts session 3. The last row shows that fractions of a second
    // count.
    const Case cases[] = {{Timeout, 1}, {Timeout + 1, 2}, {Timeout - 1, 2}, {Timeout + 0.5, 3}};
    SessionInfoProvider& provider = Launch();
    for (const Case& c : cases) {
        Background(c.away);
        EXPECT_EQ(provider.GetSessionInfo().SessionCount, c.sessions) << c.away;
    }
}

TEST_F(SessionInfoProviderTest, ResumeAfterTheTimeoutOnTheNextDayCountsTheDay) {
    _clock.now = DateTime::FromParts(2024, 1, 10, 23, 50, 0, 0, DateTimeKind::Local);
    SessionInfoProvider& provider = Launch();
    // Twenty minutes from 23:50 lead to 00:10 on the next date, and 1200 s is well over the
    // timeout of 300 s, so both numbers rise.
    Background(20 * 60);
    EXPECT_EQ(provider.GetSessionInfo().SessionCount, 2);
    EXPECT_EQ(provider.GetSessionInfo().DayNumber, 2);
}

TEST_F(SessionInfoProviderTest, ClockSetBackStartsNoSessionAndNeverLowersTheDays) {
    SessionInfoProvider& provider = Launch();
    Remember();
    _test->Stepper().Loop().SetPaused(true);
    // The time away comes out negative, which must not be taken as longer than the timeout.
    _clock.Advance(-2 * 3600.0);
    _test->Stepper().Loop().SetPaused(false);
    EXPECT_EQ(provider.GetSessionInfo().SessionCount, 1);

    // The clock now stands on 7 January, before the saved day. The relaunch still counts as a
    // session, but an earlier date leaves the day number alone.
    _clock.Advance(-3 * 86400.0);
    SessionInfo relaunched = Launch().GetSessionInfo();
    EXPECT_EQ(relaunched.SessionCount, 2);
    EXPECT_EQ(relaunched.DayNumber, 1);
}

TEST_F(SessionInfoProviderTest, PauseWritesThePauseTimeAndRaisesTheUpdate) {
    SessionInfoProvider& provider = Launch();
    // The launch may already have raised updates, so only the difference is checked.
    int before = _updates;
    _clock.Advance(42);
    _test->Stepper().Loop().SetPaused(true);
    EXPECT_EQ(_updates, before + 1);
    EXPECT_EQ(provider.GetSessionInfo().PauseSessionTime(), _clock.now);
    auto saved = nlohmann::json::parse(_test->Store().GetString(SessionInfoDataProvider::Key));
    EXPECT_EQ(saved["_pauseSessionTime"].get<std::int64_t>(), _clock.now.ToBinary());
}

TEST_F(SessionInfoProviderTest, PauseBeforeInitializeIsIgnored) {
    // Built by hand because Launch calls Start. Here the provider exists but has not been
    // initialized when the pause arrives, and it must not write a record.
    _test = std::make_unique<testing_support::TestContainer>();
    auto& container = _test->Container();
    container.BindInstance<IDateTimeProvider>(_clock);
    container.Bind<BuildInfoDataProvider>().AsSingle();
    SessionInfoAssetInstaller(SessionInfoConfig(Timeout), {}).InstallBindings(container);
    auto& provider = container.Resolve<SessionInfoProvider>();
    _test->Stepper().Loop().SetPaused(true);
    EXPECT_FALSE(provider.IsInitialized());
    EXPECT_FALSE(_test->Store().HasKey(SessionInfoDataProvider::Key));
}

TEST_F(SessionInfoProviderTest, DamagedRecordIsLoggedAndReplacedByAFirstSession) {
    // The text is cut off before its closing brace, so it can't be parsed as JSON.
    _saved[std::string(SessionInfoDataProvider::Key)] = "{\"SessionCount\": \"many\"";
    SessionInfo info = Launch().GetSessionInfo();
    EXPECT_EQ(info.SessionCount, 1);
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "SessionInfoDataProvider->TryGetSessionInfo: "), 1);
}

}  // namespace
}  // namespace Dravik::AppInfo
