/*
 * Binds the CSV columns of the bots' balance pages to plain row structs, checks the rows and
 * regroups them for the code that fills the configs. The constructor describes each page with
 * binders and, where values have limits, a Check function. Cells left empty are told apart by
 * sentinels, NaN for rarity modifiers and NONE for whole numbers, which both the checks and the
 * regrouping skip. Modifiers and the Levels methods then turn the wide rows, one column per type,
 * into lists per type.
 */
#include "bots/balance/BotsPresetsSheetContainer.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/store/CsvBinder.h"

namespace brevok::Bots {

using app::EUpgradeType;
using Gameplays::ExtrapolationSheetData;
using Gameplays::GainBalance;

namespace {

// The texts accepted in the id column of the upgrade extrapolation page. A new upgrade type also
// needs its case in ValueOf, its place in Levels, and its field, column and check in
// BotsUpgradesSheet.
platform::CsvEnumNames<EUpgradeType> UpgradeTypeNames() {
    return {{"None", EUpgradeType::None},   {"Limit", EUpgradeType::Limit},
            {"Start", EUpgradeType::Start}, {"Spawn", EUpgradeType::Spawn},
            {"Speed", EUpgradeType::Speed}, {"DuplicateOnSpawn", EUpgradeType::DuplicateOnSpawn}};
}

// Shared by the two pages keyed by skin type. The skins_upgrades page spells the same names as
// column prefixes instead, so the two spellings must be kept in step.
platform::CsvEnumNames<SkinType> SkinTypeNames() {
    return {{"Fighter", SkinType::Fighter},
            {"Building", SkinType::Building},
            {"Color", SkinType::Color},
            {"Style", SkinType::Style},
            {"Leader", SkinType::Leader}};
}

platform::CsvEnumNames<EGroupItemSelectionMode> SelectionModeNames() {
    return {{"RANDOM", EGroupItemSelectionMode::RANDOM},
            {"SEQUENTIAL", EGroupItemSelectionMode::SEQUENTIAL},
            {"SEQUENTIAL_NO_PLAYER", EGroupItemSelectionMode::SEQUENTIAL_NO_PLAYER},
            {"UNIQ", EGroupItemSelectionMode::UNIQ},
            {"UNIQ_NO_PLAYER", EGroupItemSelectionMode::UNIQ_NO_PLAYER}};
}

// The three group pages have the same layout, so they share this binder and differ only in the
// page name and the vector they fill.
platform::CsvBinder<BaseBotGroupsSheet::Row> GroupsBinder() {
    platform::CsvBinder<BaseBotGroupsSheet::Elem> elem;
    elem.Column("item_id", &BaseBotGroupsSheet::Elem::item_id);
    platform::CsvBinder<BaseBotGroupsSheet::Row> row;
    row.Column("id", &BaseBotGroupsSheet::Row::Id)
        .Column("selection_mode", &BaseBotGroupsSheet::Row::selection_mode, SelectionModeNames())
        .List("elements", &BaseBotGroupsSheet::Row::elements, elem);
    return row;
}

// Picks the column that belongs to a type, so that Levels can loop over types instead of repeating
// itself for each field.
int ValueOf(const BotsUpgradesSheet::Values& values, EUpgradeType type) {
    switch (type) {
        case EUpgradeType::None:
            return values.None;
        case EUpgradeType::Limit:
            return values.Limit;
        case EUpgradeType::Start:
            return values.Start;
        case EUpgradeType::Spawn:
            return values.Spawn;
        case EUpgradeType::Speed:
            return values.Speed;
        case EUpgradeType::DuplicateOnSpawn:
            return values.DuplicateOnSpawn;
    }
    // A value outside the enumerators reads as an empty cell.
    return BotsUpgradesSheet::NONE;
}

// The result refers into the given values, so it is valid only as long as the row it came from.
const BotsSkinsUpgradesSheet::LevelsData& ValueOf(const BotsSkinsUpgradesSheet::Values& values,
                                                  SkinType type) {
    switch (type) {
        case SkinType::Fighter:
            return values.Fighter;
        case SkinType::Building:
            return values.Building;
        case SkinType::Color:
            return values.Color;
        case SkinType::Style:
            return values.Style;
        case SkinType::Leader:
            return values.Leader;
    }
    // A reference has to be returned, so some entry must stand in here. Levels, the caller, passes
    // only the five types handled above.
    return values.Fighter;
}

}  // namespace

// Lists the filled cells only. A row with COMMON 1 and EPIC 1.5 gives two pairs in that order, and
// a row without values gives an empty list.
std::vector<std::pair<ERarityType, float>> BotsSkinsRaritiesSheet::Row::Modifiers() const {
    std::vector<std::pair<ERarityType, float>> modifiers;
    const std::pair<ERarityType, float> all[] = {{ERarityType::COMMON, rarities.COMMON},
                                                 {ERarityType::UNCOMMON, rarities.UNCOMMON},
                                                 {ERarityType::RARE, rarities.RARE},
                                                 {ERarityType::EPIC, rarities.EPIC},
                                                 {ERarityType::LEGENDARY, rarities.LEGENDARY}};
    for (const auto& entry : all) {
        // NaN compares unequal even to itself, so a test against NONE with == would not find the
        // empty cells.
        if (!std::isnan(entry.second)) {
            modifiers.push_back(entry);
        }
    }
    return modifiers;
}

// Turns rows of types into types of rows. With rows 1, 2 and 3 and Speed filled as 4 in row 1 and
// 9 in row 3, Speed gets {1, 4}, {3, 9} and {0, 0}: the values move to the front and the unused
// slot keeps its zeros. A type with no filled cell is left out altogether.
std::vector<std::pair<EUpgradeType, std::vector<GainBalance>>> BotsUpgradesSheet::Levels() const {
    std::vector<std::pair<EUpgradeType, std::vector<GainBalance>>> levels;
    // This list sets the order of the result, and a type missing from it would not be read from
    // the page.
    for (EUpgradeType type : {EUpgradeType::None, EUpgradeType::Limit, EUpgradeType::Start,
                              EUpgradeType::Spawn, EUpgradeType::Speed, EUpgradeType::DuplicateOnSpawn}) {
        std::vector<GainBalance>* slots = nullptr;
        std::size_t next = 0;
        for (const Row& row : Rows) {
            const int value = ValueOf(row.upgrades, type);
            // Zero is a real value and is kept; only the sentinel is skipped.
            if (value == NONE) {
                continue;
            }
            // The entry is made at the first filled cell, which is what keeps empty types out. The
            // pointer stays valid while the rows are read, since the next emplace_back, which may
            // move the entries, comes only with the next type, when the pointer starts again as
            // null.
            if (slots == nullptr) {
                slots =
                    &levels.emplace_back(type, std::vector<GainBalance>(Rows.size(), GainBalance{0, 0.0f}))
                         .second;
            }
            (*slots)[next++] = {row.Id, static_cast<float>(value)};
        }
    }
    return levels;
}

// Builds two parallel lists for each type, with one entry in both for a row that fills either
// cell. Unlike the upgrades page, the lists hold no spare slots.
std::vector<BotsSkinsUpgradesSheet::SkinLevels> BotsSkinsUpgradesSheet::Levels() const {
    std::vector<SkinLevels> result;
    for (SkinType type :
         {SkinType::Fighter, SkinType::Building, SkinType::Color, SkinType::Style, SkinType::Leader}) {
        SkinLevels levels;
        levels.Type = type;
        for (const Row& row : Rows) {
            const LevelsData& data = ValueOf(row.upgrades, type);
            // Both cells must be empty for the row to be skipped; one filled cell is enough to
            // keep it.
            if (data.level == NONE && data.promotion == NONE) {
                continue;
            }
            // The missing half of a pair becomes 0 so that the lists keep equal length. Row 3 with
            // level 5 and no promotion gives {3, 5} here and {3, 0} below. Without the replacement
            // the sentinel INT_MIN would enter the curve as a huge negative number.
            levels.Levels.push_back({row.Id, static_cast<float>(data.level == NONE ? 0 : data.level)});
            levels.Promotions.push_back(
                {row.Id, static_cast<float>(data.promotion == NONE ? 0 : data.promotion)});
        }
        // Checking one list is enough, as both grow together.
        if (!levels.Levels.empty()) {
            result.push_back(std::move(levels));
        }
    }
    return result;
}

// The loop runs to the end instead of stopping at a match, which is what makes the last element of
// that name win. The name must match exactly, including its case.
ExtrapolationSheetData BotsSkinsUpgradesExtrapolationsSheet::Row::Level() const {
    ExtrapolationSheetData found;
    for (const Elem& element : elements) {
        if (element.upgrade == "level") {
            found = element.level_formula;
        }
    }
    return found;
}

// Follows the same rule as Level, for the other element name.
ExtrapolationSheetData BotsSkinsUpgradesExtrapolationsSheet::Row::Promotion() const {
    ExtrapolationSheetData found;
    for (const Elem& element : elements) {
        if (element.upgrade == "promotion") {
            found = element.level_formula;
        }
    }
    return found;
}

// Reports each problem under the column's own path, such as sending_delay.min, so a message points
// to a cell.
void BotsBehavioursSheet::Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    const std::pair<const char*, const MinMax*> delays[] = {
        {"start_calculation_delay", &row.start_calculation_delay}, {"sending_delay", &row.sending_delay}};
    for (const auto& [field, delay] : delays) {
        check.InRange(std::string(field) + ".min", delay->min, 0.0, MaxDelaySeconds);
        check.InRange(std::string(field) + ".max", delay->max, 0.0, MaxDelaySeconds);
        // Both ends can be within limits and still be reversed: min 5 with max 3 passes the two
        // range checks and fails here. Equal ends are accepted and give a fixed delay.
        if (delay->min > delay->max) {
            check.Fail(std::string(field) + ".min", "above its max");
        }
    }
}

// The limits apply per cell, so a row may fill some rarities and leave others empty.
void BotsSkinsRaritiesSheet::Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    const std::pair<const char*, float> modifiers[] = {{"rarities.COMMON", row.rarities.COMMON},
                                                       {"rarities.UNCOMMON", row.rarities.UNCOMMON},
                                                       {"rarities.RARE", row.rarities.RARE},
                                                       {"rarities.EPIC", row.rarities.EPIC},
                                                       {"rarities.LEGENDARY", row.rarities.LEGENDARY}};
    for (const auto& [field, modifier] : modifiers) {
        // The NaN sentinel is an empty cell; a cell never reads as NaN.
        if (!std::isnan(modifier)) {
            check.InRange(field, modifier, 0.0, MaxModifier);
        }
    }
}

// The level key is checked in every row, as it has a default of 0 and no sentinel.
void BotsUpgradesSheet::Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    check.WholeInRange("id", row.Id, 0, Gameplays::GainBalances::MaxLevel);
    const std::pair<const char*, int> levels[] = {
        {"upgrades.None", row.upgrades.None},   {"upgrades.Limit", row.upgrades.Limit},
        {"upgrades.Start", row.upgrades.Start}, {"upgrades.Spawn", row.upgrades.Spawn},
        {"upgrades.Speed", row.upgrades.Speed}, {"upgrades.DuplicateOnSpawn", row.upgrades.DuplicateOnSpawn}};
    for (const auto& [field, level] : levels) {
        // NONE is INT_MIN, far below the allowed range, so without this test each empty cell would
        // be reported as an error.
        if (level != NONE) {
            check.WholeInRange(field, level, 0, MaxUpgradeLevel);
        }
    }
}

// Level and promotion are tested separately, since a row may fill one without the other.
void BotsSkinsUpgradesSheet::Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check) {
    check.WholeInRange("id", row.Id, 0, Gameplays::GainBalances::MaxLevel);
    const std::pair<const char*, const LevelsData*> skins[] = {{"upgrades.Fighter", &row.upgrades.Fighter},
                                                               {"upgrades.Building", &row.upgrades.Building},
                                                               {"upgrades.Color", &row.upgrades.Color},
                                                               {"upgrades.Style", &row.upgrades.Style},
                                                               {"upgrades.Leader", &row.upgrades.Leader}};
    for (const auto& [field, data] : skins) {
        if (data->level != NONE) {
            check.WholeInRange(std::string(field) + ".level", data->level, 0, MaxSkinLevel);
        }
        if (data->promotion != NONE) {
            check.WholeInRange(std::string(field) + ".promotion", data->promotion, 0, MaxSkinLevel);
        }
    }
}

// Registers the pages under their sheet names. The binders are built from the inside out, first
// the nested parts and then the row that uses them. Names given to nested binders are joined to
// their parent's, so min under sending_delay is the column sending_delay.min. The names here must
// match the sheet's headers, and the Check functions repeat them in their messages.
BotsPresetsSheetContainer::BotsPresetsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<BotsBehavioursSheet::MinMax> minMax;
    minMax.Column("min", &BotsBehavioursSheet::MinMax::min).Column("max", &BotsBehavioursSheet::MinMax::max);
    platform::CsvBinder<BotsBehavioursSheet::Row> behaviour;
    behaviour.Column("id", &BotsBehavioursSheet::Row::Id)
        .Nested("start_calculation_delay", &BotsBehavioursSheet::Row::start_calculation_delay, minMax)
        .Nested("sending_delay", &BotsBehavioursSheet::Row::sending_delay, minMax);
    AddSheet("behaviours", behaviours.Rows, behaviour,
             RowCheck<BotsBehavioursSheet::Row>(BotsBehavioursSheet::Check));

    // The group pages have no row check, so an empty element list or a repeated id is not reported
    // from here.
    AddSheet("presets_groups", presets_groups.Rows, GroupsBinder());
    AddSheet("behaviours_groups", behaviours_groups.Rows, GroupsBinder());
    AddSheet("skins_groups", skins_groups.Rows, GroupsBinder());

    using Rarities = BotsSkinsRaritiesSheet::Rarities;
    platform::CsvBinder<Rarities> rarities;
    // A column left empty keeps the field's NaN default, which Modifiers and Check rely on.
    rarities.Column("COMMON", &Rarities::COMMON)
        .Column("UNCOMMON", &Rarities::UNCOMMON)
        .Column("RARE", &Rarities::RARE)
        .Column("EPIC", &Rarities::EPIC)
        .Column("LEGENDARY", &Rarities::LEGENDARY);
    platform::CsvBinder<BotsSkinsRaritiesSheet::Row> rarityRow;
    // The id is a skin type's name here, not a number, and is read through the name table.
    rarityRow.Column("id", &BotsSkinsRaritiesSheet::Row::Id, SkinTypeNames())
        .Nested("rarities", &BotsSkinsRaritiesSheet::Row::rarities, rarities);
    AddSheet("skins_rarities", skins_rarities.Rows, rarityRow,
             RowCheck<BotsSkinsRaritiesSheet::Row>(BotsSkinsRaritiesSheet::Check));

    using Values = BotsUpgradesSheet::Values;
    platform::CsvBinder<Values> values;
    values.Column("None", &Values::None)
        .Column("Limit", &Values::Limit)
        .Column("Start", &Values::Start)
        .Column("Spawn", &Values::Spawn)
        .Column("Speed", &Values::Speed)
        .Column("DuplicateOnSpawn", &Values::DuplicateOnSpawn);
    platform::CsvBinder<BotsUpgradesSheet::Row> upgradeRow;
    // The id on this page is the level, and the types are spread over the columns; the
    // extrapolation page below is keyed by type instead.
    upgradeRow.Column("id", &BotsUpgradesSheet::Row::Id)
        .Nested("upgrades", &BotsUpgradesSheet::Row::upgrades, values);
    AddSheet("upgrades", upgrades.Rows, upgradeRow,
             RowCheck<BotsUpgradesSheet::Row>(BotsUpgradesSheet::Check));

    platform::CsvBinder<BotsUpgradesExtrapolationsSheet::Row> upgradeFormula;
    upgradeFormula.Column("id", &BotsUpgradesExtrapolationsSheet::Row::Id, UpgradeTypeNames())
        .Nested("level_formula", &BotsUpgradesExtrapolationsSheet::Row::level_formula,
                ExtrapolationSheetData::Binder());
    // The formula checks its own fields, and the prefix passed in puts the page's column name
    // before them in messages.
    AddSheet("upgrades_extrapolation", upgrades_extrapolation.Rows, upgradeFormula,
             RowCheck<BotsUpgradesExtrapolationsSheet::Row>(
                 [](const auto& row, auto& check) { row.level_formula.Check("level_formula", check); }));

    using LevelsData = BotsSkinsUpgradesSheet::LevelsData;
    platform::CsvBinder<LevelsData> levelsData;
    levelsData.Column("level", &LevelsData::level).Column("promotion", &LevelsData::promotion);
    using SkinValues = BotsSkinsUpgradesSheet::Values;
    platform::CsvBinder<SkinValues> skinValues;
    // Two levels of nesting give columns such as upgrades.Leader.promotion once the row binder
    // below adds its own prefix.
    skinValues.Nested("Fighter", &SkinValues::Fighter, levelsData)
        .Nested("Building", &SkinValues::Building, levelsData)
        .Nested("Color", &SkinValues::Color, levelsData)
        .Nested("Style", &SkinValues::Style, levelsData)
        .Nested("Leader", &SkinValues::Leader, levelsData);
    platform::CsvBinder<BotsSkinsUpgradesSheet::Row> skinUpgradeRow;
    skinUpgradeRow.Column("id", &BotsSkinsUpgradesSheet::Row::Id)
        .Nested("upgrades", &BotsSkinsUpgradesSheet::Row::upgrades, skinValues);
    AddSheet("skins_upgrades", skins_upgrades.Rows, skinUpgradeRow,
             RowCheck<BotsSkinsUpgradesSheet::Row>(BotsSkinsUpgradesSheet::Check));

    platform::CsvBinder<BotsSkinsUpgradesExtrapolationsSheet::Elem> formulaElem;
    // The upgrade column is plain text without a name table, so a word other than level or
    // promotion is not refused by this binder; Level and Promotion simply pass over it.
    formulaElem.Column("upgrade", &BotsSkinsUpgradesExtrapolationsSheet::Elem::upgrade)
        .Nested("level_formula", &BotsSkinsUpgradesExtrapolationsSheet::Elem::level_formula,
                ExtrapolationSheetData::Binder());
    platform::CsvBinder<BotsSkinsUpgradesExtrapolationsSheet::Row> skinFormula;
    skinFormula.Column("id", &BotsSkinsUpgradesExtrapolationsSheet::Row::Id, SkinTypeNames())
        .List("elements", &BotsSkinsUpgradesExtrapolationsSheet::Row::elements, formulaElem);
    AddSheet("skins_upgrades_extrapolations", skins_upgrades_extrapolations.Rows, skinFormula,
             RowCheck<BotsSkinsUpgradesExtrapolationsSheet::Row>([](const auto& row, auto& check) {
                 // All elements are checked, including ones that Level and Promotion would not
                 // pick. The index goes into the path, so the second element is reported under
                 // elements[1].level_formula.
                 for (std::size_t i = 0; i < row.elements.size(); ++i) {
                     row.elements[i].level_formula.Check(fmt::format("elements[{}].level_formula", i), check);
                 }
             }));
}

}  // namespace brevok::Bots
