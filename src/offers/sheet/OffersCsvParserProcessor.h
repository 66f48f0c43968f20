// Applies the offers sheet to the built-in offer configs, whole or not at all: every row is built
// first (its configs, its lifecycle, its checks); a row error (a condition type of no category or
// without a config class, a field or value that does not read, an enum name or value a config
// refuses, a version that is not one, a repeat type that is no member) logs the row and field and
// leaves every offer as it was. Only when all rows were built are they applied, in page order.
// A row naming no offer config is logged and skipped. Values that read but cannot be taken
// (a negative duration other than -1, a negative cooldown, a currency id that names no currency)
// are logged with row and field and the asset's own value is kept.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "offers/sheet/OffersSheetContainer.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class CurrenciesConfigs;
}

namespace brevok::OfferSystem {
class OfferConfig;
}

namespace brevok::OfferSystem::BalanceSheets {

class BaseOffersParserProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<OffersSheetContainer> {
public:
    // True when the page was taken (or had no rows); false, with nothing changed, on a row error.
    platform::Task<bool> TryProcess(OffersSheetContainer& container) override;
    // As TryProcess, synchronously.
    bool Process(const OffersSheetContainer& container);

protected:
    explicit BaseOffersParserProcessor(const Quenby::Currencies::CurrenciesConfigs& currencies)
        : _currencies(currencies) {}

    // The built-in offer configs the sheet fills.
    [[nodiscard]] virtual std::vector<OfferConfig>& GetOfferConfigs() = 0;

private:
    struct BuiltRow;

    // The row's new values, checked; throws (with the row's place) on a row error.
    [[nodiscard]] BuiltRow BuildRow(const OffersSheetContainer::OfferSheetRow& row, std::size_t index,
                                    const OfferConfig& asset) const;
    // A currency id that names no currency is logged and the asset's own id of that condition kept.
    void KeepKnownCurrencies(BuiltRow& built, const OffersSheetContainer::OfferSheetRow& row,
                             std::size_t index, const OfferConfig& asset) const;

    const Quenby::Currencies::CurrenciesConfigs& _currencies;
};

class OffersCsvParserProcessor final : public BaseOffersParserProcessor {
public:
    using Inject = platform::di::Inject<std::vector<OfferConfig>&, Quenby::Currencies::CurrenciesConfigs&>;
    OffersCsvParserProcessor(std::vector<OfferConfig>& offers,
                             Quenby::Currencies::CurrenciesConfigs& currencies)
        : BaseOffersParserProcessor(currencies), _offers(offers) {}

protected:
    [[nodiscard]] std::vector<OfferConfig>& GetOfferConfigs() override { return _offers; }

private:
    std::vector<OfferConfig>& _offers;
};

class OffersCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<OffersSheetContainer, OffersCsvParserProcessor> {
public:
    explicit OffersCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("OffersCsvSheetParser", std::move(config)) {}

    // The parser of the shipped sheet "offers"; empty (and an error logged) when the build lists none.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();
};

}  // namespace brevok::OfferSystem::BalanceSheets
