// Chooses the bots' building, fighter and leader skins from the skin groups of the campaign stage
// (the player's own skin left out in the NO_PLAYER modes, ids the registry lacks never drawn) and
// their upgrade levels from the level curves corrected by rarity, and the bots' colour skins from the
// stage's colour group (without the player's colour in the NO_PLAYER modes). Main thread, at the
// bot set-up and at level load.
#pragma once

#include <map>
#include <span>

#include "bots/configs/BotsStageData.h"
#include "bots/skins/BotSkinsRegistry.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotSkinsGroupsConfig;
class BotSkinsUpgradesConfig;
class IBotsLevelStageSource;

// Every owner's colour skin.
using BotColorSkinsDictionary = std::map<app::PlayerType, BotSkin>;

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

    // The colour skins of the campaign stage of levelNumber; not virtual, every mode colours its bots
    // from the campaign stage.
    void FillColorSkins(BotColorSkinsDictionary& colors, std::span<const app::PlayerType> bots,
                        int levelNumber);
    // Bot i gets the i-th colour drawn from the colour group; the Player entry, when present, is
    // the player's colour. Nothing without bots.
    void FillColorSkins(BotColorSkinsDictionary& colors, const BotsSkinsData& skinsData,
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
