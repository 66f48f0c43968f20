/*
 * Describes how three CSV pages become row structs: a binder ties column names to members, and
 * AddSheet ties a page name and its binder to the member that receives the rows. The quoted names
 * have to match the sheet, so a rename is needed on both sides.
 */
#include "monetization/ads/sheets/AdsSheetContainer.h"

namespace brevok::Modules::Ads::BalanceSheets::Data {

AdsSheetContainer::AdsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<LoadingScreenSheet> loading;
    // The mode cell holds one of the listed names; a new enum value needs an entry here before a
    // sheet can use it.
    loading.Column("id", &LoadingScreenSheet::Id)
        .Column("mode", &LoadingScreenSheet::mode,
                platform::CsvEnumNames<EPreAdLoadingMode>{{"DISABLE", EPreAdLoadingMode::DISABLE},
                                                          {"LOADING_ONLY", EPreAdLoadingMode::LOADING_ONLY},
                                                          {"REWARDED", EPreAdLoadingMode::REWARDED}})
        .Column("cooldown", &LoadingScreenSheet::cooldown)
        .Column("soft_rate_factor", &LoadingScreenSheet::soft_rate_factor);
    AddSheet("loading_screen", loading_screen, loading);

    // The banner and interstitial binders are completed before the config binder takes them as
    // nested groups. Both have is_enabled and show_from_level columns, which the group names keep
    // apart.
    platform::CsvBinder<BannerData> banner;
    banner.Column("is_enabled", &BannerData::is_enabled)
        .Column("show_from_level", &BannerData::show_from_level);
    platform::CsvBinder<InterstitialData> interstitial;
    interstitial.Column("is_enabled", &InterstitialData::is_enabled)
        .Column("show_from_level", &InterstitialData::show_from_level)
        .Column("cooldown", &InterstitialData::cooldown)
        .Column("requests_count", &InterstitialData::requests_count);
    platform::CsvBinder<ConfigsSheet> config;
    config.Column("id", &ConfigsSheet::Id)
        .Nested("banner", &ConfigsSheet::banner, banner)
        .Nested("interstitial", &ConfigsSheet::interstitial, interstitial);
    AddSheet("configs", configs, config);

    platform::CsvBinder<DynamicInterstitialSheet> dynamic;
    dynamic.Column("id", &DynamicInterstitialSheet::Id)
        .Column("wins_count", &DynamicInterstitialSheet::wins_count)
        .Column("interval", &DynamicInterstitialSheet::interval);
    AddSheet("dynamic_interstitial", dynamic_interstitial, dynamic);
}

}  // namespace brevok::Modules::Ads::BalanceSheets::Data
