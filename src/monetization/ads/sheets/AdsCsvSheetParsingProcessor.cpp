/*
 * Pushes parsed sheet rows into two configs that it reaches through virtual getters, so the
 * subclass decides which objects are filled. The three page steps do not depend on each other: an
 * empty page ends only its own step.
 */
#include "monetization/ads/sheets/AdsCsvSheetParsingProcessor.h"

#include <vector>

#include "platform/core/Log.h"

namespace brevok::Modules::Ads::BalanceSheets {

platform::Task<bool> BaseAdsSheetParsingProcessor::TryProcess(Data::AdsSheetContainer& container) {
    ParseLoadingScreenSheet(container);
    ParseConfigsSheet(container);
    ParseDynamicInterstitialSheet(container);
    co_return true;
}

void BaseAdsSheetParsingProcessor::ParseLoadingScreenSheet(const Data::AdsSheetContainer& container) {
    if (container.loading_screen.empty()) {
        platform::Log::Info("BaseAdsSheetParsingProcessor", "ParseLoadingScreenSheet",
                            "Loading screen sheet is not valid");
        return;
    }
    // Only the first row counts and further rows are ignored. The empty check above must stay,
    // since front() on an empty list is undefined.
    const Data::LoadingScreenSheet& row = container.loading_screen.front();
    GetPreAdLoadingPopupConfig().SetBalance(row.cooldown, row.mode, row.soft_rate_factor);
}

void BaseAdsSheetParsingProcessor::ParseConfigsSheet(const Data::AdsSheetContainer& container) {
    if (container.configs.empty()) {
        platform::Log::Info("BaseAdsSheetParsingProcessor", "ParseConfigsSheet",
                            "Configs sheet is not valid");
        return;
    }
    const Data::ConfigsSheet& row = container.configs.front();
    // The arguments are matched by position: the banner's two values first, then the
    // interstitial's four.
    GetAdsConfig().SetBalance(row.banner.is_enabled, row.banner.show_from_level, row.interstitial.is_enabled,
                              row.interstitial.show_from_level, row.interstitial.cooldown,
                              row.interstitial.requests_count);
}

void BaseAdsSheetParsingProcessor::ParseDynamicInterstitialSheet(const Data::AdsSheetContainer& container) {
    if (container.dynamic_interstitial.empty()) {
        platform::Log::Info("BaseAdsSheetParsingProcessor", "ParseDynamicInterstitialSheet",
                            "Dynamic interstitial sheet is not valid");
        return;
    }
    // The table is built in full and handed over in one call. Rows keep their sheet order and are
    // neither sorted nor merged, so two rows with the same wins_count both arrive.
    std::vector<AdsDynamicInterstitialData> table;
    table.reserve(container.dynamic_interstitial.size());
    for (const Data::DynamicInterstitialSheet& row : container.dynamic_interstitial) {
        table.emplace_back(row.wins_count, row.interval);
    }
    GetAdsConfig().SetDynamicInterstitialsBalance(std::move(table));
}

}  // namespace brevok::Modules::Ads::BalanceSheets
