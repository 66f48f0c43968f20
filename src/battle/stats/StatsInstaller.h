// Binds the battle stats: the target slots, the impact store, the meta cache, the evaluator, the
// cell refresh, the facade and the cells, each a single instance under its own type and its hooks.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class StatsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays
