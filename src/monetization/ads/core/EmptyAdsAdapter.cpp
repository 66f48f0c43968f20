/*
 * Answers ad requests at once when no SDK is present, so callers still get their callbacks.
 */
#include "monetization/ads/core/EmptyAdsAdapter.h"

namespace Dravik::Ads {

platform::Task<bool> EmptyAdsAdapter::InitializeAsync(platform::CancellationToken token) {
    // A token that is already cancelled ends the call before Initialized is raised.
    token.ThrowIfCancellationRequested();
    RaiseInitialized(true);
    co_return true;
}

bool EmptyAdsAdapter::InternalShowInterstitial(std::string_view) {
    // Copies: a callback may start the next request, which replaces the slots.
    const AdCallback fail = InterstitialFailCallback;
    const AdCallback completion = InterstitialCompleteCallback;
    Call(fail);
    Call(completion);
    return false;
}

bool EmptyAdsAdapter::InternalShowRewarded(std::string_view) {
    // Both slots are copied before either runs, so completion still belongs to this request if
    // fail starts another.
    const AdCallback fail = RewardedFailCallback;
    const AdCallback completion = RewardedCompleteCallback;
    Call(fail);
    Call(completion);
    return false;
}

}  // namespace Dravik::Ads
