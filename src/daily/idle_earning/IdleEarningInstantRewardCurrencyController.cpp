/*
 * Wraps one currency, looked up once at construction, so that claims can be counted, spent and
 * earned in whole numbers. Initialize links the currency's own change event to AmountChanged and
 * Dispose cuts that link. When the look-up gave null, the object still works: both counts can be
 * read, and spending and earning are refused.
 */
#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"

#include <algorithm>
#include <cmath>

#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"

namespace brevok::IdleEarning {

IdleEarningInstantRewardCurrencyController::IdleEarningInstantRewardCurrencyController(
    Quenby::Currencies::CurrencyManager& currencies, const IdleEarningRewardsConfigs& configs)
    : _currency(currencies.GetCurrency(CurrencyId)), _configs(configs) {}

void IdleEarningInstantRewardCurrencyController::Initialize() {
    if (_currency != nullptr) {
        // The handler captures this, so Dispose has to run before the object is destroyed.
        _changed = _currency->Changed.Subscribe([this](Quenby::Currencies::Currency&, double amount) {
            AmountChanged.Invoke(static_cast<int>(amount));
        });
    }
}

void IdleEarningInstantRewardCurrencyController::Dispose() {
    if (_currency != nullptr) {
        _currency->Changed.Unsubscribe(_changed);
    }
    _changed = 0;
}

int IdleEarningInstantRewardCurrencyController::Amount() const {
    // Halves go to the even neighbour, as the default rounding mode does.
    return _currency != nullptr ? static_cast<int>(std::nearbyint(_currency->Amount())) : 0;
}

int IdleEarningInstantRewardCurrencyController::MaxAmount() const {
    return _configs.InstantRewardConfig().DailyLimit;
}

bool IdleEarningInstantRewardCurrencyController::TrySpend(int amount) {
    // With 2 left, spending 2 leaves 0.0 and goes on, while spending 3 would leave -1.0 and is
    // refused before Spend is called.
    if (_currency == nullptr || _currency->Amount() - amount < 0.0) {
        return false;
    }
    if (!_currency->Spend(amount, false)) {
        return false;
    }
    Spent.Invoke(amount);
    return true;
}

bool IdleEarningInstantRewardCurrencyController::TryEarn(int amount, bool clamp) {
    if (amount < 1) {
        platform::Log::Warning(
            "IdleEarningInstantRewardCurrencyController", "TryEarn",
            "Attempted to earn a non-positive amount of counts: " + std::to_string(amount));
        return false;
    }
    if (_currency == nullptr) {
        return false;
    }
    if (clamp) {
        const int current = static_cast<int>(_currency->Amount());
        // At or above the limit nothing is earned, which also keeps the difference below at 1 or
        // more.
        if (current >= MaxAmount()) {
            return false;
        }
        // With a limit of 3 and 2 held, earning 5 becomes min(5, 3 - 2) = 1.
        return _currency->Earn(std::min(amount, MaxAmount() - current), false);
    }
    if (!_currency->Earn(amount, false)) {
        return false;
    }
    AmountChanged.Invoke(static_cast<int>(_currency->Amount()));
    return true;
}

}  // namespace brevok::IdleEarning
