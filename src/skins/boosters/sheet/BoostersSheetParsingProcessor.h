// Copies the boosters sheet into the definitions and the placements. Each rewards row replaces its
// booster's style, rolls range and reward rows whole; a row whose booster has no definition is
// skipped with a warning, and a row that cannot be taken (an amount range with its minimum below 0
// or above its maximum, a negative weight, or fewer minimum rolls than rows of pity limit 1) is
// refused with its booster id logged, that definition keeping its values. A placements page
// with rows replaces the placements whole; an empty one keeps them. Always reports success.
#pragma once

#include <string>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "skins/boosters/sheet/BoostersSheetContainer.h"

namespace brevok::Boosters {

class BoosterConfig;
class BoosterConfigCollection;
class BoosterPlacementsConfig;

class BaseBoostersSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<BoostersSheetContainer> {
public:
    platform::Task<bool> TryProcess(BoostersSheetContainer& container) override;

    // Empty when the row can be taken; otherwise why not.
    [[nodiscard]] static std::string CheckRow(const BoostersSheetContainer::BoosterRewardsRow& row);

protected:
    // The definition a row fills, or null.
    [[nodiscard]] virtual BoosterConfig* GetBoosterConfig(const std::string& boosterId) = 0;
    [[nodiscard]] virtual BoosterPlacementsConfig& GetPlacementsConfig() = 0;

private:
    void ParseBoostersConfigs(const BoostersSheetContainer& container);
    void ParseBoosterRow(const BoostersSheetContainer::BoosterRewardsRow& row);
    void ParseBoostersPlacements(const BoostersSheetContainer& container);
};

class BoostersCsvSheetParsingProcessor final : public BaseBoostersSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<BoosterConfigCollection&, BoosterPlacementsConfig&>;
    BoostersCsvSheetParsingProcessor(BoosterConfigCollection& collection, BoosterPlacementsConfig& placements)
        : _collection(collection), _placements(placements) {}

protected:
    // Only a definition the collection holds, never the fallback.
    BoosterConfig* GetBoosterConfig(const std::string& boosterId) override;
    BoosterPlacementsConfig& GetPlacementsConfig() override { return _placements; }

private:
    BoosterConfigCollection& _collection;
    BoosterPlacementsConfig& _placements;
};

class BoostersCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<BoostersSheetContainer, BoostersCsvSheetParsingProcessor> {
public:
    explicit BoostersCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("BoostersCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Boosters
