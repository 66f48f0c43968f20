// The small controllers that remember what the region rush's windows showed.
#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/windows/RegionRushRaceIsOverController.h"
#include "pvp/region_rush/windows/RegionRushRulesController.h"
#include "pvp/region_rush/windows/RegionRushStartStateController.h"
#include "pvp/region_rush/windows/RegionRushTutorialStateService.h"

namespace brevok::RegionRush {

namespace Keys {
// These names are the saved format: renaming one makes an existing save read as the default 0, as
// if it had never happened.
constexpr std::string_view RulesShown = "region_rush_rules_shown";
constexpr std::string_view RaceIsOverRequested = "region_rush_race_is_over_requested";
constexpr std::string_view TutorialCompleted = "region_rush_tutorial_completed";
}  // namespace Keys

// Asks the store on each call and keeps no copy. A missing key gives 0, and anything other than 1
// also counts as not shown.
bool RegionRushRulesController::WasShown() const {
    return _store.GetInt(Keys::RulesShown, 0) == 1;
}

// Saved at once rather than left to a later save, so the mark does not depend on another writer.
void RegionRushRulesController::MarkAsShown() {
    _store.SetInt(Keys::RulesShown, 1);
    _store.Save();
}

// A finished stage makes the start window due again. The handler captures this, so Dispose must
// run before the controller is destroyed.
void RegionRushStartStateController::Initialize() {
    _stageCompleted =
        _provider.EventsProvider().StageCompleted.Subscribe([this] { _isShownOnStage = false; });
}

void RegionRushStartStateController::Dispose() {
    _provider.EventsProvider().StageCompleted.Unsubscribe(_stageCompleted);
    _stageCompleted = 0;
}

// All four conditions must hold. While active, not started and without rewards waiting, it turns
// false after MarkAsShownInSession and true again at the next StageCompleted.
bool RegionRushStartStateController::ShouldShowStartWindow() const {
    return _provider.IsSystemActive() && !_provider.IsSystemStarted() &&
           !_provider.CanCollectStageRewards() && !_isShownOnStage;
}

// The store is read only here; afterwards the member answers, and OnStageCompleted keeps the two
// equal.
RegionRushTutorialStateService::RegionRushTutorialStateService(platform::ISettingsStore& store,
                                                               RegionRushEventsProvider& events)
    : _store(store), _events(events), _isTutorialCompleted(store.GetInt(Keys::TutorialCompleted, 0) == 1) {}

void RegionRushTutorialStateService::Initialize() {
    _stageCompleted = _events.StageCompleted.Subscribe([this] { OnStageCompleted(); });
}

void RegionRushTutorialStateService::Dispose() {
    _events.StageCompleted.Unsubscribe(_stageCompleted);
    _stageCompleted = 0;
}

// Goes one way, from false to true. Later stages return before touching the store, so the key is
// written at most once per run.
void RegionRushTutorialStateService::OnStageCompleted() {
    if (_isTutorialCompleted) {
        return;
    }
    _isTutorialCompleted = true;
    _store.SetInt(Keys::TutorialCompleted, 1);
    _store.Save();
}

// A request saved in an earlier run is already in force before Initialize, which can raise it but
// does not clear it.
RegionRushRaceIsOverController::RegionRushRaceIsOverController(platform::ISettingsStore& store,
                                                               RegionRushProvider& provider)
    : _store(store), _provider(provider), _isShowRequested(store.GetInt(Keys::RaceIsOverRequested, 0) == 1) {}

void RegionRushRaceIsOverController::Initialize() {
    RegionRushEventsProvider& events = _provider.EventsProvider();
    _resetTimer = events.ResetTimerRequested.Subscribe([this] { OnResetTimerRequested(); });
    _lose = events.LoseEventRequested.Subscribe([this] { ChangeShowRequestedState(true); });
    _stageStarted = events.StageStarted.Subscribe([this] { ChangeShowRequestedState(false); });
    // A day that ended while the app was closed, during a running unwon stage.
    if (_provider.IsSystemActiveAndStarted() && !_provider.CanCollectStageRewards() &&
        _provider.IsResetByTimeRequested()) {
        // The timer event for that day cannot reach this run's subscription, so the same verdict
        // is made here from the provider's state. A stage whose rewards wait is a win and raises
        // nothing.
        ChangeShowRequestedState(true);
    }
}

// Goes back to the provider for the events, so the provider must still be alive here.
void RegionRushRaceIsOverController::Dispose() {
    RegionRushEventsProvider& events = _provider.EventsProvider();
    events.ResetTimerRequested.Unsubscribe(_resetTimer);
    events.LoseEventRequested.Unsubscribe(_lose);
    events.StageStarted.Unsubscribe(_stageStarted);
    _resetTimer = _lose = _stageStarted = 0;
}

// Needs no expiry check, since the event itself is the expiry. It leaves an earlier request
// standing when the condition fails.
void RegionRushRaceIsOverController::OnResetTimerRequested() {
    if (!_provider.CanCollectStageRewards() && _provider.IsSystemStarted()) {
        ChangeShowRequestedState(true);
    }
}

// Memory changes before the store, and each call saves, even when the value stays the same.
void RegionRushRaceIsOverController::ChangeShowRequestedState(bool requested) {
    _isShowRequested = requested;
    _store.SetInt(Keys::RaceIsOverRequested, requested ? 1 : 0);
    _store.Save();
}

}  // namespace brevok::RegionRush
