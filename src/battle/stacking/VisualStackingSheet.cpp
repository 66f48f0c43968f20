/*
 * Loads the visual stacking balance sheet into the stacking configs. The container binds the
 * columns of two pages to row structs, the processor copies the rows into the configs its getters
 * supply, and the parser names the pages to read. The container has to be filled before TryProcess
 * runs.
 */
#include "battle/stacking/VisualStackingSheet.h"

#include "app/balance/ShippedBalanceSheets.h"
#include "battle/stacking/FighterStackVisualConfigs.h"
#include "battle/stacking/VisualStackingConfig.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

VisualStackingSheetContainer::VisualStackingSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    using Calculation = VisualStackingCalculationConfigsSheet::Row;
    platform::CsvBinder<Calculation> calculationRows;
    calculationRows.Column("id", &Calculation::id)
        .Column("visual_cap", &Calculation::visual_cap)
        .Column("base_window_seconds", &Calculation::base_window_seconds);
    // The page name also appears in the fallback of SheetConfig, so the two must change together;
    // the same holds for "stacks".
    AddSheet("calculation", calculation.Rows, calculationRows);

    using StackType = VisualStackingStackTypesConfigsSheet::Row;
    // The id column is read as an enumeration name, so a new EFighterStackType member needs an
    // entry in this table.
    platform::CsvBinder<StackType> stackRows;
    stackRows
        .Column("id", &StackType::id,
                platform::CsvEnumNames<EFighterStackType>{{"Small", EFighterStackType::Small},
                                                          {"Standard", EFighterStackType::Standard},
                                                          {"Big", EFighterStackType::Big}})
        .Column("scale_multiplier", &StackType::scale_multiplier)
        .Column("brightness_delta", &StackType::brightness_delta);
    AddSheet("stacks", stacks.Rows, stackRows);
}

platform::Task<bool> BaseVisualStackingSheetParsingProcessor::TryProcess(
    VisualStackingSheetContainer& container) {
    ParseVisualStackingConfigs(container.calculation);
    ParseStackTypesConfigs(container.stacks);
    // The result is true even if a page was empty or a config was null; the step concerned then
    // leaves its config as it was.
    co_return true;
}

void BaseVisualStackingSheetParsingProcessor::ParseVisualStackingConfigs(
    const VisualStackingCalculationConfigsSheet& sheet) {
    VisualStackingConfig* config = GetVisualStackingCalculationConfig();
    // A null config skips the page without a log entry.
    if (!config) {
        return;
    }
    // Calling front() on an empty vector is undefined, so this test must come first.
    if (sheet.Rows.empty()) {
        platform::Log::Warning("BaseVisualStackingSheetParsingProcessor", "ParseVisualStackingConfigs",
                               "Visual stacking configs sheet is not valid");
        return;
    }
    // Only the first row counts; its id and any further rows are ignored.
    const VisualStackingCalculationConfigsSheet::Row& row = sheet.Rows.front();
    // The setter refuses a cap below 1 together with its window, so a row of 0 and 3.0 changes
    // neither value. Processing goes on regardless.
    config->SetVisualStackingData(row.visual_cap, row.base_window_seconds);
}

void BaseVisualStackingSheetParsingProcessor::ParseStackTypesConfigs(
    const VisualStackingStackTypesConfigsSheet& sheet) {
    FighterStackVisualConfigs* configs = GetFighterStackVisualConfigs();
    if (!configs) {
        return;
    }
    if (sheet.Rows.empty()) {
        platform::Log::Warning("BaseVisualStackingSheetParsingProcessor", "ParseStackTypesConfigs",
                               "Visual stacking stack types configs sheet is not valid");
        return;
    }
    std::vector<FighterVisualCategoryConfig> parsed;
    parsed.reserve(sheet.Rows.size());
    for (const VisualStackingStackTypesConfigsSheet::Row& row : sheet.Rows) {
        parsed.push_back({row.id, row.scale_multiplier, row.brightness_delta});
    }
    // The new list replaces the old one whole: a page with just a Big row leaves a single entry,
    // and the defaults for Small and Standard are gone. Repeated types are kept in row order.
    configs->SetConfigs(std::move(parsed));
}

VisualStackingCsvSheetParser::VisualStackingCsvSheetParser()
    : CsvSheetParser("VisualStackingCsvSheetParser", SheetConfig()) {}

Quenby::BalanceSheets::CsvSheetParserConfig VisualStackingCsvSheetParser::SheetConfig() {
    Quenby::BalanceSheets::CsvSheetParserConfig sheet;
    // A shipped sheet of this name takes precedence; the page list below serves only when none is
    // found.
    if (Quenby::BalanceSheets::TryFindShippedSheet("visual_stacking", sheet)) {
        return sheet;
    }
    return {"visual_stacking",
            {{"calculation", "balance_visual_stacking_calculation"},
             {"stacks", "balance_visual_stacking_stacks"}},
            ""};
}

std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser> MakeVisualStackingSheetParser() {
    return std::make_shared<VisualStackingCsvSheetParser>();
}

}  // namespace brevok::Gameplays
