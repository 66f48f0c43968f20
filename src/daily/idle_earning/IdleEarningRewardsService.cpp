/*
 * Joins the idle counter, the reward factory and the collector: the counter's seconds and the
 * current level's rows go through the factory, and the result is published on each minute tick or
 * paid out on a claim. The idle claim is carried out here in a fixed order of check, reset, grant,
 * popup, analytics and event. The instant claim is handed to its own service and, once it
 * succeeds, reported through the same analytics object and event.
 */
#include "daily/idle_earning/IdleEarningRewardsService.h"

#include "battle/progress/ILevelProvider.h"
#include "daily/idle_earning/IdleEarningInstantRewardsService.h"
#include "daily/idle_earning/IdleEarningProgressionAnalytics.h"
#include "daily/idle_earning/IdleEarningRewardsCollector.h"
#include "daily/idle_earning/IdleEarningRewardsFactory.h"
#include "daily/idle_earning/IdleMinuteEmitter.h"
#include "daily/idle_earning/IdleTimeCounter.h"

namespace brevok::IdleEarning {

using project::Rewards::RewardEntityData;

IdleEarningRewardsService::IdleEarningRewardsService(const IdleEarningRewardsConfigs& configs,
                                                     const Gameplays::ILevelProvider& level,
                                                     IdleTimeCounter& counter, IdleMinuteEmitter& minutes,
                                                     IdleEarningRewardsFactory& factory,
                                                     IdleEarningRewardsCollector& collector,
                                                     IdleEarningInstantRewardsService& instant,
                                                     IdleEarningProgressionAnalytics& analytics)
    : _configs(configs),
      _level(level),
      _counter(counter),
      _minutes(minutes),
      _factory(factory),
      _collector(collector),
      _instant(instant),
      _analytics(analytics) {}

void IdleEarningRewardsService::Initialize() {
    _minuteTicked = _minutes.MinuteTicked.Subscribe([this](int seconds) { RaiseUpdated(seconds); });
    // Gives listeners that are already subscribed a first value without waiting for a tick. The
    // counter should be initialised by then, since its cap is not set earlier.
    RaiseUpdated(_counter.GetIdleSeconds());
}

void IdleEarningRewardsService::Dispose() {
    _minutes.MinuteTicked.Unsubscribe(_minuteTicked);
    _minuteTicked = 0;
}

bool IdleEarningRewardsService::CanClaimIdleReward() const {
    // The configured time is in minutes and the limit is inclusive: with a minimum of 10, 599
    // seconds are too few and 600 are enough.
    return _counter.GetIdleSeconds() >= GetMinIdleTime() * 60;
}

const std::vector<IdleEarningRewardData>& IdleEarningRewardsService::GetRewardsForCurrentLevel() const {
    return _configs.GetRewardsForLevel(_level.AbsoluteLevelNum());
}

std::vector<RewardEntityData> IdleEarningRewardsService::GetIdleRewards() const {
    return _factory.GetRewardEntities(GetRewardsForCurrentLevel(), _counter.GetIdleSeconds());
}

std::vector<RewardEntityData> IdleEarningRewardsService::GetInstantRewards() const {
    return _instant.GetInstantRewards();
}

app::DateTime IdleEarningRewardsService::GetLastClaimTime() const {
    return _counter.LastClaimTime();
}

int IdleEarningRewardsService::GetIdleTimeSeconds() const {
    return _counter.GetIdleSeconds();
}

bool IdleEarningRewardsService::TryClaimIdleReward(app::ECostType costType, std::function<void()> completed) {
    // Read once and used for the check, the rewards, the analytics and the event. After the reset
    // below, a new reading would start again from about 0.
    const int seconds = _counter.GetIdleSeconds();
    if (seconds < GetMinIdleTime() * 60) {
        if (completed) {
            completed();
        }
        return false;
    }
    std::vector<RewardEntityData> rewards = _factory.GetRewardEntities(GetRewardsForCurrentLevel(), seconds);
    // Asked before the reset, so a refusal leaves the waiting idle time as it was.
    if (!IdleEarningRewardsCollector::CanCollect(rewards)) {
        if (completed) {
            completed();
        }
        return false;
    }
    // The reset joins the grant's commit.
    _counter.ResetIdleUncommitted();
    (void)_collector.CollectRewards(rewards, ECollectType::IDLE, costType);
    // Gives up both the list and the callback, so it has to come after the collector has used the
    // rewards, and neither may be used below it.
    _collector.ShowRewardsView(std::move(rewards), ECollectType::IDLE,
                               _configs.IdleRewardConfig().HasDoubleReward, _configs.LocalizationData(),
                               std::move(completed));
    _analytics.TrackIdleRewardClaim(seconds, GetMaxIdleTime());
    // Raised after the reset, so a handler that asks for the idle rewards again gets those of the
    // new period.
    RewardClaimed.Invoke(false, seconds);
    return true;
}

bool IdleEarningRewardsService::TryClaimInstantReward(app::ECostType costType,
                                                      std::function<void()> completed) {
    // In minutes, as the analytics takes it; the event below carries seconds, so 120 minutes are
    // reported as 7200.
    const int minutes = GetInstantRewardTime();
    // The callback moves into the instant service, so the failure branch has none left to run.
    if (!_instant.TryClaimInstantReward(costType, std::move(completed))) {
        return false;
    }
    _analytics.TrackInstantRewardClaim(minutes);
    RewardClaimed.Invoke(true, minutes * 60);
    return true;
}

void IdleEarningRewardsService::RaiseUpdated(int seconds) {
    IdleRewardsUpdated.Invoke(seconds, _factory.GetRewardEntities(GetRewardsForCurrentLevel(), seconds));
}

}  // namespace brevok::IdleEarning
