/*
 * Describes how the five pages of the skins sheet map onto row structs, and which numeric ranges
 * each row must keep. The constructor builds a binder per page, inner column groups first, and
 * registers it through AddSheet with its target vector and its row check. The checks judge one row
 * at a time: none follows an id to another page or compares rows. Ids are joined later by the
 * factories that read the filled vectors.
 */
#include "skins/sheet/SkinsSheetContainer.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "battle/balance/GainBalances.h"

namespace brevok::Skins {

namespace {

// Builds the name table for an enum column from a braced list, keeping its order. Callers must
// spell out E, since it cannot be deduced from nested braces.
template <class E>
platform::CsvEnumNames<E> Names(std::initializer_list<std::pair<const char*, E>> names) {
    platform::CsvEnumNames<E> out;
    for (const auto& [name, value] : names) {
        out.emplace_back(name, value);
    }
    return out;
}

}  // namespace

SkinsSheetContainer::SkinsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    // The accepted rarity names come from MemberName over All, so a new rarity must be added to
    // both before a sheet can name it. The other enums list their names by hand below.
    platform::CsvEnumNames<ERarityType> rarities;
    for (ERarityType rarity : RarityTypeExtensions::All) {
        rarities.emplace_back(std::string(RarityTypeExtensions::MemberName(rarity)), rarity);
    }
    // Nested groups need their own binder, filled before the outer binder takes it. The names
    // given here form dotted paths with the outer ones, such as "upgrades.level_max", and the row
    // checks spell the same paths by hand; rename both together.
    platform::CsvBinder<UpgradesColumns> upgrades;
    upgrades.List("ids", &UpgradesColumns::ids)
        .Column("level_max", &UpgradesColumns::level_max)
        .Column("costs", &UpgradesColumns::costs);
    platform::CsvBinder<UnlockLevelColumns> unlockLevel;
    unlockLevel.Column("player", &UnlockLevelColumns::player);
    platform::CsvBinder<ConfigsRow> configs;
    // The id is what the parsing processor uses to find the skin, while upgrades.ids leads to the
    // rows of the stats, skills and abilities pages.
    configs.Column("id", &ConfigsRow::Id)
        .Column("is_available", &ConfigsRow::is_available)
        .Column("rarity", &ConfigsRow::rarity, rarities)
        .Nested("upgrades", &ConfigsRow::upgrades, upgrades)
        .Column("drop_rule", &ConfigsRow::drop_rule,
                Names<EDropRule>({{"BY_LEVEL_NUMBER", EDropRule::BY_LEVEL_NUMBER},
                                  {"UNLOCKED", EDropRule::UNLOCKED},
                                  {"DISABLED", EDropRule::DISABLED}}))
        .Column("availability_rule", &ConfigsRow::availability_rule,
                Names<EAvailabilityRule>({{"SHOW_ALWAYS", EAvailabilityRule::SHOW_ALWAYS},
                                          {"SHOW_UNLOCKED", EAvailabilityRule::SHOW_UNLOCKED},
                                          {"DISABLED", EAvailabilityRule::DISABLED}}))
        .Column("unlock_rule", &ConfigsRow::unlock_rule,
                Names<EUnlockRule>({{"DISABLED", EUnlockRule::DISABLED},
                                    {"ALWAYS", EUnlockRule::ALWAYS},
                                    {"BY_LEVEL_NUMBER", EUnlockRule::BY_LEVEL_NUMBER},
                                    {"HAS_FRAGMENTS", EUnlockRule::HAS_FRAGMENTS}}))
        .Nested("unlock_level", &ConfigsRow::unlock_level, unlockLevel);
    // The target vectors are members, so they are already constructed when this body runs. The
    // check is wrapped in RowCheck for the same row type as the binder, which keeps page, vector
    // and check in step.
    AddSheet("configs", Configs, configs, RowCheck<ConfigsRow>(CheckConfigs));

    // Built from the inside out: the columns of a price, then one level holding them, then the row
    // with its list of levels. The remaining pages with levels follow the same pattern.
    platform::CsvBinder<CostColumns> costColumns;
    costColumns.Column("fragments", &CostColumns::fragments).Column("cost", &CostColumns::cost);
    platform::CsvBinder<CostElement> costElement;
    costElement.Column("level", &CostElement::level)
        .Column("promotion", &CostElement::promotion)
        .Nested("costs", &CostElement::costs, costColumns);
    platform::CsvBinder<CostsRow> costs;
    costs.Column("id", &CostsRow::Id).List("levels", &CostsRow::levels, costElement);
    AddSheet("costs", Costs, costs, RowCheck<CostsRow>(CheckCosts));

    platform::CsvBinder<StatColumns> statColumns;
    statColumns.Column("value", &StatColumns::value);
    platform::CsvBinder<StatElement> statElement;
    statElement.Column("level", &StatElement::level).Nested("stats", &StatElement::stats, statColumns);
    platform::CsvBinder<StatsRow> stats;
    // This type is read by name, unlike the types of skills and abilities, so only the six names
    // listed here are mapped.
    stats.Column("id", &StatsRow::Id)
        .Column("type", &StatsRow::type,
                Names<app::EUpgradeType>({{"None", app::EUpgradeType::None},
                                          {"Limit", app::EUpgradeType::Limit},
                                          {"Start", app::EUpgradeType::Start},
                                          {"Spawn", app::EUpgradeType::Spawn},
                                          {"Speed", app::EUpgradeType::Speed},
                                          {"DuplicateOnSpawn", app::EUpgradeType::DuplicateOnSpawn}}))
        .List("levels", &StatsRow::levels, statElement);
    AddSheet("stats", Stats, stats, RowCheck<StatsRow>(CheckStats));

    platform::CsvBinder<SkillColumns> skillColumns;
    skillColumns.Column("stat_1", &SkillColumns::stat_1)
        .Column("stat_2", &SkillColumns::stat_2)
        .Column("stat_3", &SkillColumns::stat_3);
    platform::CsvBinder<SkillElement> skillElement;
    skillElement.Column("level", &SkillElement::level).Nested("stats", &SkillElement::stats, skillColumns);
    // The type stays a plain number with no name table, and CheckSkills does not look at it. A
    // number without a config class is first noticed in SkinSkillDataFactory, which throws.
    platform::CsvBinder<SkillsRow> skills;
    skills.Column("id", &SkillsRow::Id)
        .Column("type", &SkillsRow::type)
        .List("levels", &SkillsRow::levels, skillElement);
    AddSheet("skills", Skills, skills, RowCheck<SkillsRow>(CheckSkills));

    platform::CsvBinder<ActivationDelayColumns> delays;
    delays.Column("player", &ActivationDelayColumns::player).Column("bot", &ActivationDelayColumns::bot);
    platform::CsvBinder<AbilityColumns> abilityColumns;
    abilityColumns.Column("stat_1", &AbilityColumns::stat_1)
        .Column("stat_2", &AbilityColumns::stat_2)
        .Column("cooldown", &AbilityColumns::cooldown)
        .Column("preload", &AbilityColumns::preload);
    platform::CsvBinder<AbilityElement> abilityElement;
    abilityElement.Column("level", &AbilityElement::level)
        .Nested("stats", &AbilityElement::stats, abilityColumns);
    // As with skills, the type is a bare number that SkinAbilitiesDataFactory resolves. The
    // activation delays belong to the whole row, while cooldown and preload are set per level.
    platform::CsvBinder<AbilitiesRow> abilities;
    abilities.Column("id", &AbilitiesRow::Id)
        .Column("type", &AbilitiesRow::type)
        .Nested("activation_delay", &AbilitiesRow::activation_delay, delays)
        .List("levels", &AbilitiesRow::levels, abilityElement);
    AddSheet("abilities", Abilities, abilities, RowCheck<AbilitiesRow>(CheckAbilities));
}

// Checks only the numeric columns; the ids and the price table name are not verified to exist.
void SkinsSheetContainer::CheckConfigs(const ConfigsRow& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    check.WholeInRange("upgrades.level_max", row.upgrades.level_max, 0, MaxSkinLevel);
    // This is a level of the player, not of the skin, so its cap comes from the gameplay balances.
    check.WholeInRange("unlock_level.player", row.unlock_level.player, 0, Gameplays::GainBalances::MaxLevel);
}

// An empty level list passes, as the loop then has nothing to check. Neither the order of the
// levels nor repeated ones are looked at.
void SkinsSheetContainer::CheckCosts(const CostsRow& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        const CostElement& level = row.levels[i];
        // The index is zero-based and names the offending element: the third level's fragments are
        // reported as "levels[2].costs.fragments".
        const std::string field = fmt::format("levels[{}]", i);
        check.WholeInRange(field + ".level", level.level, 0, MaxSkinLevel);
        check.WholeInRange(field + ".promotion", level.promotion, 0, MaxSkinLevel);
        check.WholeInRange(field + ".costs.fragments", level.costs.fragments, 0, MaxPrice);
        check.WholeInRange(field + ".costs.cost", level.costs.cost, 0, MaxPrice);
    }
}

void SkinsSheetContainer::CheckStats(const StatsRow& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        const std::string field = fmt::format("levels[{}]", i);
        check.WholeInRange(field + ".level", row.levels[i].level, 0, MaxSkinLevel);
        // Role stats may be negative, so the range is symmetric: -1000 to 1000. The level above is
        // a whole number and starts at 0.
        check.InRange(field + ".stats.value", row.levels[i].stats.value, -MaxStatValue, MaxStatValue);
    }
}

// The same limits hold for all three stats whatever the skill type, as the check does not know
// which of them a given skill reads.
void SkinsSheetContainer::CheckSkills(const SkillsRow& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        const SkillElement& level = row.levels[i];
        const std::string field = fmt::format("levels[{}]", i);
        check.WholeInRange(field + ".level", level.level, 0, MaxSkinLevel);
        check.InRange(field + ".stats.stat_1", level.stats.stat_1, -MaxStatValue, MaxStatValue);
        check.InRange(field + ".stats.stat_2", level.stats.stat_2, -MaxStatValue, MaxStatValue);
        check.InRange(field + ".stats.stat_3", level.stats.stat_3, -MaxStatValue, MaxStatValue);
    }
}

void SkinsSheetContainer::CheckAbilities(const AbilitiesRow& row,
                                         Quenby::BalanceSheets::SheetRowCheck& check) {
    // Delays, like the cooldown below, are lengths of time and so start at 0, whereas stat_1 and
    // stat_2 may go below it.
    check.InRange("activation_delay.player", row.activation_delay.player, 0.0, MaxStatValue);
    check.InRange("activation_delay.bot", row.activation_delay.bot, 0.0, MaxStatValue);
    for (std::size_t i = 0; i < row.levels.size(); ++i) {
        const AbilityElement& level = row.levels[i];
        const std::string field = fmt::format("levels[{}]", i);
        check.WholeInRange(field + ".level", level.level, 0, MaxSkinLevel);
        check.InRange(field + ".stats.stat_1", level.stats.stat_1, -MaxStatValue, MaxStatValue);
        check.InRange(field + ".stats.stat_2", level.stats.stat_2, -MaxStatValue, MaxStatValue);
        check.InRange(field + ".stats.cooldown", level.stats.cooldown, 0.0, MaxStatValue);
        // The share of the first cooldown already run.
        check.InRange(field + ".stats.preload", level.stats.preload, 0.0, 1.0);
    }
}

}  // namespace brevok::Skins
