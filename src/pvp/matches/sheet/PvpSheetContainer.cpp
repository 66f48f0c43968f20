/*
 * Tells the CSV reader which columns fill which row fields, page by page, and reduces the rewards
 * rows to one win and one lose entry. Binders for inner records are built first and then nested
 * under a prefix in the row's binder, which AddSheet ties to a vector of the container. Row checks
 * passed along with a page look at a row and report bad cells through SheetRowCheck. PostLoad is a
 * separate step that works on rows already read.
 */
#include "pvp/matches/sheet/PvpSheetContainer.h"

#include <fmt/format.h>

namespace brevok::Pvp {

namespace {

using Quenby::BalanceSheets::SheetRowCheck;

// A range drawn with its max excluded must not run backwards.
template <class Range>
void CheckRange(SheetRowCheck& check, const std::string& field, const Range& range) {
    // Equal ends pass: 3 to 3 is accepted, while 4 to 3 fails under the field's name with "min 4
    // is above max 3".
    if (range.min > range.max) {
        check.Fail(field, fmt::format("min {} is above max {}", range.min, range.max));
    }
}

}  // namespace

// The quoted names are the headers a sheet must carry, so changing one breaks existing sheets even
// if the field keeps its name.
PvpSheetContainer::PvpSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    // Nesting joins names with a dot: Building sits in skins, which sits in bots, so its column is
    // bots.skins.Building.
    platform::CsvBinder<SkinsRecord> skins;
    skins.Column("Building", &SkinsRecord::Building)
        .Column("Fighter", &SkinsRecord::Fighter)
        .Column("Leader", &SkinsRecord::Leader)
        .Column("Color", &SkinsRecord::Color);
    platform::CsvBinder<BotsRecord> bots;
    bots.Column("preset_id", &BotsRecord::preset_id)
        .Column("behaviour_id", &BotsRecord::behaviour_id)
        .Nested("skins", &BotsRecord::skins, skins);
    platform::CsvBinder<LeagueRow> league;
    league.Column("id", &LeagueRow::Id)
        .Nested("scores", &LeagueRow::scores, IntRange::Binder())
        .Nested("bots", &LeagueRow::bots, bots);
    AddSheet("leagues", leagues, league);

    // A further upgrade type takes a field in the record, a line here, a CheckRange call below and
    // an entry in ParseEnemyUpgrades.
    platform::CsvBinder<CoreUpgradesRecord> coreTypes;
    coreTypes.Nested("Limit", &CoreUpgradesRecord::Limit, IntRange::Binder())
        .Nested("Start", &CoreUpgradesRecord::Start, IntRange::Binder())
        .Nested("Spawn", &CoreUpgradesRecord::Spawn, IntRange::Binder())
        .Nested("Speed", &CoreUpgradesRecord::Speed, IntRange::Binder())
        .Nested("DuplicateOnSpawn", &CoreUpgradesRecord::DuplicateOnSpawn, IntRange::Binder());
    platform::CsvBinder<CoreUpgradesRow> core;
    core.Column("id", &CoreUpgradesRow::Id)
        .Column("league_delta", &CoreUpgradesRow::league_delta)
        .Nested("upgrades", &CoreUpgradesRow::upgrades, coreTypes);
    AddSheet("core_upgrades", core_upgrades, core,
             RowCheck<CoreUpgradesRow>([](const CoreUpgradesRow& row, SheetRowCheck& check) {
                 // The field text serves the report alone and nothing ties it to the member beside
                 // it, so change the two together.
                 CheckRange(check, "upgrades.Limit", row.upgrades.Limit);
                 CheckRange(check, "upgrades.Start", row.upgrades.Start);
                 CheckRange(check, "upgrades.Spawn", row.upgrades.Spawn);
                 CheckRange(check, "upgrades.Speed", row.upgrades.Speed);
                 CheckRange(check, "upgrades.DuplicateOnSpawn", row.upgrades.DuplicateOnSpawn);
             }));

    // The same shape as the core page, with skin types in place of upgrade types.
    // ParseEnemyUpgrades needs rows from both pages.
    platform::CsvBinder<SkinsUpgradesRecord> skinTypes;
    skinTypes.Nested("Fighter", &SkinsUpgradesRecord::Fighter, IntRange::Binder())
        .Nested("Building", &SkinsUpgradesRecord::Building, IntRange::Binder())
        .Nested("Color", &SkinsUpgradesRecord::Color, IntRange::Binder())
        .Nested("Style", &SkinsUpgradesRecord::Style, IntRange::Binder())
        .Nested("Leader", &SkinsUpgradesRecord::Leader, IntRange::Binder());
    platform::CsvBinder<SkinsUpgradesRow> skinsRow;
    skinsRow.Column("id", &SkinsUpgradesRow::Id)
        .Column("league_delta", &SkinsUpgradesRow::league_delta)
        .Nested("upgrades", &SkinsUpgradesRow::upgrades, skinTypes);
    AddSheet("skins_upgrades", skins_upgrades, skinsRow,
             RowCheck<SkinsUpgradesRow>([](const SkinsUpgradesRow& row, SheetRowCheck& check) {
                 CheckRange(check, "upgrades.Fighter", row.upgrades.Fighter);
                 CheckRange(check, "upgrades.Building", row.upgrades.Building);
                 CheckRange(check, "upgrades.Color", row.upgrades.Color);
                 CheckRange(check, "upgrades.Style", row.upgrades.Style);
                 CheckRange(check, "upgrades.Leader", row.upgrades.Leader);
             }));

    // The deltas are a list of one-column records, addressed as elements[i].league_delta.
    platform::CsvBinder<SearchElement> element;
    element.Column("league_delta", &SearchElement::league_delta);
    platform::CsvBinder<SearchOpponentsRow> search;
    search.Column("id", &SearchOpponentsRow::Id).List("elements", &SearchOpponentsRow::elements, element);
    AddSheet("search_opponents", search_opponents, search,
             RowCheck<SearchOpponentsRow>([](const SearchOpponentsRow& row, SheetRowCheck& check) {
                 // An empty row would become an empty delta list in the config, which loading from
                 // JSON refuses too.
                 if (row.elements.empty()) {
                     check.Fail("elements", "a row needs at least one league_delta");
                 }
             }));

    // Soft is a float range and PvpScores an integer one; the id decides in PostLoad which result
    // the row is for.
    platform::CsvBinder<RewardsRow> rewardsRow;
    rewardsRow.Column("id", &RewardsRow::Id)
        .Nested("Soft", &RewardsRow::Soft, FloatRange::Binder())
        .Nested("PvpScores", &RewardsRow::PvpScores, IntRange::Binder());
    AddSheet("rewards", rewards, rewardsRow,
             RowCheck<RewardsRow>([](const RewardsRow& row, SheetRowCheck& check) {
                 CheckRange(check, "Soft", row.Soft);
                 CheckRange(check, "PvpScores", row.PvpScores);
             }));

    // ParseSimulator takes the first row of this page and does not read its id.
    platform::CsvBinder<SimulatorRow> simulatorRow;
    simulatorRow.Column("id", &SimulatorRow::Id)
        .Column("delay", &SimulatorRow::delay)
        .Nested("fights_delay", &SimulatorRow::fights_delay, FloatRange::Binder())
        .Column("fight_probability", &SimulatorRow::fight_probability)
        .Column("win_probability", &SimulatorRow::win_probability);
    AddSheet("simulator", simulator, simulatorRow,
             RowCheck<SimulatorRow>([](const SimulatorRow& row, SheetRowCheck& check) {
                 CheckRange(check, "fights_delay", row.fights_delay);
             }));
}

// The first row of each id counts: a second Win row falls to the other branch, where its id does
// not match. Other ids are ignored, and the comparison is exact, so "win" is not "Win".
PvpRewardsSheet PvpRewardsSheet::PostLoad(const std::vector<PvpSheetContainer::RewardsRow>& rows) {
    PvpRewardsSheet sheet;
    // These point into rows, which stays unchanged during the call; the values are copied into the
    // sheet before it returns.
    const PvpSheetContainer::RewardsRow* win = nullptr;
    const PvpSheetContainer::RewardsRow* lose = nullptr;
    for (const PvpSheetContainer::RewardsRow& row : rows) {
        if (win == nullptr && row.Id == "Win") {
            win = &row;
        } else if (lose == nullptr && row.Id == "Lose") {
            lose = &row;
        }
    }
    // With either row missing, the sheet goes back with IsValid false and default rewards, so the
    // caller can refuse the pair as a whole.
    if (win == nullptr || lose == nullptr) {
        return sheet;
    }
    sheet.RewardsForWin = {win->Soft.ToVector2(), win->PvpScores.ToVector2Int()};
    sheet.RewardsForLose = {lose->Soft.ToVector2(), lose->PvpScores.ToVector2Int()};
    sheet.IsValid = true;
    return sheet;
}

}  // namespace brevok::Pvp
