/*
 * Drives the modifier panel from two signals that may come in either order: injection through
 * Construct and activation through OnEnable. Once both have happened, EnableWork subscribes to the
 * buttons and to runtime data changes, and OnDisable releases those subscriptions. Both the stored
 * state and a reroll result reach the screen through ApplyModifier, which also remembers the type
 * for the info button.
 */
#include "daily/operations/ui/UIDailyModifierInfoWidget.h"

#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "daily/operations/queries/DailyOperationsProgressService.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/ui/UIModifierInfoWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::App::DailyOperations::UI {

using Gameplays::BattleModifiers::EBattleModifierType;

void UIDailyModifierInfoWidget::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyModifierInfoWidget>(registry, "UIDailyModifierInfoWidget")
        .Field("container", &UIDailyModifierInfoWidget::_container)
        .Field("openInfoButton", &UIDailyModifierInfoWidget::_openInfoButton)
        .Field("modifierInfoWidget", &UIDailyModifierInfoWidget::_modifierInfoWidget)
        .Field("rerollButton", &UIDailyModifierInfoWidget::_rerollButton);
}

void UIDailyModifierInfoWidget::Construct(const Gameplays::BattleModifiers::BattleModifiersVisualConfig& visualConfig,
                                          DailyOperationsStateQueryService& stateQueryService,
                                          DailyOperationsProgressService& progressService,
                                          DailyOperationsPopupController& popupController,
                                          Data::DailyOperationsCurrentRuntimeDataController& runtimeDataController,
                                          const Configs::DailyOperationsConfigProvider& configProvider) {
    _battleModifiersVisualConfig = &visualConfig;
    _stateQueryService = &stateQueryService;
    _progressService = &progressService;
    _popupController = &popupController;
    _runtimeDataController = &runtimeDataController;
    _configProvider = &configProvider;
    _isInjected = true;
    // Covers the case where the object was enabled before injection: OnEnable then only set the
    // flag, and the work it put off starts here.
    if (_inEnabled) {
        EnableWork();
    }
}

void UIDailyModifierInfoWidget::OnEnable() {
    _inEnabled = true;
    // The service pointers are still null before Construct has run, so EnableWork must not be
    // reached earlier.
    if (_isInjected) {
        EnableWork();
    }
}

void UIDailyModifierInfoWidget::OnDisable() {
    _inEnabled = false;
    if (_isInjected) {
        DisableWork();
    }
}

void UIDailyModifierInfoWidget::EnableWork() {
    platform::GameObject* container = _container.Get();
    // Checked on each enabling, so a changed switch takes effect the next time the panel is
    // enabled. The return comes before any subscription is made.
    if (_configProvider->IsModifiersDisabled()) {
        if (container != nullptr) {
            container->SetActive(false);
        }
        return;
    }
    if (container != nullptr) {
        container->SetActive(true);
    }
    // Drops subscriptions left from an earlier run. Without it a second Construct on an enabled
    // panel would subscribe twice and overwrite the first ids, leaving handlers that could no
    // longer be removed.
    DisableWork();
    _subscribed = true;
    if (platform::Button* info = _openInfoButton.Get()) {
        // The type is read at the moment of the click, so the popup shows the current modifier
        // even after a reroll.
        _infoClicked = info->Clicked.Subscribe([this] { _popupController->ShowModifierInfoPopup(_currentModifierType); });
    }
    if (Menu::UIBaseGetRewardButtonWidget* reroll = _rerollButton.Get()) {
        // The handler fetches the button again through the reference instead of capturing the
        // pointer, as the button may be gone when the event arrives.
        _preparationStarted = reroll->RewardPreparationStarted.Subscribe([this] {
            if (Menu::UIBaseGetRewardButtonWidget* button = _rerollButton.Get()) {
                button->ChangeState(false);
                button->ChangeLockState(true);
            }
        });
        // The flag passed with the event is ignored: the lock is lifted whatever it says, and
        // UpdateState then lets the button work out its own state.
        _rewardIssued = reroll->RewardIssued.Subscribe([this](bool) {
            if (Menu::UIBaseGetRewardButtonWidget* button = _rerollButton.Get()) {
                button->ChangeLockState(false);
                button->UpdateState();
            }
        });
        _rewardRequested = reroll->RewardRequested.Subscribe([this](app::ECostType, int) {
            EBattleModifierType rolled = EBattleModifierType::NONE;
            (void)_progressService->TryRerollCurrentModifier(rolled, true);
            ApplyModifier(rolled);
        });
    }
    // Follows changes made elsewhere, whatever the event's flag says.
    _dataUpdated = _runtimeDataController->DataUpdated.Subscribe([this](bool) { RefreshModifier(); });
    // The subscription reports only later changes, so the present modifier has to be read once
    // here.
    RefreshModifier();
    if (Menu::UIBaseGetRewardButtonWidget* reroll = _rerollButton.Get()) {
        reroll->UpdateState();
    }
}

void UIDailyModifierInfoWidget::DisableWork() {
    // Makes repeated calls harmless. With modifiers switched off nothing was subscribed, and
    // OnDisable ends here. The flag decides this, since the ids are not reset after use.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (platform::Button* info = _openInfoButton.Get()) {
        info->Clicked.Unsubscribe(_infoClicked);
    }
    if (Menu::UIBaseGetRewardButtonWidget* reroll = _rerollButton.Get()) {
        reroll->RewardPreparationStarted.Unsubscribe(_preparationStarted);
        reroll->RewardIssued.Unsubscribe(_rewardIssued);
        reroll->RewardRequested.Unsubscribe(_rewardRequested);
    }
    _runtimeDataController->DataUpdated.Unsubscribe(_dataUpdated);
}

void UIDailyModifierInfoWidget::RefreshModifier() {
    ApplyModifier(_stateQueryService->GetCurrentStateSnapshot().ModifierType);
}

void UIDailyModifierInfoWidget::ApplyModifier(EBattleModifierType modifierType) {
    // Stored before the widget test, so the info button and CurrentModifierType stay correct in a
    // layout without the widget.
    _currentModifierType = modifierType;
    UIModifierInfoWidget* widget = _modifierInfoWidget.Get();
    if (widget == nullptr) {
        return;
    }
    // NONE is handled apart, so the visual config is never asked for its look.
    if (modifierType == EBattleModifierType::NONE) {
        widget->Hide();
    } else {
        widget->Show(_battleModifiersVisualConfig->GetVisualData(modifierType));
    }
}

}  // namespace brevok::App::DailyOperations::UI
