// The two fixed parts of the skin info popup:
//   UISkinPreviewAndInfoPreviewWidget  the skin's art (small and big visuals), title, rarity (text,
//                                      back, ribbon, card backs, frames), level and the equipped
//                                      marks. Fields: skinVisualWidgets, skinBigVisualWidget,
//                                      skinTitleText, skinRarityText, backRarityImage,
//                                      ribbonRarityImage, cardBackImages, rarityFrameImages,
//                                      skinLevelCanvasGroup, skinLevelText, selectedCanvasGroups.
//   UISkinPreviewAndInfoButtonsWidget  relays its buttons: equip, upgrade (also the not-enough-
//                                      currency button) and the reward button's paid upgrade.
//                                      Fields: equipButton, upgradeButton,
//                                      upgradeByAdWithSkipitsButtonWidget (a UIInventoryRewardButton),
//                                      notEnoughCurrencyButton.
// Every single reference may be missing. Main thread only.
#pragma once

#include <vector>

#include "app/types/ECostType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace brevok::Skins {
struct SkinRarityStyleConfig;
}

namespace brevok::Inventory {

class IInventoryRewardButton;
class UISkinVisualInventoryItemWidget;

class UISkinPreviewAndInfoPreviewWidget final : public platform::Component {
public:
    // Title, level, locked and selected state, rarity text and colours, and the visuals; style may be null.
    void SetSkinData(const SkinData& data, const Gameplays::ColorPalette& palette,
                     const Skins::SkinRarityStyleConfig* style);
    // Level, locked and selected state only.
    void UpdateSkinData(const SkinData& data);

    std::vector<platform::Ref<UISkinVisualInventoryItemWidget>> _skinVisualWidgets;
    platform::Ref<UISkinVisualInventoryItemWidget> _skinBigVisualWidgets;
    platform::Ref<platform::Text> _skinTitleText;
    platform::Ref<platform::Text> _skinRarityText;
    platform::Ref<platform::Image> _backRarityImage;
    platform::Ref<platform::Image> _ribbonRarityImage;
    std::vector<platform::Ref<platform::Image>> _cardBackImages;
    std::vector<platform::Ref<platform::Image>> _rarityFrameImages;
    platform::Ref<platform::CanvasGroup> _skinLevelCanvasGroup;
    platform::Ref<platform::Text> _skinLevelText;
    std::vector<platform::Ref<platform::CanvasGroup>> _selectedCanvasGroups;

private:
    void SetLevel(const SkinData& data);
    void SetLockedState(const SkinData& data);
    void SetSelectedState(const SkinData& data);
};

class UISkinPreviewAndInfoButtonsWidget final : public platform::Component {
public:
    platform::Event<> EquipClicked;
    platform::Event<> UpgradeClicked;
    // The reward button paid the currency part (cost kind, cost).
    platform::Event<app::ECostType, int> UpgradeRequested;

    platform::Ref<platform::Button> _equipButton;
    platform::Ref<platform::Button> _upgradeButton;
    platform::Ref<IInventoryRewardButton> _upgradeByAdWithSkipitsButtonWidget;
    platform::Ref<platform::Button> _notEnoughCurrencyButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::SubscriptionId _equip = 0;
    platform::SubscriptionId _upgrade = 0;
    platform::SubscriptionId _notEnough = 0;
    platform::SubscriptionId _reward = 0;
};

}  // namespace brevok::Inventory
