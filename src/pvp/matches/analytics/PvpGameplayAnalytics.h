// The PvP battle's two events, each built from the saved parameter blocks (so a battle cut short
// by a killed app is still reported at the next start): "pvp_level_start" (level; skins and league
// when saved) and "pvp_level_finish" (level, result, league, skins; the resources block must be
// saved too, though it is not sent); the result screen's rewards go out as the campaign's
// "result_window". A missing required block cancels its event with a warning.
// Both go to the regional and cloud analytics and then flush the regional and telemetry buffers.
// Main thread only.
#pragma once

#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
class AnalyticsEventsDataSaver;
}  // namespace Dravik::Analytics

namespace brevok::Gameplays::Analytics {
class GameplayAnalytics;
}

namespace brevok::Pvp::Analytics {

class PvpGameplayAnalytics final {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&, Dravik::Analytics::AnalyticsEventsDataSaver&,
                                        Gameplays::Analytics::GameplayAnalytics&>;
    PvpGameplayAnalytics(Dravik::Analytics::Analytic& analytic, Dravik::Analytics::AnalyticsEventsDataSaver& saver,
                         Gameplays::Analytics::GameplayAnalytics& campaign)
        : _analytic(analytic), _saver(saver), _campaign(campaign) {}
    PvpGameplayAnalytics(const PvpGameplayAnalytics&) = delete;
    PvpGameplayAnalytics& operator=(const PvpGameplayAnalytics&) = delete;

    void SendLevelStartEvent();
    void SendLevelFinishEvent();
    // "result_window" with the level and the resources, as the campaign sends it.
    void SendLevelRewardsEvent();

    [[nodiscard]] Dravik::Analytics::AnalyticsEventsDataSaver& Saver() { return _saver; }

private:
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::AnalyticsEventsDataSaver& _saver;
    Gameplays::Analytics::GameplayAnalytics& _campaign;
};

}  // namespace brevok::Pvp::Analytics
