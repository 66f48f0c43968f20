// The battle pass's services in binding order, one group per call: the season, the progress, the
// rewards, the premium and the analytics. The main-menu module installer calls them in that order
// with its presentation bindings (popup service, screen, panel) between the premium and the
// analytics; the analytics need a bound IBattlePassScreenEvents. Each service is single; those with
// hooks are made when the container starts.
#pragma once

namespace platform::di {
class Container;
}

namespace brevok::BattlePass {

class BattlePassServicesInstaller {
public:
    static void InstallSeason(platform::di::Container& container);
    static void InstallProgress(platform::di::Container& container);
    static void InstallRewards(platform::di::Container& container);
    static void InstallPremium(platform::di::Container& container);
    static void InstallAnalytics(platform::di::Container& container);
};

}  // namespace brevok::BattlePass
