// The price of an offer's product and its old price before the offer's discount: the old price is
// the price divided by (1 - discount percent / 100), rounded to a whole number (ties to even) and
// written in place of every occurrence of the number in the price text, so "$4.99" at 50 % reads
// "$10". A price text without a number is shown as the old price unchanged. The localized price
// text is used when asked for and the price label's font can draw it. Fields: "beforeDiscountTexts"
// (texts), "priceText" (optional), "priceTextUseLocalizedString" (default true), "discountAmount".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "monetization/purchases/ui/UIBaseIapProductWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Text;
}  // namespace platform

namespace brevok::OfferSystem::UI {

class UIIapOfferPriceWidget final : public Quenby::Purchases::UI::UIBaseIapProductWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    bool TryUpdateProductInfo(const Quenby::Purchases::ProductData& product) override;

    // The old price text of a price shown as priceText.
    [[nodiscard]] static std::string OldPriceText(std::string_view priceText, double price, float discountAmount);

private:
    std::vector<platform::Ref<platform::Text>> _beforeDiscountTexts;
    platform::Ref<platform::Text> _priceText;
    bool _priceTextUseLocalizedString = true;
    float _discountAmount = 0.0f;
};

}  // namespace brevok::OfferSystem::UI
