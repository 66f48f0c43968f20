/*
 * Ties the view, the widgets and the reward buttons under one root together through subscriptions
 * made in Construct and ended in OnDestroy. A show stores the current win controller in
 * _winScreenController, and that pointer then gates the hide and the reward events. Continue takes
 * its own path: the widgets are told at once, then a cancellable delay runs before GoToMenu raises
 * its signal. Construct has to run before the view's first show, since the screen hears of shows
 * only through it.
 */
#include "menu/result/win/UIWin.h"

#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "menu/result/IWinScreenController.h"
#include "menu/result/ResultScreenControllers.h"
#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace brevok::Menu {

namespace {

// A widget's own switch decides, not its object's: the show animation keeps the offer's part
// inactive on levels without it, and a widget that missed a show would keep the last battle's
// controller and its buttons blocked by the last continue.
bool TakesPart(const platform::Component& component) {
    return component.IsEnabled();
}

}  // namespace

void UIWin::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIWin>(registry, "UIWin").Field("closeWindowDelay", &UIWin::_closeWindowDelay);
}

void UIWin::Construct(ResultScreenControllers& controllers, Gameplays::EventUIDispatcher& ui) {
    _controllers = &controllers;
    _ui = &ui;
    platform::GameObject& root = GetGameObject();
    if (platform::View* view = root.GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hidden = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
    // The widget list is taken once, here; a widget added under the root later gets no calls from
    // this screen.
    for (UIBaseWinScreenWidget* widget : root.GetComponentsInChildren<UIBaseWinScreenWidget>(true)) {
        _winScreenWidgets.emplace_back(widget);
    }
    for (UIBaseGetRewardButtonWidget* button :
         root.GetComponentsInChildren<UIBaseGetRewardButtonWidget>(true)) {
        // The three ids stay beside their button, so OnDestroy can end them together and skip a
        // button that is already gone.
        ButtonSubscription entry;
        entry.button = platform::Ref<UIBaseGetRewardButtonWidget>(button);
        entry.requested = button->RewardRequested.Subscribe([this](app::ECostType costType, int cost) {
            if (HasBattleController("OnRewardRequested")) {
                ForEnabledWidgets(
                    [&](UIBaseWinScreenWidget& widget) { widget.OnRewardRequested(costType, cost); });
            }
        });
        entry.started = button->RewardPreparationStarted.Subscribe([this] {
            if (HasBattleController("OnRewardPreparationStarted")) {
                ForEnabledWidgets([](UIBaseWinScreenWidget& widget) { widget.OnRewardPreparationStarted(); });
            }
        });
        entry.issued = button->RewardIssued.Subscribe([this](bool result) {
            if (HasBattleController("OnRewardIssued")) {
                ForEnabledWidgets([&](UIBaseWinScreenWidget& widget) { widget.OnRewardIssued(result); });
            }
        });
        _rewardButtonWidgets.push_back(entry);
    }
    if (platform::GameObject* node = root.Find("continue/button")) {
        if (platform::Button* button = node->GetComponent<platform::Button>()) {
            _continueButtons.emplace_back(button);
            _continueClicked.push_back(button->Clicked.Subscribe([this] { OnContinueClicked(); }));
        }
    }
}

// Refs whose widget is gone are passed over, and the switch is read at call time, so a widget
// enabled between two events gets the second one.
template <class F>
void UIWin::ForEnabledWidgets(F&& call) {
    for (const auto& ref : _winScreenWidgets) {
        UIBaseWinScreenWidget* widget = ref.Get();
        if (widget != nullptr && TakesPart(*widget)) {
            call(*widget);
        }
    }
}

bool UIWin::HasBattleController(std::string_view method) const {
    // Only the two addresses are compared. The stored controller is not dereferenced, so the
    // question can be asked even after that object has been destroyed.
    if (_winScreenController != nullptr && _controllers != nullptr &&
        _controllers->Win() == _winScreenController) {
        return true;
    }
    // The battle's scene went with its controller, so nothing is left to grant through.
    platform::Log::Warning("UIWin", method, "the battle of this screen is over; the reward event is dropped");
    return false;
}

void UIWin::OnShowStarted() {
    // Looked up again on each show, because the registered controller changes with the battle.
    // When there is none, the pointer is null and the matching hide does nothing either.
    _winScreenController = _controllers != nullptr ? _controllers->Win() : nullptr;
    if (_winScreenController == nullptr) {
        platform::Log::Error("UIWin", "OnShowStarted", "no win screen controller for this battle");
        return;
    }
    _wasShown = true;
    // The controller goes first because the rewards are granted in this call; widgets that read
    // the rewards in their own OnShowStarted come after it.
    _winScreenController->ShowStarted();
    ForEnabledWidgets([this](UIBaseWinScreenWidget& widget) { widget.OnShowStarted(*_winScreenController); });
}

void UIWin::OnHideStarted() {
    // A hide counts only after a successful show, and clearing the flag below makes a repeated
    // hide a no-op.
    if (!_wasShown || _winScreenController == nullptr) {
        return;
    }
    _wasShown = false;
    _winScreenController->HideStarted();
    ForEnabledWidgets([](UIBaseWinScreenWidget& widget) { widget.OnHideStarted(); });
}

// Unlike the other events, this one reaches disabled widgets too and does not ask whether the
// battle's controller is still registered.
void UIWin::OnContinueClicked() {
    for (const auto& ref : _winScreenWidgets) {
        if (UIBaseWinScreenWidget* widget = ref.Get()) {
            widget->OnContinueClicked();
        }
    }
    CloseAfterDelay(_lifetime.Token()).Forget();
}

// Runs detached, so the token is its only tie to the screen's lifetime. On cancellation it ends
// without touching a member, as the screen is being destroyed. With the default delay of 0.6 and
// game time at half speed, the menu signal comes after about 1.2 real seconds.
platform::Task<void> UIWin::CloseAfterDelay(platform::CancellationToken token) {
    try {
        co_await platform::Delay(_closeWindowDelay, platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    GoToMenu();
}

void UIWin::GoToMenu() {
    if (_ui != nullptr) {
        _ui->RaiseStreamSignal(Gameplays::Signals::UI::GoToMenu);
    }
}

void UIWin::OnDestroy() {
    // Cancelled first, so a close still waiting cannot go on to GoToMenu on a destroyed screen.
    _lifetime.Cancel();
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hidden);
    }
    for (const ButtonSubscription& entry : _rewardButtonWidgets) {
        if (UIBaseGetRewardButtonWidget* button = entry.button.Get()) {
            button->RewardRequested.Unsubscribe(entry.requested);
            button->RewardPreparationStarted.Unsubscribe(entry.started);
            button->RewardIssued.Unsubscribe(entry.issued);
        }
    }
    // Button i belongs to id i: Construct adds to both lists together, and they must stay the same
    // length and order.
    for (std::size_t i = 0; i < _continueButtons.size(); ++i) {
        if (platform::Button* button = _continueButtons[i].Get()) {
            button->Clicked.Unsubscribe(_continueClicked[i]);
        }
    }
}

}  // namespace brevok::Menu
