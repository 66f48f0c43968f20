// The two state widgets of the skin info popup:
//   UIEquipInventoryItemInfoWidget    unlocked: the equip button, or the "equipped" marker for the
//                                     current skin. Fields: equipPanel, equipButton, equippedButton.
//   UIUpgradeInventoryItemInfoWidget  fragments held, unlocked, below the last level: the fragment
//                                     progress and either the price row or, when only an ad can pay
//                                     the currency, the ad button. An upgrade animates: three cards
//                                     fly from the card icon, the held count counts to its new value
//                                     in a flash of colour, and the panel fades out when the upgrade
//                                     reached the last level. Fields: upgradePanel, priceWidget,
//                                     getRewardByAdWithSkipitsButton (a UIInventoryRewardButton),
//                                     progressCurrentText, progressCommonText, cardIconImage,
//                                     targetPosition ([x, y], anchored), delayCardsAnimation,
//                                     duration, progressTextColor, delayTextAnimation,
//                                     textAnimationDuration, panelCanvasGroup,
//                                     togglePanelAnimationDelay, togglePanelAnimationDuration.
// Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

namespace platform {
class GameObject;
class Image;
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::Inventory {

class IInventoryRewardButton;
class UIUpgradePriceWidget;

class UIEquipInventoryItemInfoWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::GameObject> _equipPanel;
    platform::Ref<platform::GameObject> _equipButton;
    platform::Ref<platform::GameObject> _equippedButton;

protected:
    void UpdateContent() override;
};

class UIUpgradeInventoryItemInfoWidget final : public UIBaseInventoryItemWidget {
public:
    struct UpgradeViewState {
        bool CanShowPanel = false;
        bool ShowCurrencyButton = false;
        bool ShowAdsButton = false;
        bool IsEnoughCurrency = false;
        Skins::SkinUpgradePriceData PriceData;
    };

    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }
    [[nodiscard]] static UpgradeViewState ViewStateOf(const Inventory::SkinData& data);

    // Test operations: play the animations on a fresh sequence.
    void TestUpgradeAnimation();
    void TestCardsAnimation();
    void TestTextAnimation();

    platform::Ref<platform::GameObject> _upgradePanel;
    platform::Ref<UIUpgradePriceWidget> _priceWidget;
    platform::Ref<IInventoryRewardButton> _getRewardByAdWithSkipitsButton;
    platform::Ref<platform::Text> _progressCurrentText;
    platform::Ref<platform::Text> _progressCommonText;
    platform::Ref<platform::Image> _cardIconImage;
    glm::vec2 _targetPosition{0.0f, 0.0f};
    float _delayCardsAnimation = 0.0f;
    float _duration = 0.3f;
    platform::Color _progressTextColor{255, 0, 0, 255};
    float _delayTextAnimation = 0.0f;
    float _textAnimationDuration = 0.3f;
    platform::Ref<platform::CanvasGroup> _panelCanvasGroup;
    float _togglePanelAnimationDelay = 0.0f;
    float _togglePanelAnimationDuration = 0.3f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void UpdateContent() override;
    void UpdateSkinData(platform::Sequence& sequence, ItemAnimationType type) override;

private:
    void SetPanelShown(bool shown);
    void ApplyState(const UpgradeViewState& state);
    void RememberPreviousAmount();
    void WriteCurrentFragments();
    void PlayCardsAnimation(platform::Sequence& sequence);
    void PlayTextAnimation(platform::Sequence& sequence, int target);
    void RememberStart();

    platform::TweenManager* _tweens = nullptr;
    glm::vec2 _cardIconImageStartPosition{0.0f, 0.0f};
    float _previousFragmentsAmount = 0.0f;
    platform::Color _progressTextBaseColor{255, 255, 255, 255};
    platform::Color _progressCommonTextBaseColor{255, 255, 255, 255};
    bool _started = false;
};

}  // namespace brevok::Inventory
