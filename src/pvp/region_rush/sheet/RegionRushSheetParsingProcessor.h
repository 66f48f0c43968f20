// Copies the "stages" page into the race config. An empty page keeps the config's stages with a
// warning. Each row becomes a stage in order; a row with levels_in_stage below 1, a random range
// whose min is above its max, or a reward the rewards collector cannot grant is refused and logged
// with its key, and the others are kept (none left: the config keeps its stages). Always reports
// success.
#pragma once

#include <vector>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "pvp/region_rush/sheet/RegionRushSheetContainer.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace brevok::RegionRush {

class BaseRegionRushParserProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<RegionRushSheetContainer> {
public:
    platform::Task<bool> TryProcess(RegionRushSheetContainer& container) override;
    // The processing itself, without the task.
    void Process(const RegionRushSheetContainer& container);

protected:
    [[nodiscard]] virtual RegionRushConfig& GetRegionRushConfigs() = 0;
};

class RegionRushCsvParserProcessor final : public BaseRegionRushParserProcessor {
public:
    using Inject = platform::di::Inject<RegionRushConfig&>;
    explicit RegionRushCsvParserProcessor(RegionRushConfig& config) : _config(config) {}

protected:
    RegionRushConfig& GetRegionRushConfigs() override { return _config; }

private:
    RegionRushConfig& _config;
};

class RegionRushCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<RegionRushSheetContainer, RegionRushCsvParserProcessor> {
public:
    explicit RegionRushCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("RegionRushCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::RegionRush
