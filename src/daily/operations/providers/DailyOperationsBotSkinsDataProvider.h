// The bots' skins of a daily-operations battle: drawn as in the campaign (which skin of each group,
// the player's own left out) but from the held mission's skin groups, each skin's level from the
// day's snapshot through the bot skin level resolver rather than the level curves. Main thread.
#pragma once

#include <span>

#include "bots/skins/BotsSkinsDataProvider.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;
class DailyOperationsBotSkinLevelResolver;

class DailyOperationsBotSkinsDataProvider final : public Bots::BotsSkinsDataProvider {
public:
    using Inject = platform::di::Inject<Bots::IBotsLevelStageSource&, Bots::IBotSkinsRegistry&,
                                        Bots::BotSkinsGroupsConfig&, Bots::BotSkinsUpgradesConfig&,
                                        DailyOperationsBattleContext&, DailyOperationsBotSkinLevelResolver&>;
    DailyOperationsBotSkinsDataProvider(Bots::IBotsLevelStageSource& levels,
                                        Bots::IBotSkinsRegistry& registry, Bots::BotSkinsGroupsConfig& groups,
                                        Bots::BotSkinsUpgradesConfig& upgrades,
                                        DailyOperationsBattleContext& context,
                                        DailyOperationsBotSkinLevelResolver& resolver)
        : BotsSkinsDataProvider(levels, registry, groups, upgrades),
          _battleContext(context),
          _botSkinLevelResolver(resolver) {}

    using BotsSkinsDataProvider::FillColorSkins;
    using BotsSkinsDataProvider::FillSkins;

    // The held mission's groups; levelNumber is ignored for the day's generation level.
    void FillSkins(Bots::PlayerSkinsDictionary& skins, std::span<const app::PlayerType> bots,
                   int levelNumber) override;
    void FillColorSkins(Bots::BotColorSkinsDictionary& colors, std::span<const app::PlayerType> bots);

protected:
    int GetSkinUpgradeLevel(app::PlayerType owner, const Bots::BotSkin& skin, int levelNumber,
                            const Bots::PlayerSkinsModel& player) override;

private:
    DailyOperationsBattleContext& _battleContext;
    DailyOperationsBotSkinLevelResolver& _botSkinLevelResolver;
};

}  // namespace brevok::App::DailyOperations::Gameplay
