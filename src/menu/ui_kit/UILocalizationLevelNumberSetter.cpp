/*
 * Keeps a text's level number current while the component is enabled. Injection and enabling may
 * come in either order: each records its half, and whichever comes second makes the subscription
 * take effect.
 */
#include "menu/ui_kit/UILocalizationLevelNumberSetter.h"

#include <string>

#include "battle/progress/ILevelProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::UIKit {

void UILocalizationLevelNumberSetter::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILocalizationLevelNumberSetter>(registry, "UILocalizationLevelNumberSetter");
}

void UILocalizationLevelNumberSetter::Construct(Gameplays::ILevelProvider& gameplayDataController) {
    _gameplayDataController = &gameplayDataController;
    // When not yet enabled, only the provider is stored and OnEnable subscribes later.
    if (_isEnabled) {
        Subscribe();
    }
}

void UILocalizationLevelNumberSetter::OnEnable() {
    _isEnabled = true;
    Subscribe();
}

void UILocalizationLevelNumberSetter::OnDisable() {
    _isEnabled = false;
    _subscriptions.Clear();
}

void UILocalizationLevelNumberSetter::Subscribe() {
    if (_gameplayDataController == nullptr) {
        return;
    }
    // Clearing first keeps a repeated call from leaving two handlers for the same event.
    _subscriptions.Clear();
    _subscriptions.Add(_gameplayDataController->LevelNumChanged, [this](int level) { SetNumber(level); });
    // The event reports only later changes, so the present number has to be fetched once by hand.
    SetNumber(_gameplayDataController->AbsoluteLevelNum());
}

void UILocalizationLevelNumberSetter::SetNumber(int level) {
    if (auto* text = GetGameObject().GetComponent<platform::Text>()) {
        text->SetParameter(PARAM_NAME, std::to_string(level));
    }
}

}  // namespace brevok::UIKit
