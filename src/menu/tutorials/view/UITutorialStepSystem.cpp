/*
 * Translates step events into work for two receivers: the back fade and view visibility go
 * straight to the highlight system, while per-element highlights and fades go out as events. It
 * also remembers the running step, so that a listener arriving late can query it instead of having
 * missed the event. Finished and canceled steps take the same path.
 */
#include "menu/tutorials/view/UITutorialStepSystem.h"

#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/view/UITutorialHighlightSystem.h"

namespace Dravik::Tutorials {

namespace {

// The result borrows the element's string, so it must not outlive the config. Empty text becomes
// nullopt, which makes it equal to a caller's missing parameter in the comparison below.
UITutorialStepSystem::ParameterView ParameterOf(const TutorialConfig::TutorialUIElement& element) {
    if (element._parameter.empty()) {
        return std::nullopt;
    }
    return std::string_view(element._parameter);
}

}  // namespace

UITutorialStepSystem::UITutorialStepSystem(TutorialStepSystem& stepSystem,
                                           UITutorialHighlightSystem& highlightSystem,
                                           TutorialSystem& tutorialSystem)
    : _stepSystem(stepSystem), _highlightSystem(highlightSystem), _tutorialSystem(tutorialSystem) {}

void UITutorialStepSystem::Initialize() {
    _subscriptions.Add(_tutorialSystem.TutorialStarted,
                       [this](const TutorialConfig&) { _highlightSystem.ShowView(); });
    _subscriptions.Add(
        _stepSystem.StepStarted,
        [this](const std::string&, const TutorialConfig::TutorialStep& step, int) { OnStepStarted(step); });
    _subscriptions.Add(
        _stepSystem.StepFinished,
        [this](const std::string&, const TutorialConfig::TutorialStep& step, int) { OnStepEnded(step); });
    _subscriptions.Add(
        _stepSystem.StepCanceled,
        [this](const std::string&, const TutorialConfig::TutorialStep& step, int) { OnStepEnded(step); });
    _subscriptions.Add(_tutorialSystem.TutorialFinished,
                       [this](const TutorialConfig&) { _highlightSystem.HideView(); });
}

void UITutorialStepSystem::Dispose() {
    _subscriptions.Clear();
}

void UITutorialStepSystem::OnStepStarted(const TutorialConfig::TutorialStep& step) {
    // Stored before the requests go out, so a listener that calls IsHighlightElementNeeded from
    // its handler already sees this step. Only the address is kept: the step must stay in place
    // until it ends.
    _currentTutorialStep = &step;
    const TutorialConfig::FadeConfig& fade = step._fadeConfig;
    if (fade._showFade) {
        _highlightSystem.ShowBackFade(fade._showDelay, fade._duration);
    }
    for (const auto& element : step.UIElements()) {
        ElementHighlightRequested.Invoke(element.Id(), ParameterOf(element), element.AnimationIds());
    }
}

void UITutorialStepSystem::OnStepEnded(const TutorialConfig::TutorialStep& step) {
    // Compared by address: if step B has started before A's end arrives, B stays current while A's
    // elements are still faded.
    if (_currentTutorialStep == &step) {
        _currentTutorialStep = nullptr;
    }
    const TutorialConfig::FadeConfig& fade = step._fadeConfig;
    if (fade._hideFade) {
        _highlightSystem.HideBackFade(fade._hideDelay, fade._duration);
    }
    for (const auto& element : step.UIElements()) {
        ElementFadeRequested.Invoke(element.Id(), ParameterOf(element));
    }
}

bool UITutorialStepSystem::IsHighlightElementNeeded(std::string_view id, ParameterView parameter,
                                                    AnimationIds& animationIds) const {
    if (_currentTutorialStep == nullptr) {
        return false;
    }
    for (const auto& element : _currentTutorialStep->UIElements()) {
        if (element.Id() == id && ParameterOf(element) == parameter) {
            // The first matching element wins. On a false result animationIds is left as the
            // caller passed it.
            animationIds = element.AnimationIds();
            return true;
        }
    }
    return false;
}

}  // namespace Dravik::Tutorials
