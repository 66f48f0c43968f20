/*
 * Connects two menu components to game services: a button whose click starts a level, and a text
 * that follows the level number. Both subscribe to an event and drop the subscription in
 * OnDestroy.
 */
#include "menu/shell/UIGameStartButtonClickInvoker.h"

#include <string>

#include "menu/shell/IGameStarterService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Menu {

void UIGameStartButtonClickInvoker::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    // The template's isPvp value is written into _isPvp, which OnClicked reads at each click.
    injectors.Register<UIGameStartButtonClickInvoker>(registry, "UIGameStartButtonClickInvoker")
        .Field("isPvp", &UIGameStartButtonClickInvoker::_isPvp);
}

void UIGameStartButtonClickInvoker::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UIGameStartButtonClickInvoker::OnClicked() {
    // A click that arrives before Construct has supplied the service does nothing.
    if (_gameStarterService == nullptr) {
        return;
    }
    if (_isPvp) {
        _gameStarterService->StartPvpLevel();
    } else {
        _gameStarterService->StartLevel();
    }
}

void UIGameStartButtonClickInvoker::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UILevelNumberText::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILevelNumberText>(registry, "UILevelNumberText");
}

void UILevelNumberText::Construct(brevok::Gameplays::ILevelProvider& levels) {
    _levels = &levels;
    // The subscription reports only later changes, so the present number is applied by hand right
    // after it; otherwise the text would lack its value until the level next changed.
    _changed = levels.LevelNumChanged.Subscribe([this](int level) { Apply(level); });
    Apply(levels.AbsoluteLevelNum());
}

void UILevelNumberText::Apply(int level) {
    if (platform::Text* text = GetGameObject().GetComponent<platform::Text>()) {
        // Only the parameter is replaced, so the term around it stays: level 12 fills VALUE with
        // "12".
        text->SetParameter("VALUE", std::to_string(level));
    }
}

void UILevelNumberText::OnDestroy() {
    // Null means Construct never ran, so there is no subscription to drop.
    if (_levels != nullptr) {
        _levels->LevelNumChanged.Unsubscribe(_changed);
    }
}

}  // namespace brevok::Menu
