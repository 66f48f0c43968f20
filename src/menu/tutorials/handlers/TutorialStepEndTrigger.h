// The check every step-end handler makes on its event: a step runs, its end trigger's id is the
// handler's key (exactly or ignoring letter case, as the handler says) and the trigger's parameter
// fits what the handler saw; then the step ends. Main thread only.
#pragma once

#include <string_view>

#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"

namespace brevok::App::Tutorials {

enum class ETriggerIdMatch { Exact, IgnoreCase };

struct TutorialStepEndTrigger {
    // Ends the current step when its trigger id is key (compared as match says) and
    // parameterFits(trigger parameter) holds; false, with nothing changed, while no step runs or
    // on any mismatch.
    template <class ParameterFits>
    static bool TryProceed(Dravik::Tutorials::TutorialStepSystem& steps, std::string_view key,
                           ETriggerIdMatch match, ParameterFits&& parameterFits) {
        if (!steps.IsTutorialActive()) {
            return false;
        }
        const auto& step = steps.GetCurrentStep();
        const std::string& id = step.EndTrigger().Id();
        const bool idFits = match == ETriggerIdMatch::Exact ? id == key
                                                            : Dravik::Tutorials::EqualsIgnoreCase(id, key);
        if (!idFits || !parameterFits(std::string_view(step.EndTrigger().Parameter()))) {
            return false;
        }
        steps.ProceedNextStep(step);
        return true;
    }
};

}  // namespace brevok::App::Tutorials
