// Binds the send-half toggle's services in the battle container.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class PartialMoveGameplayModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays
