/*
 * Shows one safe for sale and turns button presses into events that carry the item itself, so a
 * listener can read the safe and the tooltip settings from it. SetData changes the price and icon
 * but leaves the buttons as they were, so the caller follows it with SetAffordable.
 */
#include "albums/ui/stars_store/UIBuySafeStoreItem.h"

#include "albums/core/config/AlbumsConfig.h"
#include "economy/currencies/CurrencyHelper.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

void UIBuySafeStoreItem::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIBuySafeStoreItem>("UIBuySafeStoreItem")
        .Field("icon", &UIBuySafeStoreItem::_iconImage)
        .Field("priceTexts", &UIBuySafeStoreItem::_priceTexts)
        .Field("buyButton", &UIBuySafeStoreItem::_buyButton)
        .Field("unavailableButton", &UIBuySafeStoreItem::_unavailableButton)
        .Field("showRewardsButton", &UIBuySafeStoreItem::_showRewardsButton)
        .Field("rewardsTooltipParams", &UIBuySafeStoreItem::_rewardsTooltipParams);
}

void UIBuySafeStoreItem::SetData(const SafeData& safe, const SafeStyleConfig& style) {
    // From here on GetSafeData is non-null and Price gives this safe's price instead of 0.
    _safe = safe;
    const std::string price = Quenby::Currencies::CurrencyHelper::FormatPrice(safe.Price);
    for (const auto& text : _priceTexts) {
        if (platform::Text* label = text.Get()) {
            label->SetText(price);
        }
    }
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName(style.IconSprite);
    }
}

void UIBuySafeStoreItem::SetAffordable(bool affordable) {
    // Until the first call the flag is false while both buttons keep their template state;
    // afterwards one is on and the other off.
    _isAffordable = affordable;
    if (platform::Button* buy = _buyButton.Get()) {
        buy->GetGameObject().SetActive(affordable);
    }
    if (platform::Button* unavailable = _unavailableButton.Get()) {
        unavailable->GetGameObject().SetActive(!affordable);
    }
}

void UIBuySafeStoreItem::SetActive(bool active) {
    // Switching the object off also ends the listening through OnDisable, so a hidden item reports
    // no clicks.
    GetGameObject().SetActive(active);
}

void UIBuySafeStoreItem::OnEnable() {
    if (_listening) {
        return;
    }
    // The unavailable button gets no handler, so pressing it raises no event from this item.
    _listening = true;
    if (platform::Button* buy = _buyButton.Get()) {
        _buyClicked = buy->Clicked.Subscribe([this] { BuyClicked.Invoke(*this); });
    }
    if (platform::Button* show = _showRewardsButton.Get()) {
        _showRewardsClicked = show->Clicked.Subscribe([this] { ShowRewardsClicked.Invoke(*this); });
    }
}

// Removes the handlers by the ids OnEnable stored. Without this, enabling again would add a second
// handler and one press would be reported twice.
void UIBuySafeStoreItem::OnDisable() {
    if (!_listening) {
        return;
    }
    _listening = false;
    if (platform::Button* buy = _buyButton.Get()) {
        buy->Clicked.Unsubscribe(_buyClicked);
    }
    if (platform::Button* show = _showRewardsButton.Get()) {
        show->Clicked.Unsubscribe(_showRewardsClicked);
    }
}

}  // namespace brevok::App::Albums::UI
