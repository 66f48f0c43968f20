// Binds the campaign battle's analytics: the event sender, the loadout's saver and the upgrades'
// provider, the campaign's handler, the router through which result screens report, and the
// provider that adds the campaign's level numbers to every event.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays::Analytics {

class GameplayAnalyticsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays::Analytics
