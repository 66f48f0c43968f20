// Copies the "daily_rewards" page onto the wheel's sectors: each row whose id is a configured
// sector sets its weight, jackpot flag and rewards; a row of another id is logged and skipped, and
// sectors without a row keep their values. The sheet cannot add or remove sectors. An empty page
// changes nothing. Always reports success.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/sheet/LuckyWheelSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::App::LuckyWheel {

class BaseLuckyWheelSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<LuckyWheelSheetContainer> {
public:
    platform::Task<bool> TryProcess(LuckyWheelSheetContainer& container) override;
    // The processing itself, without the task.
    void ParseRewards(const LuckyWheelSheetContainer& container);

protected:
    [[nodiscard]] virtual LuckyWheelRewardsConfig& GetLuckyWheelRewardsConfig() = 0;
};

class LuckyWheelCsvSheetParsingProcessor final : public BaseLuckyWheelSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<LuckyWheelRewardsConfig&>;
    explicit LuckyWheelCsvSheetParsingProcessor(LuckyWheelRewardsConfig& config) : _config(config) {}

protected:
    LuckyWheelRewardsConfig& GetLuckyWheelRewardsConfig() override { return _config; }

private:
    LuckyWheelRewardsConfig& _config;
};

class LuckyWheelCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<LuckyWheelSheetContainer,
                                                   LuckyWheelCsvSheetParsingProcessor> {
public:
    explicit LuckyWheelCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("LuckyWheelCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::App::LuckyWheel
