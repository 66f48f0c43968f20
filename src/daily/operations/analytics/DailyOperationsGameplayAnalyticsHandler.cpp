/*
 * Follows a daily-operations battle through the state controller's events and turns it into saved
 * analytics blocks and sent events. The blocks are the link between the steps: the pre-start, stop
 * and resources steps write them to the saver, and the sending class reads them back by key, so
 * each save has to come before its send. A flag and a timestamp set at the start tie the stop to a
 * battle that really began. Wins and losses are only saved at the stop; their finish event waits
 * for a call to SendLevelFinishEvent.
 */
#include "daily/operations/analytics/DailyOperationsGameplayAnalyticsHandler.h"

#include <cctype>
#include <cmath>
#include <memory>

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/ILeaderAbilityUsage.h"
#include "battle/analytics/IStartBonusesAnalytics.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "daily/operations/analytics/DailyOperationsGameplayAnalytics.h"
#include "daily/operations/analytics/DailyOperationsLevelAnalyticsEventData.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "platform/core/Clock.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::App::DailyOperations::Analytics {

using namespace Gameplays::Analytics;
using Gameplays::StopType;

// Only stores its dependencies; no battle event arrives before Initialize. The last two pointers
// may be null and are checked where they are used.
DailyOperationsGameplayAnalyticsHandler::DailyOperationsGameplayAnalyticsHandler(
    Gameplays::GameplayStateController& state, Gameplays::ILevelController& levels,
    Gameplay::DailyOperationsBattleContext& context, Gameplays::IFightersReinforcement& reinforcement,
    LevelLoadoutAnalyticsDataSaver& loadoutSaver, DailyOperationsGameplayAnalytics& analytics,
    GameplayAnalytics& battleAnalytics, platform::Clock& clock, ILeaderAbilityUsage* leaderAbilities,
    IStartBonusesAnalytics* startBonuses)
    : _gameplayStateController(state),
      _levelController(levels),
      _battleContext(context),
      _reinforcement(reinforcement),
      _loadoutAnalyticsDataSaver(loadoutSaver),
      _analytics(analytics),
      _battleAnalytics(battleAnalytics),
      _clock(clock),
      _leaderAbilityService(leaderAbilities),
      _bonusesAnalytics(startBonuses) {}

void DailyOperationsGameplayAnalyticsHandler::Initialize() {
    // The lambdas capture this, so the subscriptions must not outlive the handler; the bag holds
    // them until Dispose clears it.
    _subscriptions.Add(_gameplayStateController.GamePreStarted, [this] { OnGamePreStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType stop) { OnGameStopped(stop); });
}

void DailyOperationsGameplayAnalyticsHandler::Dispose() {
    _subscriptions.Clear();
}

int DailyOperationsGameplayAnalyticsHandler::GetLevelProgression(StopType stop) {
    switch (stop) {
        case StopType::Win:
            return 100;
        case StopType::Leave:
        case StopType::Close:
            return 50;
        case StopType::Lose:
            return 0;
    }
    // Reached only by a value outside the cases above, which counts as no progress.
    return 0;
}

int DailyOperationsGameplayAnalyticsHandler::RoundTime(double seconds) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(seconds));
}

std::string DailyOperationsGameplayAnalyticsHandler::ToAnalyticsId(std::string_view memberName) {
    std::string id(memberName);
    for (char& c : id) {
        // The cast to unsigned char is needed because tolower has undefined behaviour for negative
        // values other than EOF, and a plain char can be negative.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return id;
}

bool DailyOperationsGameplayAnalyticsHandler::IsDailyOperations() const {
    return _levelController.GameMode() == Gameplays::EGameMode::DAILY_OPERATIONS;
}

void DailyOperationsGameplayAnalyticsHandler::SendLevelFinishEvent(const RewardsMap& rewards,
                                                                   bool useMultiplier) {
    // Must come first: the send below is cancelled when no resources block can be loaded. The mode
    // is not checked here, unlike in the battle event handlers.
    SaveResources(&rewards, useMultiplier);
    _analytics.SendLevelFinishEvent();
}

void DailyOperationsGameplayAnalyticsHandler::SendLevelRewardsEvent(const RewardsMap& rewards,
                                                                    bool useMultiplier) {
    SaveResources(&rewards, useMultiplier);
    _battleAnalytics.SendLevelRewardsEvent();
}

void DailyOperationsGameplayAnalyticsHandler::OnGamePreStarted() {
    if (!IsDailyOperations()) {
        return;
    }
    _loadoutAnalyticsDataSaver.Save();
    const Gameplay::DailyOperationsBattleSetupData& setup = _battleContext.CurrentSetupRef();
    Dravik::Analytics::AnalyticsEventsDataSaver& saver = _analytics.Saver();
    saver.TrySaveEventData(LevelCommonAnalyticsEventData::PREFS_KEY,
                           std::make_shared<LevelCommonAnalyticsEventData>(
                               setup.MissionNumber, setup.LevelCount, default_level_loop),
                           false);
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    // A level named "Forest" at stage index 2 gives "Forest_2"; without a current level the name
    // part stays empty and the index counts as 0.
    const std::string name = level != nullptr
                                 ? level->Name() + "_" + std::to_string(level->CurrentStageIndex())
                                 : std::string("_0");
    saver.TrySaveEventData(LevelAnalyticsEventData::PREFS_KEY,
                           std::make_shared<LevelAnalyticsEventData>(name, default_level_try,
                                                                     Gameplays::EGameMode::DAILY_OPERATIONS),
                           false);
    saver.TrySaveEventData(
        DailyOperationsLevelAnalyticsEventData::PREFS_KEY,
        std::make_shared<DailyOperationsLevelAnalyticsEventData>(
            ToAnalyticsId(Gameplays::BattleModifiers::BattleModifierTypeExtensions::Name(setup.ModifierType)),
            ToAnalyticsId(Gameplays::CombatObjectiveTypeName(setup.ObjectiveType))),
        false);
    // Comes after the three blocks so that it covers them all. The level and daily blocks are the
    // ones SendLevelStartEvent requires when the battle starts.
    saver.SaveData();
}

void DailyOperationsGameplayAnalyticsHandler::OnGameStarted() {
    if (!IsDailyOperations()) {
        return;
    }
    // Lets OnGameStopped tell a battle that began from one stopped between pre-start and start.
    _wasLevelStarted = true;
    _startLevelTimestamp = _clock.Time();
    _analytics.SendLevelStartEvent();
}

void DailyOperationsGameplayAnalyticsHandler::OnGameStopped(StopType stop) {
    // A stop without a preceding start is ignored, since there would be no valid start time to
    // measure from.
    if (!IsDailyOperations() || !_wasLevelStarted) {
        return;
    }
    // Saved for every kind of stop and before any sending, because the finish event requires the
    // result block.
    SaveResult(stop);
    if (stop == StopType::Leave) {
        // A left battle has no rewards to report, hence the null map and no multiplier.
        SaveResources(nullptr, false);
        _analytics.SendLevelFinishEvent();
    }
    // A repeated stop now does nothing until the next start, so the saved result is not
    // overwritten.
    _wasLevelStarted = false;
}

void DailyOperationsGameplayAnalyticsHandler::SaveResult(StopType stop) {
    // A battle started at 100.0 and stopped at 162.5 lasts 62.5 seconds and is saved as 62.
    const int time = RoundTime(_clock.Time() - _startLevelTimestamp);
    // Without the ability service the count is reported as 0, and the result is still saved.
    const int abilityUses =
        _leaderAbilityService != nullptr ? _leaderAbilityService->PlayerLeaderAbilityUsedCount() : 0;
    _analytics.Saver().TrySaveEventData(
        LevelResultAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelResultAnalyticsEventData>(stop, GetLevelProgression(stop), time,
                                                        _reinforcement.RequestsCount(), abilityUses),
        true);
}

// Collects what the player spent in the battle and saves it together with the rewards. A null
// rewards pointer means that there are none, as for a left battle.
void DailyOperationsGameplayAnalyticsHandler::SaveResources(const RewardsMap* rewards, bool useMultiplier) {
    RewardsMap spends;
    if (_bonusesAnalytics != nullptr) {
        _bonusesAnalytics->AddActivatedBonusesForAnalytics(spends);
    }
    const int reinforcements = _reinforcement.RequestsCount();
    // Zero requests add no entry at all; two requests add one entry, "reinforcement" with the
    // amount 2, after any bonuses.
    if (reinforcements > 0) {
        spends.emplace_back(reinforcement, reinforcements);
    }
    _analytics.Saver().TrySaveEventData(
        LevelResourcesAnalyticsEventData::PREFS_KEY,
        std::make_shared<LevelResourcesAnalyticsEventData>(&spends, useMultiplier, rewards), false);
}

}  // namespace brevok::App::DailyOperations::Analytics
