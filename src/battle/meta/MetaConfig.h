// The campaign's meta balance: the per-level currency rates, the factor on the level's soft rate
// paid for a lost campaign battle and the multiplier the win screen offers. Built-in values come from
// the config asset "configs/meta"; the meta sheet replaces them at start-up. Main thread.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "battle/meta/CurrencyByLevelRateConfig.h"

namespace brevok::Gameplays {

class MetaConfig {
public:
    MetaConfig() = default;
    MetaConfig(const MetaConfig&) = delete;
    MetaConfig& operator=(const MetaConfig&) = delete;

    [[nodiscard]] Gameplays::CurrencyByLevelRateConfig& CurrencyByLevelRateConfig() {
        return _currencyByLevelRateConfig;
    }
    [[nodiscard]] const Gameplays::CurrencyByLevelRateConfig& CurrencyByLevelRateConfig() const {
        return _currencyByLevelRateConfig;
    }
    void SetBalance(float levelLoseRewardFactor, int levelWinRewardMultiplier) {
        _levelLoseRewardMultiplier = levelLoseRewardFactor;
        _levelWinRewardMultiplier = levelWinRewardMultiplier;
    }
    // The one stored value, whatever the level.
    [[nodiscard]] float GetLevelLoseRewardMultiplier(int /*level*/) const {
        return _levelLoseRewardMultiplier;
    }
    [[nodiscard]] int GetLevelWinRewardMultiplier(int /*level*/) const { return _levelWinRewardMultiplier; }

    // Reads {"levelLoseRewardMultiplier", "levelWinRewardMultiplier", "rates": [{"currencyId",
    // "breakpoints": [[level, value], ...], "formula": {"type", "a", "b", "c", "d"}}]}; source names
    // it in the log. Bad or missing values are logged and keep their defaults (0, 1, no rates).
    void Load(const nlohmann::json& document, std::string_view source);

private:
    Gameplays::CurrencyByLevelRateConfig _currencyByLevelRateConfig;
    float _levelLoseRewardMultiplier = 0.0f;
    int _levelWinRewardMultiplier = 1;
};

}  // namespace brevok::Gameplays
