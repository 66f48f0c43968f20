// The per-level rate of a currency, from the meta config's rate table. Main thread.
#pragma once

#include <string_view>

#include "battle/meta/MetaConfig.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class SoftRateProvider {
public:
    using Inject = platform::di::Inject<MetaConfig&>;
    explicit SoftRateProvider(MetaConfig& metaConfig)
        : _currencyByLevelRateConfig(metaConfig.CurrencyByLevelRateConfig()) {}
    SoftRateProvider(const SoftRateProvider&) = delete;
    SoftRateProvider& operator=(const SoftRateProvider&) = delete;

    [[nodiscard]] int GetRate(std::string_view currencyId, int levelNumber) const {
        return _currencyByLevelRateConfig.GetRate(currencyId, levelNumber);
    }

private:
    const CurrencyByLevelRateConfig& _currencyByLevelRateConfig;
};

}  // namespace brevok::Gameplays
