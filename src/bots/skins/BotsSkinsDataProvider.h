// Chooses the bots' building, fighter and leader skins from the skin groups of the campaign stage
// (the player's own skin left out in the NO_PLAYER modes, ids the registry lacks never drawn) and
// their upgrade levels from the level curves corrected by rarity. Main thread, at the bot set-up.
#pragma once

#include <span>

#include "bots/configs/BotsStageData.h"
#include "bots/skins/BotSkinsRegistry.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotSkinsGroupsConfig;
class BotSkinsUpgradesConfig;
class IBotsLevelStageSource;

class BotsSkinsDataProvider {
public:
    using Inject = platform::di::Inject<IBotsLevelStageSource&, IBotSkinsRegistry&, BotSkinsGroupsConfig&,
                                        BotSkinsUpgradesConfig&>;
    BotsSkinsDataProvider(IBotsLevelStageSource& levels, IBotSkinsRegistry& registry,
                          BotSkinsGroupsConfig& groups, BotSkinsUpgradesConfig& upgrades)
        : _levels(levels), _registry(registry), _groups(groups), _upgrades(upgrades) {}
    virtual ~BotsSkinsDataProvider() = default;

    // The skins data of the campaign stage of levelNumber.
    virtual void FillSkins(PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                           int levelNumber);
    // Bot i (the i-th owner given) gets the i-th drawn skin of each kind; replaces earlier entries.
    void FillSkins(PlayerSkinsDictionary& skins, const BotsSkinsData& skinsData,
                   std::span<const app::PlayerType> bots, int levelNumber);

protected:
    // floor(rarity modifier x the kind's curve at the level number, truncated).
    virtual int GetSkinUpgradeLevel(app::PlayerType owner, const BotSkin& skin, int levelNumber,
                                    const PlayerSkinsModel& player);

private:
    IBotsLevelStageSource& _levels;
    IBotSkinsRegistry& _registry;
    BotSkinsGroupsConfig& _groups;
    BotSkinsUpgradesConfig& _upgrades;
};

}  // namespace brevok::Bots
