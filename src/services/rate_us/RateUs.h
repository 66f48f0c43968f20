// Asks the player once, at one campaign level chosen by remote configuration, to rate the game, and
// on demand (the settings screen) for as long as the player has not rated. Two stored flags, never
// cleared: "rate_was_shown" (the menu queue offered it; no further offers) and "rate_was_rated" (a
// confirmed rating; no offers and no settings entry). A rating at or above the threshold opens the
// store page when this platform has one; otherwise the warning "Unable to open URL, invalid OS" is
// logged and the rating is still recorded. Its queue window is "rate_us" (adapted by the
// composition). Owned by the app container; main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/info/platform/RuntimePlatform.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "services/rate_us/RateUsAnalytics.h"
#include "services/rate_us/RateUsSeams.h"
#include "services/rate_us/RateUsSettings.h"
#include "services/rate_us/RateUsVisibilityConfig.h"

namespace platform {
class Clock;
class DeviceLocale;
}  // namespace platform

namespace Dravik::Ratings {

class RateUs final {
public:
    static constexpr const char* WindowId = "rate_us";
    static constexpr const char* WasShownKey = "rate_was_shown";
    static constexpr const char* WasRatedKey = "rate_was_rated";

    using Callback = std::function<void(bool isRated, int rating)>;
    using Inject = platform::di::Inject<RateUsSettings&, IRateUsVisibilityConfig&, IRateUsLevelSource&,
                                        IRateUsPopupPresenter&, RateUsAnalytics&, platform::ISettingsStore&,
                                        platform::Clock&, AppInfo::IRuntimePlatform&, platform::DeviceLocale*>;
    RateUs(RateUsSettings& settings, IRateUsVisibilityConfig& visibility, IRateUsLevelSource& levels,
           IRateUsPopupPresenter& popups, RateUsAnalytics& analytics, platform::ISettingsStore& store,
           platform::Clock& clock, AppInfo::IRuntimePlatform& runtimePlatform, platform::DeviceLocale* links);
    RateUs(const RateUs&) = delete;
    RateUs& operator=(const RateUs&) = delete;

    // The queue's questions: not rated, at the configured level and not offered there yet.
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) const;
    // Offers the popup when ShouldShowWindow holds, marking it offered once it has closed; completed
    // runs once the popup has closed, or at once when there is nothing to show.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement);

    [[nodiscard]] bool CanShowOnCurrentLevel() const;
    // True while the player has not rated.
    [[nodiscard]] bool CanShowInSettings() const;
    // Shows the popup for placement; callback(isRated, rating) runs after the outcome is recorded.
    void Request(bool immediately, std::string_view placement, Callback callback);

    // The store page of this platform; empty where there is none.
    [[nodiscard]] const std::string& StoreUrl() const { return _storeUrl; }

private:
    void OnClosed(bool isRated, int rating, const std::string& placement, double requestTime);
    void OpenStorePage();
    static void Log(std::string_view text);

    RateUsSettings& _settings;
    IRateUsVisibilityConfig& _visibility;
    IRateUsLevelSource& _levels;
    IRateUsPopupPresenter& _popups;
    RateUsAnalytics& _analytics;
    platform::ISettingsStore& _store;
    platform::Clock& _clock;
    platform::DeviceLocale* _links = nullptr;
    std::string _storeUrl;
    std::string _placement;
    double _requestTimestamp = 0.0;
};

}  // namespace Dravik::Ratings
