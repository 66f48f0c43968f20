// The pictures of rewards: per currency its icon, icons by amount and the sprite that flies with its
// rate curve (sprites per second over the granted amount); per bonus type its icon; the no-ads icon.
// Read from "configs/rewards_icons": {"currencies": [{"id", "icon", "byAmount": [[maxValue, icon]],
// "fxIcon", "fxRate": [[amount, rate]]}], "consumables": [{"bonusType", "icon"}], "noAdsIcon"}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace project::Rewards {

struct CurrencyRewardIconsData {
    std::string Id;
    std::string Icon;
    // {MaxValue, Icon}, in configured order.
    std::vector<std::pair<int, std::string>> RewardCurrencyStats;
    std::string FxIcon;
    // {amount, sprites per second}, by amount; evaluated piecewise linearly, held flat past the ends.
    std::vector<std::pair<float, float>> FxRate;

    // The rate curve at amount, truncated to an integer.
    [[nodiscard]] int GetFxRatePerSecond(float amount) const;
};

class RewardsIconsConfig {
public:
    void Load(const nlohmann::json& json, std::string_view source);

    // The entry whose id equals currencyId ignoring case; null when there is none.
    [[nodiscard]] const CurrencyRewardIconsData* GetCurrencyConfig(std::string_view currencyId) const;
    // The icon of a bonus type by its member name, ignoring case; empty when none.
    [[nodiscard]] std::string GetConsumableIcon(std::string_view bonusType) const;
    [[nodiscard]] const std::string& NoAdsIcon() const { return _noAdsIcon; }

    void AddCurrency(CurrencyRewardIconsData data) { _currencies.push_back(std::move(data)); }

private:
    std::vector<CurrencyRewardIconsData> _currencies;
    std::vector<std::pair<std::string, std::string>> _consumables;
    std::string _noAdsIcon;
};

}  // namespace project::Rewards
