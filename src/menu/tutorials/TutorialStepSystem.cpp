/*
 * Keeps the running tutorial as a pointer to its config plus a step index, where a null pointer
 * means idle. Activate announces step 0, ProceedNextStep moves along the list, and both the last
 * step and a cancellation end in Finish. Finish clears the state, raises the closing event and
 * then reports the result through the callback given to Activate.
 */
#include "menu/tutorials/TutorialStepSystem.h"

#include <cassert>
#include <exception>

namespace Dravik::Tutorials {

void TutorialStepSystem::Activate(const TutorialConfig& config, std::function<void(bool)> finishCallback) {
    assert(!config.TutorialSteps().empty() && "TutorialStepSystem->Activate: a tutorial needs a step");
    _finishCallback = std::move(finishCallback);
    _config = &config;
    _currentStepIndex = 0;
    // Raised last, when the config and index are in place, so a subscriber can already ask for the
    // current step.
    StepStarted.Invoke(config.Id(), config.TutorialSteps()[0], 0);
}

const TutorialStepSystem::TutorialStep& TutorialStepSystem::GetCurrentStep() const {
    assert(_config != nullptr && "TutorialStepSystem->GetCurrentStep: no tutorial runs");
    return _config->TutorialSteps()[static_cast<std::size_t>(_currentStepIndex)];
}

void TutorialStepSystem::ProceedNextStep(const TutorialStep& currentStep) {
    assert(_config != nullptr && "TutorialStepSystem->ProceedNextStep: no tutorial runs");
    const auto& steps = _config->TutorialSteps();
    // With three steps, index 2 is the last, since 2 + 1 equals 3; Finish then raises StepFinished
    // itself.
    if (_currentStepIndex + 1 == static_cast<int>(steps.size())) {
        Finish(currentStep, StepFinished, true);
        return;
    }
    // The index moves only after this event, so subscribers still see the finished step as
    // current.
    StepFinished.Invoke(_config->Id(), currentStep, _currentStepIndex);
    ++_currentStepIndex;
    StepStarted.Invoke(_config->Id(), steps[static_cast<std::size_t>(_currentStepIndex)], _currentStepIndex);
}

void TutorialStepSystem::Deactivate(bool markAsCompleted) {
    if (_config == nullptr) {
        return;
    }
    Finish(GetCurrentStep(), StepCanceled, markAsCompleted);
}

void TutorialStepSystem::Finish(const TutorialStep& step,
                                platform::Event<const std::string&, const TutorialStep&, int>& event,
                                bool completed) {
    // Id and index are copied and the callback is moved out because the members are reset before
    // anything outside is called. Subscribers therefore find the system idle, and a Deactivate
    // from one of them does nothing.
    const std::string tutorialId = _config->Id();
    const int index = _currentStepIndex;
    std::function<void(bool)> callback = std::move(_finishCallback);
    _config = nullptr;
    _currentStepIndex = 0;
    _finishCallback = nullptr;

    // A subscriber's exception is held until the callback has run, because TutorialSystem forgets
    // its running tutorial only through that callback; otherwise it would go on refusing starts.
    std::exception_ptr failure;
    try {
        event.Invoke(tutorialId, step, index);
    } catch (...) {
        failure = std::current_exception();
    }
    if (callback) {
        callback(completed);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool TutorialStepSystem::IsElementInCurrentStep(std::string_view id,
                                                std::optional<std::string_view> parameter) const {
    if (_config == nullptr) {
        return false;
    }
    // An element without a parameter matches only a request without one, so a present but empty
    // text does not match it. An element with parameter "7" matches only "7".
    for (const auto& element : GetCurrentStep().UIElements()) {
        // An empty element parameter is none; compared in place, so asking allocates nothing.
        const bool sameParameter =
            element._parameter.empty() ? !parameter.has_value() : parameter == std::string_view(element._parameter);
        if (element.Id() == id && sameParameter) {
            return true;
        }
    }
    return false;
}

TutorialConfig::ESoftStepMode TutorialStepSystem::GetCurrentStepSoftMode() const {
    // GetCurrentStep requires a running tutorial, so the idle case is answered first.
    return _config == nullptr ? TutorialConfig::ESoftStepMode::NONE : GetCurrentStep().SoftStepMode();
}

}  // namespace Dravik::Tutorials
