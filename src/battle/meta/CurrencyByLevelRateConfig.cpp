/*
 * Finds a currency's first entry and evaluates its balance at the given level.
 */
#include "battle/meta/CurrencyByLevelRateConfig.h"

#include "platform/core/Log.h"

namespace brevok::Gameplays {

int CurrencyByLevelRateConfig::GetRate(std::string_view currencyId, int levelNumber) const {
    for (const CurrencyByLevelRateData& entry : _data) {
        if (entry.CurrencyId == currencyId) {
            // The cast drops the fraction instead of rounding: 12.9 pays 12, and 0.9 pays 0.
            return static_cast<int>(entry.RateBalances.GetValue(levelNumber));
        }
    }
    platform::Log::Warning("CurrencyByLevelRateConfig", "GetRate",
                           "No rate data found for currencyId=" + std::string(currencyId) + ". Returning 0.");
    return 0;
}

}  // namespace brevok::Gameplays
