/*
 * Shows a content object only while a level is loaded, the battle is pre-started or started, and
 * its modifier is FOG_OF_WAR. Injection and enabling may come in either order, and whichever comes
 * second runs EnableStep. From then on level and game state events either recompute the answer
 * through Refresh or hide the content outright, until disabling or destruction drops the
 * subscriptions.
 */
#include "battle_rules/modifiers/UIFogOfWarPopulationWidgetController.h"

#include <string>

#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::Gameplays::BattleModifiers {

void UIFogOfWarPopulationWidgetController::Register(platform::ComponentRegistry& registry,
                                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIFogOfWarPopulationWidgetController>(registry, "UIFogOfWarPopulationWidgetController")
        .Field("content", &UIFogOfWarPopulationWidgetController::_content);
}

void UIFogOfWarPopulationWidgetController::Construct(BattleModifierService& battleModifierService,
                                                     GameplayStateController& gameplayStateController,
                                                     ILevelController& levelController) {
    _battleModifierService = &battleModifierService;
    _gameplayStateController = &gameplayStateController;
    _levelController = &levelController;
    _isInjected = true;
    // Comes after the pointers are set, because EnableStep uses them at once. If the component is
    // not enabled yet, OnEnable does this step later.
    if (_isEnabled) {
        EnableStep();
    }
}

bool UIFogOfWarPopulationWidgetController::IsContentShown() const {
    const platform::GameObject* content = Content();
    return content && content->ActiveSelf();
}

void UIFogOfWarPopulationWidgetController::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        EnableStep();
    }
}

void UIFogOfWarPopulationWidgetController::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        DisableStep();
    }
}

void UIFogOfWarPopulationWidgetController::OnDestroy() {
    _subscriptions.Clear();
}

// Clearing first keeps a repeated call from subscribing twice. The closing Refresh catches up on
// events that fired earlier, as when the widget is enabled in the middle of a battle.
void UIFogOfWarPopulationWidgetController::EnableStep() {
    _subscriptions.Clear();
    _subscriptions.Add(_levelController->LevelLoaded, [this](LevelInfo&) { Refresh(); });
    // Hides directly instead of refreshing, so the result does not depend on what CurrentLevel
    // returns while the unload event runs.
    _subscriptions.Add(_levelController->LevelUnloaded,
                       [this](const std::string&, LevelInfo&) { SetContentShown(false); });
    _subscriptions.Add(_gameplayStateController->GamePreStarted, [this] { Refresh(); });
    _subscriptions.Add(_gameplayStateController->GameStopped, [this](StopType) { SetContentShown(false); });
    Refresh();
}

void UIFogOfWarPopulationWidgetController::DisableStep() {
    _subscriptions.Clear();
    SetContentShown(false);
}

// The modifier is read only here, so a change of modifier shows at the next event that refreshes.
void UIFogOfWarPopulationWidgetController::Refresh() {
    SetContentShown(
        _levelController->CurrentLevel() != nullptr &&
        (_gameplayStateController->IsGamePreStarted() || _gameplayStateController->IsGameStarted()) &&
        _battleModifierService->CurrentModifierType() == EBattleModifierType::FOG_OF_WAR);
}

void UIFogOfWarPopulationWidgetController::SetContentShown(bool isShown) {
    // Content that does not resolve is skipped, and IsContentShown then reports false.
    if (platform::GameObject* content = Content()) {
        content->SetActive(isShown);
    }
}

platform::GameObject* UIFogOfWarPopulationWidgetController::Content() const {
    return _content.Get();
}

}  // namespace brevok::Gameplays::BattleModifiers
