/*
 * Loads the reward pictures from JSON and answers lookups by linear search, ignoring case. Load
 * sorts each rate curve once, and GetFxRatePerSecond relies on that order when it looks for the
 * segment around an amount.
 */
#include "economy/rewards/ui/RewardsIconsConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace project::Rewards {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first, since std::equal reads as many characters of b as a has. The
    // casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

int CurrencyRewardIconsData::GetFxRatePerSecond(float amount) const {
    if (FxRate.empty()) {
        return 0;
    }
    // Also the answer for a curve of one point when the amount lies below it, as the loop then has
    // no segment to visit.
    float value = FxRate.front().second;
    if (amount >= FxRate.back().first) {
        value = FxRate.back().second;
    } else {
        for (std::size_t i = 1; i < FxRate.size(); ++i) {
            const auto& [x0, y0] = FxRate[i - 1];
            const auto& [x1, y1] = FxRate[i];
            if (amount <= x1) {
                // With points (0, 10) and (100, 30), amount 33 gives 10 + 20 * 33 / 100 = 16.6,
                // returned as 16. An amount below the first point gets that point's rate.
                value = amount <= x0 || x1 <= x0 ? y0 : y0 + (y1 - y0) * (amount - x0) / (x1 - x0);
                break;
            }
        }
    }
    return static_cast<int>(std::trunc(value));
}

// Replaces both lists, including entries put in by AddCurrency. A malformed value ends the load
// with an error log: entries completed before it stay, and the no-ads icon, read last, keeps its
// earlier value.
void RewardsIconsConfig::Load(const nlohmann::json& json, std::string_view source) {
    _currencies.clear();
    _consumables.clear();
    try {
        for (const nlohmann::json& entry : json.value("currencies", nlohmann::json::array())) {
            CurrencyRewardIconsData data;
            data.Id = entry.value("id", "");
            data.Icon = entry.value("icon", "");
            // Without its own flying sprite a currency flies its normal icon.
            data.FxIcon = entry.value("fxIcon", data.Icon);
            for (const nlohmann::json& stat : entry.value("byAmount", nlohmann::json::array())) {
                data.RewardCurrencyStats.emplace_back(stat.at(0).get<int>(), stat.at(1).get<std::string>());
            }
            for (const nlohmann::json& point : entry.value("fxRate", nlohmann::json::array())) {
                data.FxRate.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
            }
            std::sort(data.FxRate.begin(), data.FxRate.end());
            _currencies.push_back(std::move(data));
        }
        for (const nlohmann::json& entry : json.value("consumables", nlohmann::json::array())) {
            _consumables.emplace_back(entry.value("bonusType", ""), entry.value("icon", ""));
        }
        _noAdsIcon = json.value("noAdsIcon", "");
    } catch (const std::exception& error) {
        platform::Log::Error("RewardsIconsConfig", "Load", std::string(source) + ": " + error.what());
    }
}

// The first match wins when ids repeat. The pointer leads into the list, so it must not be kept
// across Load or AddCurrency.
const CurrencyRewardIconsData* RewardsIconsConfig::GetCurrencyConfig(std::string_view currencyId) const {
    for (const CurrencyRewardIconsData& data : _currencies) {
        if (EqualsIgnoreCase(data.Id, currencyId)) {
            return &data;
        }
    }
    return nullptr;
}

std::string RewardsIconsConfig::GetConsumableIcon(std::string_view bonusType) const {
    for (const auto& [type, icon] : _consumables) {
        if (EqualsIgnoreCase(type, bonusType)) {
            return icon;
        }
    }
    return {};
}

}  // namespace project::Rewards
