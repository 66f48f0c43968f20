/*
 * Drives a countdown from two events, the objective change and the domination snapshot change,
 * which both end in Refresh. Refresh decides between Hide, leaving the display alone and Show, and
 * Show stores the hold end that Update then compares with the battle clock every frame. When the
 * rounded number drops, Update starts Bump, whose sequence writes the text halfway through.
 * Subscriptions exist only once the component is both enabled and injected, in whichever order
 * that happens.
 */
#include "daily/operations/domination_hud/UIDominationObjectiveCountdownWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/ISkinsManager.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::DailyOperations::UI {
namespace {

namespace Objectives = Gameplays::CombatObjectives;

// Equal within float precision: a relative tolerance of 1e-6 of the larger magnitude, never below
// eight times the smallest positive float.
bool ApproximatelyEqual(double a, double b) {
    // The tolerance grows with the values: for 600 it is 0.0006, so 600 and 600.0005 count as
    // equal while 600 and 600.01 do not. The tiny floor matters when both are 0, because the
    // strict comparison below would otherwise test 0 < 0 and call them different.
    const double tolerance = std::max(1e-6 * std::max(std::abs(a), std::abs(b)),
                                      8.0 * static_cast<double>(std::numeric_limits<float>::denorm_min()));
    return std::abs(b - a) < tolerance;
}

}  // namespace

void UIDominationObjectiveCountdownWidget::Register(platform::ComponentRegistry& registry,
                                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDominationObjectiveCountdownWidget>(registry, "UIDominationObjectiveCountdownWidget")
        .Field("_container", &UIDominationObjectiveCountdownWidget::_container)
        .Field("_layoutElement", &UIDominationObjectiveCountdownWidget::_layoutElement)
        .Field("_countdownText", &UIDominationObjectiveCountdownWidget::_countdownText)
        .Field("_countdownContainer", &UIDominationObjectiveCountdownWidget::_countdownContainer)
        .Field("_endTextSize", &UIDominationObjectiveCountdownWidget::_endTextSize)
        .Field("_textAnimationDuration", &UIDominationObjectiveCountdownWidget::_textAnimationDuration);
}

// Stores the services and, if OnEnable already ran and had to stop for lack of them, runs it again
// now. A component injected before it is enabled waits for OnEnable instead.
void UIDominationObjectiveCountdownWidget::Construct(Gameplays::CombatObjectivesService& combatObjectivesService,
                                                     Objectives::DominationObjectiveRuntime& dominationRuntime,
                                                     Gameplays::ISkinsManager& skinsManager,
                                                     Gameplays::BattleClock& clock) {
    _combatObjectivesService = &combatObjectivesService;
    _dominationRuntime = &dominationRuntime;
    _skinsManager = &skinsManager;
    _clock = &clock;
    const bool wasInjected = _isInjected;
    _isInjected = true;
    if (_isEnabled && !wasInjected) {
        OnEnable();
    }
}

// Starts from the hidden state, whatever state the template's objects were saved in.
void UIDominationObjectiveCountdownWidget::Awake() {
    Hide();
}

void UIDominationObjectiveCountdownWidget::OnEnable() {
    _isEnabled = true;
    if (!_isInjected) {
        return;
    }
    // Dropping the old ids first keeps a repeated call from leaving two live subscriptions per
    // event.
    Unsubscribe();
    _objectiveChanged =
        _combatObjectivesService->ObjectiveChanged.Subscribe([this] { Refresh(_dominationRuntime->Snapshot()); });
    _snapshotChanged = _dominationRuntime->SnapshotChanged.Subscribe(
        [this](const Objectives::DominationObjectiveSnapshot& snapshot) { Refresh(snapshot); });
    // The events only report later changes, so a hold that is already running has to be read once
    // here.
    Refresh(_dominationRuntime->Snapshot());
}

// Hide needs no services and always runs, while Unsubscribe dereferences them and so waits for
// injection.
void UIDominationObjectiveCountdownWidget::OnDisable() {
    _isEnabled = false;
    Hide();
    if (_isInjected) {
        Unsubscribe();
    }
}

void UIDominationObjectiveCountdownWidget::OnDestroy() {
    // The sequence's callbacks capture this, so it must not outlive the component.
    _scaleTween.Kill();
    _scaleTween = {};
}

void UIDominationObjectiveCountdownWidget::Unsubscribe() {
    _combatObjectivesService->ObjectiveChanged.Unsubscribe(_objectiveChanged);
    _dominationRuntime->SnapshotChanged.Unsubscribe(_snapshotChanged);
    _objectiveChanged = 0;
    _snapshotChanged = 0;
}

void UIDominationObjectiveCountdownWidget::Refresh(const Objectives::DominationObjectiveSnapshot& snapshot) {
    // The null test comes first because Refresh is public and can be reached before Construct; it
    // then counts as not dominating.
    const bool dominates = _combatObjectivesService != nullptr &&
                           _combatObjectivesService->CurrentObjectiveType() ==
                               Gameplays::ECombatObjectiveType::DOMINATION &&
                           snapshot.IsActive && snapshot.HasDominator;
    if (!dominates) {
        if (_isVisible) {
            Hide();
        }
        return;
    }
    // Both must match: a new dominator with the same hold end still needs its own colour. Without
    // this exit each snapshot change, such as a capture elsewhere, would rewrite the text and
    // reset the scale.
    if (_isVisible && snapshot.Dominator == _currentDominator &&
        ApproximatelyEqual(snapshot.HoldEndGameTime, _currentHoldEndGameTime)) {
        return;
    }
    Show(snapshot);
}

void UIDominationObjectiveCountdownWidget::Show(const Objectives::DominationObjectiveSnapshot& snapshot) {
    _isVisible = true;
    if (platform::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetIgnoreLayout(false);
    }
    if (platform::Text* text = _countdownText.Get(); text != nullptr && _skinsManager != nullptr) {
        text->SetColor(_skinsManager->GetColorDataByPlayer(snapshot.Dominator).ColorPalette.Area.Color);
    }
    // Has to be set before RemainingTime, which reads this field and not the snapshot.
    _currentHoldEndGameTime = snapshot.HoldEndGameTime;
    const int value = RemainingTime();
    WriteText(value);
    SetScale(1.0f);
    // Records the number just written, so the next Update bumps only when it falls further.
    _lastDisplayedValue = value;
    _currentDominator = snapshot.Dominator;
}

void UIDominationObjectiveCountdownWidget::Hide() {
    _isVisible = false;
    if (platform::GameObject* container = _container.Get()) {
        container->SetActive(false);
    }
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        layout->SetIgnoreLayout(true);
    }
    // The sequence is stopped before the scale is reset, or its next step would overwrite the 1.0
    // and the next Show could start mid-bump.
    _scaleTween.Kill();
    _scaleTween = {};
    SetScale(1.0f);
    _currentDominator = app::PlayerType::Neutral;
    _currentHoldEndGameTime = 0.0;
    _lastDisplayedValue = INT_MAX;
}

bool UIDominationObjectiveCountdownWidget::IsBumping() const {
    return _scaleTween.IsActive();
}

// With a hold end of 120 and a clock at 117.4, 2.6 seconds are left and 3 is shown. The number
// becomes 2 once the clock reaches 118, and 0 only when the hold end is reached or passed.
int UIDominationObjectiveCountdownWidget::RemainingTime() const {
    const double now = _clock != nullptr ? _clock->Time() : 0.0;
    const double left = std::max(0.0, _currentHoldEndGameTime - now);
    return static_cast<int>(std::ceil(left));
}

void UIDominationObjectiveCountdownWidget::Update() {
    if (!_isVisible) {
        return;
    }
    const int value = RemainingTime();
    // Only a drop counts, so a larger remaining time never bumps. The new value is stored before
    // Bump, while the text still shows the old one; otherwise every frame until the peak would
    // restart the sequence.
    if (value < _lastDisplayedValue) {
        _lastDisplayedValue = value;
        Bump(value);
    }
}

void UIDominationObjectiveCountdownWidget::Bump(int value) {
    // A bump still running gives way to the new one, so two sequences never scale the same
    // transform.
    _scaleTween.Kill();
    _scaleTween = {};
    platform::GameObject* target = _countdownContainer.Get();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (target == nullptr || ui == nullptr) {
        // With nothing to scale or no UI system to run tweens, the number still changes, just
        // without the animation.
        WriteText(value);
        return;
    }
    platform::TweenManager& tweens = ui->Tweens();
    // A duration of 0.4 gives 0.2 seconds up and 0.2 down; a negative one is treated as 0.
    const float half = std::max(0.0f, _textAnimationDuration) * 0.5f;
    platform::Transform& transform = target->GetTransform();
    _scaleTween = tweens.NewSequence();
    // The callback sits between the two scalings, which is what places the text change at the
    // peak. It holds value by copy, as the parameter is gone by then.
    _scaleTween.Append(platform::UiTween::Scale(tweens, transform, glm::vec2(_endTextSize), half))
        .AppendCallback([this, value] { WriteText(value); })
        .Append(platform::UiTween::Scale(tweens, transform, glm::vec2(1.0f), half));
    _scaleTween.OnComplete([this] { _scaleTween = {}; });
}

void UIDominationObjectiveCountdownWidget::WriteText(int value) {
    if (platform::Text* text = _countdownText.Get()) {
        text->SetText(fmt::format("{}", value));
        ++_textWriteCount;
    }
}

void UIDominationObjectiveCountdownWidget::SetScale(float scale) {
    if (platform::GameObject* target = _countdownContainer.Get()) {
        target->GetTransform().SetLocalScale(glm::vec2(scale));
    }
}

}  // namespace brevok::App::DailyOperations::UI
