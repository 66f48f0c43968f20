// The claim's hand-over from the leaderboard to the rules popup: set while the rules popup was opened
// to collect the stage rewards (it then plays the route and closes itself). Not saved.
#pragma once

namespace brevok::RegionRush {

class RegionRushLeaderboardRulesController final {
public:
    [[nodiscard]] bool CollectRewardsRequested() const { return _collectRewardsRequested; }
    void ChangeCollectRewardsState(bool requested) { _collectRewardsRequested = requested; }

private:
    bool _collectRewardsRequested = false;
};

}  // namespace brevok::RegionRush
