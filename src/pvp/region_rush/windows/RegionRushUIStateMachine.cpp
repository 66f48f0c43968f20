/*
 * Owns the four window states and moves between them, one current at a time. Initialize must run
 * before any Enter, because the states do not exist until then; it starts in None and only then
 * lets the race's flow reach the machine. All changes go through EnterState, which fixes the order
 * of exit, switch, enter and event.
 */
#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"

#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"

namespace brevok::RegionRush {

RegionRushUIStateMachine::RegionRushUIStateMachine(IRegionRushPopupController& popups,
                                                   RegionRushLeaderboardRulesController& leaderboardRules,
                                                   RegionRushProvider& provider)
    : _popups(popups), _leaderboardRules(leaderboardRules), _provider(provider) {}

RegionRushUIStateMachine::~RegionRushUIStateMachine() = default;

void RegionRushUIStateMachine::Initialize() {
    // _none is created last, so a set _none means all four states exist.
    if (_none != nullptr) {
        return;
    }
    _leaderboard =
        std::make_unique<States::RegionRushLeaderboardUIState>(_popups, _leaderboardRules, _provider);
    _start = std::make_unique<States::RegionRushStartUIState>(_popups);
    _raceIsOver = std::make_unique<States::RegionRushRaceIsOverUIState>(_popups);
    _none = std::make_unique<States::RegionRushNoneUIState>();
    _leaderboard->SetupStateMachine(*this);
    _start->SetupStateMachine(*this);
    _raceIsOver->SetupStateMachine(*this);
    _none->SetupStateMachine(*this);
    EnterState(*_none, "", {});
    _provider.FlowProvider().AttachWindowFlow(this);
}

void RegionRushUIStateMachine::Dispose() {
    _provider.FlowProvider().AttachWindowFlow(nullptr);
}

void RegionRushUIStateMachine::EnterRaceIsOver(std::string_view placement) {
    Enter<States::RegionRushRaceIsOverUIState>(placement);
}

bool RegionRushUIStateMachine::IsAnyStatePlaying() const {
    return _currentState != nullptr && _currentState != _none.get();
}

void RegionRushUIStateMachine::EnterState(BaseRegionRushUIState& state, std::string_view placement,
                                          std::function<void()> completed) {
    if (_currentState == &state) {
        return;
    }
    if (_currentState != nullptr) {
        _currentState->Exit();
    }
    // Switched before Enter, so the state already counts as current while it opens its popups.
    _currentState = &state;
    state.Enter(placement, std::move(completed));
    // Reads _currentState, not state, because Enter may itself change state. If Start goes
    // straight to None, the inner call reports None and this one then reports None again.
    StateChanged.Invoke(*_currentState);
}

}  // namespace brevok::RegionRush
