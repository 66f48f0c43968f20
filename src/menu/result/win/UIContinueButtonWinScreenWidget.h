// The continue button: hidden until the screen's animation says so, then, after the remote delay,
// faded in; once faded in it takes presses and lets the level reload (EndGameScreenReadyToClose).
// It takes no presses while a reward is being paid for or after continue. Part: "button".
// Fields "targetAlpha" (0.5), "duration" (0.2 s).
#pragma once

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class CanvasGroup;
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays {
class EndGameEventDispatcher;
class LevelsConfigsProvider;
}  // namespace brevok::Gameplays

namespace brevok::Menu {

class UIContinueButtonWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::EndGameEventDispatcher& endGame, Gameplays::LevelsConfigsProvider& levels,
                   platform::TweenManager& tweens);

    void OnShowStarted(IWinScreenController& controller) override;
    void OnContinueClicked() override { ChangeButtonInteractableState(false); }
    void OnRewardPreparationStarted() override { ChangeButtonInteractableState(false); }
    void OnRewardIssued(bool /*result*/) override { ChangeButtonInteractableState(true); }

    void ChangeCanvasGroupAlpha(float alpha);
    void ChangeCanvasGroupInteractableState(bool interactable);
    void ChangeButtonInteractableState(bool isActive);
    void ShowContinueButton(float delay);
    void SendEndGameEvent();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float _targetAlpha = 0.5f;
    float _duration = 0.2f;
    Gameplays::EndGameEventDispatcher* _endGame = nullptr;
    Gameplays::LevelsConfigsProvider* _levels = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _button;
    platform::Sequence _sequence;
    platform::SubscriptionId _ready = 0;
};

}  // namespace brevok::Menu
