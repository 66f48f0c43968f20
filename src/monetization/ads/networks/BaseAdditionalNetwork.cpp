/*
 * Holds the part of an ad network that does not depend on its SDK. Initialize copies the ids out
 * of the config and then hands over to the derived InitializeInternal; the later checks combine
 * those copies with the config's switches and the primed flags. Before Initialize the copies are
 * empty, so no format asks for priming and no revenue event matches.
 */
#include "monetization/ads/networks/BaseAdditionalNetwork.h"

namespace Dravik::Ads {

// Leaves the primed flag alone, so ShouldInitializeBanner keeps its answer until a derived class
// calls MarkBannerAsInitialized.
platform::Task<void> BaseAdditionalNetwork::InitializeBannerAsync(std::string, platform::CancellationToken) {
    co_return;
}

platform::Task<void> BaseAdditionalNetwork::InitializeInterstitialAsync(std::string,
                                                                        platform::CancellationToken) {
    co_return;
}

platform::Task<void> BaseAdditionalNetwork::InitializeRewardedAsync(std::string,
                                                                    platform::CancellationToken) {
    co_return;
}

bool BaseAdditionalNetwork::Initialize(bool testMode, bool logging, bool hasUserConsent) {
    // Consent and ids are stored before InitializeInternal runs, so an override can already read
    // them through the accessors.
    _hasUserConsent = hasUserConsent;
    _bannerAdId = _config.AndroidBannerAdId();
    _interstitialAdId = _config.AndroidInterstitialAdId();
    _rewardAdId = _config.AndroidRewardAdId();
    _appId = _config.AndroidAppId();
    // One id of the three is enough to go on; an app id alone is not.
    if (_bannerAdId.empty() && _interstitialAdId.empty() && _rewardAdId.empty()) {
        return false;
    }
    return InitializeInternal(testMode, logging);
}

bool BaseAdditionalNetwork::ShouldInitializeInterstitial() const {
    return _config.UseInterstitial() && !_isInterstitialInitialized && !_interstitialAdId.empty();
}

bool BaseAdditionalNetwork::ShouldInitializeReward() const {
    return _config.UseRewarded() && !_isRewardedInitialized && !_rewardAdId.empty();
}

bool BaseAdditionalNetwork::ShouldInitializeBanner() const {
    return _config.UseBanner() && !_isBannerInitialized && !_bannerAdId.empty();
}

bool BaseAdditionalNetwork::ShouldIgnoreAdRevenueEvent(std::string_view adUnit, EAdType type) const {
    // An unset id is an empty string too, so without this check an empty unit would equal the id
    // of a format that has none.
    if (adUnit.empty()) {
        return false;
    }
    switch (type) {
        case EAdType::INTERSTITIAL:
            return adUnit == _interstitialAdId && _config.UseInterstitial() &&
                   _config.IgnoreInterstitialAdRevenueEvents();
        case EAdType::REWARDED:
            return adUnit == _rewardAdId && _config.UseRewarded() && _config.IgnoreRewardAdRevenueEvents();
        case EAdType::BANNER:
            return adUnit == _bannerAdId && _config.UseBanner() && _config.IgnoreBannerAdRevenueEvents();
        case EAdType::NONE:
            break;
    }
    return false;
}

}  // namespace Dravik::Ads
