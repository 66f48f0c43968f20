// The card's state widgets, one per part a card may show, each drawing from its snapshot (see the
// fields each registers in InventoryUiComponents.cpp):
//   UIGetByAdsInventoryItemWidget        locked: the get-by-ad reward button
//   UILevelInventoryItemWidget           unlocked: the level, an arrow while an upgrade is available
//   UIMaxLevelInventoryItemWidget        at the last level
//   UINotFoundYetInventoryItemWidget     locked, unlocked by fragments
//   UIReachLevelInventoryItemWidget      locked, unlocked by the player's level: that level
//   UIProgressInventoryItemWidget        unlocked, short of fragments, below the last level: "held/needed"
//   UIRarityBackgroundInventoryItemWidget, UIRarityFrameInventoryItemWidget: the rarity's look
//   UISelectInventoryItemWidget          equipped
//   UIUpgradeInventoryItemWidget         fragments held, unlocked, below the last level: price or ad button
// Shown parts take alpha 1 with interaction on; parts marked alpha only change only the alpha.
#pragma once

#include "platform/scene/Ref.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace brevok::Skins {
class SkinsRarityStylesConfig;
}

namespace brevok::Inventory {

class IInventoryRewardButton;
class UIUpgradePriceWidget;

class UIGetByAdsInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<IInventoryRewardButton> _upgradePanel;

protected:
    void UpdateContent() override;
};

class UILevelInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::CanvasGroup> _LevelPanelCanvasGroup;
    platform::Ref<platform::Text> _levelText;
    platform::Ref<platform::GameObject> _activeArrow;
    float _duration = 0.3f;
    float _delay = 0.0f;

protected:
    void UpdateContent() override;
};

class UIMaxLevelInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::CanvasGroup> _maxLevelPanelCanvasGroup;

protected:
    void UpdateContent() override;
};

class UINotFoundYetInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::CanvasGroup> _notFoundYetPanelCanvasGroup;

protected:
    void UpdateContent() override;
};

class UIProgressInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::Text> _progressText;
    platform::Ref<platform::Image> _progressImage;
    platform::Ref<platform::CanvasGroup> _panelCanvasGroup;
    float _togglePanelAnimationDelay = 0.0f;
    float _togglePanelAnimationDuration = 0.3f;

protected:
    void UpdateContent() override;
};

class UIRarityBackgroundInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    void Construct(Skins::SkinsRarityStylesConfig& styles) { _skinsRarityStylesConfig = &styles; }
    platform::Ref<platform::Image> _backgroundImage;

protected:
    void UpdateContent() override;

private:
    Skins::SkinsRarityStylesConfig* _skinsRarityStylesConfig = nullptr;
};

class UIRarityFrameInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    void Construct(Skins::SkinsRarityStylesConfig& styles) { _skinsRarityStylesConfig = &styles; }
    platform::Ref<platform::Image> _frameImage;

protected:
    void UpdateContent() override;

private:
    Skins::SkinsRarityStylesConfig* _skinsRarityStylesConfig = nullptr;
};

class UIReachLevelInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::CanvasGroup> _reachLevelPanelCanvasGroup;
    platform::Ref<platform::Text> _reachLevelValueText;

protected:
    void UpdateContent() override;
};

class UISelectInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::CanvasGroup> _selectedPanelCanvasGroup;
    platform::Ref<platform::Image> _backImage;
    platform::Ref<platform::Image> _iconImage;
    float _delay = 0.0f;
    float _duration = 0.3f;

protected:
    void UpdateContent() override;
};

class UIUpgradeInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    platform::Ref<platform::CanvasGroup> _upgradePanelCanvasGroup;
    platform::Ref<UIUpgradePriceWidget> _priceWidget;
    platform::Ref<platform::GameObject> _adsWithSkipitsUpgradeButton;

protected:
    void UpdateContent() override;
};

}  // namespace brevok::Inventory
