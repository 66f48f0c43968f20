// The upgrades balance sheet: "player_base" (a type's value at level 1), "player" (a type's
// breakpoints steps[i].level/.value/.cost: from that level on each level adds value, and the next
// level costs cost), "player_extrapolations" (value_formula.* and cost_formula.* per type),
// "neutral" (per absolute level number the neutral side's level per type, upgrades.<Type>; an empty
// cell means no point) and "neutral_extrapolations" (level_formula.* per type).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/types/EUpgradeType.h"
#include "battle/balance/ExtrapolationData.h"
#include "battle/balance/GainBalances.h"

namespace brevok::Skins::Upgrades {

class UpgradesSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    // The largest upgrade value (at level 1, or added per level) a row may give: far above any tuned
    // value, so a value over GainBalances::MaxLevel levels stays a finite float.
    static constexpr float MaxUpgradeValue = 1'000'000.0f;
    // The largest cost of a level: it stays exact in the float curve and well inside an int.
    static constexpr int MaxCost = 100'000'000;
    // The highest level the neutral side may be given.
    static constexpr int MaxNeutralLevel = 10'000;

    struct PlayerBaseRow {
        app::EUpgradeType Id = app::EUpgradeType::None;
        float base_value = 0.0f;
    };
    struct PlayerStep {
        int level = 0;
        float value = 0.0f;
        int cost = 0;
    };
    struct PlayerRow {
        app::EUpgradeType Id = app::EUpgradeType::None;
        std::vector<PlayerStep> steps;

        [[nodiscard]] std::vector<Gameplays::GainBalance> Values() const;
        [[nodiscard]] std::vector<Gameplays::GainBalance> Costs() const;
    };
    struct PlayerExtrapolationsRow {
        app::EUpgradeType Id = app::EUpgradeType::None;
        Gameplays::ExtrapolationSheetData value_formula;
        Gameplays::ExtrapolationSheetData cost_formula;
    };
    // A level below 0 marks an empty cell.
    struct NeutralLevels {
        int Limit = -1;
        int Start = -1;
        int Spawn = -1;
        int Speed = -1;
        int DuplicateOnSpawn = -1;
    };
    struct NeutralRow {
        int Id = 0;
        NeutralLevels upgrades;
    };
    struct NeutralExtrapolationsRow {
        app::EUpgradeType Id = app::EUpgradeType::None;
        Gameplays::ExtrapolationSheetData level_formula;
    };

    explicit UpgradesSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    // The row checks: values, costs and levels within the caps above, breakpoint levels 0 to
    // GainBalances::MaxLevel, formulas as ExtrapolationSheetData checks.
    static void CheckPlayer(const PlayerRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckNeutral(const NeutralRow& row, Quenby::BalanceSheets::SheetRowCheck& check);

    // Per type, in type value order, the points of the neutral rows that fill it, in page order.
    [[nodiscard]] std::vector<std::pair<app::EUpgradeType, std::vector<Gameplays::GainBalance>>>
    NeutralLevelsByType() const;

    std::vector<PlayerBaseRow> PlayerBase;
    std::vector<PlayerRow> Player;
    std::vector<PlayerExtrapolationsRow> PlayerExtrapolations;
    std::vector<NeutralRow> Neutral;
    std::vector<NeutralExtrapolationsRow> NeutralExtrapolations;
};

}  // namespace brevok::Skins::Upgrades
