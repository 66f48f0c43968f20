// Copies the skins sheet into the skins (balance values, role stats, battle skills and a leader's
// ability) and the skin upgrade price tables. A configs row naming no skin is skipped (warned); an
// empty costs page keeps the price tables. Reports success; a skill or ability type without a
// config class throws out of TryProcess, and the sheet pipeline logs and discards the sheet (rows
// before it keep their new values).
#pragma once

#include <string_view>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "platform/di/Inject.h"
#include "skins/sheet/SkinsSheetContainer.h"

namespace Quenby::SkinSystem {
class SkinsConfigsCollection;
}

namespace brevok::Skins {

class SkinUpgradeConfig;

class BaseSkinsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<SkinsSheetContainer> {
public:
    platform::Task<bool> TryProcess(SkinsSheetContainer& container) override;

protected:
    [[nodiscard]] virtual SkinUpgradeConfig& GetSkinUpgradeConfig() = 0;
    [[nodiscard]] virtual BrevokSkin* GetSkinById(std::string_view id) = 0;

private:
    void ParseSkinConfigs(const SkinsSheetContainer& container);
    void ParseSkinsCosts(const SkinsSheetContainer& container);
};

class SkinsCsvSheetParsingProcessor final : public BaseSkinsSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinsConfigsCollection&, SkinUpgradeConfig&>;
    SkinsCsvSheetParsingProcessor(Quenby::SkinSystem::SkinsConfigsCollection& collection,
                                  SkinUpgradeConfig& prices)
        : _collection(collection), _prices(prices) {}

protected:
    SkinUpgradeConfig& GetSkinUpgradeConfig() override { return _prices; }
    BrevokSkin* GetSkinById(std::string_view id) override;

private:
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    SkinUpgradeConfig& _prices;
};

class SkinsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<SkinsSheetContainer, SkinsCsvSheetParsingProcessor> {
public:
    explicit SkinsCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("SkinsCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Skins
