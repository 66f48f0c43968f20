/*
 * Fills the widgets of one reward row from a BoosterInfoRewardData record. Register ties five
 * widget references to template field names, and Setup writes to those that resolve, so a
 * reference left unset costs only its own part of the row. Calling Setup again overwrites what the
 * earlier call wrote.
 */
#include "skins/boosters/info/UIBoosterInfoRewardItem.h"

#include <fmt/format.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/boosters/BoosterInfoDataProvider.h"

namespace brevok::Boosters {

void UIBoosterInfoRewardItem::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBoosterInfoRewardItem>("UIBoosterInfoRewardItem")
        .Field("backImage", &UIBoosterInfoRewardItem::_backImage)
        .Field("iconImage", &UIBoosterInfoRewardItem::_iconImage)
        .Field("labelText", &UIBoosterInfoRewardItem::_labelText)
        .Field("countText", &UIBoosterInfoRewardItem::_countText)
        .Field("chancesText", &UIBoosterInfoRewardItem::_chancesText);
}

// The input is already a percentage, so nothing is multiplied by 100: 12.34 gives "12.3%", and
// 0.04 gives "0.0%".
std::string UIBoosterInfoRewardItem::FormatChance(float chancePercent) {
    return fmt::format("{:.1f}%", chancePercent);
}

void UIBoosterInfoRewardItem::Setup(const BoosterInfoRewardData& data, std::string icon,
                                    bool isBackgroundEnabled) {
    if (platform::Image* image = _iconImage.Get()) {
        image->SetSpriteName(std::move(icon));
    }
    if (platform::Text* label = _labelText.Get()) {
        label->SetText(data.Label);
    }
    if (platform::Text* count = _countText.Get()) {
        // Both bounds are printed even when they are equal: 5 and 5 give "x5 - x5".
        count->SetText(fmt::format("x{} - x{}", data.MinAmount, data.MaxAmount));
    }
    if (platform::Text* chances = _chancesText.Get()) {
        chances->SetText(FormatChance(data.ChancePercent));
    }
    if (platform::Image* back = _backImage.Get()) {
        back->SetEnabled(isBackgroundEnabled);
    }
}

}  // namespace brevok::Boosters
