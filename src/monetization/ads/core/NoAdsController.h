// Keeps the no-ads flag the no-ads purchase sets: read from "adsBought" (0/1) on construction and
// written back at every change. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Ads::NoAds {

class NoAdsController final {
public:
    static constexpr std::string_view AdsBoughtKey = "adsBought";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit NoAdsController(platform::ISettingsStore& store)
        : _store(store), _isNoAdsBought(store.GetInt(AdsBoughtKey, 0) != 0) {}
    NoAdsController(const NoAdsController&) = delete;
    NoAdsController& operator=(const NoAdsController&) = delete;

    [[nodiscard]] bool IsNoAdsBought() const { return _isNoAdsBought; }
    // Stores and saves the flag, then raises NoAdsStateChanged(value).
    void SetNoAdsState(bool value) {
        StoreNoAdsState(value);
        _store.Save();
        NoAdsStateChanged.Invoke(value);
    }
    // Stores the flag for the caller's own commit, which then holds it with the rest of a grant; the
    // caller raises NoAdsStateChanged.
    void StoreNoAdsState(bool value) {
        _isNoAdsBought = value;
        _store.SetInt(AdsBoughtKey, value ? 1 : 0);
    }

    platform::Event<bool> NoAdsStateChanged;

private:
    platform::ISettingsStore& _store;
    bool _isNoAdsBought = false;
};

}  // namespace Dravik::Ads::NoAds
