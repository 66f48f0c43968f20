// The popup's panel of the day's modifier: its look, the info button and the reroll button (free,
// one skip currency or a rewarded ad). From the press until the payment has ended the reroll button
// stays inactive, so a second press during an ad rerolls nothing; only a paid reroll changes the
// modifier. With modifiers switched off the panel is hidden and follows nothing. Fields: container,
// openInfoButton, modifierInfoWidget, rerollButton.
#pragma once

#include "battle_rules/modifiers/EBattleModifierType.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform
namespace brevok::Menu {
class UIBaseGetRewardButtonWidget;
}
namespace brevok::Gameplays::BattleModifiers {
class BattleModifiersVisualConfig;
}
namespace brevok::App::DailyOperations {
class DailyOperationsPopupController;
class DailyOperationsProgressService;
class DailyOperationsStateQueryService;
}  // namespace brevok::App::DailyOperations
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsConfigProvider;
}
namespace brevok::App::DailyOperations::Data {
class DailyOperationsCurrentRuntimeDataController;
}

namespace brevok::App::DailyOperations::UI {

class UIModifierInfoWidget;

class UIDailyModifierInfoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const Gameplays::BattleModifiers::BattleModifiersVisualConfig& visualConfig,
                   DailyOperationsStateQueryService& stateQueryService, DailyOperationsProgressService& progressService,
                   DailyOperationsPopupController& popupController,
                   Data::DailyOperationsCurrentRuntimeDataController& runtimeDataController,
                   const Configs::DailyOperationsConfigProvider& configProvider);

    [[nodiscard]] Gameplays::BattleModifiers::EBattleModifierType CurrentModifierType() const {
        return _currentModifierType;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableWork();
    void DisableWork();
    void RefreshModifier();
    void ApplyModifier(Gameplays::BattleModifiers::EBattleModifierType modifierType);

    platform::Ref<platform::GameObject> _container;
    platform::Ref<platform::Button> _openInfoButton;
    platform::Ref<UIModifierInfoWidget> _modifierInfoWidget;
    platform::Ref<Menu::UIBaseGetRewardButtonWidget> _rerollButton;

    const Gameplays::BattleModifiers::BattleModifiersVisualConfig* _battleModifiersVisualConfig = nullptr;
    DailyOperationsPopupController* _popupController = nullptr;
    DailyOperationsProgressService* _progressService = nullptr;
    DailyOperationsStateQueryService* _stateQueryService = nullptr;
    Data::DailyOperationsCurrentRuntimeDataController* _runtimeDataController = nullptr;
    const Configs::DailyOperationsConfigProvider* _configProvider = nullptr;
    Gameplays::BattleModifiers::EBattleModifierType _currentModifierType =
        Gameplays::BattleModifiers::EBattleModifierType::NONE;
    bool _isInjected = false;
    bool _inEnabled = false;
    bool _subscribed = false;
    platform::SubscriptionId _infoClicked = 0;
    platform::SubscriptionId _preparationStarted = 0;
    platform::SubscriptionId _rewardRequested = 0;
    platform::SubscriptionId _rewardIssued = 0;
    platform::SubscriptionId _dataUpdated = 0;
};

}  // namespace brevok::App::DailyOperations::UI
