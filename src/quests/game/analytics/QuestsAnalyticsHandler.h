// The game's quest analytics: turns the quest library's reports into "meta_progression" (season 0),
// "quest_action" and "item_receive" events. A collection c's trophy road is "c_trophy" in progress
// events; its rewards are received as type "c_reward", paid in "c_score". Quest progress updates go
// out when they cross a step of AnalyticSendPercentageStep percent, and always at 100. The road's
// percent is of its largest effective threshold (100 for a road whose largest is 0 or below); a
// collection without rewards has none: that is logged once and its road events are not sent.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/di/Inject.h"
#include "quests/library/analytics/IQuestsAnalyticsHandler.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"

namespace Dravik::Analytics {
class Analytic;
class CollectorAnalytics;
class MetaProgressionAnalytics;
}  // namespace Dravik::Analytics
namespace Dravik::Quests {
class QuestsContainer;
namespace Timer {
class QuestResetTimerService;
}
namespace TrophyRoad {
class TrophyRoadPointsService;
class TrophyRoadRewardsContainer;
}  // namespace TrophyRoad
}  // namespace Dravik::Quests

namespace Dravik::Quests::Analytics {

// The step of progress updates, in percent; configs/quests_analytics.json
// ("analyticSendPercentageStep"), 25 when the file or key is missing.
class QuestsAnalyticsConfig {
public:
    explicit QuestsAnalyticsConfig(float analyticSendPercentageStep = 25.0f)
        : _analyticSendPercentageStep(analyticSendPercentageStep) {}
    // The config in the assets folder; problems are logged and keep the default.
    [[nodiscard]] static QuestsAnalyticsConfig FromAssets(const std::filesystem::path& assetsRoot);
    [[nodiscard]] float AnalyticSendPercentageStep() const { return _analyticSendPercentageStep; }

private:
    float _analyticSendPercentageStep = 25.0f;
};

class QuestsAnalyticsHandler final : public IQuestsAnalyticsHandler {
public:
    using Interfaces = platform::di::Interfaces<IQuestsAnalyticsHandler>;
    using Inject = platform::di::Inject<
        Timer::QuestResetTimerService&, QuestsContainer&, TrophyRoad::TrophyRoadRewardsContainer&,
        TrophyRoad::TrophyRoadPointsService&, const QuestsAnalyticsConfig&, Dravik::Analytics::Analytic&,
        Dravik::Analytics::MetaProgressionAnalytics&, Dravik::Analytics::CollectorAnalytics&>;
    QuestsAnalyticsHandler(Timer::QuestResetTimerService& timers, QuestsContainer& quests,
                           TrophyRoad::TrophyRoadRewardsContainer& rewards,
                           TrophyRoad::TrophyRoadPointsService& points, const QuestsAnalyticsConfig& config,
                           Dravik::Analytics::Analytic& analytic,
                           Dravik::Analytics::MetaProgressionAnalytics& meta,
                           Dravik::Analytics::CollectorAnalytics& collector)
        : _timers(timers),
          _quests(quests),
          _rewards(rewards),
          _points(points),
          _config(config),
          _analytic(analytic),
          _meta(meta),
          _collector(collector) {}

    void TrackQuestCollectionOpened(const std::string& questCollectionId) override;
    void TrackQuestCollectionReset(const std::string& questCollectionId) override;
    void TrackQuestProgressChanged(QuestWrapper& questWrapper, int currentProgress,
                                   int previousProgress) override;
    void TrackQuestStateChanged(QuestWrapper& questWrapper) override;
    void TrackTrophyRoadPointsChanged(int points, const std::string& questCollectionId) override;
    void TrackTrophyRoadRewardStateChanged(TrophyRoad::TrophyRoadRewardWrapper& rewardWrapper) override;

    // Nearest whole percent, halves to even; the step rule of progress updates.
    [[nodiscard]] static int RoundPercent(float percent);
    [[nodiscard]] static bool ShouldSendProgress(float previousPercent, float currentPercent, float step);

private:
    // The step rule for one move of a quest's progress.
    void TrackProgressStep(const QuestWrapper& questWrapper, int currentProgress, int previousProgress);
    void TrackQuestAction(const std::string& questType, const std::string& action,
                          const std::string& rewardType);
    // The road percent of points; false (logged once per collection) for a collection without rewards.
    bool TryGetTrophyRoadProgress(int points, const std::string& collectionId, int& progress);
    [[nodiscard]] int Elapsed(const std::string& collectionId) const;

    Timer::QuestResetTimerService& _timers;
    QuestsContainer& _quests;
    TrophyRoad::TrophyRoadRewardsContainer& _rewards;
    TrophyRoad::TrophyRoadPointsService& _points;
    const QuestsAnalyticsConfig& _config;
    Dravik::Analytics::Analytic& _analytic;
    Dravik::Analytics::MetaProgressionAnalytics& _meta;
    Dravik::Analytics::CollectorAnalytics& _collector;
    std::set<std::string> _collectionsWithoutRewards;
};

// Binds the handler and its config.
class QuestsAnalyticsModuleInstaller final : public BaseQuestModuleInstaller {
public:
    explicit QuestsAnalyticsModuleInstaller(QuestsAnalyticsConfig config = QuestsAnalyticsConfig())
        : _questsAnalyticsConfig(config) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    QuestsAnalyticsConfig _questsAnalyticsConfig;
};

}  // namespace Dravik::Quests::Analytics
