// Binds the end-of-battle hub the result screens raise.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class GameEventDispatcherAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays
