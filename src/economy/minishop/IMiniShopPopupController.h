// The small popup a feature opens when the player lacks a resource: a currency (IMiniShopPopupController,
// served by the mini shop or the mini stores, whichever the app installs) or a skin's fragments
// (IMiniShopShardPopupController, the mini shop only). Callers ask whether a popup serves the
// resource before showing it. Each flow answers how it ended: CANCEL when closed, NAVIGATE when a
// source was taken. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/types/EUIFlowExitReason.h"
#include "platform/async/Task.h"

namespace brevok::MiniShop {

class IMiniShopPopupController {
public:
    virtual ~IMiniShopPopupController() = default;
    // The remote switch: offer the popup instead of a rewarded ad.
    [[nodiscard]] virtual bool IsOpenMiniStoreInsteadOfAds() const = 0;
    [[nodiscard]] virtual bool IsAvailableForCurrency(std::string_view currencyId) const = 0;
    // A currency no popup serves is std::invalid_argument (mini stores) or std::out_of_range (mini shop).
    virtual platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) = 0;
};

class IMiniShopShardPopupController {
public:
    virtual ~IMiniShopShardPopupController() = default;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    virtual platform::Task<app::EUIFlowExitReason> ShowShardPopupAsync(std::string skinId) = 0;
};

}  // namespace brevok::MiniShop
