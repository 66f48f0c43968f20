/*
 * Turns the ids listed in a configs row into a container of skill configs. CreateConfigs resolves
 * each id against the skills page, and CreateConfig copies the levels of one matched row and picks
 * the concrete class by its numeric type. Unlike the ability factory, it collects every listed id
 * that matches instead of stopping at the first.
 */
#include "skins/sheet/SkinSkillDataFactory.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brevok::Skins {

namespace {

// Builds the concrete config as const and returns it through the base pointer, so that configs of
// different classes fit in one vector.
template <class TConfig>
std::shared_ptr<const Skills::SkillConfig> Make(Skills::SkillStats stats) {
    return std::make_shared<const TConfig>(std::move(stats));
}

}  // namespace

Skills::SkillsConfigsContainer SkinSkillDataFactory::CreateConfigs(
    const SkinsSheetContainer::ConfigsRow& row, const std::vector<SkinsSheetContainer::SkillsRow>& skills) {
    std::vector<std::shared_ptr<const Skills::SkillConfig>> configs;
    // The outer loop runs over the ids, which makes their order the order of the skills. With ids
    // "s2", "hp", "s1" and a page holding s1 and s2, the result is s2, s1; "hp" adds nothing. An
    // id listed twice gives two configs.
    for (const std::string& id : row.upgrades.ids) {
        for (const SkinsSheetContainer::SkillsRow& skill : skills) {
            if (skill.Id == id) {
                configs.push_back(CreateConfig(skill));
                // Leaves only the inner loop: the first row with this id wins, and the search goes
                // on with the next id.
                break;
            }
        }
    }
    return Skills::SkillsConfigsContainer(std::move(configs));
}

std::shared_ptr<const Skills::SkillConfig> SkinSkillDataFactory::CreateConfig(
    const SkinsSheetContainer::SkillsRow& skill) {
    std::vector<Skills::SkillData> rows;
    rows.reserve(skill.levels.size());
    for (const SkinsSheetContainer::SkillElement& element : skill.levels) {
        // Matched by position against SkillData, so the order of the three stats matters.
        rows.push_back({element.level, element.stats.stat_1, element.stats.stat_2, element.stats.stat_3});
    }
    Skills::SkillStats stats(std::move(rows));
    using app::ESkillType;
    // The type is a plain int from the sheet, so the cast can yield a value without a case here.
    // Such a value takes the default branch and reaches the throw below.
    switch (static_cast<ESkillType>(skill.type)) {
        case ESkillType::SpeedUpMoveToEnemy:
            return Make<Skills::IncreaseSelfAttackSpeedSkillConfig>(std::move(stats));
        case ESkillType::SlowDownEnemyMoveToCapture:
            return Make<Skills::SlowDownInBuildingAreaSkillConfig>(std::move(stats));
        case ESkillType::SlowDownMoveToSelf:
            return Make<Skills::ReduceSelfDefenceSpeedSkillConfig>(std::move(stats));
        case ESkillType::ReduceEnemyProductionAfterDamage:
            return Make<Skills::ReduceProductionAfterDamageSkillConfig>(std::move(stats));
        case ESkillType::IncreaseSelfProductionAfterDamage:
            return Make<Skills::IncreaseProductionAfterDamageSkillConfig>(std::move(stats));
        case ESkillType::DuplicateUnitOnSpawn:
            return Make<Skills::DuplicateOnSpawnSkillConfig>(std::move(stats));
        case ESkillType::UnlimitedPopulation:
            return Make<Skills::UnlimitedPopulationProduceSkillConfig>(std::move(stats));
        case ESkillType::PauseProductionAfterCapture:
            return Make<Skills::PauseProductionAfterCaptureSkillConfig>(std::move(stats));
        case ESkillType::REBORN_AFTER_DIE:
            return Make<Skills::RebornAfterDieSkillConfig>(std::move(stats));
        default:
            break;
    }
    // One bad type ends the whole CreateConfigs call, and the configs gathered so far are dropped
    // with it. The message carries the raw number from the sheet.
    throw std::invalid_argument(
        fmt::format("SkinSkillDataFactory->CreateConfig: Unknown skill type {0}", skill.type));
}

}  // namespace brevok::Skins
