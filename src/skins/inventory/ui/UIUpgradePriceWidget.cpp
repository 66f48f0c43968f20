/*
 * Shows an upgrade's price on the panel of its currency. SetActive switches the whole row through
 * its canvas group, while SetUpgradePriceData goes through the panels and does not touch that
 * group, so the two calls are independent.
 */
#include "skins/inventory/ui/UIUpgradePriceWidget.h"

#include "economy/currencies/CurrencyHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

namespace brevok::Inventory {

void UIUpgradePriceWidget::SetActive(bool active) {
    UIBaseInventoryItemWidget::SetShown(_canvasGroup.Get(), active);
}

void UIUpgradePriceWidget::SetUpgradePriceData(std::string_view currencyId, int price, bool isEnough) {
    const std::string text = Quenby::Currencies::CurrencyHelper::FormatPriceWithK(price);
    for (const auto& ref : _panelsData) {
        UIUpgradePriceCurrencyPanel* panel = ref.Get();
        if (panel == nullptr) {
            continue;
        }
        // The ids must match exactly; when no panel has the given id, every panel ends up hidden
        // and no price shows.
        const bool isPanelOfPrice = panel->_currencyId == currencyId;
        UIBaseInventoryItemWidget::SetShown(panel->_canvasGroup.Get(), isPanelOfPrice);
        if (!isPanelOfPrice) {
            continue;
        }
        // Both texts get the same price and exactly one is enabled: with isEnough false, normal
        // goes off and notEnough goes on.
        if (platform::Text* normal = panel->_priceText.Get(); normal != nullptr) {
            normal->SetText(text);
            normal->SetEnabled(isEnough);
        }
        if (platform::Text* notEnough = panel->_notEnoughPriceText.Get(); notEnough != nullptr) {
            notEnough->SetText(text);
            notEnough->SetEnabled(!isEnough);
        }
    }
}

}  // namespace brevok::Inventory
