// Copies the idle earning sheet into the config asset: the bands, the idle claim settings and the
// instant claim settings. An empty page is skipped with a warning and the others still apply; a
// band's row of a reward type idle earning cannot pay is logged and dropped. Always succeeds.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "daily/idle_earning/sheet/IdleEarningSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::IdleEarning {

class BaseIdleEarningParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<IdleEarningSheetContainer> {
public:
    platform::Task<bool> TryProcess(IdleEarningSheetContainer& container) override;
    // The processing itself, without the task.
    void Process(const IdleEarningSheetContainer& container);

protected:
    [[nodiscard]] virtual IdleEarningRewardsConfigs& GetIdleEarningRewardsConfigs() = 0;
};

class IdleEarningCsvParserProcessor final : public BaseIdleEarningParsingProcessor {
public:
    using Inject = platform::di::Inject<IdleEarningRewardsConfigs&>;
    explicit IdleEarningCsvParserProcessor(IdleEarningRewardsConfigs& configs) : _configs(configs) {}

protected:
    IdleEarningRewardsConfigs& GetIdleEarningRewardsConfigs() override { return _configs; }

private:
    IdleEarningRewardsConfigs& _configs;
};

class IdleEarningCsvParser final
    : public Quenby::BalanceSheets::CsvSheetParser<IdleEarningSheetContainer, IdleEarningCsvParserProcessor> {
public:
    explicit IdleEarningCsvParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("IdleEarningCsvParser", std::move(config)) {}
};

}  // namespace brevok::IdleEarning
