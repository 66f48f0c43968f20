/*
 * Follows wins and losses through two subscriptions and keeps the current streak in _count. Each
 * event passes a guarded callback into OnResult, which filters by mode, moves and saves the
 * streak, then compares it with the configured count. Starting and stopping change the
 * subscriptions but not the streak.
 */
#include "offers/trackers/triggers/OfferTriggerLevelProgressionConsecutiveTracker.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/completion/GameplayCompleteHandler.h"

namespace brevok::OfferSystem {

OfferTriggerLevelProgressionConsecutiveTracker::OfferTriggerLevelProgressionConsecutiveTracker(
    Gameplays::GameplayCompleteHandler& gameplay)
    : OfferTriggerLevelProgressionConsecutiveTracker(gameplay.WinRequested, gameplay.LoseRequested) {}

std::string OfferTriggerLevelProgressionConsecutiveTracker::GetDebugInfo() const {
    return fmt::format("LevelType: {}, Action: {}, Count: {}/{}", EOfferLevelTypeName(Config().LevelType()),
                       EOfferLevelProgressionActionName(Config().Action()), _count, Config().Count());
}

void OfferTriggerLevelProgressionConsecutiveTracker::ChangeCount(int count) {
    _count = count;
    SaveInt("count", count);
}

void OfferTriggerLevelProgressionConsecutiveTracker::InternalStartTracking() {
    InternalStopTracking();
    // The action is checked before subscribing: NONE leaves the tracker idle, and an unknown value
    // throws with no subscription held.
    switch (Config().Action()) {
        case EOfferLevelProgressionAction::NONE:
            return;
        case EOfferLevelProgressionAction::WIN:
        case EOfferLevelProgressionAction::LOSE:
        case EOfferLevelProgressionAction::ANY:
            break;
        default:
            throw std::out_of_range(
                fmt::format("Action: {} is no progression action", static_cast<int>(Config().Action())));
    }
    // Both events are needed whichever action is configured, because the opposite result is what
    // ends the streak.
    _subscriptions[0] = _wins.Subscribe(
        [this](Gameplays::EGameMode mode) { RunGuarded("OnWin", [&] { OnResult(mode, true); }); });
    _subscriptions[1] = _losses.Subscribe(
        [this](Gameplays::EGameMode mode) { RunGuarded("OnLose", [&] { OnResult(mode, false); }); });
}

void OfferTriggerLevelProgressionConsecutiveTracker::InternalStopTracking() {
    _wins.Unsubscribe(_subscriptions[0]);
    _losses.Unsubscribe(_subscriptions[1]);
    _subscriptions.fill(0);
}

void OfferTriggerLevelProgressionConsecutiveTracker::OnResult(Gameplays::EGameMode mode, bool won) {
    if (!Config().IsSuitableMode(mode)) {
        return;
    }
    // The streak stays at the largest int instead of overflowing.
    const int grown = _count < std::numeric_limits<int>::max() ? _count + 1 : _count;
    // With WIN, the results win, win, loss, win give 1, 2, 0, 1, so a count of 3 is not reached.
    if (Config().Action() == EOfferLevelProgressionAction::WIN) {
        ChangeCount(won ? grown : 0);
    } else if (Config().Action() == EOfferLevelProgressionAction::LOSE) {
        ChangeCount(won ? 0 : grown);
    }
    // Checked after every suitable result, so a loaded streak that already meets the count fires
    // on the next one unless that result ends it.
    if (_count >= Config().Count()) {
        MarkAsSatisfied();
    }
}

}  // namespace brevok::OfferSystem
