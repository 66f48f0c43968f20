/*
 * Decides when to offer the rating popup, shows it and records the outcome. The menu path enters
 * through RequestShowWindow, which checks the stored flags and the level before it calls Request;
 * a direct call to Request skips those checks. Both paths end in OnClosed, which stores a rating,
 * reports the outcome and may open the store page whose address the constructor prepared.
 */
#include "services/rate_us/RateUs.h"

#include <fmt/format.h>

#include "app/prefs/PrefsExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sdk/DeviceLocale.h"

namespace Dravik::Ratings {
namespace {

// Replaces the first "{0}" and no later one: "id={0}" with "abc" gives "id=abc". A pattern without
// the mark comes back unchanged.
std::string Fill(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace

RateUs::RateUs(RateUsSettings& settings, IRateUsVisibilityConfig& visibility, IRateUsLevelSource& levels,
               IRateUsPopupPresenter& popups, RateUsAnalytics& analytics, platform::ISettingsStore& store,
               platform::Clock& clock, AppInfo::IRuntimePlatform& runtimePlatform, platform::DeviceLocale* links)
    : _settings(settings),
      _visibility(visibility),
      _levels(levels),
      _popups(popups),
      _analytics(analytics),
      _store(store),
      _clock(clock),
      _links(links) {
    switch (runtimePlatform.Current()) {
        case AppInfo::ERuntimePlatform::Android:
            _storeUrl = Fill(_settings.androidStorePattern, _settings.androidPackageId);
            break;
        case AppInfo::ERuntimePlatform::IPhone:
            // Without an id the address stays empty, which OpenStorePage takes as having no page
            // to open.
            if (_settings.iOSAppID.empty()) {
                Log("Please set iOSAppID variable");
            } else {
                _storeUrl = Fill(_settings.iOSStorePattern, _settings.iOSAppID);
            }
            break;
        case AppInfo::ERuntimePlatform::Desktop:
            break;
    }
}

bool RateUs::ShouldShowWindow(std::string_view) const {
    return CanShowInSettings() && CanShowOnCurrentLevel();
}

void RateUs::RequestShowWindow(std::function<void()> completed, std::string_view placement) {
    if (!ShouldShowWindow(placement)) {
        // Called without a check for an empty function, unlike the callback in Request, so callers
        // must pass a callable one.
        completed();
        return;
    }
    Request(false, placement, [this, completed = std::move(completed)](bool, int) {
        completed();
        app::PrefsExtensions::SetBool(_store, WasShownKey, true);
    });
}

bool RateUs::CanShowOnCurrentLevel() const {
    // The level has to match exactly: with 5 configured, a player already at 6 gets no offer.
    return _levels.AbsoluteLevelNum() == _visibility.ShowOnLevel() &&
           !app::PrefsExtensions::GetBool(_store, WasShownKey, false);
}

bool RateUs::CanShowInSettings() const {
    return !app::PrefsExtensions::GetBool(_store, WasRatedKey, false);
}

void RateUs::Request(bool immediately, std::string_view placement, Callback callback) {
    _placement = std::string(placement);
    _requestTimestamp = _clock.Time();
    // The closure carries its own placement and request time, because another Request before the
    // popup closes would overwrite the members and the first outcome would be reported with the
    // wrong values. It also holds this, so the service must outlive the popup.
    _popups.ShowPopup(_settings.estimateOnOpen, _placement, immediately,
                      [this, placement = _placement, requestTime = _requestTimestamp,
                       callback = std::move(callback)](bool isRated, int rating) {
                          OnClosed(isRated, rating, placement, requestTime);
                          if (callback) {
                              callback(isRated, rating);
                          }
                      });
}

void RateUs::OnClosed(bool isRated, int rating, const std::string& placement, double requestTime) {
    const double elapsed = _clock.Time() - requestTime;
    if (isRated) {
        app::PrefsExtensions::SetBool(_store, WasRatedKey, true);
        _analytics.TrackRate(rating, placement, elapsed);
        // The border itself counts as positive: with 4, a rating of 4 opens the store page, while
        // 3 is just stored and reported.
        if (rating >= _settings.positiveEstimateBorder) {
            OpenStorePage();
        }
    } else {
        _analytics.TrackRate(0, placement, elapsed);
    }
}

void RateUs::OpenStorePage() {
    if (_storeUrl.empty()) {
        Log("Unable to open URL, invalid OS");
        return;
    }
    if (_links == nullptr || !_links->OpenLink(_storeUrl)) {
        Log("the store page could not be opened: " + _storeUrl);
    }
}

void RateUs::Log(std::string_view text) {
    platform::Log::Write(platform::LogLevel::Warning, fmt::format("[{0}] {1}", "RateUs", text));
}

}  // namespace Dravik::Ratings
