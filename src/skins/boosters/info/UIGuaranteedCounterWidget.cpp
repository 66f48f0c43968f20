/*
 * Shows the progress towards a guaranteed reward as an icon, a label and a counter. Construct
 * supplies the icon source and SetData writes the three widgets independently, so an unset widget
 * does not stop the others.
 */
#include "skins/boosters/info/UIGuaranteedCounterWidget.h"

#include <string>

#include <fmt/format.h>

#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/boosters/BoosterInfoDataProvider.h"

namespace brevok::Boosters {

void UIGuaranteedCounterWidget::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGuaranteedCounterWidget>(registry, "UIGuaranteedCounterWidget")
        .Field("iconImage", &UIGuaranteedCounterWidget::_iconImage)
        .Field("labelText", &UIGuaranteedCounterWidget::_labelText)
        .Field("countText", &UIGuaranteedCounterWidget::_countText);
}

void UIGuaranteedCounterWidget::SetData(const BoosterInfoGuaranteedData& data) {
    // Needs both the image and the injected icon source. Without either, the image keeps the
    // sprite it had.
    if (platform::Image* icon = _iconImage.Get(); icon != nullptr && _icons != nullptr) {
        // For skin fragments the rarity's member name is passed as the reward id, so each rarity
        // can have its own icon.
        icon->SetSpriteName(
            _icons->GetRewardIconSprite(project::Rewards::ERewardType::SKIN_FRAGMENTS,
                                        Skins::RarityTypeExtensions::MemberName(data.Rarity)));
    }
    if (platform::Text* label = _labelText.Get()) {
        label->SetParameter("VALUE", data.LocalizedRarity);
    }
    if (platform::Text* count = _countText.Get()) {
        // Left counts down, so the progress is the difference: Max 10 with Left 3 shows "7/10".
        count->SetText(fmt::format("{}/{}", data.Max - data.Left, data.Max));
    }
}

}  // namespace brevok::Boosters
