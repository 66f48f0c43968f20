/*
 * Construct stores the services and subscribes to the view's ShowStarted. From then on each show
 * evaluates ShouldShowBonuses afresh and sends one of two signals through the UI dispatcher, so
 * the play path gets a single answer per show.
 */
#include "abilities/bonuses/ui/UIBonusDecisionView.h"

#include "abilities/bonuses/BonusesConfigWrapper.h"
#include "battle/levels/ILevelController.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"

namespace brevok::Bonuses::UI {

void UIBonusDecisionView::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBonusDecisionView>(registry, "UIBonusDecisionView")
        .Field("uiView", &UIBonusDecisionView::_uiView);
}

void UIBonusDecisionView::Construct(BonusesConfigWrapper& configWrapper, Gameplays::ILevelController& levelController,
                                    Gameplays::ILevelProvider& gameplayDataController,
                                    Gameplays::EventUIDispatcher& ui) {
    _configWrapper = &configWrapper;
    _levelController = &levelController;
    _gameplayDataController = &gameplayDataController;
    _ui = &ui;
    if (_uiView.Get() == nullptr) {
        _uiView = platform::Ref<platform::View>(GetGameObject().GetComponent<platform::View>());
    }
    if (platform::View* view = _uiView.Get()) {
        _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
    } else {
        // With no view nothing is subscribed, so this component raises neither signal.
        platform::Log::Error("UIBonusDecisionView", "Construct", GetGameObject().Name() + " has no view to follow");
    }
}

// Call only after Construct, as the pointers are used unchecked. The level bound is inclusive:
// with ActivateFromLevel at 5, level 5 qualifies and level 4 does not.
bool UIBonusDecisionView::ShouldShowBonuses() const {
    return _configWrapper->IsEnabled() && _levelController->GameMode() != Gameplays::EGameMode::PVP &&
           _gameplayDataController->AbsoluteLevelNum() >= _configWrapper->ActivateFromLevel();
}

void UIBonusDecisionView::OnDestroy() {
    // Cancels the token that OnShowStarted hands to the delayed signal.
    _lifetime.Cancel();
    if (platform::View* view = _uiView.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
    }
}

void UIBonusDecisionView::OnShowStarted() {
    // The choice is made now, before the delay, so a level or config change during the waiting
    // frame does not alter which signal is sent.
    const auto signal =
        ShouldShowBonuses() ? Gameplays::Signals::UI::BonusRequested : Gameplays::Signals::UI::StartGameRequsted;
    _ui->RaiseStreamSignal(signal, SignalDelayFrames, _lifetime.Token());
}

}  // namespace brevok::Bonuses::UI
