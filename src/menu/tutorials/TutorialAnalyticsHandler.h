// Reports every tutorial to analytics: "tutorials" (mask 44: regional analytics, cloud, live-ops
// telemetry) at the tutorial's start, each step's start and finish and the tutorial's end, and
// "tutorial" (mask 12: regional analytics, cloud) for each finished step; both with the common
// parameters. Times are whole seconds of real time since the tutorial started. Cancelled steps send
// nothing of their own. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}
namespace Dravik::Analytics {
class Analytic;
}

namespace Dravik::Tutorials::Analytics {

// The tutorial events, sent through the facade.
class TutorialAnalytics final {
public:
    struct AnalyticsKeys {
        static constexpr const char* TUTORIALS = "tutorials";
        static constexpr const char* TUTORIAL = "tutorial";
        static constexpr const char* TUTORIAL_START = "tutorial_start";
        static constexpr const char* TUTORIAL_FINISH = "tutorial_finish";
        static constexpr const char* STEP_START = "step_start";
        static constexpr const char* STEP_FINISH = "step_finish";
    };

    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit TutorialAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}

    void TrackTutorialStart(std::string_view tutorialId, int time);
    void TrackTutorialFinish(std::string_view tutorialId, int stepIndex, int time);
    void TrackTutorialStepStart(std::string_view tutorialId, int stepIndex, int time);
    void TrackTutorialStepFinish(std::string_view tutorialId, int stepIndex, int time);
    void TrackTutorialStep(int stepIndex, std::string_view stepId);

private:
    void TrackEvent(std::string_view tutorialId, int stepIndex, int time, const char* action);
    void TrackStepEvent(int stepIndex, std::string_view stepId);

    Dravik::Analytics::Analytic& _analytic;
};

class TutorialAnalyticsHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<TutorialSystem&, TutorialStepSystem&, TutorialAnalytics&, platform::Clock&>;
    TutorialAnalyticsHandler(TutorialSystem& tutorialSystem, TutorialStepSystem& tutorialStepSystem,
                             TutorialAnalytics& analytics, platform::Clock& clock);

    void Initialize() override;
    void Dispose() override;

private:
    [[nodiscard]] int Elapsed() const;

    TutorialSystem& _tutorialSystem;
    TutorialStepSystem& _tutorialStepSystem;
    TutorialAnalytics& _analytics;
    platform::Clock& _clock;
    double _startTutorialTime = 0.0;
    platform::SubscriptionId _started = 0;
    platform::SubscriptionId _finished = 0;
    platform::SubscriptionId _stepStarted = 0;
    platform::SubscriptionId _stepFinished = 0;
};

}  // namespace Dravik::Tutorials::Analytics
