/*
 * Turns a parsed sheet container into calls on the bot configs. TryProcess runs the steps one
 * after another and gets each target config from a virtual getter, so a derived class decides
 * which configs are written. The list steps build their whole result in a local vector and hand it
 * over in a single call at the end, so a step that stops early has not touched its config.
 */
#include "bots/balance/BaseBotsSheetParsingProcessor.h"

#include <memory>

#include "bots/balance/GainBalancesLevelCurve.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "bots/configs/BotGroupsConfig.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "platform/core/Log.h"

namespace brevok::Bots {

// Only the two upgrade curve steps can end the run with false, and when the first does, the skin
// curves are not attempted. The container is taken by reference, so it must stay alive until the
// task has finished.
platform::Task<bool> BaseBotsSheetParsingProcessor::TryProcess(BotsPresetsSheetContainer& container) {
    ParseBehaviour(container.behaviours);
    ParseGroups(GetBotPresetsGroupsConfig(), container.presets_groups, "ParsePresetsGroups");
    ParseGroups(GetBotBehavioursGroupsConfig(), container.behaviours_groups, "ParseBehavioursGroups");
    ParseGroups(GetBotSkinsGroupsConfig(), container.skins_groups, "ParseSkinsGroups");
    // The result is not checked because this step returns true on both of its paths.
    ParseSkinsRarities(GetBotSkinsUpgradesConfig(), container.skins_rarities);
    if (!ParseBotsUpgrades(container.upgrades, container.upgrades_extrapolation)) {
        co_return false;
    }
    if (!ParseSkinsUpgrades(GetBotSkinsUpgradesConfig(), container.skins_upgrades,
                            container.skins_upgrades_extrapolations)) {
        co_return false;
    }
    co_return true;
}

void BaseBotsSheetParsingProcessor::ParseBehaviour(const BotsBehavioursSheet& sheet) {
    for (const BotsBehavioursSheet::Row& row : sheet.Rows) {
        // An unknown id costs only its own row, and the rows after it are still applied. If an id
        // occurs twice, both rows are set in page order, the later one last.
        BotBehaviourConfig* config = GetBehavioursContainer(row.Id);
        if (config == nullptr) {
            platform::Log::Warning("BaseBotsSheetParsingProcessor", "ParseBehaviour",
                                   "behaviourConfig is null for behaviourId=" + row.Id);
            continue;
        }
        config->SetBalance(row.StartCalculationDelay(), row.SendingDelay());
    }
}

// One routine serves the three group pages; method only tells them apart in the log.
void BaseBotsSheetParsingProcessor::ParseGroups(BotGroupsConfig& config, const BaseBotGroupsSheet& sheet,
                                                const char* method) {
    if (!sheet.IsValid()) {
        platform::Log::Warning("BaseBotsSheetParsingProcessor", method, "presetsGroupsSheet is not valid");
        return;
    }
    std::vector<BaseBotGroupConfigData> groups;
    // Rows map one to one to groups: a repeated id is not merged, and a row without elements gives
    // a group with no items.
    for (const BaseBotGroupsSheet::Row& row : sheet.Rows) {
        BaseBotGroupConfigData group;
        group._id = row.Id;
        group._selectionMode = row.selection_mode;
        for (const BaseBotGroupsSheet::Elem& element : row.elements) {
            group._items.push_back(element.item_id);
        }
        groups.push_back(std::move(group));
    }
    config.SetBalance(std::move(groups));
}

bool BaseBotsSheetParsingProcessor::ParseSkinsRarities(BotSkinsUpgradesConfig& config,
                                                       const BotsSkinsRaritiesSheet& sheet) {
    if (!sheet.IsValid()) {
        platform::Log::Info("BotsSkinsRaritiesSheetsParser", "Parse",
                            "sheet is empty. Skipping config update.");
        return true;
    }
    std::vector<BotSkinRarityModifiersData> modifiers;
    for (const BotsSkinsRaritiesSheet::Row& row : sheet.Rows) {
        modifiers.push_back({row.Id, row.Modifiers()});
    }
    config.SetRarityModifiers(std::move(modifiers));
    return true;
}

bool BaseBotsSheetParsingProcessor::ParseBotsUpgrades(const BotsUpgradesSheet& sheet,
                                                      const BotsUpgradesExtrapolationsSheet& extrapolations) {
    // Curves need both pages, so a lone filled one also counts as nothing to do and reports
    // success.
    if (sheet.Rows.empty() || extrapolations.Rows.empty()) {
        platform::Log::Info("BotsUpgradesSheetsParser", "Parse",
                            "One of the sheets is empty. Skipping config update.");
        return true;
    }
    std::vector<std::pair<app::EUpgradeType, Gameplays::GainBalances>> upgrades;
    // Levels yields only types with at least one filled cell. If only Speed has values, only Speed
    // needs an extrapolation row, and extrapolation rows for other types go unused.
    for (auto& [type, levels] : sheet.Levels()) {
        const BotsUpgradesExtrapolationsSheet::Row* formula = nullptr;
        // The first row with the type wins; later duplicates are not looked at.
        for (const auto& row : extrapolations.Rows) {
            if (row.Id == type) {
                formula = &row;
                break;
            }
        }
        if (formula == nullptr) {
            platform::Log::Error("BotsUpgradesSheetsParser", "Parse",
                                 "upgrade type " + std::to_string(static_cast<int>(type)) +
                                     " has no row in upgrades_extrapolation; the sheet is invalid");
            // Returning here drops the curves gathered so far, so SetBotsUpgrades is not called
            // with a partial list.
            return false;
        }
        upgrades.emplace_back(type, Gameplays::GainBalances(levels, formula->level_formula.Convert()));
    }
    SetBotsUpgrades(std::move(upgrades));
    return true;
}

// Works as ParseBotsUpgrades does, but each skin type gets two curves, level and promotion, from a
// single extrapolation row.
bool BaseBotsSheetParsingProcessor::ParseSkinsUpgrades(
    BotSkinsUpgradesConfig& config, const BotsSkinsUpgradesSheet& sheet,
    const BotsSkinsUpgradesExtrapolationsSheet& extrapolations) {
    if (sheet.Rows.empty() || extrapolations.Rows.empty()) {
        platform::Log::Info("BotsSkinsUpgradesSheetsParser", "Parse",
                            "One of the sheets is empty. Skipping config update.");
        return true;
    }
    std::vector<BotSkinUpgradesGainBalances> balances;
    for (const BotsSkinsUpgradesSheet::SkinLevels& levels : sheet.Levels()) {
        const BotsSkinsUpgradesExtrapolationsSheet::Row* formula = nullptr;
        for (const auto& row : extrapolations.Rows) {
            if (row.Id == levels.Type) {
                formula = &row;
                break;
            }
        }
        // Only a missing row fails. A row lacking its level or promotion element passes, and that
        // curve is built from a default formula.
        if (formula == nullptr) {
            platform::Log::Error("BotsSkinsUpgradesSheetsParser", "Parse",
                                 "skin type " + std::string(ToString(levels.Type)) +
                                     " has no row in skins_upgrades_extrapolations; the sheet is invalid");
            return false;
        }
        BotSkinUpgradesGainBalances entry;
        entry._skinType = levels.Type;
        // Both curves take their points from the same sheet rows, so they share the same level
        // keys and differ in values and formula.
        entry._levelGainBalances = std::make_shared<GainBalancesLevelCurve>(
            Gameplays::GainBalances(levels.Levels, formula->Level().Convert()));
        entry._promotionGainBalances = std::make_shared<GainBalancesLevelCurve>(
            Gameplays::GainBalances(levels.Promotions, formula->Promotion().Convert()));
        balances.push_back(std::move(entry));
    }
    config.SetBalance(std::move(balances));
    return true;
}

}  // namespace brevok::Bots
