/*
 * Binds one currency at construction and pairs each successful change of it with an analytics
 * report. The balance is always changed first and reported second, so a refused change leaves no
 * trace in the analytics.
 */
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"

#include <cassert>

#include "albums/core/analytics/AlbumStarsCurrencyAnalytics.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"

namespace brevok::App::Albums {
namespace {

Quenby::Currencies::Currency& TakeCurrency(Quenby::Currencies::CurrencyManager& currencies) {
    Quenby::Currencies::Currency* currency = currencies.GetCurrency(AlbumStarsCurrencyProvider::CurrencyId);
    assert(currency != nullptr && "AlbumStarsCurrencyProvider: the currencies config has no album_stars");
    return *currency;
}

}  // namespace

AlbumStarsCurrencyProvider::AlbumStarsCurrencyProvider(Quenby::Currencies::CurrencyManager& currencies,
                                                       AlbumStarsCurrencyAnalytics& analytics)
    : _currency(TakeCurrency(currencies)), _analytics(analytics) {}

bool AlbumStarsCurrencyProvider::TrySpend(std::string_view itemId, int price) {
    if (!_currency.IsEnough(price)) {
        return false;
    }
    // Spend can still refuse after IsEnough agreed; its result decides whether the purchase counts
    // and is reported.
    if (!_currency.Spend(price, false)) {
        return false;
    }
    _analytics.TrackSpend(itemId, price);
    return true;
}

void AlbumStarsCurrencyProvider::Earn(std::string_view itemId, int amount) {
    // A refused earn is dropped without a report, and the caller is not told.
    if (_currency.Earn(amount, false)) {
        _analytics.TrackEarn(itemId, amount);
    }
}

// A reset sends no analytics.
void AlbumStarsCurrencyProvider::Reset() {
    _currency.Reset();
}

}  // namespace brevok::App::Albums
