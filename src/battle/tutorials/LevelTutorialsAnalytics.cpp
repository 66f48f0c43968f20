/*
 * Turns each tutorial milestone into one TrackEvent call and keeps no record of what was sent, so
 * sending an event just once is up to the caller.
 */
#include "battle/tutorials/LevelTutorialsAnalytics.h"

#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Gameplays {

std::string LevelTutorialsAnalytics::StepStartAction(int stepIndex) {
    // Indexes count from 0 and names from 1: index 0 gives "1_start".
    return std::to_string(stepIndex + 1) + "_start";
}

std::string LevelTutorialsAnalytics::StepFinishAction(int stepIndex) {
    return std::to_string(stepIndex + 1) + "_finish";
}

void LevelTutorialsAnalytics::TrackTutorialStart(std::string_view tutorialId) {
    // No time has been measured yet, so -1 is sent in place of seconds.
    _analytics.TrackEvent(tutorialId, "tutorial_start", -1);
}

void LevelTutorialsAnalytics::TrackStepStart(std::string_view tutorialId, int stepIndex, int time) {
    _analytics.TrackEvent(tutorialId, StepStartAction(stepIndex), time);
}

void LevelTutorialsAnalytics::TrackStepFinish(std::string_view tutorialId, int stepIndex, int time) {
    _analytics.TrackEvent(tutorialId, StepFinishAction(stepIndex), time);
}

void LevelTutorialsAnalytics::TrackTutorialFinish(std::string_view tutorialId, int time) {
    _analytics.TrackEvent(tutorialId, "tutorial_finish", time);
}

}  // namespace brevok::Gameplays
