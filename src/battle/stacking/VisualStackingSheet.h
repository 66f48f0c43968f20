// The visual stacking balance sheet: page "calculation" (the split settings, first row only) and page
// "stacks" (one look per stack type, the row id naming the type). A page without rows keeps what
// the config held; a visual_cap below 1 is refused by the config and its values stay.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "battle/stacking/EFighterStackType.h"
#include "battle/stacking/FighterStackVisualConfigs.h"
#include "battle/stacking/VisualStackingConfig.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

struct VisualStackingCalculationConfigsSheet {
    struct Row {
        std::string id;
        int visual_cap = 0;
        float base_window_seconds = 0.0f;
    };
    std::vector<Row> Rows;
};

struct VisualStackingStackTypesConfigsSheet {
    struct Row {
        EFighterStackType id = EFighterStackType::Small;
        float scale_multiplier = 1.0f;
        float brightness_delta = 0.0f;
    };
    std::vector<Row> Rows;
};

class VisualStackingSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit VisualStackingSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    VisualStackingCalculationConfigsSheet calculation;
    VisualStackingStackTypesConfigsSheet stacks;
};

class BaseVisualStackingSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<VisualStackingSheetContainer> {
public:
    // Parses the calculation page, then the stacks page; always succeeds.
    platform::Task<bool> TryProcess(VisualStackingSheetContainer& container) override;
    // Null: that page is skipped.
    virtual VisualStackingConfig* GetVisualStackingCalculationConfig() = 0;
    virtual FighterStackVisualConfigs* GetFighterStackVisualConfigs() = 0;

private:
    void ParseVisualStackingConfigs(const VisualStackingCalculationConfigsSheet& sheet);
    void ParseStackTypesConfigs(const VisualStackingStackTypesConfigsSheet& sheet);
};

class VisualStackingCsvSheetParsingProcessor final : public BaseVisualStackingSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<VisualStackingConfig&, FighterStackVisualConfigs&>;
    VisualStackingCsvSheetParsingProcessor(VisualStackingConfig& stackingConfig,
                                           FighterStackVisualConfigs& visualConfigs)
        : _stackingConfig(stackingConfig), _visualConfigs(visualConfigs) {}

    VisualStackingConfig* GetVisualStackingCalculationConfig() override { return &_stackingConfig; }
    FighterStackVisualConfigs* GetFighterStackVisualConfigs() override { return &_visualConfigs; }

private:
    VisualStackingConfig& _stackingConfig;
    FighterStackVisualConfigs& _visualConfigs;
};

class VisualStackingCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<VisualStackingSheetContainer,
                                                   VisualStackingCsvSheetParsingProcessor> {
public:
    // The sheet "visual_stacking": its shipped description when the build lists one, else its pages
    // under their "balance" keys.
    VisualStackingCsvSheetParser();
    static Quenby::BalanceSheets::CsvSheetParserConfig SheetConfig();
};

// For the balance pipeline's parser list.
[[nodiscard]] std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser> MakeVisualStackingSheetParser();

}  // namespace brevok::Gameplays
