// Copies the core-upgrades sheet into the config asset. Each page is taken on its own: a page with
// rows replaces its part (the first config row's five scalars, the rank rewards, the cycle rewards);
// an empty page is logged at info level and keeps the asset's values. A config row whose ads mode is
// not ALWAYS, SMART or NEVER is logged with its page and skipped (the container refuses such a page
// already when a shipped copy exists). Always reports success.
#pragma once

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "core_upgrades/core/sheet/CoreUpgradesSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::BalanceSheets {

class BaseCoreUpgradesParserProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<CoreUpgradesSheetContainer> {
public:
    platform::Task<bool> TryProcess(CoreUpgradesSheetContainer& container) override;

    // The same, at once; true when at least one page was applied.
    bool Apply(const CoreUpgradesSheetContainer& container);

protected:
    [[nodiscard]] virtual CoreUpgradesConfig& GetCoreUpgradesConfig() = 0;
};

class CoreUpgradesCsvParserProcessor final : public BaseCoreUpgradesParserProcessor {
public:
    using Inject = platform::di::Inject<CoreUpgradesConfig&>;
    explicit CoreUpgradesCsvParserProcessor(CoreUpgradesConfig& config) : _config(config) {}

protected:
    CoreUpgradesConfig& GetCoreUpgradesConfig() override { return _config; }

private:
    CoreUpgradesConfig& _config;
};

class CoreUpgradesCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<CoreUpgradesSheetContainer,
                                                   CoreUpgradesCsvParserProcessor> {
public:
    explicit CoreUpgradesCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("CoreUpgradesCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::CoreUpgrades::BalanceSheets
