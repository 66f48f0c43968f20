/*
 * Shows a card's price, set at once or counted from the old price to the new one. The count runs
 * in floats while a price is an int, so each counted value passes through Whole before it is
 * formatted by the helper that SetPrice uses too. Without the tween manager the end price is set
 * directly.
 */
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardPriceWidget.h"

#include <cmath>
#include <limits>

#include "app/tweens/TextDigitHelper.h"
#include "economy/currencies/CurrencyHelper.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades::Widgets {
namespace {

// Truncated toward zero; values a count can reach but an int cannot hold are held at its ends.
int Whole(float value) {
    // NaN compares false with both bounds below and would reach the cast, which is undefined for
    // it, so it is sorted out first.
    if (std::isnan(value)) {
        return 0;
    }
    // With a 32-bit int the maximum rounds up to 2147483648 as a float, one more than an int
    // holds, so a value equal to the bound must stop here too.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

platform::Task<> Finished() {
    co_return;
}

// A free function, so the count's formatter holds no pointer to the widget.
std::string PriceText(float value) {
    return Quenby::Currencies::CurrencyHelper::FormatPriceWithK(Whole(value));
}

}  // namespace

void UICoreUpgradeCardPriceWidget::SetPrice(int price) {
    if (platform::Text* text = _priceText.Get()) {
        text->SetText(Quenby::Currencies::CurrencyHelper::FormatPriceWithK(price));
    }
}

platform::Task<> UICoreUpgradeCardPriceWidget::SetPriceAnimated(int from, int to, float duration,
                                                                platform::CancellationToken token) {
    platform::Text* text = _priceText.Get();
    if (text == nullptr || _tweens == nullptr) {
        // SetPrice tests the text itself, so this branch serves a missing text as well as a
        // missing tween manager.
        SetPrice(to);
        return Finished();
    }
    return app::TextDigitHelper::AnimateDigitsAsync(*_tweens, *text, static_cast<float>(from),
                                                    static_cast<float>(to), duration, &PriceText,
                                                    std::move(token));
}

void UICoreUpgradeCardPriceWidget::SetupDataInternal(const CoreUpgradeData& data) {
    SetPrice(data.UpgradeCost);
}

platform::Task<> UICoreUpgradeCardPriceWidget::UpdateDataAnimatedInternal(CoreUpgradeData previousData,
                                                                          CoreUpgradeData newData,
                                                                          float duration,
                                                                          platform::CancellationToken token) {
    return SetPriceAnimated(previousData.UpgradeCost, newData.UpgradeCost, duration, std::move(token));
}

}  // namespace brevok::CoreUpgrades::Widgets
