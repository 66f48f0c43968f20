/*
 * Walks through the configured claim steps, one per claim, with the saved claim index as the
 * position, and counts spins from the currency's Spent event. A claim or a daily reset is
 * committed before its listeners are told, while a spin's count is only written and left to the
 * spin's commit. Spins are counted only between Initialize and Dispose.
 */
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"

#include <cassert>

#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyDataProvider.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::LuckyWheel {

namespace {

// Shifts only A to Z, so the label sent to analytics does not vary with the C locale: "NONE"
// becomes "none".
std::string LowerName(app::ECostType type) {
    std::string name = app::CostTypeExtensions::MemberName(type);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

}  // namespace

WheelTicketsDailyService::WheelTicketsDailyService(
    const WheelSpinsCurrencyConfig& config, WheelSpinsCurrencyController& currency,
    WheelTicketsDailyDataProvider& data, Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
    platform::ISettingsStore& store)
    : _config(config),
      _currency(currency),
      _data(data),
      _currenciesAnalytics(currenciesAnalytics),
      _store(store) {}

void WheelTicketsDailyService::Initialize() {
    _spent = _currency.Spent.Subscribe([this](int tickets) { OnSpinSpent(tickets); });
}

void WheelTicketsDailyService::Dispose() {
    _currency.Spent.Unsubscribe(_spent);
    _spent = 0;
}

bool WheelTicketsDailyService::IsClaimAvailable() const {
    // With 3 steps, indexes 0 to 2 have a claim and 3 means the day is used up. The lower bound
    // matters because a negative index in the saved record is loaded as it stands.
    return _data.ClaimedIndex() >= 0 && _data.ClaimedIndex() < ClaimsPerDay();
}

const WheelTicketsClaimStepData& WheelTicketsDailyService::GetCurrentStep() const {
    assert(IsClaimAvailable() && "WheelTicketsDailyService->GetCurrentStep: no claim is left today");
    return _config.ClaimSteps()[static_cast<std::size_t>(_data.ClaimedIndex())];
}

app::ECostType WheelTicketsDailyService::CurrentCostType() const {
    return IsClaimAvailable() ? GetCurrentStep().CostType() : app::ECostType::NONE;
}

int WheelTicketsDailyService::CurrentTicketsAmount() const {
    return IsClaimAvailable() ? GetCurrentStep().TicketsAmount() : 0;
}

bool WheelTicketsDailyService::CanClaimFree() const {
    return IsClaimAvailable() && GetCurrentStep().IsFree();
}

int WheelTicketsDailyService::ClaimsLeft() const {
    return ClaimsPerDay() - _data.ClaimedIndex();
}

int WheelTicketsDailyService::ClaimsPerDay() const {
    return static_cast<int>(_config.ClaimSteps().size());
}

int WheelTicketsDailyService::SpinsUsed() const {
    return _data.SpinsUsed();
}

bool WheelTicketsDailyService::TryClaim(app::ECostType actualCostType) {
    if (!IsClaimAvailable()) {
        return false;
    }
    // The amount is read before the index moves, because GetCurrentStep follows the index:
    // afterwards it would give the next step's tickets, or have no step to give after the last
    // claim.
    const int tickets = GetCurrentStep().TicketsAmount();
    _data.SetClaimedIndex(_data.ClaimedIndex() + 1);
    _currency.Earn(tickets);
    // The index and the tickets land in one commit: a kill cannot leave one without the other.
    _store.Save();
    _currenciesAnalytics.TrackCurrencyEarn(_currency.SpinsCurrency(), tickets, ClaimResourceType,
                                           LowerName(actualCostType), ClaimPlacement, false, {});
    TicketsClaimed.Invoke(actualCostType, tickets, _data.ClaimedIndex());
    ClaimsChanged.Invoke();
    return true;
}

void WheelTicketsDailyService::ResetDaily() {
    _data.Reset();
    _store.Save();
    ClaimsChanged.Invoke();
    SpinsUsedChanged.Invoke(0);
}

// Each Spent event adds one, whatever the ticket amount: a spin that costs 3 tickets still counts
// as 1 used spin.
void WheelTicketsDailyService::OnSpinSpent(int) {
    // Written with the spin's own commit.
    _data.SetSpinsUsed(_data.SpinsUsed() + 1);
    SpinsUsedChanged.Invoke(_data.SpinsUsed());
}

}  // namespace brevok::App::LuckyWheel
