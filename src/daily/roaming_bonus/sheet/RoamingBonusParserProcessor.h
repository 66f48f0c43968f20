// Copies the "roaming_bonus" sheet into the drone's configs. "configs": the first row's values
// (cooldown bounds cut to whole seconds); a page without rows is logged and the asset's values are
// kept. "rewards": one group per row in order, replacing the asset's groups; a row whose cost type
// is neither FREE nor ADS is refused with its key, and a page left without groups keeps the
// asset's. Always reports success. The definitions are made once, from the groups as they are then.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/sheet/RoamingBonusSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::RoamingBonus {

class BaseRoamingBonusParserProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<RoamingBonusSheetContainer> {
public:
    platform::Task<bool> TryProcess(RoamingBonusSheetContainer& container) override;
    // The processing itself, without the task.
    void Process(const RoamingBonusSheetContainer& container);

protected:
    [[nodiscard]] virtual RoamingBonusCommonDataConfig& GetRoamingBonusCommonDataConfig() = 0;
    [[nodiscard]] virtual RoamingBonusRewardGroupDataConfig& GetRoamingBonusRewardGroupDataConfig() = 0;
};

class RoamingBonusCsvParserProcessor final : public BaseRoamingBonusParserProcessor {
public:
    using Inject = platform::di::Inject<RoamingBonusCommonDataConfig&, RoamingBonusRewardGroupDataConfig&>;
    RoamingBonusCsvParserProcessor(RoamingBonusCommonDataConfig& common,
                                   RoamingBonusRewardGroupDataConfig& groups)
        : _common(common), _groups(groups) {}

protected:
    RoamingBonusCommonDataConfig& GetRoamingBonusCommonDataConfig() override { return _common; }
    RoamingBonusRewardGroupDataConfig& GetRoamingBonusRewardGroupDataConfig() override { return _groups; }

private:
    RoamingBonusCommonDataConfig& _common;
    RoamingBonusRewardGroupDataConfig& _groups;
};

class RoamingBonusCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<RoamingBonusSheetContainer,
                                                   RoamingBonusCsvParserProcessor> {
public:
    explicit RoamingBonusCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("RoamingBonusCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::RoamingBonus
