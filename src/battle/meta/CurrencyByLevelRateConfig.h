// The per-level rate of each currency that scales with the campaign: one gain balance per currency
// id (the first entry of an id counts). The meta sheet replaces the table at start-up. Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/balance/GainBalances.h"

namespace brevok::Gameplays {

struct CurrencyByLevelRateData {
    std::string CurrencyId;
    GainBalances RateBalances;
};

class CurrencyByLevelRateConfig {
public:
    CurrencyByLevelRateConfig() = default;
    explicit CurrencyByLevelRateConfig(std::vector<CurrencyByLevelRateData> data) : _data(std::move(data)) {}

    [[nodiscard]] const std::vector<CurrencyByLevelRateData>& Data() const { return _data; }
    void SetBalance(std::vector<CurrencyByLevelRateData> data) { _data = std::move(data); }
    // The rate of currencyId at levelNumber, truncated toward zero; an unknown id logs a warning
    // and gives 0.
    [[nodiscard]] int GetRate(std::string_view currencyId, int levelNumber) const;

private:
    std::vector<CurrencyByLevelRateData> _data;
};

}  // namespace brevok::Gameplays
