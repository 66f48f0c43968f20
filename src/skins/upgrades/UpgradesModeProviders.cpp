/*
 * Answers upgrade levels and values for the neutral side and the bots on the campaign. The mode
 * provider picks a side by owner, and that side looks up its level at the current absolute level
 * number. Values come from a curve shared by both sides, multiplied by a factor read from the
 * current stage at the time of the call, so nothing is cached between stages.
 */
#include "skins/upgrades/UpgradesModeProviders.h"

#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/ILevelProvider.h"
#include "battle/progress/ILevelSystem.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace brevok::Skins::Upgrades {

using app::EUpgradeType;
using app::PlayerType;

namespace {

// The first pair of the type; 1 when the stage lists none.
float FactorOf(const std::vector<Gameplays::UpgradeValueData>& upgrades, EUpgradeType type) {
    for (const Gameplays::UpgradeValueData& pair : upgrades) {
        if (pair.UpgradeType() == type) {
            return pair.Value();
        }
    }
    // The neutral factor for a product: an unlisted type keeps its curve value.
    return 1.0f;
}

}  // namespace

float CampaignSideUpgradesDataProvider::GetUpgradeValue(EUpgradeType type, int level) const {
    // A curve value of 2.0 with a stage factor of 1.5 gives 3.0.
    return _upgradesConfigs.GetUpgradeValue(type, level) * GetStageFactor(type);
}

int BotsUpgradesDataProvider::GetUpgradeLevel(EUpgradeType type) const {
    return _upgradesConfigs.GetBotUpgradeLevel(type, _gameplayDataController.AbsoluteLevelNum());
}

float BotsUpgradesDataProvider::GetStageFactor(EUpgradeType type) const {
    return FactorOf(_levelSystem.LevelStageConfig().Bots().Upgrades.Upgrades(), type);
}

int NeutralUpgradesDataProvider::GetUpgradeLevel(EUpgradeType type) const {
    return _upgradesConfigs.GetNeutralUpgradeLevel(type, _gameplayDataController.AbsoluteLevelNum());
}

float NeutralUpgradesDataProvider::GetStageFactor(EUpgradeType type) const {
    return FactorOf(_levelSystem.LevelStageConfig().Neutral(), type);
}

int MainSagaUpgradesModeProvider::GetUpgradeLevel(PlayerType owner, EUpgradeType type) {
    // Owners other than Neutral, the player included, fall through to the bots.
    return owner == PlayerType::Neutral ? _neutral.GetUpgradeLevel(type) : _bots.GetUpgradeLevel(type);
}

float MainSagaUpgradesModeProvider::GetUpgradeValue(PlayerType owner, EUpgradeType type, int level) {
    return owner == PlayerType::Neutral ? _neutral.GetUpgradeValue(type, level)
                                        : _bots.GetUpgradeValue(type, level);
}

}  // namespace brevok::Skins::Upgrades
