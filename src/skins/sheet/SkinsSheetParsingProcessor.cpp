/*
 * Carries a filled skins sheet over into the live skin objects and the price config. The base
 * class does the copying and asks its subclass for the two targets, so it does not depend on where
 * they are kept. Skins are updated one row at a time in place, while the price tables are replaced
 * in one go.
 */
#include "skins/sheet/SkinsSheetParsingProcessor.h"

#include "platform/core/Log.h"
#include "skins/sheet/SkinAbilitiesDataFactory.h"
#include "skins/sheet/SkinSkillDataFactory.h"
#include "skins/sheet/SkinStatsDataFactory.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

// Skins come before prices, so an exception from a skin row leaves the price tables as they were.
// Skipped rows and an empty costs page still give true.
platform::Task<bool> BaseSkinsSheetParsingProcessor::TryProcess(SkinsSheetContainer& container) {
    ParseSkinConfigs(container);
    ParseSkinsCosts(container);
    co_return true;
}

void BaseSkinsSheetParsingProcessor::ParseSkinConfigs(const SkinsSheetContainer& container) {
    for (const SkinsSheetContainer::ConfigsRow& row : container.Configs) {
        BrevokSkin* skin = GetSkinById(row.Id);
        if (skin == nullptr) {
            platform::Log::Warning("BaseSkinsSheetParsingProcessor", "ParseSkinConfig",
                                   "Skin with ID " + row.Id + " not found.");
            continue;
        }
        // Matched by position against SkinBalance, so a reordered field there must be moved here
        // too.
        skin->SetBalance({row.is_available, row.rarity, row.upgrades.level_max, row.upgrades.costs,
                          row.drop_rule, row.availability_rule, row.unlock_rule, row.unlock_level.player});
        skin->SetRoleStats(SkinStatsDataFactory::CreateConfigs(row, container.Stats));
        // A throw here leaves this skin with its new balance and role stats but its former skills.
        skin->SetSkillsBalance(SkinSkillDataFactory::CreateConfigs(row, container.Skills));
        // Only leaders carry an ability. A null result is passed on as well, which clears an
        // ability the sheet no longer lists.
        if (auto* leader = dynamic_cast<LeaderSkin*>(skin)) {
            leader->SetAbilityBalance(SkinAbilitiesDataFactory::CreateConfig(row, container.Abilities));
        }
    }
}

void BaseSkinsSheetParsingProcessor::ParseSkinsCosts(const SkinsSheetContainer& container) {
    if (container.Costs.empty()) {
        platform::Log::Info("BaseSkinsSheetParsingProcessor", "ParseSkinsCosts",
                            "Skins Costs sheet is empty.");
        return;
    }
    // Gathered locally first, so the config receives the complete set in a single call.
    std::vector<SkinUpgradeData> tables;
    for (const SkinsSheetContainer::CostsRow& row : container.Costs) {
        SkinUpgradeData table{row.Id, {}};
        for (const auto& element : row.levels) {
            table.PricesData.Prices.push_back({element.level, element.costs.fragments, element.costs.cost});
        }
        tables.push_back(std::move(table));
    }
    GetSkinUpgradeConfig().SetBalance(std::move(tables));
}

BrevokSkin* SkinsCsvSheetParsingProcessor::GetSkinById(std::string_view id) {
    // The cast gives null both for a missing skin and for one of another class, so the caller
    // needs just one check.
    return dynamic_cast<BrevokSkin*>(_collection.FindSkin(id));
}

}  // namespace brevok::Skins
