// Binds the campaign battle's analytics: the event sender, the loadout's saver and the upgrades'
// provider, the campaign's handler and the router through which result screens report.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays::Analytics {

class GameplayAnalyticsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays::Analytics
