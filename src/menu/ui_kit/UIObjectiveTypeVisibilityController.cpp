/*
 * Switches a set of objects on or off according to the current combat objective. It starts working
 * once it is both injected and enabled, in either order, and then listens to the objective and
 * game state events. Refresh works out the visibility, and SetTargetsActive applies it to the
 * targets.
 */
#include "menu/ui_kit/UIObjectiveTypeVisibilityController.h"

#include <algorithm>

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/state/GameplayStateController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::UIKit {

void UIObjectiveTypeVisibilityController::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIObjectiveTypeVisibilityController>(registry, "UIObjectiveTypeVisibilityController")
        .Field("targets", &UIObjectiveTypeVisibilityController::_targets)
        .Field("mode", &UIObjectiveTypeVisibilityController::_mode)
        .Field("objectives", &UIObjectiveTypeVisibilityController::_objectives);
}

void UIObjectiveTypeVisibilityController::Construct(
    Gameplays::CombatObjectivesService& combatObjectivesService,
    Gameplays::GameplayStateController& gameplayStateController) {
    _combatObjectivesService = &combatObjectivesService;
    _gameplayStateController = &gameplayStateController;
    _isInjected = true;
    if (_isEnabled) {
        OnInjectedEnable();
    }
}

void UIObjectiveTypeVisibilityController::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

void UIObjectiveTypeVisibilityController::OnDisable() {
    _isEnabled = false;
    // Without injection there was no subscription and no target was changed, so there is nothing
    // to undo.
    if (_isInjected) {
        _subscriptions.Clear();
        SetTargetsActive(true);
    }
}

void UIObjectiveTypeVisibilityController::OnInjectedEnable() {
    // Drops earlier handlers, so that going through here again does not make one event refresh
    // twice.
    _subscriptions.Clear();
    _subscriptions.Add(_combatObjectivesService->ObjectiveChanged, [this] { Refresh(); });
    _subscriptions.Add(_gameplayStateController->GamePreStarted, [this] { Refresh(); });
    // A stop overrides the objective rule and shows the targets; the handler for GamePreStarted
    // applies the rule again.
    _subscriptions.Add(_gameplayStateController->GameStopped,
                       [this](Gameplays::StopType) { SetTargetsActive(true); });
    Refresh();
}

void UIObjectiveTypeVisibilityController::Refresh() {
    const Gameplays::ECombatObjectiveType current = _combatObjectivesService->CurrentObjectiveType();
    const bool matched = std::find(_objectives.begin(), _objectives.end(), current) != _objectives.end();
    // With an empty objectives list nothing matches, so HideFor shows the targets and ShowOnlyFor
    // hides them. With the current objective listed, the results are the other way round.
    SetTargetsActive(_mode == EMode::ShowOnlyFor ? matched : !matched);
}

void UIObjectiveTypeVisibilityController::SetTargetsActive(bool active) {
    // Paths are resolved on each call and one that finds no object is skipped, so the remaining
    // targets are still switched.
    for (const std::string& path : _targets) {
        if (platform::GameObject* target = GetGameObject().Find(path)) {
            target->SetActive(active);
        }
    }
}

}  // namespace brevok::UIKit
