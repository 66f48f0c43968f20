#include "skins/sheet/SkinsSheetParsingProcessor.h"

#include "platform/core/Log.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {

namespace {

template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string_view id) {
    for (const Row& row : rows) {
        if (row.Id == id) {
            return &row;
        }
    }
    return nullptr;
}

RoleStatsContainer CreateRoleStats(const SkinsSheetContainer::ConfigsRow& row,
                                   const std::vector<SkinsSheetContainer::StatsRow>& stats) {
    std::vector<RoleStatConfig> configs;
    for (const std::string& id : row.upgrades.ids) {
        if (const auto* stat = FindRow(stats, id)) {
            std::vector<RoleStatsData> steps;
            for (const auto& element : stat->levels) {
                steps.push_back({element.level, element.stats.value});
            }
            configs.emplace_back(stat->type, RoleStats(std::move(steps)));
        }
    }
    return RoleStatsContainer(std::move(configs));
}

}  // namespace

platform::Task<bool> BaseSkinsSheetParsingProcessor::TryProcess(SkinsSheetContainer& container) {
    ParseSkinConfigs(container);
    ParseSkinsCosts(container);
    co_return true;
}

void BaseSkinsSheetParsingProcessor::ParseSkinConfigs(const SkinsSheetContainer& container) {
    std::map<std::string, SkinsSkillsSheetData::SkinEntries, std::less<>> skills;
    for (const SkinsSheetContainer::ConfigsRow& row : container.Configs) {
        BrevokSkin* skin = GetSkinById(row.Id);
        if (skin == nullptr) {
            platform::Log::Warning("BaseSkinsSheetParsingProcessor", "ParseSkinConfig",
                                   "Skin with ID " + row.Id + " not found.");
            continue;
        }
        skin->SetBalance({row.is_available, row.rarity, row.upgrades.level_max, row.upgrades.costs,
                          row.drop_rule, row.availability_rule, row.unlock_rule, row.unlock_level.player});
        skin->SetRoleStats(CreateRoleStats(row, container.Stats));
        SkinsSkillsSheetData::SkinEntries entries;
        for (const std::string& id : row.upgrades.ids) {
            if (const auto* skill = FindRow(container.Skills, id)) {
                entries.Skills.push_back(*skill);
            }
        }
        if (skin->GetSkinType() == Quenby::SkinSystem::SkinType::Leader) {
            for (const std::string& id : row.upgrades.ids) {
                if (const auto* ability = FindRow(container.Abilities, id)) {
                    entries.Ability.push_back(*ability);
                    break;
                }
            }
        }
        skills[row.Id] = std::move(entries);
    }
    if (!container.Configs.empty()) {
        GetSkillsData().SetBalance(std::move(skills));
    }
}

void BaseSkinsSheetParsingProcessor::ParseSkinsCosts(const SkinsSheetContainer& container) {
    if (container.Costs.empty()) {
        platform::Log::Info("BaseSkinsSheetParsingProcessor", "ParseSkinsCosts",
                            "Skins Costs sheet is empty.");
        return;
    }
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
    return dynamic_cast<BrevokSkin*>(_collection.FindSkin(id));
}

}  // namespace brevok::Skins
