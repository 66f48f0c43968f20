// A card of the skins picker: the skin's picture, and panels shown by their alpha for locked,
// highlighted in the page and equipped. Initialize scales the card in after a delay (or at once)
// and shows the skin as unlocked in its palette; UpdateStatus reads the equipped and locked states
// again. Its select button raises Clicked. Disabling stops its tweens. UIColorStoreElement is the
// same card for colour pages. Template fields: container (scaled in; the card itself when not
// set), skinVisualWidget, selectButton (its own Button when not set), lockedPanel, selectedPanel,
// currentPanel, unlockByAdsPanel. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class RectTransform;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {
class BrevokSkin;
class SkinLockStateService;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class SkinPaletteProvider;
class UISkinVisualInventoryItemWidget;

class UIStoreElement : public platform::Component {
public:
    static constexpr float StateFadeDuration = 0.1f;
    static constexpr float CurrentStateDuration = 0.3f;
    static constexpr float ScaleInDuration = 0.15f;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::SkinSystem::SkinSystem& skinSystem, SkinPaletteProvider& paletteProvider,
                   Skins::SkinLockStateService& lockState, platform::TweenManager& tweens);

    // Shows the skin, scaled in after delay seconds, or at once withoutEffect.
    void Initialize(const Skins::BrevokSkin& skin, float delay, bool withoutEffect);
    // Equipped and locked states from the services, at once.
    void UpdateStatus();
    void Select() { SetSelectedState(true, false); }
    void Deselect() { SetSelectedState(false, false); }

    [[nodiscard]] const Skins::BrevokSkin* Skin() const { return _skin; }
    [[nodiscard]] bool IsSelected() const { return _selected; }
    [[nodiscard]] bool IsCurrent() const { return _current; }
    [[nodiscard]] bool IsLocked() const { return _locked; }

    platform::Event<UIStoreElement&> Clicked;

    platform::Ref<platform::RectTransform> _container;
    platform::Ref<UISkinVisualInventoryItemWidget> _skinVisualWidget;
    platform::Ref<platform::Button> _selectButton;
    platform::Ref<platform::CanvasGroup> _lockedPanel;
    platform::Ref<platform::CanvasGroup> _selectedPanel;
    platform::Ref<platform::CanvasGroup> _currentPanel;
    platform::Ref<platform::CanvasGroup> _unlockByAdsPanel;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    virtual void SetSelectedState(bool selected, bool immediate);
    virtual void SetCurrentSate(bool current, bool immediate);
    virtual void OnButtonClicked();
    virtual void SetUnlockInfo();
    virtual void DisableUnlockPanels();
    virtual void SetSkin();
    void SetLockedState(bool locked, bool immediate);

private:
    void Fade(platform::CanvasGroup* panel, bool shown, bool immediate, float duration);
    void StopTweens();

    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    SkinPaletteProvider* _paletteProvider = nullptr;
    Skins::SkinLockStateService* _lockState = nullptr;
    platform::TweenManager* _tweens = nullptr;
    const Skins::BrevokSkin* _skin = nullptr;
    platform::SubscriptionId _clicked = 0;
    bool _selected = false;
    bool _current = false;
    bool _locked = false;
};

class UIColorStoreElement final : public UIStoreElement {};

}  // namespace brevok::Inventory
