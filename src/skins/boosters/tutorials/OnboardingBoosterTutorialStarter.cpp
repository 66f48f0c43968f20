/*
 * Loads the starter's config from JSON and decides whether the tutorial may begin. ShouldStart
 * goes through the level, the target skin, its lock and the held boosters, and the first condition
 * that fails ends the check.
 */
#include "skins/boosters/tutorials/OnboardingBoosterTutorialStarter.h"

#include "battle/progress/GameplayDataController.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStarterConfigReader.h"
#include "platform/core/Log.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::Tutorials {

// The common starter fields and the three ids of this tutorial are read through one reader, which
// is given the source name.
OnboardingBoosterTutorialStarterConfig OnboardingBoosterTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                                    std::string_view source) {
    OnboardingBoosterTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "OnboardingBoosterTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    reader.Read("booster_id", config._boosterId);
    reader.Read("store_step_id", config._storeStepId);
    reader.Read("target_leader_skin_id", config._targetLeaderSkinId);
    return config;
}

bool OnboardingBoosterTutorialStarter::ShouldStart() const {
    // The unlock level itself passes: if it is 5, level 4 is refused and level 5 goes on.
    if (_gameplayDataController.AbsoluteLevelNum() < _uiRemoteConfigs.ui_unlock_menu_store_from_level()) {
        return false;
    }
    // An unknown target would otherwise throw out of the menu queue's question.
    const auto* target =
        dynamic_cast<const Skins::BrevokSkin*>(_skinSystem.TryGetSkinById(StarterConfig.TargetLeaderSkinId()));
    // Null covers both an id the skin system does not know and a skin that is not a BrevokSkin;
    // the same warning is logged for both.
    if (target == nullptr) {
        platform::Log::Warning("OnboardingBoosterTutorialStarter", "ShouldStart",
                               "no skin '" + StarterConfig.TargetLeaderSkinId() + "'; the tutorial does not start");
        return false;
    }
    // Both must hold: an unlocked target skin stops the tutorial even with boosters held, and a
    // locked one does so at an amount of 0.
    return _skinLockStateService.IsSkinLocked(*target) &&
           _boosterInventoryService.GetAmount(StarterConfig.BoosterId()) > 0;
}

}  // namespace brevok::App::Tutorials
