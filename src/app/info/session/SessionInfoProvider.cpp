/*
 * Holds the current session record and decides when a new session begins. Initialize loads the
 * saved record and counts a session onto it, or creates the first one. From then on a pause signal
 * stamps the pause time and a resume signal compares that stamp with the clock. Changes are made
 * on a copy and go through SetSessionInfo, which saves, stores and publishes the record.
 */
#include "app/info/session/SessionInfoProvider.h"

#include <cstdint>
#include <limits>
#include <string>

#include "app/info/build_info/BuildInfoDataCreator.h"
#include "platform/core/Log.h"

namespace Dravik::AppInfo {

SessionInfoProvider::SessionInfoProvider(SessionInfoDataProvider& data, SessionInfoConfig config,
                                         IDateTimeProvider& clock, platform::FrameLoop& loop,
                                         BuildInfoDataProvider& buildInfo)
    : _data(data), _config(config), _clock(clock), _loop(loop), _buildInfo(buildInfo) {}

void SessionInfoProvider::Initialize() {
    SessionInfo loaded;
    if (_data.TryLoadSessionInfo(loaded)) {
        // Not saved, because StartNewSession writes the record straight after. Subscribers present
        // by now get two updates: the record as loaded, then the one with the new session.
        SetSessionInfo(loaded, false);
        StartNewSession();
    } else {
        CreateFirstSession();
    }
    _pauseSubscription = _loop.PauseChanged.Subscribe([this](bool paused) { OnPauseChanged(paused); });
    _isInitialized = true;
}

void SessionInfoProvider::Dispose() {
    _loop.PauseChanged.Unsubscribe(_pauseSubscription);
    _pauseSubscription = 0;
}

// Cuts a time down to local midnight, so two times on the same day compare as equal.
app::DateTime SessionInfoProvider::Today(const app::DateTime& now) {
    return app::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, app::DateTimeKind::Local);
}

void SessionInfoProvider::ResetCountersOutOfRange(SessionInfo& info, const app::DateTime& today) {
    constexpr std::int32_t Last = std::numeric_limits<std::int32_t>::max();
    // A saved count below 1 is damaged, and one at the top would wrap on the next count.
    if (info.SessionCount < 1 || info.SessionCount >= Last) {
        platform::Log::Warning("SessionInfoProvider", "StartNewSession",
                               "saved session number " + std::to_string(info.SessionCount) +
                                   " is out of range; counting starts again");
        // Zero and not 1, because StartNewSession adds one next: a saved count of -5 becomes
        // session 1.
        info.SessionCount = 0;
    }
    if (info.DayNumber < 1 || info.DayNumber >= Last) {
        platform::Log::Warning(
            "SessionInfoProvider", "StartNewSession",
            "saved day number " + std::to_string(info.DayNumber) + " is out of range; today is day 1");
        info.DayNumber = 1;
        // With the last day set to today, StartNewSession sees no new day and the number stays 1.
        info.SetLastSessionDay(today);
    }
}

void SessionInfoProvider::StartNewSession() {
    SessionInfo info = _sessionInfo;
    const app::DateTime now = _clock.Now();
    ResetCountersOutOfRange(info, Today(now));
    info.SessionCount += 1;
    info.SetStartSessionTime(now);
    // Until a real pause is recorded, the time away is measured from the session start.
    info.SetPauseSessionTime(now);
    // Read before the field is overwritten below. A session at 23:50 and the next at 00:10 add one
    // day, and so does a gap of three days, since only days with a session count.
    const app::DateTime lastDay = info.LastSessionDay();
    const app::DateTime today = Today(now);
    info.SetLastSessionDay(today);
    if (lastDay < today) {
        info.DayNumber += 1;
    }
    SetSessionInfo(info, true);
}

void SessionInfoProvider::CreateFirstSession() {
    SessionInfo info;
    info.SessionCount = 1;
    // Set here alone; StartNewSession works on a copy of the record and so carries the first
    // version along.
    info.FirstAppVersion = _buildInfo.Data().BuildVersion;
    if (info.FirstAppVersion.empty()) {
        info.FirstAppVersion = BuildInfoDataCreator::AppVersionText();
    }
    const app::DateTime now = _clock.Now();
    info.SetFirstSessionTime(now);
    info.SetStartSessionTime(now);
    info.SetPauseSessionTime(now);
    info.DayNumber = 1;
    info.SetLastSessionDay(Today(now));
    SetSessionInfo(info, true);
}

void SessionInfoProvider::SetSessionInfo(const SessionInfo& info, bool save) {
    if (save) {
        // SaveSessionInfo logs a failed write instead of throwing it, so the record in memory and
        // the subscribers are still updated.
        _data.SaveSessionInfo(info, true);
    }
    _sessionInfo = info;
    SessionUpdated.Invoke(_sessionInfo);
}

bool SessionInfoProvider::IsSessionTimedOut(const app::DateTime& now) const {
    // Measured between instants, so a daylight-saving change does not add or take an hour.
    const std::int64_t span =
        now.ToUniversalTime().Ticks() - _sessionInfo.PauseSessionTime().ToUniversalTime().Ticks();
    const double away = static_cast<double>(span) / static_cast<double>(app::DateTime::TicksPerSecond);
    // With the default timeout of 300, being away 300 seconds keeps the session and 300.5 starts a
    // new one. A clock set back gives a negative span, which is not above a timeout of zero or
    // more.
    return away > static_cast<double>(_config.SessionTimeout());
}

void SessionInfoProvider::CheckNewSessionStarted() {
    if (IsSessionTimedOut(_clock.Now())) {
        StartNewSession();
    }
}

void SessionInfoProvider::OnPauseChanged(bool paused) {
    if (!_isInitialized) {
        return;
    }
    if (paused) {
        SessionInfo info = _sessionInfo;
        // This stamp is what the check on return measures from. Without it, time spent playing
        // before the pause would count as time away.
        info.SetPauseSessionTime(_clock.Now());
        SetSessionInfo(info, true);
        return;
    }
    CheckNewSessionStarted();
}

}  // namespace Dravik::AppInfo
