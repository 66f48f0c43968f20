// The PvP leaderboard screen: binds the last league and place the screen showed (shared by every
// leaderboard screen until the app exits, -1 until the first show loads them), and registers the
// screen's components (the screen, its list and cells, the pinned player row, the reward icon, the
// league widgets and the PvP tab's leaderboard button) with the templates.
#pragma once

#include "platform/di/Installer.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Pvp::Leaderboards::UI {

class PvpLeaderboardsUIModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

void RegisterPvpLeaderboardComponents(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Pvp::Leaderboards::UI
