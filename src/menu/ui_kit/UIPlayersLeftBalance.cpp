/*
 * Shows how far a stage has come as a slider and a count label. Construct must deliver both
 * services before Start, which subscribes to level and player count changes. A level change resets
 * the stage's maximum and a count change updates the current number, and both end in Show, which
 * writes the two widgets.
 */
#include "menu/ui_kit/UIPlayersLeftBalance.h"

#include "battle/forces/ForcesBalance.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/Text.h"

namespace brevok::UIKit {

void UIPlayersLeftBalance::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPlayersLeftBalance>(registry, "UIPlayersLeftBalance")
        .Field("slider", &UIPlayersLeftBalance::_slider)
        .Field("label", &UIPlayersLeftBalance::_label)
        .Field("stringFormat", &UIPlayersLeftBalance::_stringFormat);
}

void UIPlayersLeftBalance::Construct(Gameplays::ForcesBalance& forcesBalance,
                                     Gameplays::LevelController& levelController) {
    _forcesBalance = &forcesBalance;
    _levelController = &levelController;
}

void UIPlayersLeftBalance::Start() {
    // If the services are not there yet, nothing is subscribed and Start does not try again.
    if (_forcesBalance == nullptr || _levelController == nullptr) {
        return;
    }
    _subscriptions.Add(_levelController->LevelChanged,
                       [this](const std::string&, Gameplays::LevelInfo&) { OnLevelChanged(); });
    _subscriptions.Add(_forcesBalance->PlayerCountChanged,
                       [this](int count) { OnPlayerCountChanged(count); });
    // A level set before this subscription raised its event too early to be heard, so it is picked
    // up here.
    if (_levelController->CurrentLevel() != nullptr) {
        OnLevelChanged();
    }
}

void UIPlayersLeftBalance::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    _subscriptions.Clear();
}

void UIPlayersLeftBalance::OnLevelChanged() {
    Gameplays::LevelInfo* level = _levelController->CurrentLevel();
    Gameplays::Stage* stage = level != nullptr ? level->CurrentStage() : nullptr;
    // The spawn count serves as both the maximum and the current number. For 4 spawns the slider
    // starts at 1/4 and the label at 3.
    _maxPlayers = _currentPlayers = stage != nullptr ? stage->SpawnsCount() : 0;
    Show(1, _currentPlayers - 1);
}

void UIPlayersLeftBalance::OnPlayerCountChanged(int count) {
    _currentPlayers = count;
    // With a maximum of 4, a count of 2 gives 3 steps, a slider of 0.75 and a label of 1; a count
    // of 1 fills the slider and brings the label to 0.
    Show(_maxPlayers - count + 1, count - 1);
}

void UIPlayersLeftBalance::Show(int sliderSteps, int enemies) {
    _sliderSteps = sliderSteps;
    if (platform::GameObject* node = GetGameObject().Find(_slider)) {
        if (auto* slider = node->GetComponent<platform::ProgressIndicator>()) {
            // The maximum is 0 when there is no level or stage, and the check avoids dividing by
            // it.
            slider->SetValue(
                _maxPlayers > 0 ? static_cast<float>(sliderSteps) / static_cast<float>(_maxPlayers) : 0.0f);
        }
    }
    if (platform::GameObject* node = GetGameObject().Find(_label)) {
        if (auto* label = node->GetComponent<platform::Text>()) {
            // Works on a copy, so the placeholder is still in _stringFormat for the next update.
            std::string text = _stringFormat;
            // Only the first {0} is replaced, and a format without one is shown unchanged.
            if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
                text.replace(at, 3, std::to_string(enemies));
            }
            label->SetText(std::move(text));
        }
    }
}

}  // namespace brevok::UIKit
