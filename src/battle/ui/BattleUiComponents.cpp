/*
 * Holds the components around a battle's start and exit: the countdown with its mode banners, the
 * difficulty label, the leave button with its level rule, and the developer's outcome buttons. The
 * countdown is the central path: when its view starts to show, it picks the banner for the game
 * mode, starts loading that mode's scene, steps through its texts and then raises the signals that
 * the countdown is over and the battle has started. Dependencies arrive through Construct, where
 * most event subscriptions are made, and OnDestroy removes them because the handlers hold raw
 * pointers.
 */
#include "battle/ui/BattleUiComponents.h"

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/debug/GameplayCompleteSimulator.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/levels/StageDifficultyDataProvider.h"
#include "battle/partial_move/UIPartialMoveView.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/GameplayModeScenesController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Gameplays {

void UIGoCountdownWidget::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    // The strings are the template's field names, so renaming one here breaks the templates that
    // set it.
    injectors.Register<UIGoCountdownWidget>(registry, "UIGoCountdownWidget")
        .Field("uiContainer", &UIGoCountdownWidget::_uiContainer)
        .Field("startBehaviour", &UIGoCountdownWidget::_startBehaviour);
}

// Sets the state from startBehaviour once, on whichever call comes first. Another component may
// ask or show this widget before its own Awake, so each entry point calls this.
void UIGoCountdownWidget::Create() {
    if (_created) {
        return;
    }
    _created = true;
    // A container set in the template wins; otherwise the view on the widget's own object is used.
    if (_uiContainer.Get() == nullptr) {
        if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
            _uiContainer = platform::Ref<platform::View>(view);
        }
    }
    // Counts as active but leaves nothing pending, so Awake does not touch the view.
    if (_startBehaviour == "disabled") {
        _isActive = true;
        return;
    }
    const bool show = _startBehaviour == "instantShow" || _startBehaviour == "animatedShow";
    const bool hide = _startBehaviour == "instantHide" || _startBehaviour == "animatedHide";
    // An unknown value is reported and then treated like "disabled".
    if (!show && !hide) {
        platform::Log::Warning("UIGoCountdownWidget", "Create",
                               GetGameObject().Path() + ": unknown startBehaviour '" + _startBehaviour + "'");
        _isActive = true;
        return;
    }
    _isActive = show;
    // Only noted here; Awake carries it out unless a Show or Hide replaces it first.
    _pending = true;
    _pendingAnimated = _startBehaviour == "animatedShow" || _startBehaviour == "animatedHide";
}

// Not a plain getter: the first call may run Create and so fix the starting state.
bool UIGoCountdownWidget::IsActive() {
    Create();
    return _isActive;
}

void UIGoCountdownWidget::Show(bool animated) {
    // Must come before the state is set, or a later Create would overwrite it with the starting
    // one.
    Create();
    _isActive = true;
    Apply(true, animated);
}

void UIGoCountdownWidget::Hide(bool animated) {
    Create();
    _isActive = false;
    Apply(false, animated);
}

void UIGoCountdownWidget::Apply(bool show, bool animated) {
    platform::View* view = _uiContainer.Get();
    // Until Awake only the latest request is kept. Show(true) followed by Hide(false) leaves
    // _isActive false and _pendingAnimated false, so Awake hides the view at once. The state
    // itself changes immediately, and IsActive already reports it.
    if (!_awake || view == nullptr) {
        _pending = true;
        _pendingAnimated = animated;
        return;
    }
    _pending = false;
    if (show) {
        // The view's flag means without animation, hence the negation.
        view->Show(!animated);
    } else {
        view->Hide(!animated);
    }
}

void UIGoCountdownWidget::Awake() {
    Create();
    // Set before Apply, which would otherwise only store the request again.
    _awake = true;
    if (_pending) {
        Apply(_isActive, _pendingAnimated);
    }
}

void UICountdownDifficultyLabel::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICountdownDifficultyLabel>(registry, "UICountdownDifficultyLabel")
        .Field("normalText", &UICountdownDifficultyLabel::_normalText)
        .Field("hardText", &UICountdownDifficultyLabel::_hardText)
        .Field("extraHardText", &UICountdownDifficultyLabel::_extraHardText);
}

void UICountdownDifficultyLabel::Construct(StageDifficultyDataProvider& difficulty) {
    _difficulty = &difficulty;
    _label = platform::Ref<platform::Text>(GetGameObject().GetComponent<platform::Text>());
    _changed = difficulty.DifficultyTypeChanged.Subscribe([this](EStageDifficulty value) { Refresh(value); });
    // The event reports changes only, so the present value is fetched once by hand.
    Refresh(difficulty.Difficulty());
}

// Catches up with the current difficulty each time the label is enabled; the check covers an
// enabling that comes before Construct.
void UICountdownDifficultyLabel::OnEnable() {
    if (_difficulty != nullptr) {
        Refresh(_difficulty->Difficulty());
    }
}

void UICountdownDifficultyLabel::OnDestroy() {
    if (_difficulty != nullptr) {
        _difficulty->DifficultyTypeChanged.Unsubscribe(_changed);
    }
}

void UICountdownDifficultyLabel::Refresh(EStageDifficulty difficulty) {
    platform::Text* label = _label.Get();
    if (label == nullptr) {
        return;
    }
    switch (difficulty) {
        case EStageDifficulty::NORMAL:
            label->SetText(_normalText);
            break;
        case EStageDifficulty::HARD:
            label->SetText(_hardText);
            break;
        case EStageDifficulty::EXTRA_HARD:
            label->SetText(_extraHardText);
            break;
        // Clears the label, so the text of an earlier difficulty does not stay.
        case EStageDifficulty::NONE:
            label->SetText("");
            break;
    }
}

void UICountdownView::Register(platform::ComponentRegistry& registry,
                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICountdownView>(registry, "UICountdownView")
        .Field("stepSeconds", &UICountdownView::_stepSeconds)
        .Field("difficultyWidget", &UICountdownView::_difficultyWidget)
        .Field("goDailyOperationWidget", &UICountdownView::_goDailyOperationWidget);
}

void UICountdownView::Construct(GameplayModeScenesController& scenes, LevelController& levels,
                                EventUIDispatcher& ui) {
    _scenes = &scenes;
    _levels = &levels;
    _ui = &ui;
    // The view's events are what start the countdown; on an object without a View it never runs.
    if (platform::View* view = GetGameObject().GetComponent<platform::View>()) {
        _view = platform::Ref<platform::View>(view);
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hidden = view->HideStarted.Subscribe([this] { OnHideStarted(); });
    }
    _label = platform::Ref<platform::Text>(platform::FindPart<platform::Text>(GetGameObject(), "label"));
    RefreshBanners();
}

void UICountdownView::RefreshBanners() {
    UIGoCountdownWidget* difficulty = _difficultyWidget.Get();
    UIGoCountdownWidget* daily = _goDailyOperationWidget.Get();
    // Both banners go first, without animation, so a change of mode cannot leave two visible. Hide
    // updates IsActive at once, even for a widget not yet awake, so the check further down sees
    // the chosen one as inactive and shows it again with its animation.
    for (UIGoCountdownWidget* widget : {difficulty, daily}) {
        if (widget != nullptr && widget->IsActive()) {
            widget->Hide(false);
        }
    }
    if (_levels == nullptr) {
        return;
    }
    UIGoCountdownWidget* shown = nullptr;
    switch (_levels->GameMode()) {
        case EGameMode::MAIN_SAGA:
            shown = difficulty;
            break;
        case EGameMode::DAILY_OPERATIONS:
            shown = daily;
            break;
        // This mode has no banner, so both stay hidden.
        case EGameMode::PVP:
            break;
    }
    if (shown != nullptr && !shown->IsActive()) {
        shown->Show(true);
    }
}

// Takes down the banners together with the view. The running countdown is not touched here; a new
// show or OnDestroy cancels it.
void UICountdownView::OnHideStarted() {
    for (UIGoCountdownWidget* widget : {_difficultyWidget.Get(), _goDailyOperationWidget.Get()}) {
        if (widget != nullptr && widget->IsActive()) {
            widget->Hide(true);
        }
    }
}

void UICountdownView::OnDestroy() {
    // The coroutine uses members of this object, so it has to be cancelled before they go.
    _run.Cancel();
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideStarted.Unsubscribe(_hidden);
    }
}

void UICountdownView::OnShowStarted() {
    RefreshBanners();
    // Showing again while a countdown runs cancels the old one, so two runs do not write the same
    // label or raise the signals twice. The new source gives the new run a token of its own.
    _run.Cancel();
    _run = platform::CancellationTokenSource();
    Dravik::Audio::AudioWrapper::PlaySoundAndForget("go");
    if (_scenes != nullptr && _levels != nullptr) {
        // Loading starts alongside the countdown and is not awaited: the signals depend on the
        // steps alone, not on the scene being ready.
        _scenes->LoadedSceneForGameMode(_levels->GameMode()).Forget();
    }
    Run(_run.Token()).Forget();
}

// Shows each text for _stepSeconds and then raises the signals; three texts at 0.5 seconds give
// them after 1.5 seconds of scaled time. The token is taken by value, so the coroutine keeps its
// own copy after _run is replaced.
platform::Task<void> UICountdownView::Run(platform::CancellationToken token) {
    try {
        for (const std::string& text : _steps) {
            // Looked up anew at each step, because the label may be gone after a wait.
            if (platform::Text* label = _label.Get()) {
                label->SetText(text);
            }
            auto step = platform::Delay(_stepSeconds, platform::DelayType::Scaled, token);
            co_await step;
        }
    } catch (const platform::OperationCanceledError&) {
        // A cancelled countdown ends here and raises neither signal, so the battle is not started
        // by a run that was replaced or destroyed.
        co_return;
    }
    if (_ui != nullptr) {
        // The order matters to listeners: the end of the countdown is announced before the start.
        _ui->RaiseStreamSignal(Signals::UI::CountdownFinished);
        _ui->RaiseStreamSignal(Signals::UI::Started);
    }
}

void UIGameElementsVisibilitySwitcher::Register(platform::ComponentRegistry& registry,
                                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGameElementsVisibilitySwitcher>(registry, "UIGameElementsVisibilitySwitcher")
        .Field("leaveGameElements", &UIGameElementsVisibilitySwitcher::_leaveGameElements);
}

void UIGameElementsVisibilitySwitcher::Construct(GameplayDataController& gameplayDataController,
                                                 LevelsConfigsProvider& levelsConfigsProvider) {
    _gameplayDataController = &gameplayDataController;
    _levelsConfigsProvider = &levelsConfigsProvider;
}

// Evaluated on each enabling; a level change while the object stays enabled needs a call to
// CheckVisibleStates.
void UIGameElementsVisibilitySwitcher::OnEnable() {
    CheckVisibleStates();
}

void UIGameElementsVisibilitySwitcher::CheckVisibleStates() {
    if (_gameplayDataController != nullptr) {
        CheckVisibleStates(_gameplayDataController->AbsoluteLevelNum());
    }
}

void UIGameElementsVisibilitySwitcher::CheckVisibleStates(int levelNumber) {
    if (_levelsConfigsProvider == nullptr) {
        return;
    }
    // The threshold level itself counts: with a value of 5, level 4 hides the elements and level 5
    // shows them.
    const bool visible = levelNumber >= _levelsConfigsProvider->ShowGameLeaveButtonFromLevel();
    for (const platform::Ref<platform::GameObject>& element : _leaveGameElements) {
        if (platform::GameObject* object = element.Get()) {
            object->SetActive(visible);
        }
    }
}

void UIGameLeaveButton::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIGameLeaveButton>(registry, "UIGameLeaveButton");
}

void UIGameLeaveButton::Construct(EventUIDispatcher& ui) {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        // The handler holds the dispatcher's address and not this component, so the dispatcher has
        // to live until OnDestroy unsubscribes.
        EventUIDispatcher* dispatcher = &ui;
        _clicked =
            button->Clicked.Subscribe([dispatcher] { dispatcher->RaiseStreamSignal(Signals::UI::Break); });
    }
}

void UIGameLeaveButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIBattleDevOutcome::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleDevOutcome>(registry, "UIBattleDevOutcome");
}

void UIBattleDevOutcome::Construct(GameplayCompleteHandler& handler, BattleDevOutcomeButtons* enabled,
                                   BattleDevAutoplay* autoplay, GameplayCompleteSimulator* simulator) {
    // The pointer serves only as a switch: its contents are not read. When it is null the whole
    // strip is turned off and nothing is subscribed, so OnDestroy finds only empty references.
    if (enabled == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    // The click handlers capture this pointer by value; the handler must outlive the buttons'
    // subscriptions.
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
            // The loss is reported here only when the call returns false; when it returns true,
            // this handler leaves the outcome open.
            if (!target->TryCallReinforcement()) {
                target->Lose();
            }
        });
    }
    // Both buttons need the simulator, yet each is checked separately, so a template may have just
    // one of them.
    platform::Button* takeAll = platform::FindPart<platform::Button>(GetGameObject(), "take_all");
    platform::Button* loseAll = platform::FindPart<platform::Button>(GetGameObject(), "lose_all");
    if (simulator != nullptr && takeAll != nullptr) {
        _takeAll = platform::Ref<platform::Button>(takeAll);
        _takeAllClicked = takeAll->Clicked.Subscribe([simulator] { simulator->Win(); });
    } else if (takeAll != nullptr) {
        takeAll->GetGameObject().SetActive(false);
    }
    if (simulator != nullptr && loseAll != nullptr) {
        _loseAll = platform::Ref<platform::Button>(loseAll);
        _loseAllClicked = loseAll->Clicked.Subscribe([simulator] { simulator->Lose(true); });
    } else if (loseAll != nullptr) {
        loseAll->GetGameObject().SetActive(false);
    }
}

// A reference is set only where a subscription was made, so an empty one means there is nothing to
// remove, and an id that was never assigned is not used.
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
    if (platform::Button* button = _takeAll.Get()) {
        button->Clicked.Unsubscribe(_takeAllClicked);
    }
    if (platform::Button* button = _loseAll.Get()) {
        button->Clicked.Unsubscribe(_loseAllClicked);
    }
}

// Has to run before a template that names these components is built. It also registers the partial
// move view, which is defined elsewhere.
void RegisterBattleUiComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    UIGoCountdownWidget::Register(registry, injectors);
    UICountdownDifficultyLabel::Register(registry, injectors);
    UICountdownView::Register(registry, injectors);
    UIGameElementsVisibilitySwitcher::Register(registry, injectors);
    UIGameLeaveButton::Register(registry, injectors);
    UIBattleDevOutcome::Register(registry, injectors);
    UIPartialMoveView::Register(registry, injectors);
}

}  // namespace brevok::Gameplays
