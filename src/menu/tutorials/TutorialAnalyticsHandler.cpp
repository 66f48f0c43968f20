/*
 * Turns the events of the tutorial and step systems into analytics records. The handler subscribes
 * to both systems in Initialize, notes the clock at a tutorial's start and measures later times
 * against it. The sender below it wraps each report in a record and passes that to the analytics
 * facade. Dispose ends the subscriptions.
 */
#include "menu/tutorials/TutorialAnalyticsHandler.h"

#include "menu/tutorials/TutorialAnalyticEventData.h"
#include "platform/core/Clock.h"
#include "services/analytics/core/Analytic.h"

namespace Dravik::Tutorials::Analytics {

using Dravik::Analytics::AnalyticMask;

void TutorialAnalytics::TrackTutorialStart(std::string_view tutorialId, int time) {
    TrackEvent(tutorialId, 0, time, AnalyticsKeys::TUTORIAL_START);
}

void TutorialAnalytics::TrackTutorialFinish(std::string_view tutorialId, int stepIndex, int time) {
    TrackEvent(tutorialId, stepIndex, time, AnalyticsKeys::TUTORIAL_FINISH);
}

void TutorialAnalytics::TrackTutorialStepStart(std::string_view tutorialId, int stepIndex, int time) {
    TrackEvent(tutorialId, stepIndex, time, AnalyticsKeys::STEP_START);
}

void TutorialAnalytics::TrackTutorialStepFinish(std::string_view tutorialId, int stepIndex, int time) {
    TrackEvent(tutorialId, stepIndex, time, AnalyticsKeys::STEP_FINISH);
    // A finished step produces two events: the detailed "tutorials" record above and the shorter
    // "tutorial" one here.
    TrackStepEvent(stepIndex, tutorialId);
}

void TutorialAnalytics::TrackTutorialStep(int stepIndex, std::string_view stepId) {
    TrackStepEvent(stepIndex, stepId);
}

void TutorialAnalytics::TrackEvent(std::string_view tutorialId, int stepIndex, int time, const char* action) {
    TutorialAnalyticEventData data(std::string(tutorialId), stepIndex, time, action);
    // Mask 44 is 32 + 8 + 4 and the step event's 12 is 8 + 4, so both events share two targets and
    // this one adds live-ops telemetry. The record is a local passed by pointer and ends with this
    // call.
    _analytic.TrackEvent(AnalyticsKeys::TUTORIALS, AnalyticMask(44), &data, true);
}

void TutorialAnalytics::TrackStepEvent(int stepIndex, std::string_view stepId) {
    TutorialStepAnalyticEventData data(stepIndex, std::string(stepId));
    _analytic.TrackEvent(AnalyticsKeys::TUTORIAL, AnalyticMask(12), &data, true);
}

TutorialAnalyticsHandler::TutorialAnalyticsHandler(TutorialSystem& tutorialSystem,
                                                   TutorialStepSystem& tutorialStepSystem,
                                                   TutorialAnalytics& analytics, platform::Clock& clock)
    : _tutorialSystem(tutorialSystem),
      _tutorialStepSystem(tutorialStepSystem),
      _analytics(analytics),
      _clock(clock) {}

void TutorialAnalyticsHandler::Initialize() {
    // TutorialSystem raises TutorialStarted before it activates the steps, so the start time is
    // already set when step 0 reports its elapsed time. The start itself is time zero by
    // definition, hence the constant.
    _started = _tutorialSystem.TutorialStarted.Subscribe([this](const TutorialConfig& config) {
        _startTutorialTime = _clock.RealtimeSinceStartup();
        _analytics.TrackTutorialStart(config.Id(), 0);
    });
    _stepStarted = _tutorialStepSystem.StepStarted.Subscribe(
        [this](const std::string& id, const TutorialConfig::TutorialStep&, int index) {
            _analytics.TrackTutorialStepStart(id, index, Elapsed());
        });
    _stepFinished = _tutorialStepSystem.StepFinished.Subscribe(
        [this](const std::string& id, const TutorialConfig::TutorialStep&, int index) {
            _analytics.TrackTutorialStepFinish(id, index, Elapsed());
        });
    // Arrives after the last step's own event, because the step system raises that before it runs
    // the finish callback. TutorialFinished is also raised for a stopped tutorial; the step value
    // is the configured number of steps in either case.
    _finished = _tutorialSystem.TutorialFinished.Subscribe([this](const TutorialConfig& config) {
        _analytics.TrackTutorialFinish(config.Id(), static_cast<int>(config.TutorialSteps().size()),
                                       Elapsed());
    });
}

void TutorialAnalyticsHandler::Dispose() {
    // The callbacks capture this handler, so they must be removed while it still exists.
    _tutorialSystem.TutorialStarted.Unsubscribe(_started);
    _tutorialSystem.TutorialFinished.Unsubscribe(_finished);
    _tutorialStepSystem.StepStarted.Unsubscribe(_stepStarted);
    _tutorialStepSystem.StepFinished.Unsubscribe(_stepFinished);
}

int TutorialAnalyticsHandler::Elapsed() const {
    // The cast drops the fraction: a start at 10.0 and a reading of 13.9 give 3.
    return static_cast<int>(_clock.RealtimeSinceStartup() - _startTutorialTime);
}

}  // namespace Dravik::Tutorials::Analytics
