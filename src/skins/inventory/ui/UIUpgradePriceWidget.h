// The price row of an upgrade: one panel per currency, the panel of the price's currency shown
// with the price (in its normal text when the balance is enough, else in its not-enough text).
// Fields: "canvasGroup" and "panelsData", a list of paths to UIUpgradePriceCurrencyPanel nodes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace brevok::Inventory {

// One currency's panel: "currencyId", "canvasGroup", "priceText", "notEnoughPriceText".
class UIUpgradePriceCurrencyPanel final : public platform::Component {
public:
    std::string _currencyId;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Text> _priceText;
    platform::Ref<platform::Text> _notEnoughPriceText;
};

class UIUpgradePriceWidget final : public platform::Component {
public:
    // Alpha 1 or 0, interaction and raycasts with it.
    void SetActive(bool active);
    // Shows the currency's panel with the price and hides every other panel.
    void SetUpgradePriceData(std::string_view currencyId, int price, bool isEnough);

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    std::vector<platform::Ref<UIUpgradePriceCurrencyPanel>> _panelsData;
};

}  // namespace brevok::Inventory
