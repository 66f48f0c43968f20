/*
 * Adapts the wheel's services to the two interfaces the mini shop uses. Queries are forwarded on
 * each call and nothing is cached, so answers follow the services' current state. Events go
 * through handlers that Initialize subscribes and Dispose removes.
 */
#include "daily/lucky_wheel/menu/LuckyWheelMiniShopSources.h"

#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "daily/lucky_wheel/config/LuckyWheelConfig.h"
#include "daily/lucky_wheel/service/LuckyWheelService.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"

namespace brevok::App::LuckyWheel {

void LuckyWheelMiniShopFeature::Initialize() {
    _availableChanged = _availability.AvailableStateChanged.Subscribe(
        [this](bool available) { AvailableStateChanged.Invoke(available); });
}

void LuckyWheelMiniShopFeature::Dispose() {
    _availability.AvailableStateChanged.Unsubscribe(_availableChanged);
}

bool LuckyWheelMiniShopFeature::IsAvailableState() const {
    return _availability.IsAvailableState();
}

int LuckyWheelMiniShopFeature::ActivateFromLevel() const {
    return _config.ActivateFromLevel();
}

// Does not test availability; the caller is expected to have asked IsAvailableState first.
void LuckyWheelMiniShopFeature::ShowPopup(std::function<void()> onComplete) {
    _service.ShowLuckyWheelPopup(ELuckyWheelRequestPlacement::CLICK, std::move(onComplete));
}

void LuckyWheelMiniShopTickets::Initialize() {
    _claimsChanged = _tickets.ClaimsChanged.Subscribe([this] { ClaimsChanged.Invoke(); });
    // The reset service passes a time with its event, which is dropped here; a listener reads the
    // new time from NextResetTime.
    _timerLaunched = _freeReset.TimerLaunched.Subscribe([this](app::DateTime) { TimerLaunched.Invoke(); });
}

// The handlers capture this, so they have to be removed before the object goes away.
void LuckyWheelMiniShopTickets::Dispose() {
    _tickets.ClaimsChanged.Unsubscribe(_claimsChanged);
    _freeReset.TimerLaunched.Unsubscribe(_timerLaunched);
}

bool LuckyWheelMiniShopTickets::HasClaimLeft() const {
    return _tickets.IsClaimAvailable();
}

bool LuckyWheelMiniShopTickets::IsCurrentStepFree() const {
    return _tickets.CanClaimFree();
}

int LuckyWheelMiniShopTickets::CurrentStepAmount() const {
    return _tickets.CurrentTicketsAmount();
}

// The result comes straight from the daily service, whose ClaimsChanged event reaches the shop
// through the relay set up in Initialize.
bool LuckyWheelMiniShopTickets::TryClaim(app::ECostType costType) {
    return _tickets.TryClaim(costType);
}

app::DateTime LuckyWheelMiniShopTickets::NextResetTime() const {
    return _freeReset.TimeOut();
}

}  // namespace brevok::App::LuckyWheel
