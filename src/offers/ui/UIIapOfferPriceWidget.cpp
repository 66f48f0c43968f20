/*
 * Writes an offer's price and its price before the discount into text labels. One text, localized
 * or plain, is chosen first and serves both, so the old price keeps the currency sign and layout
 * of the shown price. Only the digits are swapped, using the numeric price and not a parsed one.
 */
#include "offers/ui/UIIapOfferPriceWidget.h"

#include <cmath>

#include "app/formatting/PriceLocalizeHelper.h"
#include "monetization/purchases/ui/UIInfoIapItemWidget.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace brevok::OfferSystem::UI {

void UIIapOfferPriceWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIIapOfferPriceWidget>("UIIapOfferPriceWidget")
        .Field("beforeDiscountTexts", &UIIapOfferPriceWidget::_beforeDiscountTexts)
        .Field("priceText", &UIIapOfferPriceWidget::_priceText)
        .Field("priceTextUseLocalizedString", &UIIapOfferPriceWidget::_priceTextUseLocalizedString)
        .Field("discountAmount", &UIIapOfferPriceWidget::_discountAmount);
}

bool UIIapOfferPriceWidget::TryUpdateProductInfo(const Quenby::Purchases::ProductData& product) {
    platform::Text* priceLabel = _priceText.Get();
    // Without a price label there is no font to ask, so the setting alone decides.
    const bool localized =
        _priceTextUseLocalizedString &&
        (priceLabel == nullptr || Quenby::Purchases::UI::UIInfoIapItemWidget::CanDraw(*priceLabel,
                                                                                       product.LocalizedPriceText));
    const std::string& chosen = localized ? product.LocalizedPriceText : product.PriceText;
    const std::string oldPrice = OldPriceText(chosen, product.Price, _discountAmount);
    for (const platform::Ref<platform::Text>& text : _beforeDiscountTexts) {
        if (platform::Text* label = text.Get()) {
            label->SetText(oldPrice);
        }
    }
    if (priceLabel != nullptr) {
        priceLabel->SetText(chosen);
    }
    return true;
}

std::string UIIapOfferPriceWidget::OldPriceText(std::string_view priceText, double price, float discountAmount) {
    std::string number;
    if (!app::PriceLocalizeHelper::TryGetPrice(priceText, number)) {
        return std::string(priceText);
    }
    // The number's run of digits and separators can end in the space before the currency sign,
    // which belongs to the text's form, not to the number.
    while (!number.empty() && (number.back() < '0' || number.back() > '9')) {
        number.pop_back();
    }
    // An empty number would match at every position, and the replacing loop below would never end.
    if (number.empty()) {
        return std::string(priceText);
    }
    const float old = static_cast<float>(price) / (1.0f - discountAmount / 100.0f);
    // nearbyint rounds ties to even in the default rounding mode.
    const std::string oldText = std::to_string(static_cast<long long>(std::nearbyint(old)));
    std::string result(priceText);
    // The search goes on behind the inserted text. For "$5" at 90 % the old price is 50, and
    // searching from the insert itself would find its 5 again and again.
    for (std::size_t at = result.find(number); at != std::string::npos; at = result.find(number, at + oldText.size())) {
        result.replace(at, number.size(), oldText);
    }
    return result;
}

}  // namespace brevok::OfferSystem::UI
