// Where a counter's "+" leads: the store's group of that currency, or the mini shop when preferred.
// The store lies above the currencies, so the route is a seam the store binds.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {

class ICurrencyStoreRoute {
public:
    virtual ~ICurrencyStoreRoute() = default;
    virtual void Open(std::string_view currencyId, bool preferMinistore) = 0;
    // Whether the player may be sent there now (the store is unlocked).
    [[nodiscard]] virtual bool IsStoreUnlocked() const = 0;
};

class CurrencyButtonClickService final {
public:
    using Inject = platform::di::Inject<ICurrencyStoreRoute&>;
    explicit CurrencyButtonClickService(ICurrencyStoreRoute& route) : _route(route) {}
    CurrencyButtonClickService(const CurrencyButtonClickService&) = delete;
    CurrencyButtonClickService& operator=(const CurrencyButtonClickService&) = delete;

    void RaiseClicked(std::string_view currencyId, bool preferMinistore) {
        _route.Open(currencyId, preferMinistore);
    }
    [[nodiscard]] bool IsStoreUnlocked() const { return _route.IsStoreUnlocked(); }

    // For listeners of other features; raised by none of this service's operations.
    platform::Event<const std::string&> Clicked;

private:
    ICurrencyStoreRoute& _route;
};

}  // namespace Quenby::Currencies
