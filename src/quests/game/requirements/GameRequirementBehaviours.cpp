/*
 * Turns game events into repeat counts through the TryIncrease methods of the base classes. The
 * event-driven behaviours subscribe in Initialize and offer each accepted event to their connected
 * requirements, mostly with a predicate that picks the matching records. The others count a single
 * requirement when it connects or, for the daily one, when its base activates it. The player level
 * behaviour does both, because the level may be reached before or after the connection.
 */
#include "quests/game/requirements/GameRequirementBehaviours.h"

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterEvents.h"
#include "battle/levels/ILevelController.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "menu/rewards/SkipitProvider.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "quests/library/timer/IQuestTimerStrategy.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "skins/boosters/BoosterController.h"
#include "skins/inventory/InventoryItemUpgradeController.h"

namespace Dravik::Quests::Requirements {

namespace {
// Predicate for the kinds whose record sets no further condition: the connection or activation
// itself is what counts.
template <class T>
bool Always(const T& /*data*/) {
    return true;
}
}  // namespace

void RequirementGameEnterBehaviour::InternalSubscribe(RequirementGameEnterData& data,
                                                      QuestRequirementWrapper& requirement) {
    TryIncreaseRepeatCount(Always<RequirementGameEnterData>, data, requirement);
}

void RequirementDailyGameEnterBehaviour::ActivateInternal(RequirementDailyGameEnterData& data,
                                                          QuestRequirementWrapper& requirement) {
    TryIncreaseRepeatCount(Always<RequirementDailyGameEnterData>, data, requirement);
}

}  // namespace Dravik::Quests::Requirements

namespace brevok::Quests {

// Compares the enum's numeric values, so it relies on Second to Eighth staying one unbroken run in
// PlayerType; a value inserted between them would count as a bot too.
bool IsBot(app::PlayerType owner) {
    const int value = static_cast<int>(owner);
    return value >= static_cast<int>(app::PlayerType::Second) &&
           value <= static_cast<int>(app::PlayerType::Eighth);
}

void RequirementAdRewardedWatchBehaviour::Initialize() {
    _subscriptions.Add(_ads.Completed, [this](bool success) {
        if (success) {
            TryIncreaseAllRepeatCount([](const RequirementAdRewardedWatchData&) { return true; });
        }
    });
    // This event brings no success flag, so each one counts, while a completed ad counts only when
    // it succeeded.
    _subscriptions.Add(_skipits.SkipitSpendInsteadOfWatchAd, [this] {
        TryIncreaseAllRepeatCount([](const RequirementAdRewardedWatchData&) { return true; });
    });
}

void RequirementBuildingOwnerChangedBehaviour::Initialize() {
    _subscriptions.Add(_buildings.BuildingOwnerChanged,
                       [this](Gameplays::Building&, app::PlayerType newOwner, app::PlayerType oldOwner) {
                           OnBuildingOwnerChanged(newOwner, oldOwner);
                       });
}

void RequirementBuildingOwnerChangedBehaviour::OnBuildingOwnerChanged(app::PlayerType newOwner,
                                                                      app::PlayerType oldOwner) {
    // Second to Player counts; Player to Second and Second to Third do not.
    if (newOwner == app::PlayerType::Player && IsBot(oldOwner)) {
        TryIncreaseAllRepeatCount([](const RequirementBuildingOwnerChangedData&) { return true; });
    }
}

void RequirementEnemyKillBehaviour::Initialize() {
    _subscriptions.Add(_fighters.FighterKilled, [this](Gameplays::Fighter& fighter, app::PlayerType killer) {
        OnFighterKilled(fighter.Owner(), killer);
    });
}

void RequirementEnemyKillBehaviour::OnFighterKilled(app::PlayerType killedOwner, app::PlayerType killer) {
    // A battle frame may kill hundreds: they count together at the frame's end.
    if (killer == app::PlayerType::Player && IsBot(killedOwner)) {
        TryIncreaseAllRepeatCountAtFrameEnd();
    }
}

void RequirementFightStartedBehaviour::Initialize() {
    _subscriptions.Add(_signals.SignalRaised, [this](Gameplays::Signals::UI signal) {
        if (signal != Gameplays::Signals::UI::Started) {
            return;
        }
        // The signal does not carry the mode, so it is read once here and captured by value: every
        // record is judged by the same mode.
        const Gameplays::EGameMode mode = _levels.GameMode();
        TryIncreaseAllRepeatCount(
            [mode](const RequirementFightStartedData& data) { return Counts(data, mode); });
    });
}

bool RequirementFightStartedBehaviour::Counts(const RequirementFightStartedData& data,
                                              Gameplays::EGameMode mode) {
    // Equality matches both ways: a PvP record needs PVP (true == true), any other record needs a
    // different mode (false == false), and mixed pairs are refused.
    return data.IsPvp() == (mode == Gameplays::EGameMode::PVP);
}

void RequirementPlayerLevelBehaviour::Initialize() {
    _subscriptions.Add(_gameplayData.LevelNumChanged, [this](int level) {
        // For a required level of 5, setting level 4 offers nothing, while 5 and then 6 offer one
        // count each.
        TryIncreaseAllRepeatCount(
            [level](const RequirementPlayerLevelData& data) { return level >= data.RequiredLevel(); });
    });
}

void RequirementPlayerLevelBehaviour::InternalSubscribe(RequirementPlayerLevelData& data,
                                                        QuestRequirementWrapper& requirement) {
    // The event alone would miss a level reached before the requirement connected, so the current
    // one is checked here.
    const int level = _gameplayData.AbsoluteLevelNum();
    TryIncreaseRepeatCount(
        [level](const RequirementPlayerLevelData& record) { return level >= record.RequiredLevel(); }, data,
        requirement);
}

void RequirementOpenBoosterBehaviour::Initialize() {
    _subscriptions.Add(_boosters.BoosterOpened, [this] {
        TryIncreaseAllRepeatCount([](const RequirementOpenBoosterData&) { return true; });
    });
}

void RequirementUpgradeCardBehaviour::Initialize() {
    _subscriptions.Add(_upgrades.UpgradeCompleted, [this](const Skins::BrevokSkin&, bool success) {
        // The event is raised for failed upgrades as well, so the flag decides.
        if (success) {
            TryIncreaseAllRepeatCount([](const RequirementUpgradeCardData&) { return true; });
        }
    });
}

void RequirementWinGameBehaviour::Initialize() {
    _subscriptions.Add(_completion.WinRequested, [this](Gameplays::EGameMode mode) {
        TryIncreaseAllRepeatCount([mode](const RequirementWinGameData& data) { return Counts(data, mode); });
    });
}

bool RequirementWinGameBehaviour::Counts(const RequirementWinGameData& data, Gameplays::EGameMode mode) {
    // A win in a mode other than PVP makes the right side false, so only records with IsPVP false
    // accept it.
    return data.IsPVP() == (mode == Gameplays::EGameMode::PVP);
}

}  // namespace brevok::Quests

namespace brevok::Quests::MirageDailyLogin {

void RequirementMirageDailyGameEnterBehaviour::InternalSubscribe(
    RequirementMirageDailyGameEnterData& data, Dravik::Quests::QuestRequirementWrapper& requirement) {
    const app::DateTime previous = _timers.Get(requirement.QuestCollectionId()).PreviousTriggerTime();
    const std::int64_t elapsed = _clock.Now().Ticks() - previous.Ticks();
    // Division drops the part day and measures spans of 24 hours, not calendar dates: 2.5 days
    // give 2, and a reset at 23:00 followed by a connection at 01:00 gives 0.
    const int days = static_cast<int>(elapsed / app::DateTime::TicksPerDay);
    // The library refuses counts past the target (or of a quest no longer available), which ends
    // the loop as well.
    while (requirement.CurrentRepeatCount() < days + 1) {
        const int before = requirement.CurrentRepeatCount();
        TryIncreaseRepeatCount([](const RequirementMirageDailyGameEnterData&) { return true; }, data,
                               requirement);
        if (requirement.CurrentRepeatCount() == before) {
            break;
        }
    }
}

}  // namespace brevok::Quests::MirageDailyLogin
