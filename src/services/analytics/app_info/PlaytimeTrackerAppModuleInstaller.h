// Binds the playtime tracker: the pause and focus watcher, the tracker (eager, to its interfaces
// and itself) and the "playtime" common parameter (eager).
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::Analytics {

class PlaytimeTrackerAppModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Analytics
