/*
 * Writes one reward's amount and icon into the text and image bound from its template.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusReward.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusReward::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRoamingBonusReward>("UIRoamingBonusReward")
        .Field("amountText", &UIRoamingBonusReward::_amountText)
        .Field("icon", &UIRoamingBonusReward::_icon);
}

// Each part is optional and filled on its own; the amount is written as plain digits, 1500 as
// "1500".
void UIRoamingBonusReward::Setup(int amount, std::string icon) {
    if (platform::Text* text = _amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
    if (platform::Image* image = _icon.Get()) {
        image->SetSpriteName(std::move(icon));
    }
}

}  // namespace brevok::RoamingBonus::UI
