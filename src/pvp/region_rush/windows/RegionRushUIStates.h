// The region rush's window flow states: None (nothing shown), Start (start popup, the rules once,
// then the leaderboard), Leaderboard (the race view; a claim plays the route, collects and goes on
// to the next stage's start) and RaceIsOver (the race-over popup, then the start).
#pragma once

#include <string>

#include "pvp/region_rush/windows/IRegionRushUIState.h"

namespace brevok::RegionRush {

class IRegionRushPopupController;
class RegionRushLeaderboardRulesController;
class RegionRushProvider;

namespace States {

class RegionRushNoneUIState final : public BaseRegionRushUIState {
protected:
    void OnEnter(std::string_view, std::function<void()>) override {}
    void OnExit() override {}
};

class RegionRushStartUIState final : public BaseRegionRushUIState {
public:
    explicit RegionRushStartUIState(IRegionRushPopupController& popups) : _popups(popups) {}

protected:
    void OnEnter(std::string_view placement, std::function<void()> completed) override;
    void OnExit() override;

private:
    void Finish();

    IRegionRushPopupController& _popups;
    std::string _placement;
    RegionRushUICallbacks _completed;
    platform::SubscriptionId _noneEntered = 0;
};

class RegionRushLeaderboardUIState final : public BaseRegionRushUIState {
public:
    RegionRushLeaderboardUIState(IRegionRushPopupController& popups,
                                 RegionRushLeaderboardRulesController& leaderboardRules,
                                 RegionRushProvider& provider)
        : _popups(popups), _leaderboardRules(leaderboardRules), _provider(provider) {}

protected:
    void OnEnter(std::string_view placement, std::function<void()> completed) override;
    void OnExit() override;

private:
    void Finish();
    void StopListening();

    IRegionRushPopupController& _popups;
    RegionRushLeaderboardRulesController& _leaderboardRules;
    RegionRushProvider& _provider;
    std::string _placement;
    RegionRushUICallbacks _completed;
    platform::SubscriptionId _stateChanged = 0;
};

class RegionRushRaceIsOverUIState final : public BaseRegionRushUIState {
public:
    explicit RegionRushRaceIsOverUIState(IRegionRushPopupController& popups) : _popups(popups) {}

protected:
    void OnEnter(std::string_view placement, std::function<void()> completed) override;
    void OnExit() override;

private:
    IRegionRushPopupController& _popups;
    std::string _placement;
    RegionRushUICallbacks _completed;
};

}  // namespace States
}  // namespace brevok::RegionRush
