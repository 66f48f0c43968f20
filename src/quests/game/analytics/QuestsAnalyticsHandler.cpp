/*
 * Turns the reports of quests and trophy roads into analytics events. A quest's move is split into
 * single counts, turned into a percent of the quest's total target and sent only if the step rule
 * lets it through, while completing or claiming is sent at once. Road updates and claims take
 * their percent from the collection's rewards. Elapsed times come from the collection's reset
 * timer. The only state kept between calls is the set of collections already logged as having no
 * rewards.
 */
#include "quests/game/analytics/QuestsAnalyticsHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"
#include "quests/library/model/QuestRequirementWrapper.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/timer/IQuestTimerStrategy.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/core/AnalyticsValue.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/core/EAnalytic.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"

namespace Dravik::Quests::Analytics {

namespace {

// The payload of one "quest_action" event. It owns its strings and lowercases them only while
// filling the parameters, so callers may pass any case.
class QuestActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    QuestActionAnalyticsEventData(std::string questType, std::string action, std::string rewardType)
        : QuestType(std::move(questType)), Action(std::move(action)), RewardType(std::move(rewardType)) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override {
        data.Set("quest_type", Dravik::Analytics::ToLowerInvariant(QuestType));
        data.Set("action", Dravik::Analytics::ToLowerInvariant(Action));
        // An empty reward type leaves the key out altogether, as for "open", which has no reward
        // to name.
        if (!RewardType.empty()) {
            data.Set("reward_type", Dravik::Analytics::ToLowerInvariant(RewardType));
        }
    }

    std::string QuestType;
    std::string Action;
    std::string RewardType;
};

std::string Trophy(const std::string& collectionId) {
    return collectionId + "_trophy";
}

// Adds up the targets of all requirements: targets of 3 and 2 give 5. A quest without requirements
// gives 0, which Percent treats as full.
int TotalTarget(const QuestWrapper& quest) {
    int total = 0;
    for (const auto& requirement : quest.QuestRequirementsToComplete()) {
        total += requirement->TargetRepeatCount();
    }
    return total;
}

// Kept within 0 to 100, so 7 of 5 is still 100. The check on total also prevents a division by
// zero.
float Percent(int value, int total) {
    if (total <= 0) {
        return 100.0f;
    }
    return std::clamp(static_cast<float>(value) / static_cast<float>(total) * 100.0f, 0.0f, 100.0f);
}

}  // namespace

// With the default rounding mode 12.5 becomes 12 and 37.5 becomes 38; std::round would give 13 for
// the first.
int QuestsAnalyticsHandler::RoundPercent(float percent) {
    return static_cast<int>(std::nearbyint(percent));
}

// Sends when the two percents fall into different steps. With a step of 25, going from 20 to 30
// moves from step 0 to step 1 and is sent, while 30 to 40 stays in step 1 and is not. A drop
// across a boundary counts too.
bool QuestsAnalyticsHandler::ShouldSendProgress(float previousPercent, float currentPercent, float step) {
    // The floor of 100 keeps the tolerance at about 0.0001 or more, so a percent that misses 100
    // by a float rounding error still counts as 100.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(currentPercent), 100.0f),
                                     8.0f * std::numeric_limits<float>::min());
    // Tested before the steps, so a report at 100 goes out even if the previous percent was
    // already 100.
    if (std::fabs(currentPercent - 100.0f) <= tolerance) {
        return true;
    }
    // A step of 0 or below turns the filter off, and must be caught before the divisions below.
    if (step <= 0.0f) {
        return true;
    }
    return static_cast<int>(previousPercent / step) != static_cast<int>(currentPercent / step);
}

void QuestsAnalyticsHandler::TrackQuestCollectionOpened(const std::string& questCollectionId) {
    TrackQuestAction(questCollectionId, "open", "");
}

// Restarts each quest of the collection and then its road at percent 0. The elapsed time is a
// plain 0 and the timer is not asked.
void QuestsAnalyticsHandler::TrackQuestCollectionReset(const std::string& questCollectionId) {
    for (const QuestWrapper* quest : _quests.GetAllByType(questCollectionId)) {
        _meta.TrackEvent(quest->Id(), questCollectionId, 0, "start", 0, 0);
    }
    _meta.TrackEvent(Trophy(questCollectionId), Trophy(questCollectionId), 0, "start", 0, 0);
}

void QuestsAnalyticsHandler::TrackQuestProgressChanged(QuestWrapper& questWrapper, int currentProgress,
                                                       int previousProgress) {
    // A report of several counts is sent as the single counts it stands for would be.
    if (currentProgress - previousProgress > 1) {
        // Going from 2 to 5 tracks 3, 4 and 5 in turn, so a jump over several steps sends an
        // update for each step instead of a single one.
        for (int progress = previousProgress + 1; progress <= currentProgress; ++progress) {
            TrackProgressStep(questWrapper, progress, progress - 1);
        }
        return;
    }
    TrackProgressStep(questWrapper, currentProgress, previousProgress);
}

void QuestsAnalyticsHandler::TrackProgressStep(const QuestWrapper& questWrapper, int currentProgress,
                                               int previousProgress) {
    // With a total of 10 and a step of 25, moving from 2 to 3 compares 20 with 30 and sends 30;
    // moving from 3 to 4 sends nothing. The step rule sees the unrounded percents, and only the
    // sent value is rounded.
    const int total = TotalTarget(questWrapper);
    const float current = Percent(currentProgress, total);
    const float previous = Percent(previousProgress, total);
    if (!ShouldSendProgress(previous, current, _config.AnalyticSendPercentageStep())) {
        return;
    }
    _meta.TrackEvent(questWrapper.Id(), questWrapper.QuestsCollectionId(), RoundPercent(current), "update",
                     Elapsed(questWrapper.QuestsCollectionId()), 0);
}

// Only COMPLETED and COLLECTED are reported, both at a fixed 100 whatever the counts say. A claim
// also sends a "quest_action".
void QuestsAnalyticsHandler::TrackQuestStateChanged(QuestWrapper& questWrapper) {
    const std::string& collectionId = questWrapper.QuestsCollectionId();
    if (questWrapper.QuestState() == EQuestState::COMPLETED) {
        _meta.TrackEvent(questWrapper.Id(), collectionId, 100, "complete", Elapsed(collectionId), 0);
    } else if (questWrapper.QuestState() == EQuestState::COLLECTED) {
        _meta.TrackEvent(questWrapper.Id(), collectionId, 100, "claim", Elapsed(collectionId), 0);
        TrackQuestAction(collectionId, "claim_reward", "stars");
    }
}

// No step rule applies here: each report for a collection with rewards is sent, even if the
// rounded percent has not moved.
void QuestsAnalyticsHandler::TrackTrophyRoadPointsChanged(int points, const std::string& questCollectionId) {
    int progress = 0;
    if (!TryGetTrophyRoadProgress(points, questCollectionId, progress)) {
        return;
    }
    _meta.TrackEvent(Trophy(questCollectionId), Trophy(questCollectionId), progress, "update",
                     Elapsed(questCollectionId), 0);
}

void QuestsAnalyticsHandler::TrackTrophyRoadRewardStateChanged(
    TrophyRoad::TrophyRoadRewardWrapper& rewardWrapper) {
    const std::string& c = rewardWrapper.CollectionId();
    const auto state = rewardWrapper.State();
    // Other states leave before the progress is asked for, so they cannot set off the log about
    // missing rewards.
    if (state != TrophyRoad::ETrophyRewardState::AVAILABLE &&
        state != TrophyRoad::ETrophyRewardState::CLAIMED) {
        return;
    }
    int progress = 0;
    if (!TryGetTrophyRoadProgress(_points.Get(c).Points(), c, progress)) {
        return;
    }
    if (state == TrophyRoad::ETrophyRewardState::AVAILABLE) {
        // With thresholds 10, 50 and 100, the reward reached at 10 points gives progress 10 and
        // sends nothing; the road is complete only at 100.
        if (progress == 100) {
            _meta.TrackEvent(Trophy(c), Trophy(c), 100, "complete", Elapsed(c), 0);
        }
        return;
    }
    // A claim carries the road's present percent, which may be below 100 when an early reward is
    // taken.
    _meta.TrackEvent(Trophy(c), Trophy(c), progress, "claim", Elapsed(c), 0);
    TrackQuestAction(c, "claim_reward", "gift");
    // For collection "daily" and reward "3" this sends "daily_3", "daily_reward" and
    // "daily_score". The view points into a temporary string that lives only until the call ends.
    _collector.TrackItemReceive(c + "_" + rewardWrapper.Id(), c + "_reward", rewardWrapper.PointsToClaim(),
                                std::string_view(c + "_score"), c, 1);
}

void QuestsAnalyticsHandler::TrackQuestAction(const std::string& questType, const std::string& action,
                                              const std::string& rewardType) {
    // Passed by address from the stack, so the record is valid only during the call.
    const QuestActionAnalyticsEventData record(questType, action, rewardType);
    _analytic.TrackEvent(
        "quest_action",
        Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD, {&record});
}

bool QuestsAnalyticsHandler::TryGetTrophyRoadProgress(int points, const std::string& collectionId,
                                                      int& progress) {
    const auto& rewards = _rewards.Get(collectionId);
    if (rewards.empty()) {
        // Reported once per collection: its road events would all fail the same way.
        if (_collectionsWithoutRewards.insert(collectionId).second) {
            platform::Log::Error(
                "QuestsAnalyticsHandler", "GetTrophyRoadProgress",
                "no rewards in collection '" + collectionId + "'; its road events are skipped");
        }
        progress = 0;
        return false;
    }
    int max = 0;
    // Takes the largest threshold, so the order of the rewards does not matter. Starting at 0
    // sends a road with only negative thresholds to the branch below.
    for (const TrophyRoad::TrophyRoadRewardWrapper* reward : rewards) {
        max = std::max(max, reward->PointsToClaim());
    }
    // A road without a positive scale is shown full; it is reported the same way.
    if (max <= 0) {
        progress = 100;
        return true;
    }
    // With a largest threshold of 200, 50 points give 25, 250 points give 100 and negative points
    // give 0.
    progress =
        RoundPercent(std::clamp(static_cast<float>(points) / static_cast<float>(max), 0.0f, 1.0f) * 100.0f);
    return true;
}

// The timer is fetched only after Has confirms it; a collection without one reports 0.
int QuestsAnalyticsHandler::Elapsed(const std::string& collectionId) const {
    return _timers.Has(collectionId) ? _timers.Get(collectionId).GetElapsedTimeFromLastReset() : 0;
}

QuestsAnalyticsConfig QuestsAnalyticsConfig::FromAssets(const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "quests_analytics.json").string();
    nlohmann::json json;
    QuestsAnalyticsConfig config;
    // The reader is created only for a JSON object; in other cases the config returns with the
    // step it was built with.
    if (!platform::Json::TryParseFile(source, json) || !json.is_object()) {
        return config;
    }
    platform::JsonRecordReader reader(json, source, "QuestsAnalyticsConfig");
    reader.Read("analyticSendPercentageStep", config._analyticSendPercentageStep);
    return config;
}

void QuestsAnalyticsModuleInstaller::InstallBindings(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<QuestsAnalyticsHandler>().AsSingle().NonLazy();
    container.Bind<QuestsAnalyticsConfig>()
        .FromFactory([config = _questsAnalyticsConfig](platform::di::Container&) {
            // The factory holds its own copy of the config, so it does not depend on the installer
            // staying alive.
            return std::make_unique<QuestsAnalyticsConfig>(config);
        })
        .AsSingle();
}

}  // namespace Dravik::Quests::Analytics
