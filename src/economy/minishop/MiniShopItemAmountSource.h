// The amount a mini shop popup shows and follows while it is open: a currency's amount (truncated)
// or one skin's fragments (other skins' changes ignored; ids compared ignoring case). Owned by the
// popup; Dispose stops watching and must come before the watched object goes. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace Quenby::Currencies {
class Currency;
}

namespace brevok::MiniShop {

class IMiniShopFragments;

class MiniShopItemAmountSource {
public:
    virtual ~MiniShopItemAmountSource() = default;
    [[nodiscard]] virtual int Amount() const = 0;
    virtual void Dispose() = 0;

    [[nodiscard]] static std::unique_ptr<MiniShopItemAmountSource> FromCurrency(
        Quenby::Currencies::Currency& currency);
    [[nodiscard]] static std::unique_ptr<MiniShopItemAmountSource> FromFragments(
        IMiniShopFragments& fragments, std::string skinId);

    platform::Event<int> AmountChanged;
};

}  // namespace brevok::MiniShop
