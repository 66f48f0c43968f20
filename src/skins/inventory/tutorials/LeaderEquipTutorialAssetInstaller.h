// The inventory's tutorials: the leader-equip starter with its config, and the handlers of the
// "skin_select" and "skin_upgrade" steps.
#pragma once

#include "menu/tutorials/TutorialsAssetInstaller.h"
#include "skins/inventory/tutorials/LeaderEquipTutorialStarter.h"

namespace brevok::App::Tutorials {

class LeaderEquipTutorialAssetInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit LeaderEquipTutorialAssetInstaller(LeaderEquipTutorialStarterConfig config) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    LeaderEquipTutorialStarterConfig _config;
};

}  // namespace brevok::App::Tutorials
