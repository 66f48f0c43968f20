// Binds the battle's touch input, its aim arrows and the hand hint in the battle container, and the
// developer panel's pages that switch the arrows and the hint off.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class BattleInputInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays
