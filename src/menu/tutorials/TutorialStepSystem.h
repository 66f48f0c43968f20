// Runs the steps of the running tutorial: the current step and its index, proceeding to the next
// step (or completing after the last) and cancelling. Step-end handlers check IsTutorialActive,
// take GetCurrentStep, compare its end trigger with what they saw and on a match call
// ProceedNextStep with that step. The finish callback runs even when an event subscriber throws;
// the exception is passed on after it. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "menu/tutorials/TutorialConfig.h"
#include "platform/core/Event.h"

namespace Dravik::Tutorials {

class TutorialStepSystem final {
public:
    using TutorialStep = TutorialConfig::TutorialStep;

    TutorialStepSystem() = default;
    TutorialStepSystem(const TutorialStepSystem&) = delete;
    TutorialStepSystem& operator=(const TutorialStepSystem&) = delete;

    [[nodiscard]] bool IsTutorialActive() const { return _config != nullptr; }
    [[nodiscard]] int CurrentStepIndex() const { return _currentStepIndex; }

    // Starts the steps of config at step 0; finishCallback gets completed = true or false at the end.
    // The config must have at least one step and outlive the run.
    void Activate(const TutorialConfig& config, std::function<void(bool)> finishCallback);
    // The current step; only while a tutorial runs.
    [[nodiscard]] const TutorialStep& GetCurrentStep() const;
    // Ends currentStep and starts the next one, or completes the tutorial after the last.
    void ProceedNextStep(const TutorialStep& currentStep);
    // Cancels without completing.
    void CancelCurrentStep() { Deactivate(false); }
    void Deactivate() { Deactivate(false); }
    // Cancels, completing the tutorial when markAsCompleted; nothing while idle.
    void Deactivate(bool markAsCompleted);
    // Whether the current step lists the element (id and parameter, letter case respected).
    [[nodiscard]] bool IsElementInCurrentStep(std::string_view id,
                                              std::optional<std::string_view> parameter) const;
    // NONE while idle.
    [[nodiscard]] TutorialConfig::ESoftStepMode GetCurrentStepSoftMode() const;

    platform::Event<const std::string&, const TutorialStep&, int> StepStarted;
    platform::Event<const std::string&, const TutorialStep&, int> StepFinished;
    platform::Event<const std::string&, const TutorialStep&, int> StepCanceled;

private:
    void Finish(const TutorialStep& step,
                platform::Event<const std::string&, const TutorialStep&, int>& event, bool completed);

    const TutorialConfig* _config = nullptr;
    int _currentStepIndex = 0;
    std::function<void(bool)> _finishCallback;
};

}  // namespace Dravik::Tutorials
