// Copies the ads sheet into the pre-ad popup config and the game's ads config, page by page:
// loading_screen, configs (their first rows), then dynamic_interstitial (every row, replacing the
// table). A page without rows is logged and leaves its config as it was; the processing always
// succeeds. Configs change in memory only.
#pragma once

#include <string>
#include <utility>

#include "app/balance/BaseSheetParsingProcessor.h"
#include "app/balance/CsvSheetParser.h"
#include "monetization/ads/interstitial/AdsConfig.h"
#include "monetization/ads/interstitial/PreAdLoadingPopupConfig.h"
#include "monetization/ads/sheets/AdsSheetContainer.h"
#include "platform/di/Inject.h"

namespace brevok::Modules::Ads::BalanceSheets {

class BaseAdsSheetParsingProcessor
    : public Quenby::BalanceSheets::BaseSheetParsingProcessor<Data::AdsSheetContainer> {
public:
    platform::Task<bool> TryProcess(Data::AdsSheetContainer& container) override;

protected:
    [[nodiscard]] virtual PreAdLoadingPopupConfig& GetPreAdLoadingPopupConfig() = 0;
    [[nodiscard]] virtual AdsConfig& GetAdsConfig() = 0;

private:
    void ParseLoadingScreenSheet(const Data::AdsSheetContainer& container);
    void ParseConfigsSheet(const Data::AdsSheetContainer& container);
    void ParseDynamicInterstitialSheet(const Data::AdsSheetContainer& container);
};

class AdsCsvSheetParsingProcessor final : public BaseAdsSheetParsingProcessor {
public:
    using Inject = platform::di::Inject<PreAdLoadingPopupConfig&, AdsConfig&>;
    AdsCsvSheetParsingProcessor(PreAdLoadingPopupConfig& popupConfig, AdsConfig& adsConfig)
        : _popupConfig(popupConfig), _adsConfig(adsConfig) {}

protected:
    PreAdLoadingPopupConfig& GetPreAdLoadingPopupConfig() override { return _popupConfig; }
    AdsConfig& GetAdsConfig() override { return _adsConfig; }

private:
    PreAdLoadingPopupConfig& _popupConfig;
    AdsConfig& _adsConfig;
};

}  // namespace brevok::Modules::Ads::BalanceSheets

namespace brevok::Modules::Ads::BalanceSheets::CsvSheets {

class AdsCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<Data::AdsSheetContainer, AdsCsvSheetParsingProcessor> {
public:
    AdsCsvSheetParser(std::string className, Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser(std::move(className), std::move(config)) {}
};

}  // namespace brevok::Modules::Ads::BalanceSheets::CsvSheets
