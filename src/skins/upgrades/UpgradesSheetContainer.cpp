/*
 * Declares the five pages of the upgrades balance sheet, ties their columns to row structs and
 * gives each page a row check. Loaded rows stay in the container's vectors, and the parsing
 * processor later turns them into curve points. The neutral page has a row per level and a column
 * per type, so it is pivoted here into points per type. An empty neutral cell travels as a
 * negative level until that pivot drops it.
 */
#include "skins/upgrades/UpgradesSheetContainer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/types/UpgradeTypeExtensions.h"

namespace brevok::Skins::Upgrades {

using app::EUpgradeType;
using Gameplays::ExtrapolationSheetData;
using Gameplays::GainBalance;

namespace {

// Maps the text of an id cell to its enum value. A new upgrade type needs an entry here, and for
// the neutral side also a NeutralLevels field, its column, a case in LevelOf and a line in
// CheckNeutral.
platform::CsvEnumNames<EUpgradeType> UpgradeTypeNames() {
    return {{"None", EUpgradeType::None},   {"Limit", EUpgradeType::Limit},
            {"Start", EUpgradeType::Start}, {"Spawn", EUpgradeType::Spawn},
            {"Speed", EUpgradeType::Speed}, {"DuplicateOnSpawn", EUpgradeType::DuplicateOnSpawn}};
}

int LevelOf(const UpgradesSheetContainer::NeutralLevels& levels, EUpgradeType type) {
    switch (type) {
        case EUpgradeType::Limit:
            return levels.Limit;
        case EUpgradeType::Start:
            return levels.Start;
        case EUpgradeType::Spawn:
            return levels.Spawn;
        case EUpgradeType::Speed:
            return levels.Speed;
        case EUpgradeType::DuplicateOnSpawn:
            return levels.DuplicateOnSpawn;
        default:
            // Types without a neutral column read as an empty cell, so they yield no points.
            return -1;
    }
}

}  // namespace

// Values and Costs split the same steps into two curves with matching levels. A step of level 5,
// value 0.5, cost 100 becomes (5, 0.5) here and (5, 100) in Costs.
std::vector<GainBalance> UpgradesSheetContainer::PlayerRow::Values() const {
    std::vector<GainBalance> points;
    points.reserve(steps.size());
    for (const PlayerStep& step : steps) {
        points.push_back({step.level, step.value});
    }
    return points;
}

std::vector<GainBalance> UpgradesSheetContainer::PlayerRow::Costs() const {
    std::vector<GainBalance> points;
    points.reserve(steps.size());
    for (const PlayerStep& step : steps) {
        points.push_back({step.level, static_cast<float>(step.cost)});
    }
    return points;
}

// Pages are registered in the constructor body because the member vectors passed to AddSheet exist
// only once the base class and the members are constructed.
UpgradesSheetContainer::UpgradesSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<PlayerBaseRow> base;
    base.Column("id", &PlayerBaseRow::Id, UpgradeTypeNames())
        .Column("base_value", &PlayerBaseRow::base_value);
    AddSheet("player_base", PlayerBase, base,
             RowCheck<PlayerBaseRow>([](const PlayerBaseRow& row, auto& check) {
                 // The range is symmetric because a value may be negative, for a stat that
                 // improves by shrinking.
                 check.InRange("base_value", row.base_value, -MaxUpgradeValue, MaxUpgradeValue);
             }));

    platform::CsvBinder<PlayerStep> step;
    step.Column("level", &PlayerStep::level)
        .Column("value", &PlayerStep::value)
        .Column("cost", &PlayerStep::cost);
    platform::CsvBinder<PlayerRow> player;
    player.Column("id", &PlayerRow::Id, UpgradeTypeNames()).List("steps", &PlayerRow::steps, step);
    AddSheet("player", Player, player, RowCheck<PlayerRow>(CheckPlayer));

    platform::CsvBinder<PlayerExtrapolationsRow> playerExtrapolations;
    playerExtrapolations.Column("id", &PlayerExtrapolationsRow::Id, UpgradeTypeNames())
        .Nested("value_formula", &PlayerExtrapolationsRow::value_formula, ExtrapolationSheetData::Binder())
        .Nested("cost_formula", &PlayerExtrapolationsRow::cost_formula, ExtrapolationSheetData::Binder());
    AddSheet("player_extrapolations", PlayerExtrapolations, playerExtrapolations,
             RowCheck<PlayerExtrapolationsRow>([](const PlayerExtrapolationsRow& row, auto& check) {
                 row.value_formula.Check("value_formula", check);
                 row.cost_formula.Check("cost_formula", check);
             }));

    platform::CsvBinder<NeutralLevels> levels;
    levels.Column("Limit", &NeutralLevels::Limit)
        .Column("Start", &NeutralLevels::Start)
        .Column("Spawn", &NeutralLevels::Spawn)
        .Column("Speed", &NeutralLevels::Speed)
        .Column("DuplicateOnSpawn", &NeutralLevels::DuplicateOnSpawn);
    platform::CsvBinder<NeutralRow> neutral;
    // Here the id is a plain int, the absolute level number, not a type name as on the other
    // pages.
    neutral.Column("id", &NeutralRow::Id).Nested("upgrades", &NeutralRow::upgrades, levels);
    AddSheet("neutral", Neutral, neutral, RowCheck<NeutralRow>(CheckNeutral));

    platform::CsvBinder<NeutralExtrapolationsRow> neutralExtrapolations;
    neutralExtrapolations.Column("id", &NeutralExtrapolationsRow::Id, UpgradeTypeNames())
        .Nested("level_formula", &NeutralExtrapolationsRow::level_formula, ExtrapolationSheetData::Binder());
    AddSheet("neutral_extrapolations", NeutralExtrapolations, neutralExtrapolations,
             RowCheck<NeutralExtrapolationsRow>([](const NeutralExtrapolationsRow& row, auto& check) {
                 row.level_formula.Check("level_formula", check);
             }));
}

// Rows {1: Limit 2, Speed empty} and {5: Limit 4, Speed 3} give Limit the points (1, 2) and (5,
// 4), and Speed the single point (5, 3).
std::vector<std::pair<EUpgradeType, std::vector<GainBalance>>> UpgradesSheetContainer::NeutralLevelsByType()
    const {
    std::vector<std::pair<EUpgradeType, std::vector<GainBalance>>> levels;
    for (EUpgradeType type : app::UpgradeTypeExtensions::ALL_UPGRADES) {
        std::vector<GainBalance> points;
        for (const NeutralRow& row : Neutral) {
            const int level = LevelOf(row.upgrades, type);
            // Level 0 is a real point; only negative levels are skipped.
            if (level >= 0) {
                points.push_back({row.Id, static_cast<float>(level)});
            }
        }
        // A type with no filled cell is left out, so the processor does not ask for its
        // neutral_extrapolations row.
        if (!points.empty()) {
            levels.emplace_back(type, std::move(points));
        }
    }
    return levels;
}

void UpgradesSheetContainer::CheckPlayer(const PlayerRow& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        const PlayerStep& step = row.steps[i];
        // Names the field as the sheet's column does, so a bad cost in the third step is reported
        // as steps[2].cost.
        const std::string field = fmt::format("steps[{}]", i);
        check.WholeInRange(field + ".level", step.level, 0, Gameplays::GainBalances::MaxLevel);
        check.InRange(field + ".value", step.value, -MaxUpgradeValue, MaxUpgradeValue);
        check.WholeInRange(field + ".cost", step.cost, 0, MaxCost);
    }
}

void UpgradesSheetContainer::CheckNeutral(const NeutralRow& row,
                                          Quenby::BalanceSheets::SheetRowCheck& check) {
    check.WholeInRange("id", row.Id, 0, Gameplays::GainBalances::MaxLevel);
    const std::pair<const char*, int> levels[] = {
        {"upgrades.Limit", row.upgrades.Limit},
        {"upgrades.Start", row.upgrades.Start},
        {"upgrades.Spawn", row.upgrades.Spawn},
        {"upgrades.Speed", row.upgrades.Speed},
        {"upgrades.DuplicateOnSpawn", row.upgrades.DuplicateOnSpawn}};
    for (const auto& [field, level] : levels) {
        // Below 0 is an empty cell.
        check.WholeInRange(field, level, std::min(level, 0), MaxNeutralLevel);
    }
}

}  // namespace brevok::Skins::Upgrades
