/*
 * Loads the starter's config and decides if the tutorial may start, going from the config through
 * the target skin and the player's level to the current leader, and stopping at the first failed
 * check.
 */
#include "skins/inventory/tutorials/LeaderEquipTutorialStarter.h"

#include "battle/progress/GameplayDataController.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStarterConfigReader.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::Tutorials {

LeaderEquipTutorialStarterConfig LeaderEquipTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                        std::string_view source) {
    LeaderEquipTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "LeaderEquipTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    reader.Read("target_leader_skin_id", config._targetLeaderSkinId);
    return config;
}

bool LeaderEquipTutorialStarter::ShouldStart() const {
    if (!IsEnabled() || StarterConfig.TargetLeaderSkinId().empty()) {
        return false;
    }
    // The cast gives null for an unknown id as well as for a skin that isn't a leader, so one test
    // covers both.
    auto* target = dynamic_cast<Skins::LeaderSkin*>(_skinSystem.TryGetSkinById(StarterConfig.TargetLeaderSkinId()));
    if (target == nullptr) {
        return false;
    }
    const Inventory::SkinData data = _skinDataProvider.CreateDataFor(*target);
    if (!data.IsUnlocked || data.IsCurrent || !data.IsUpgradeAvailable || !data.IsUpgradeBySoftAvailable) {
        return false;
    }
    // The unlock level itself passes: with a threshold of 5, level 4 is refused and level 5 goes
    // on.
    if (_gameplayDataController.AbsoluteLevelNum() < _uiRemoteConfigs.ui_unlock_menu_inventory_from_level()) {
        return false;
    }
    const Quenby::SkinSystem::Skin* current = _skinSystem.GetCurrent(Quenby::SkinSystem::SkinType::Leader);
    // Having no current leader counts as a refusal, not as a default leader.
    return current != nullptr && _skinSystem.IsDefault(*current);
}

}  // namespace brevok::App::Tutorials
