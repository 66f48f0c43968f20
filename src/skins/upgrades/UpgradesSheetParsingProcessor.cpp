/*
 * Turns the parsed upgrades pages into curves and installs them in the shared configs. The
 * player's and the neutral side's configs are handled independently, each built in local lists and
 * handed over only when complete. Derived classes decide which config objects receive the result.
 */
#include "skins/upgrades/UpgradesSheetParsingProcessor.h"

#include <string>

#include "platform/core/Log.h"
#include "skins/upgrades/UpgradesConfigs.h"

namespace brevok::Skins::Upgrades {

using app::EUpgradeType;
using Gameplays::GainBalances;

namespace {

// Returns the first row of the type, so a later duplicate is ignored. The pointer refers into the
// vector and holds only while that vector is unchanged.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, EUpgradeType type) {
    for (const Row& row : rows) {
        if (row.Id == type) {
            return &row;
        }
    }
    return nullptr;
}

void LogMissing(const char* method, const char* page, EUpgradeType type) {
    platform::Log::Error(
        "BaseUpgradesSheetParsingProcessor", method,
        std::string("no row on ") + page + " for type " + std::to_string(static_cast<int>(type)));
}

}  // namespace

platform::Task<bool> BaseUpgradesSheetParsingProcessor::TryProcess(UpgradesSheetContainer& container) {
    // Both configs are tried even when one fails.
    const bool player = SetPlayerUpgradesConfig(container);
    const bool neutral = SetNeutralUpgradesConfig(container);
    // The result is false if either side failed, yet the side that succeeded has already been
    // replaced.
    co_return player&& neutral;
}

bool BaseUpgradesSheetParsingProcessor::SetPlayerUpgradesConfig(const UpgradesSheetContainer& container) {
    if (container.Player.empty() || container.PlayerBase.empty() || container.PlayerExtrapolations.empty()) {
        platform::Log::Info("BaseUpgradesSheetParsingProcessor", "SetPlayerUpgradesConfig",
                            "One of the sheets is empty. Skipping config update.");
        // Missing pages count as success, so a partly filled sheet does not fail the whole parse.
        return true;
    }
    std::vector<UpgradeGainBalances> values;
    std::vector<UpgradeGainBalances> costs;
    // The player_base page decides which types exist: a type found only on the other two pages is
    // not picked up.
    for (const UpgradesSheetContainer::PlayerBaseRow& base : container.PlayerBase) {
        const auto* row = FindRow(container.Player, base.Id);
        const auto* formulas = FindRow(container.PlayerExtrapolations, base.Id);
        if (row == nullptr || formulas == nullptr) {
            LogMissing("SetPlayerUpgradesConfig", row == nullptr ? "player" : "player_extrapolations",
                       base.Id);
            // Returning before SetBalance leaves the earlier curves whole, even when preceding
            // types were converted.
            return false;
        }
        values.emplace_back(base.Id,
                            GainBalances(row->Values(), formulas->value_formula.Convert(), base.base_value));
        // Costs pass no base value, unlike the values above, which start from base_value.
        costs.emplace_back(base.Id, GainBalances(row->Costs(), formulas->cost_formula.Convert()));
    }
    GetPlayerUpgradesConfig().SetBalance(std::move(values), std::move(costs));
    return true;
}

bool BaseUpgradesSheetParsingProcessor::SetNeutralUpgradesConfig(const UpgradesSheetContainer& container) {
    if (container.Neutral.empty() || container.NeutralExtrapolations.empty()) {
        platform::Log::Info("BaseUpgradesSheetParsingProcessor", "SetNeutralUpgradesConfig",
                            "One of the sheets is empty. Skipping config update.");
        return true;
    }
    std::vector<UpgradeGainBalances> levels;
    // The loop keeps the returned vector alive, so the points can be moved out of it below.
    for (auto& [type, points] : container.NeutralLevelsByType()) {
        const auto* formula = FindRow(container.NeutralExtrapolations, type);
        if (formula == nullptr) {
            LogMissing("SetNeutralUpgradesConfig", "neutral_extrapolations", type);
            return false;
        }
        levels.emplace_back(type, GainBalances(std::move(points), formula->level_formula.Convert()));
    }
    GetNeutralUpgradesConfig().SetBalance(std::move(levels));
    return true;
}

PlayerUpgradesConfig& UpgradesCsvSheetParsingProcessor::GetPlayerUpgradesConfig() {
    return _upgradesConfigs.PlayerUpgradesConfig();
}

NeutralUpgradesConfig& UpgradesCsvSheetParsingProcessor::GetNeutralUpgradesConfig() {
    return _upgradesConfigs.NeutralUpgradesConfig();
}

}  // namespace brevok::Skins::Upgrades
