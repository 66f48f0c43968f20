// What the wheel answers for the mini shop: the gate and the popup (IMiniShopLuckyWheel, opened with
// placement CLICK) and the daily ticket claims (IMiniShopWheelTickets over WheelTicketsDailyService
// and the daily reset), with their events relayed from initialize to dispose.
#pragma once

#include <functional>

#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::App::LuckyWheel {

// Declarations are enough here because the classes below hold only references; the source file
// includes the full types.
class LuckyWheelAvailableStateProvider;
class LuckyWheelConfigWrapper;
class LuckyWheelService;
class WheelSpinsFreeResetService;
class WheelTicketsDailyService;

// The gate and popup side of the wheel for the mini shop. Listeners of AvailableStateChanged get
// the provider's changes only between Initialize and Dispose; the queries work without either, as
// they read the provider and the config directly.
class LuckyWheelMiniShopFeature final : public MiniShop::IMiniShopLuckyWheel,
                                        public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<MiniShop::IMiniShopLuckyWheel, platform::di::IInitializable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<LuckyWheelAvailableStateProvider&, const LuckyWheelConfigWrapper&,
                                        LuckyWheelService&>;
    // Stores references only, so the three services must outlive this object. Subscribing is left
    // to Initialize.
    LuckyWheelMiniShopFeature(LuckyWheelAvailableStateProvider& availability,
                              const LuckyWheelConfigWrapper& config, LuckyWheelService& service)
        : _availability(availability), _config(config), _service(service) {}
    // The relay handler captures this, so a copy would hold the same subscription id while the
    // handler still raised the first object's event.
    LuckyWheelMiniShopFeature(const LuckyWheelMiniShopFeature&) = delete;
    LuckyWheelMiniShopFeature& operator=(const LuckyWheelMiniShopFeature&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsAvailableState() const override;
    [[nodiscard]] int ActivateFromLevel() const override;
    void ShowPopup(std::function<void()> onComplete) override;

private:
    LuckyWheelAvailableStateProvider& _availability;
    const LuckyWheelConfigWrapper& _config;
    LuckyWheelService& _service;
    // Returned by Subscribe in Initialize and needed by Dispose to remove that same handler; 0
    // until then.
    platform::SubscriptionId _availableChanged = 0;
};

// The ticket side, joining two services: claims and their amounts come from the daily service, the
// reset time and the timer event from the reset service.
class LuckyWheelMiniShopTickets final : public MiniShop::IMiniShopWheelTickets,
                                        public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<MiniShop::IMiniShopWheelTickets, platform::di::IInitializable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<WheelTicketsDailyService&, WheelSpinsFreeResetService&>;
    LuckyWheelMiniShopTickets(WheelTicketsDailyService& tickets, WheelSpinsFreeResetService& freeReset)
        : _tickets(tickets), _freeReset(freeReset) {}
    // Not copyable for the same reason as above: both handlers are bound to this one object.
    LuckyWheelMiniShopTickets(const LuckyWheelMiniShopTickets&) = delete;
    LuckyWheelMiniShopTickets& operator=(const LuckyWheelMiniShopTickets&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool HasClaimLeft() const override;
    [[nodiscard]] bool IsCurrentStepFree() const override;
    [[nodiscard]] int CurrentStepAmount() const override;
    bool TryClaim(app::ECostType costType) override;
    [[nodiscard]] app::DateTime NextResetTime() const override;

private:
    WheelTicketsDailyService& _tickets;
    WheelSpinsFreeResetService& _freeReset;
    // One id per event source; each must go back to the event that issued it, so the two cannot be
    // swapped in Dispose.
    platform::SubscriptionId _claimsChanged = 0;
    platform::SubscriptionId _timerLaunched = 0;
};

}  // namespace brevok::App::LuckyWheel
