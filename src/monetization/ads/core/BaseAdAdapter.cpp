/*
 * Stores the callbacks of a show request in the slots for its ad kind, then lets the concrete
 * adapter do the showing. The adapter later answers by calling those slots, so they carry the
 * whole link between a request and its outcome.
 */
#include "monetization/ads/core/BaseAdAdapter.h"

#include <utility>

#include "platform/core/Log.h"

namespace Dravik::Ads {

bool BaseAdAdapter::ShowInterstitial(std::string_view placement, AdWatchedCallback success, AdCallback fail,
                                     AdCallback completion, AdCallback started, AdCallback clicked) {
    // The slots are filled before the internal show because an adapter may call them from inside
    // it, as EmptyAdsAdapter does with fail and completion.
    InterstitialSuccessCallback = std::move(success);
    InterstitialFailCallback = std::move(fail);
    InterstitialCompleteCallback = std::move(completion);
    InterstitialStartedCallback = std::move(started);
    InterstitialClickedCallback = std::move(clicked);
    return InternalShowInterstitial(placement);
}

bool BaseAdAdapter::ShowRewarded(std::string_view placement, AdCallback success, AdCallback dismiss,
                                 AdCallback fail, AdCallback completion, AdCallback started,
                                 AdCallback clicked) {
    RewardedSuccessCallback = std::move(success);
    RewardedDismissCallback = std::move(dismiss);
    RewardedFailCallback = std::move(fail);
    RewardedCompleteCallback = std::move(completion);
    RewardedStartedCallback = std::move(started);
    RewardedClickedCallback = std::move(clicked);
    return InternalShowRewarded(placement);
}

bool BaseAdAdapter::ShowBanner(std::string_view placement, AdCallback loaded, AdCallback loadFailed,
                               AdCallback clicked) {
    // Empty arguments overwrite too: AdsController passes three nulls, which leaves no callback
    // from an earlier banner request behind.
    BannerLoadedCallback = std::move(loaded);
    BannerLoadFailedCallback = std::move(loadFailed);
    BannerClickedCallback = std::move(clicked);
    return InternalShowBanner(placement);
}

void BaseAdAdapter::LogWarning(std::string_view member, std::string_view message) const {
    platform::Log::Warning(_className, member, message);
}

void BaseAdAdapter::LogException(std::string_view member, const std::exception& error) const {
    // Two entries are written: this one ties the error text to the class and member, the next
    // hands over the exception itself.
    platform::Log::Error(_className, member, error.what());
    platform::Log::Exception(error);
}

}  // namespace Dravik::Ads
