// Copies the bots' balance sheet into the bot configs: behaviour delays, the preset, behaviour and
// skin groups, the skin rarity modifiers, the bots' upgrade curves and the bots' skin upgrade and
// promotion curves. A page without rows (or an invalid one) leaves its config as it was, logged;
// each step stands alone. A type in an upgrades page without its extrapolation row fails the sheet
// at that step (the earlier steps stay applied). Lists are replaced whole, in page order.
#pragma once

#include <utility>
#include <vector>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/types/EUpgradeType.h"
#include "battle/balance/GainBalances.h"
#include "bots/balance/BotsPresetsSheetContainer.h"

namespace brevok::Bots {

class BotBehaviourConfig;
class BotBehavioursGroupsConfig;
class BotPresetsGroupsConfig;
class BotSkinsGroupsConfig;
class BotSkinsUpgradesConfig;
class BotGroupsConfig;

class BaseBotsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<BotsPresetsSheetContainer> {
public:
    platform::Task<bool> TryProcess(BotsPresetsSheetContainer& container) override;

    // Null when no behaviour has the id.
    [[nodiscard]] virtual BotBehaviourConfig* GetBehavioursContainer(const std::string& behaviourId) = 0;
    [[nodiscard]] virtual BotPresetsGroupsConfig& GetBotPresetsGroupsConfig() = 0;
    [[nodiscard]] virtual BotBehavioursGroupsConfig& GetBotBehavioursGroupsConfig() = 0;
    [[nodiscard]] virtual BotSkinsGroupsConfig& GetBotSkinsGroupsConfig() = 0;
    [[nodiscard]] virtual BotSkinsUpgradesConfig& GetBotSkinsUpgradesConfig() = 0;
    // Replaces the bots' upgrade curves with these, in this order.
    virtual void SetBotsUpgrades(
        std::vector<std::pair<app::EUpgradeType, Gameplays::GainBalances>> upgrades) = 0;

    // The three upgrade steps alone; false when a type lacks its extrapolation row.
    static bool ParseSkinsRarities(BotSkinsUpgradesConfig& config, const BotsSkinsRaritiesSheet& sheet);
    bool ParseBotsUpgrades(const BotsUpgradesSheet& sheet,
                           const BotsUpgradesExtrapolationsSheet& extrapolations);
    static bool ParseSkinsUpgrades(BotSkinsUpgradesConfig& config, const BotsSkinsUpgradesSheet& sheet,
                                   const BotsSkinsUpgradesExtrapolationsSheet& extrapolations);

private:
    void ParseBehaviour(const BotsBehavioursSheet& sheet);
    static void ParseGroups(BotGroupsConfig& config, const BaseBotGroupsSheet& sheet, const char* method);
};

}  // namespace brevok::Bots
