/*
 * Sets up the leaderboard screen in two separate steps: the installer binds the state its screens
 * share, and the free function makes the component types known to the registry. Both are needed,
 * since the components rely on registration here and the remembered league and place come from the
 * container.
 */
#include "pvp/matches/leaderboard_view/PvpLeaderboardsUIModuleInstaller.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "pvp/matches/leaderboard_view/LeaderboardLastSeen.h"
#include "pvp/matches/leaderboard_view/UILeaderboardLeagueInfo.h"
#include "pvp/matches/leaderboard_view/UILeaderboardRewardsPlayer.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollRectCell.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsScrollView.h"
#include "pvp/matches/leaderboard_view/UILeaderboardsView.h"
#include "pvp/matches/leaderboard_view/UILeagueScoresProgressInfo.h"
#include "pvp/matches/leaderboard_view/UIPlayerLeaderboardsScrollRectCell.h"
#include "pvp/matches/leaderboard_view/UIPvpLeaderboardButton.h"

namespace brevok::Pvp::Leaderboards::UI {

void PvpLeaderboardsUIModuleInstaller::InstallBindings(platform::di::Container& container) {
    // A single instance lets a later screen see what an earlier one stored; separate instances
    // would each start again at -1.
    container.Bind<LeaderboardLastSeen>().AsSingle();
}

// The cells and the reward icon need only the registry, while the other components also register
// with the injectors. A new component for this screen's templates has to be added here as well.
void RegisterPvpLeaderboardComponents(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    UILeaderboardsScrollRectCell::Register(registry);
    UIPlayerLeaderboardsScrollRectCell::Register(registry);
    UILeaderboardsScrollView::Register(registry, injectors);
    UILeaderboardRewardsPlayer::Register(registry);
    Players::UI::UILeaderboardLeagueInfo::Register(registry, injectors);
    Players::UI::UILeagueScoresProgressInfo::Register(registry, injectors);
    UILeaderboardsView::Register(registry, injectors);
    UIPvpLeaderboardButton::Register(registry, injectors);
}

}  // namespace brevok::Pvp::Leaderboards::UI
