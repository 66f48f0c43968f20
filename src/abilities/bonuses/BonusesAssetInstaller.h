// Binds the bonus configs (the loaded content), the registry, the owned amounts and the gate.
#pragma once

#include "abilities/bonuses/BonusConfigs.h"
#include "platform/di/Installer.h"

namespace brevok::Bonuses {

class BonusesAssetInstaller final : public platform::di::IInstaller {
public:
    explicit BonusesAssetInstaller(BonusConfigs configs) : _configs(std::move(configs)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    BonusConfigs _configs;
};

}  // namespace brevok::Bonuses
