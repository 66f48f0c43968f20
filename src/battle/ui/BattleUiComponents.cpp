#include "battle/ui/BattleUiComponents.h"

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/levels/LevelController.h"
#include "battle/partial_move/UIPartialMoveView.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/GameplayModeScenesController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Gameplays {

void UICountdownView::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICountdownView>(registry, "UICountdownView")
        .Field("stepSeconds", &UICountdownView::_stepSeconds);
}

void UICountdownView::Construct(GameplayModeScenesController& scenes, LevelController& levels,
                                EventUIDispatcher& ui) {
    _scenes = &scenes;
    _levels = &levels;
    _ui = &ui;
    if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
    }
    _label = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(GetGameObject(), "label"));
}

void UICountdownView::OnDestroy() {
    _run.Cancel();
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
    }
}

void UICountdownView::OnShowStarted() {
    _run.Cancel();
    _run = platform::CancellationTokenSource();
    Dravik::Audio::AudioWrapper::PlaySoundAndForget("go");
    if (_scenes != nullptr && _levels != nullptr) {
        _scenes->LoadedSceneForGameMode(_levels->GameMode()).Forget();
    }
    Run(_run.Token()).Forget();
}

platform::Task<void> UICountdownView::Run(platform::CancellationToken token) {
    try {
        for (const std::string& text : _steps) {
            if (platform::Text* label = _label.Get()) {
                label->SetText(text);
            }
            auto step = platform::Delay(_stepSeconds, platform::DelayType::Scaled, token);
            co_await step;
        }
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    if (_ui != nullptr) {
        _ui->RaiseStreamSignal(Signals::UI::CountdownFinished);
        _ui->RaiseStreamSignal(Signals::UI::Started);
    }
}

void UIBattleDevOutcome::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleDevOutcome>(registry, "UIBattleDevOutcome");
}

void UIBattleDevOutcome::Construct(GameplayCompleteHandler& handler, BattleDevOutcomeButtons* enabled,
                                   BattleDevAutoplay* autoplay) {
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    GameplayCompleteHandler* target = &handler;
    if (platform::Button* button = platform::FindPart<platform::Button>(GetGameObject(), "win")) {
        _win = platform::Ref<platform::Button>(button);
        _winClicked = button->Clicked.Subscribe([target] { target->Win(); });
    }
    if (platform::Button* button = platform::FindPart<platform::Button>(GetGameObject(), "lose")) {
        _lose = platform::Ref<platform::Button>(button);
        _loseClicked = button->Clicked.Subscribe([target] { target->Lose(); });
    }
    platform::Button* button = platform::FindPart<platform::Button>(GetGameObject(), "autoplay");
    if (button != nullptr && autoplay != nullptr) {
        _autoplay = platform::Ref<platform::Button>(button);
        // The strip goes too, so captures of the battle are clean.
        platform::GameObject* strip = &GetGameObject();
        _autoplayClicked = button->Clicked.Subscribe([autoplay, strip] {
            autoplay->Enable();
            strip->SetActive(false);
        });
    } else if (button != nullptr) {
        button->GetGameObject().SetActive(false);
    }
    // A loss as the objective would report it: the reinforcement offer comes first when it may.
    if (platform::Button* offerButton = platform::FindPart<platform::Button>(GetGameObject(), "offer")) {
        _offer = platform::Ref<platform::Button>(offerButton);
        _offerClicked = offerButton->Clicked.Subscribe([target] {
            if (!target->TryCallReinforcement()) {
                target->Lose();
            }
        });
    }
}

void UIBattleDevOutcome::OnDestroy() {
    if (platform::Button* button = _win.Get()) {
        button->Clicked.Unsubscribe(_winClicked);
    }
    if (platform::Button* button = _lose.Get()) {
        button->Clicked.Unsubscribe(_loseClicked);
    }
    if (platform::Button* button = _autoplay.Get()) {
        button->Clicked.Unsubscribe(_autoplayClicked);
    }
    if (platform::Button* button = _offer.Get()) {
        button->Clicked.Unsubscribe(_offerClicked);
    }
}

void RegisterBattleUiComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    UICountdownView::Register(registry, injectors);
    UIBattleDevOutcome::Register(registry, injectors);
    UIPartialMoveView::Register(registry, injectors);
}

}  // namespace brevok::Gameplays
