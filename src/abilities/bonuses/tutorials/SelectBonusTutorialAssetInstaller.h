// Binds the bonus tutorials' starter configs, the starter the bonus screen calls and the handler
// that ends their "bonus_selected" step.
#pragma once

#include "abilities/bonuses/tutorials/SelectBonusTutorialStarterConfig.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::Bonuses::Tutorials {

class SelectBonusTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit SelectBonusTutorialAssetInstaller(SelectBonusTutorialStarterConfigs configs)
        : _configs(std::move(configs)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    SelectBonusTutorialStarterConfigs _configs;
};

}  // namespace brevok::Bonuses::Tutorials
