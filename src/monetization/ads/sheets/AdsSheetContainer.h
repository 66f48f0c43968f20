// The ads balance sheet, three pages ("id" is the row id):
//   loading_screen        mode (DISABLE, LOADING_ONLY, REWARDED), cooldown (seconds), soft_rate_factor
//   configs               banner.is_enabled, banner.show_from_level, interstitial.is_enabled,
//                         interstitial.show_from_level, interstitial.cooldown (seconds),
//                         interstitial.requests_count
//   dynamic_interstitial  wins_count, interval (seconds), one row per step of the table
// Only the first row of loading_screen and configs counts.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "monetization/ads/interstitial/PreAdLoadingPopupConfig.h"

namespace brevok::Modules::Ads::BalanceSheets::Data {

struct LoadingScreenSheet {
    std::string Id;
    EPreAdLoadingMode mode = EPreAdLoadingMode::DISABLE;
    float cooldown = 0.0f;
    float soft_rate_factor = 0.0f;
};

struct BannerData {
    bool is_enabled = false;
    int show_from_level = 0;
};

struct InterstitialData {
    bool is_enabled = false;
    int show_from_level = 0;
    int cooldown = 0;
    int requests_count = 0;
};

struct ConfigsSheet {
    std::string Id;
    BannerData banner;
    InterstitialData interstitial;
};

struct DynamicInterstitialSheet {
    std::string Id;
    int wins_count = 0;
    int interval = 0;
};

class AdsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit AdsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    std::vector<LoadingScreenSheet> loading_screen;
    std::vector<ConfigsSheet> configs;
    std::vector<DynamicInterstitialSheet> dynamic_interstitial;
};

}  // namespace brevok::Modules::Ads::BalanceSheets::Data
