// Opens the mini shop for what a skin upgrade lacks: the currency popup for the upgrade currency and
// the shard popup for a skin's fragments; each answers how its flow ended. Whether the currency popup
// sells a currency is IMiniShopPopupController's answer. Without a mini shop bound, the stand-in
// NoInventoryMiniShopPopups opens nothing. Main thread only.
#pragma once

#include <string>

#include "app/types/EUIFlowExitReason.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Inventory {

class IInventoryMiniShopPopups {
public:
    virtual ~IInventoryMiniShopPopups() = default;
    // The currency popup's flow for the currency id.
    virtual platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string currencyId) = 0;
    // The shard popup can open.
    [[nodiscard]] virtual bool IsShardPopupAvailable() const = 0;
    // The shard popup's flow for the skin's fragments.
    virtual platform::Task<app::EUIFlowExitReason> ShowShardPopupAsync(std::string skinId) = 0;
};

// No mini shop: the shard popup is unavailable and a flow ends at once with NONE.
class NoInventoryMiniShopPopups final : public IInventoryMiniShopPopups {
public:
    using Interfaces = platform::di::Interfaces<IInventoryMiniShopPopups>;
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
    [[nodiscard]] bool IsShardPopupAvailable() const override { return false; }
    platform::Task<app::EUIFlowExitReason> ShowShardPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
};

}  // namespace brevok::Inventory
