// The level tutorial's "level_action" events: type = the tutorial id, id = "tutorial_start",
// "{step}_start", "{step}_finish" or "tutorial_finish" (steps counted from 1), time = whole seconds.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class LevelActionAnalytics;
}

namespace brevok::Gameplays {

class LevelTutorialsAnalytics final {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::LevelActionAnalytics&>;
    explicit LevelTutorialsAnalytics(Dravik::Analytics::LevelActionAnalytics& analytics)
        : _analytics(analytics) {}

    [[nodiscard]] static std::string StepStartAction(int stepIndex);
    [[nodiscard]] static std::string StepFinishAction(int stepIndex);

    void TrackTutorialStart(std::string_view tutorialId);
    void TrackStepStart(std::string_view tutorialId, int stepIndex, int time);
    void TrackStepFinish(std::string_view tutorialId, int stepIndex, int time);
    void TrackTutorialFinish(std::string_view tutorialId, int time);

private:
    Dravik::Analytics::LevelActionAnalytics& _analytics;
};

}  // namespace brevok::Gameplays
