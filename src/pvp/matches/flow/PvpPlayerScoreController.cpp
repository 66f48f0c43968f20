/*
 * Looks the currency up once and keeps the raw pointer, so the manager's object must outlive this
 * controller. Listeners are told after the change, with the amount read back from the currency.
 */
#include "pvp/matches/flow/PvpPlayerScoreController.h"

#include <cmath>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"

namespace brevok::Pvp {

PvpPlayerScoreController::PvpPlayerScoreController(Quenby::Currencies::CurrencyManager& currencies)
    : _currency(currencies.GetCurrency(CurrencyId)) {}

int PvpPlayerScoreController::Amount() const {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    return _currency != nullptr ? static_cast<int>(std::nearbyint(_currency->Amount())) : 0;
}

void PvpPlayerScoreController::Earn(int value) {
    if (_currency != nullptr) {
        _currency->Earn(value);
    }
    AmountChanged.Invoke(Amount());
}

void PvpPlayerScoreController::Lose(int value) {
    if (_currency != nullptr) {
        if (!_currency->IsEnough(value)) {
            // With 4 held, Lose(9) spends 4; the request is cut down, not refused.
            value = Amount();
        }
        _currency->Spend(value);
    }
    AmountChanged.Invoke(Amount());
}

}  // namespace brevok::Pvp
