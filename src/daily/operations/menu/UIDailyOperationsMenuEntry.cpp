/*
 * Three menu components share one life cycle. Construct and OnEnable may come in either order;
 * each sets its flag, and the one that finds the other already set calls EnableWork, which
 * subscribes to events. OnDisable drops the subscriptions again. The two checkers also refresh
 * themselves right after subscribing, because an event reports only later changes. Their visible
 * state is computed afresh from the providers on each update, not remembered.
 */
#include "daily/operations/menu/UIDailyOperationsMenuEntry.h"

#include <string>

#include "daily/operations/config/DailyOperationsAvailableStateProvider.h"
#include "daily/operations/config/DailyOperationsConfigProvider.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/popup/DailyOperationsPopupController.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::App::DailyOperations::UI {

void UIOpenDailyOperationsButton::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    // The component and its field are bound under string names, so renaming the C++ member does
    // not change the name used for binding.
    injectors.Register<UIOpenDailyOperationsButton>(registry, "UIOpenDailyOperationsButton")
        .Field("button", &UIOpenDailyOperationsButton::_button);
}

void UIOpenDailyOperationsButton::Construct(DailyOperationsPopupController& popupController) {
    _popupController = &popupController;
    _isInjected = true;
    // An OnEnable that came before the injection only set the flag, so its work is caught up here,
    // after the pointer is stored.
    if (_isEnabled) {
        EnableWork();
    }
}

void UIOpenDailyOperationsButton::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        EnableWork();
    }
}

void UIOpenDailyOperationsButton::OnDisable() {
    // Cleared even before the injection, so that a later Construct does not start work on a
    // disabled component.
    _isEnabled = false;
    if (_isInjected) {
        DisableWork();
    }
}

void UIOpenDailyOperationsButton::EnableWork() {
    // Drops an earlier subscription first; without this a repeated call would leave two, and one
    // click would ask for the popup twice.
    DisableWork();
    if (platform::Button* button = _button.Get()) {
        // The handler captures this and uses the injected controller, so it may only be subscribed
        // after Construct and has to be removed before the component goes away.
        _clicked = button->Clicked.Subscribe([this] { _popupController->ShowDailyOperationsPopup(); });
    }
}

void UIOpenDailyOperationsButton::DisableWork() {
    // When the button reference no longer resolves there is nothing to unsubscribe from, and only
    // the id is reset.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UIDailyOperationsAvailableChecker::Register(platform::ComponentRegistry& registry,
                                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyOperationsAvailableChecker>(registry, "UIDailyOperationsAvailableChecker")
        .Field("availablePanels", &UIDailyOperationsAvailableChecker::_availablePanels)
        .Field("unavailablePanels", &UIDailyOperationsAvailableChecker::_unavailablePanels)
        .Field("unavailableTooltipParams", &UIDailyOperationsAvailableChecker::_unavailableTooltipParams);
}

void UIDailyOperationsAvailableChecker::Construct(Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
                                                  const Configs::DailyOperationsConfigProvider& configProvider) {
    _availableStateProvider = &availableStateProvider;
    _configProvider = &configProvider;
    _isInjected = true;
    if (_isEnabled) {
        EnableWork();
    }
}

void UIDailyOperationsAvailableChecker::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        EnableWork();
    }
}

void UIDailyOperationsAvailableChecker::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        DisableWork();
    }
}

void UIDailyOperationsAvailableChecker::EnableWork() {
    DisableWork();
    _changed = _availableStateProvider->AvailableStateChanged.Subscribe([this](bool available) {
        SetAvailableState(available);
    });
    // Brings the panels in line with the present state, which may have changed while the component
    // was disabled and not listening.
    UpdateState();
}

// Uses the provider without a null check, so it may run only after Construct; OnDisable and
// EnableWork's callers test the injected flag for that.
void UIDailyOperationsAvailableChecker::DisableWork() {
    _availableStateProvider->AvailableStateChanged.Unsubscribe(_changed);
    _changed = 0;
}

void UIDailyOperationsAvailableChecker::UpdateState() {
    // This method is public and may be called before the injection; it then does nothing.
    if (_availableStateProvider != nullptr) {
        SetAvailableState(_availableStateProvider->IsAvailableState());
    }
}

void UIDailyOperationsAvailableChecker::SetAvailableState(bool available) {
    if (_configProvider == nullptr || _availableStateProvider == nullptr) {
        return;
    }
    // Enabled and available are separate: enabled with available false shows the locked panels,
    // enabled with true the open ones, and not enabled hides both groups whatever available says.
    const bool enabled = _configProvider->IsEnabled();
    for (auto& panel : _unavailablePanels) {
        if (platform::GameObject* object = panel.Get()) {
            object->SetActive(enabled && !available);
        }
    }
    for (auto& panel : _availablePanels) {
        if (platform::GameObject* object = panel.Get()) {
            object->SetActive(enabled && available);
        }
    }
    // The tooltips belong to the locked look, so they are filled only when that look is shown.
    if (!enabled || available) {
        return;
    }
    // An unlock level of 12 is passed as the text "12" under the key VALUE.
    const platform::LocalizationParameters parameters{
        {LocalizationKeys::VALUE, std::to_string(_availableStateProvider->AvailableFromLevel())}};
    for (auto& tooltip : _unavailableTooltipParams) {
        if (Dravik::Tooltips::UITooltipParams* params = tooltip.Get()) {
            params->Initialize(true);
            params->SetLocalizedParameters(parameters);
        }
    }
}

void UIDailyOperationsUncompletedBadgeChecker::Register(platform::ComponentRegistry& registry,
                                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyOperationsUncompletedBadgeChecker>(registry, "UIDailyOperationsUncompletedBadgeChecker")
        .Field("badgeContainer", &UIDailyOperationsUncompletedBadgeChecker::_badgeContainer);
}

void UIDailyOperationsUncompletedBadgeChecker::Construct(
    Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
    Data::DailyOperationsCurrentRuntimeDataController& runtimeDataController,
    DailyOperationsStateQueryService& stateQueryService) {
    _availableStateProvider = &availableStateProvider;
    _runtimeDataController = &runtimeDataController;
    _stateQueryService = &stateQueryService;
    _isInjected = true;
    if (_isEnabled) {
        EnableWork();
    }
}

void UIDailyOperationsUncompletedBadgeChecker::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        EnableWork();
    }
}

void UIDailyOperationsUncompletedBadgeChecker::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        DisableWork();
    }
}

void UIDailyOperationsUncompletedBadgeChecker::EnableWork() {
    DisableWork();
    // Both handlers ignore the event's value, because the badge depends on two sources;
    // UpdateState reads both again whichever of them changed.
    _availableChanged = _availableStateProvider->AvailableStateChanged.Subscribe([this](bool) { UpdateState(); });
    _dataUpdated = _runtimeDataController->DataUpdated.Subscribe([this](bool) { UpdateState(); });
    UpdateState();
}

// Needs both injected pointers, so like EnableWork it may run only after Construct.
void UIDailyOperationsUncompletedBadgeChecker::DisableWork() {
    _availableStateProvider->AvailableStateChanged.Unsubscribe(_availableChanged);
    _runtimeDataController->DataUpdated.Unsubscribe(_dataUpdated);
    _availableChanged = 0;
    _dataUpdated = 0;
}

bool UIDailyOperationsUncompletedBadgeChecker::HasUncompletedMissions() {
    // Stops at the first unfinished mission; an empty list gives false, so a day without missions
    // shows no badge.
    for (const auto& mission : _stateQueryService->GetCurrentStateSnapshot().Missions) {
        if (!mission.IsCompleted) {
            return true;
        }
    }
    return false;
}

void UIDailyOperationsUncompletedBadgeChecker::UpdateState() {
    // One pointer stands for all three here, because Construct sets them together.
    if (_availableStateProvider == nullptr) {
        return;
    }
    // The availability is tested first, so the mission snapshot is not requested while the mode is
    // unavailable.
    const bool visible = _availableStateProvider->IsAvailableState() && HasUncompletedMissions();
    if (platform::GameObject* badge = _badgeContainer.Get()) {
        badge->SetActive(visible);
    }
}

}  // namespace brevok::App::DailyOperations::UI
