/*
 * Counts battle results without regard to order: unlike a streak, the total is never lowered by an
 * opposite result. The configured action decides which events are subscribed to, so OnResult needs
 * to check the mode but not whether the battle was won. Stopping keeps the total, and a later
 * start continues from it.
 */
#include "offers/trackers/triggers/OfferTriggerLevelProgressionTracker.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/completion/GameplayCompleteHandler.h"

namespace brevok::OfferSystem {

OfferTriggerLevelProgressionTracker::OfferTriggerLevelProgressionTracker(
    Gameplays::GameplayCompleteHandler& gameplay)
    : OfferTriggerLevelProgressionTracker(gameplay.WinRequested, gameplay.LoseRequested) {}

std::string OfferTriggerLevelProgressionTracker::GetDebugInfo() const {
    return fmt::format("LevelType: {}, Action: {}, Count: {}/{}", EOfferLevelTypeName(Config().LevelType()),
                       EOfferLevelProgressionActionName(Config().Action()), _count, Config().Count());
}

void OfferTriggerLevelProgressionTracker::ChangeCount(int count) {
    _count = count;
    SaveInt("count", count);
}

void OfferTriggerLevelProgressionTracker::InternalStartTracking() {
    // Clears both ids before the choice below, so an event that is not chosen this time has no
    // subscription left from an earlier start.
    InternalStopTracking();
    bool wins = false;
    bool losses = false;
    switch (Config().Action()) {
        case EOfferLevelProgressionAction::NONE:
            break;
        case EOfferLevelProgressionAction::WIN:
            wins = true;
            break;
        case EOfferLevelProgressionAction::LOSE:
            losses = true;
            break;
        case EOfferLevelProgressionAction::ANY:
            wins = losses = true;
            break;
        // Thrown before any subscribing, so a failed start leaves the tracker listening to
        // nothing.
        default:
            throw std::out_of_range(
                fmt::format("Action: {} is no progression action", static_cast<int>(Config().Action())));
    }
    // One handler serves both events; with ANY, a win and then a loss in suitable modes add 2.
    const auto onResult = [this](Gameplays::EGameMode mode) {
        RunGuarded("OnResult", [&] { OnResult(mode); });
    };
    if (wins) {
        _subscriptions[0] = _wins.Subscribe(onResult);
    }
    if (losses) {
        _subscriptions[1] = _losses.Subscribe(onResult);
    }
}

void OfferTriggerLevelProgressionTracker::InternalStopTracking() {
    _wins.Unsubscribe(_subscriptions[0]);
    _losses.Unsubscribe(_subscriptions[1]);
    _subscriptions.fill(0);
}

void OfferTriggerLevelProgressionTracker::OnResult(Gameplays::EGameMode mode) {
    // A level type outside the members throws here, before the count changes, and the guard around
    // the callback takes the exception.
    if (!Config().IsSuitableMode(mode)) {
        return;
    }
    ChangeCount(_count < std::numeric_limits<int>::max() ? _count + 1 : _count);
    if (_count >= Config().Count()) {
        MarkAsSatisfied();
    }
}

}  // namespace brevok::OfferSystem
