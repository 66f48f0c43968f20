// The battle sources: "game/main_saga" is open while the device is online; "game/pvp" also needs
// PvP unlocked, and reports Offline first when both fail. Each announces its id when the
// connectivity status changes (PvP also when its unlock changes). Main thread only.
#pragma once

#include "economy/minishop/IMiniShopSourceAvailabilityProvider.h"
#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/connectivity/ConnectivityFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

// Depends on connectivity alone. It subscribes on construction and stays subscribed until Dispose,
// which is why it is disposable although it owns no other resource.
class MiniShopMainSagaAvailabilityProvider final : public IMiniShopSourceAvailabilityProvider,
                                                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceAvailabilityProvider>;
    using Inject = platform::di::Inject<platform::ConnectivityCheck&>;
    explicit MiniShopMainSagaAvailabilityProvider(platform::ConnectivityCheck& connectivity);
    // Copying is barred because the subscribed handler points at the original object; a copy would
    // not announce anything through its own event.
    MiniShopMainSagaAvailabilityProvider(const MiniShopMainSagaAvailabilityProvider&) = delete;
    MiniShopMainSagaAvailabilityProvider& operator=(const MiniShopMainSagaAvailabilityProvider&) = delete;

    // Stops the announcements. GetAvailability still works afterwards, since it reads the
    // connectivity object directly.
    void Dispose() override { _subscriptions.Clear(); }
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData& data) const override;

private:
    // Not owned; both the subscription and each availability query use it.
    platform::ConnectivityCheck& _connectivity;
    platform::SubscriptionBag _subscriptions;
};

// Combines two conditions, connectivity and the PvP unlock, and listens to both so that a change
// in either one prompts a new query.
class MiniShopPvpAvailabilityProvider final : public IMiniShopSourceAvailabilityProvider,
                                              public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceAvailabilityProvider>;
    using Inject = platform::di::Inject<platform::ConnectivityCheck&, IMiniShopPvp&>;
    MiniShopPvpAvailabilityProvider(platform::ConnectivityCheck& connectivity, IMiniShopPvp& pvp);
    MiniShopPvpAvailabilityProvider(const MiniShopPvpAvailabilityProvider&) = delete;
    MiniShopPvpAvailabilityProvider& operator=(const MiniShopPvpAvailabilityProvider&) = delete;

    // Drops both subscriptions together, so neither the connectivity check nor the PvP feature
    // calls into this provider any more.
    void Dispose() override { _subscriptions.Clear(); }
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData& data) const override;

private:
    platform::ConnectivityCheck& _connectivity;
    IMiniShopPvp& _pvp;
    // Keeps the handlers that capture this, one for each watched object.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::MiniShop
