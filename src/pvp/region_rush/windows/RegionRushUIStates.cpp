/*
 * Runs each window flow as a chain of popups, where a popup's bool result decides whether the next
 * one opens or the flow ends in None. The callers' callbacks wait in _completed and are taken out
 * before the state changes, then either called after it or handed to the start state. Leaving a
 * state hides its popups, and the IsActive checks stop late results from continuing an abandoned
 * chain.
 */
#include "pvp/region_rush/windows/RegionRushUIStates.h"

#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/windows/IRegionRushPopupController.h"
#include "pvp/region_rush/windows/RegionRushLeaderboardRulesController.h"
#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"

namespace brevok::RegionRush::States {

void RegionRushStartUIState::OnEnter(std::string_view placement, std::function<void()> completed) {
    _completed.Add(std::move(completed));
    _placement = std::string(placement);
    // Drops a subscription left from an earlier entry, so that one None event cannot run Finish
    // twice.
    NoneStateEntered.Unsubscribe(_noneEntered);
    _noneEntered = NoneStateEntered.Subscribe([this] { Finish(); });
    // A popup that completes after this state was left (the flow entered another) changes nothing.
    _popups.ShowRegionRushStartPopup(_placement, [this](bool started) {
        if (!IsActive()) {
            return;
        }
        if (!started) {
            Finish();
            return;
        }
        _popups.TryShowRegionRushRulesPopupForTheFirstTime(_placement, [this](bool rulesDone) {
            if (!IsActive()) {
                return;
            }
            if (!rulesDone) {
                Finish();
                return;
            }
            _popups.ShowRegionRushLeaderboardPopup(_placement, [this](bool) {
                if (IsActive()) {
                    Finish();
                }
            });
        });
    });
}

// Also runs when something else entered None, hence the check before entering it. Unsubscribing
// first keeps that entry from calling back into Finish. The callbacks run last, from a local, so
// one that opens a window again finds None current and _completed empty.
void RegionRushStartUIState::Finish() {
    NoneStateEntered.Unsubscribe(_noneEntered);
    _noneEntered = 0;
    RegionRushUICallbacks callbacks = _completed.Take();
    if (!_stateMachine->IsCurrent<RegionRushNoneUIState>()) {
        _stateMachine->Enter<RegionRushNoneUIState>("");
    }
    callbacks.InvokeAndClear();
}

void RegionRushStartUIState::OnExit() {
    _popups.HideStartPopup();
    _popups.HideRulesPopup();
    _popups.HideLeaderboardPopup();
}

void RegionRushLeaderboardUIState::OnEnter(std::string_view placement, std::function<void()> completed) {
    _completed.Add(std::move(completed));
    _placement = std::string(placement);
    _stateMachine->StateChanged.Unsubscribe(_stateChanged);
    // StateChanged fires after Enter returns, so the first event heard is this state's own entry;
    // the test for None lets it pass. A move to None made elsewhere still completes the callers.
    _stateChanged = _stateMachine->StateChanged.Subscribe([this](IRegionRushUIState&) {
        if (_stateMachine->IsCurrent<RegionRushNoneUIState>()) {
            StopListening();
            _completed.Take().InvokeAndClear();
        }
    });
    _popups.ShowRegionRushLeaderboardPopup(_placement, [this](bool claimed) {
        if (!IsActive()) {
            return;
        }
        if (!claimed) {
            Finish();
            return;
        }
        _leaderboardRules.ChangeCollectRewardsState(true);
        _popups.ShowRegionRushRulesPopup(_placement, [this](bool played) {
            if (!IsActive()) {
                return;
            }
            if (!played) {
                Finish();
                return;
            }
            _leaderboardRules.ChangeCollectRewardsState(false);
            _provider.RequestCollectRewardsAndMoveToNextStage([this] {
                // Listening ends and the callbacks leave _completed before Start is entered, so a
                // quick pass through Start to None cannot complete them here. Whoever opened the
                // leaderboard hears back only when the start flow ends.
                StopListening();
                RegionRushUICallbacks callbacks = _completed.Take();
                // std::function may copy its callable; through the shared pointer all copies refer
                // to one set of callbacks.
                auto handOver = std::make_shared<RegionRushUICallbacks>(std::move(callbacks));
                _stateMachine->Enter<RegionRushStartUIState>(_placement,
                                                             [handOver] { handOver->InvokeAndClear(); });
            });
        });
    });
}

void RegionRushLeaderboardUIState::StopListening() {
    _stateMachine->StateChanged.Unsubscribe(_stateChanged);
    _stateChanged = 0;
}

// Stops listening first, so entering None does not come back through the StateChanged handler.
void RegionRushLeaderboardUIState::Finish() {
    StopListening();
    RegionRushUICallbacks callbacks = _completed.Take();
    if (!_stateMachine->IsCurrent<RegionRushNoneUIState>()) {
        _stateMachine->Enter<RegionRushNoneUIState>("");
    }
    callbacks.InvokeAndClear();
}

void RegionRushLeaderboardUIState::OnExit() {
    _popups.HideLeaderboardPopup();
    _popups.HideRulesPopup();
}

void RegionRushRaceIsOverUIState::OnEnter(std::string_view placement, std::function<void()> completed) {
    _placement = std::string(placement);
    _completed.Add(std::move(completed));
    // Whatever the result, and also when this state was already left, the start follows.
    _popups.ShowRegionRushRaceIsOverPopup(_placement, [this](bool) {
        // The callbacks pass on to the start flow, so the caller's completion covers both the
        // race-over popup and what follows it.
        auto handOver = std::make_shared<RegionRushUICallbacks>(_completed.Take());
        _stateMachine->Enter<RegionRushStartUIState>(_placement, [handOver] { handOver->InvokeAndClear(); });
    });
}

void RegionRushRaceIsOverUIState::OnExit() {
    _popups.HideRaceIsOverPopup();
}

}  // namespace brevok::RegionRush::States
