// The buy-level button under the reached level's row, with the next level's price in "Hard", and the
// fade that darkens the track below it. Both show only while the snapshot offers the next level. A
// tap opens "UIBattlePassLevelPurchasePopup". Template fields: BuyLevel scrollLayout, button,
// priceLabel, canvasGroup, line; LockedContentFade scrollLayout, buyLevelWidget, canvasGroup.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/ui/BaseUIBattlePassWidget.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class RectTransform;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::BattlePass {

class UIBattlePassBuyLevelWidget final : public BaseUIBattlePassScrollWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Menu::IGamePopupDiSpawnService& popups) { _popupDiSpawnService = &popups; }

    // The world height of the line's lower edge with the widget under the given level's row.
    [[nodiscard]] float GetLineBottomWorldYPosition(int level) const;
    [[nodiscard]] bool IsShown() const { return _shown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnContent(const BattlePassScreenSnapshot& snapshot) override;
    void RefreshLayout() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Text> _priceLabel;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::RectTransform> _lineRectTransform;
    Menu::IGamePopupDiSpawnService* _popupDiSpawnService = nullptr;
    int _reachedLevel = 0;
    bool _shown = false;
    platform::SubscriptionId _clicked = 0;
};

class UIBattlePassLockedContentFadeWidget final : public BaseUIBattlePassScrollWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    void OnContent(const BattlePassScreenSnapshot& snapshot) override;
    void RefreshLayout() override;

private:
    platform::Ref<UIBattlePassBuyLevelWidget> _buyLevelWidget;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    int _reachedLevel = 0;
    bool _shown = false;
};

}  // namespace brevok::BattlePass
