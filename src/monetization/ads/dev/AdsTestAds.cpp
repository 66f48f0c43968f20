/*
 * Sends the test requests and records each stage as text, which goes to the log and to LastResult.
 */
#include "monetization/ads/dev/AdsTestAds.h"

#include <utility>

#include "platform/core/Log.h"

namespace Dravik::Ads {

bool AdsTestAds::RequestRewarded() {
    // Set before the call, because an answer may arrive before it returns; set afterwards,
    // "requested" would overwrite that answer.
    SetResult("rewarded: requested");
    return _rewards.TryShowRewarded(RewardedPlacement, [this](bool success) {
        SetResult(success ? "rewarded: granted" : "rewarded: not granted");
    });
}

bool AdsTestAds::RequestInterstitial() {
    SetResult("interstitial: requested");
    return _advertisement.ShowInterstitial(
        [this](bool watched) { SetResult(watched ? "interstitial: watched" : "interstitial: not watched"); },
        [this] { SetResult("interstitial: failed"); }, nullptr, InterstitialPlacement);
}

void AdsTestAds::SetResult(std::string result) {
    // Logged first, since the move below empties the string's usable value.
    platform::Log::Info("AdsTestAds", "SetResult", result);
    _lastResult = std::move(result);
}

}  // namespace Dravik::Ads
