// Which region rush window flow runs: one instance of each state, the current one, and StateChanged
// after every change. Enter of the current state's type does nothing; otherwise the current state
// exits, the new one enters, and StateChanged carries the state current at that moment.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/region_rush/flow/IRegionRushWindowFlow.h"
#include "pvp/region_rush/windows/RegionRushUIStates.h"

namespace brevok::RegionRush {

class RegionRushUIStateMachine final : public IRegionRushWindowFlow,
                                       public platform::di::IInitializable,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IRegionRushWindowFlow, platform::di::IInitializable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<IRegionRushPopupController&, RegionRushLeaderboardRulesController&,
                                        RegionRushProvider&>;
    RegionRushUIStateMachine(IRegionRushPopupController& popups,
                             RegionRushLeaderboardRulesController& leaderboardRules,
                             RegionRushProvider& provider);
    ~RegionRushUIStateMachine() override;
    RegionRushUIStateMachine(const RegionRushUIStateMachine&) = delete;
    RegionRushUIStateMachine& operator=(const RegionRushUIStateMachine&) = delete;

    // Creates the states, enters None and attaches to the race's flow.
    void Initialize() override;
    void Dispose() override;

    template <class TState>
    void Enter(std::string_view placement, std::function<void()> completed = {}) {
        EnterState(State<TState>(), placement, std::move(completed));
    }
    // True when the current state is a TState.
    template <class TState>
    [[nodiscard]] bool IsCurrent() const {
        return _currentState != nullptr && _currentState == &StateConst<TState>();
    }
    [[nodiscard]] IRegionRushUIState* CurrentState() const { return _currentState; }
    // The current state is not None.
    [[nodiscard]] bool IsAnyStatePlaying() const override;
    void EnterRaceIsOver(std::string_view placement) override;

    platform::Event<IRegionRushUIState&> StateChanged;

private:
    void EnterState(BaseRegionRushUIState& state, std::string_view placement,
                    std::function<void()> completed);

    template <class TState>
    TState& State() {
        return const_cast<TState&>(StateConst<TState>());
    }
    template <class TState>
    const TState& StateConst() const {
        if constexpr (std::is_same_v<TState, States::RegionRushNoneUIState>) {
            return *_none;
        } else if constexpr (std::is_same_v<TState, States::RegionRushStartUIState>) {
            return *_start;
        } else if constexpr (std::is_same_v<TState, States::RegionRushLeaderboardUIState>) {
            return *_leaderboard;
        } else {
            static_assert(std::is_same_v<TState, States::RegionRushRaceIsOverUIState>);
            return *_raceIsOver;
        }
    }

    IRegionRushPopupController& _popups;
    RegionRushLeaderboardRulesController& _leaderboardRules;
    RegionRushProvider& _provider;
    std::unique_ptr<States::RegionRushLeaderboardUIState> _leaderboard;
    std::unique_ptr<States::RegionRushStartUIState> _start;
    std::unique_ptr<States::RegionRushRaceIsOverUIState> _raceIsOver;
    std::unique_ptr<States::RegionRushNoneUIState> _none;
    IRegionRushUIState* _currentState = nullptr;
};

}  // namespace brevok::RegionRush
