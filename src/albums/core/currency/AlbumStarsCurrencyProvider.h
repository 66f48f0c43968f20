// The album stars, "album_stars": what duplicates pay, what the stars store spends and what a new
// album resets. Each earn and spend is reported as "stars_currency". Earns and spends set the store;
// committing them is the caller's step (an opened pack commits its stars with its stickers).
// Main thread.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::App::Albums {

class AlbumStarsCurrencyAnalytics;

class AlbumStarsCurrencyProvider final {
public:
    static constexpr std::string_view CurrencyId = "album_stars";

    using Inject = platform::di::Inject<Quenby::Currencies::CurrencyManager&, AlbumStarsCurrencyAnalytics&>;
    // Takes the currency from the manager once; a missing currency is a content mistake (asserted).
    AlbumStarsCurrencyProvider(Quenby::Currencies::CurrencyManager& currencies,
                               AlbumStarsCurrencyAnalytics& analytics);
    AlbumStarsCurrencyProvider(const AlbumStarsCurrencyProvider&) = delete;
    AlbumStarsCurrencyProvider& operator=(const AlbumStarsCurrencyProvider&) = delete;

    [[nodiscard]] Quenby::Currencies::Currency& Currency() const { return _currency; }
    // Spends price (not silently) and reports -price when the stars are enough; false, with nothing
    // spent or reported, when they are short.
    bool TrySpend(std::string_view itemId, int price);
    // Earns amount (not silently) and reports it.
    void Earn(std::string_view itemId, int amount);
    // Back to the currency's configured default amount.
    void Reset();

private:
    Quenby::Currencies::Currency& _currency;
    AlbumStarsCurrencyAnalytics& _analytics;
};

}  // namespace brevok::App::Albums
