// PvP's analytics module of the PvP app module: the battle events' handler (eager, the router's
// PvP handler) with its events and flag, and the leaderboard's action events (made on first use).
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Pvp::Analytics {

class PvpAnalyticsModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Pvp::Analytics
