/*
 * Turns the SDK's callback-style bid request into a task that can be awaited. The three public
 * format methods differ only in the ad type they pass to Prime, which builds the request, starts
 * the load and waits on a completion source that a response, an error or a cancellation settles.
 * InitializeInternal has to run before any priming, because it starts the SDK and fills the
 * network name that the requests carry.
 */
#include "monetization/ads/prebid/PreBidAdditionalNetwork.h"

#include <memory>
#include <string>
#include <utility>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/sdk/AdsMediationSdk.h"

namespace Dravik::Ads::PreBid {
namespace {

using Request = platform::PreBidSdk::Request;

struct Slot {
    platform::PreBidSdk::RequestKind kind;
    int width;
    int height;
};

// Any type other than BANNER falls through to the video slot, so a type added to the enum later
// would also ask for a 320 by 480 video until it gets its own branch.
Slot SlotOf(EAdType type) {
    if (type == EAdType::BANNER) {
        return {platform::PreBidSdk::RequestKind::Banner, 320, 50};
    }
    return {platform::PreBidSdk::RequestKind::Video, 320, 480};
}

}  // namespace

PreBidAdditionalNetwork::PreBidAdditionalNetwork(
    AdditionalNetworkConfig config, platform::PreBidSdk& sdk, platform::AdsMediationSdk& mediationSdk,
    Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : BaseAdditionalNetwork(std::move(config)),
      _sdk(sdk),
      _mediationSdk(mediationSdk),
      _technicalAnalytics(technicalAnalytics) {}

bool PreBidAdditionalNetwork::InitializeInternal(bool testMode, bool logging) {
    Track("_init_start");
    // Prime copies this name into request.network, so it has to be set before the first priming;
    // until then it is empty.
    _adNetworkInfo = std::string(platform::AdsMediationSdk::VendorName);
    _sdk.Initialize(AppId());
    _sdk.EnableTesting(testMode);
    _sdk.EnableLogging(logging);
    if (Config().UseGeoLocation()) {
        _sdk.UseGeoLocation(true);
        (void)_sdk.IsLocationEnabled();
    }
    _sdk.SetCustomMraidPolicy();
    _sdk.SetSupportedMraidVersions({"1.0", "2.0", "3.0"});
    return true;
}

void PreBidAdditionalNetwork::ApplyPrivacyTargets(Request& request) const {
    // Consent is asked again for each request and not kept here, so a later priming follows the
    // answer given at that time.
    if (!HasUserConsent()) {
        return;
    }
    request.PutCustomTargeting(UsPrivacyKey, UsPrivacyValue);
    request.PutCustomTargeting(platform::PreBidSdk::OwnPrivacyKey, OwnPrivacyValue);
}

platform::Task<void> PreBidAdditionalNetwork::InitializeBannerAsync(std::string adUnitId,
                                                                    platform::CancellationToken token) {
    return Prime(EAdType::BANNER, std::move(adUnitId), std::move(token));
}

platform::Task<void> PreBidAdditionalNetwork::InitializeInterstitialAsync(std::string adUnitId,
                                                                          platform::CancellationToken token) {
    return Prime(EAdType::INTERSTITIAL, std::move(adUnitId), std::move(token));
}

platform::Task<void> PreBidAdditionalNetwork::InitializeRewardedAsync(std::string adUnitId,
                                                                      platform::CancellationToken token) {
    return Prime(EAdType::REWARDED, std::move(adUnitId), std::move(token));
}

// The ad unit id and the token are taken by value, since the coroutine still uses them after its
// caller has moved on. Two ids are in play: the slot id from the config goes to the pre-bid SDK,
// while adUnitId only names the mediation unit that receives the result.
platform::Task<void> PreBidAdditionalNetwork::Prime(EAdType type, std::string adUnitId,
                                                    platform::CancellationToken token) {
    // A token that is already cancelled ends the priming here, before a bid is requested or the
    // format is marked.
    token.ThrowIfCancellationRequested();
    platform::TaskCompletionSource<void> done;
    const Slot slot = SlotOf(type);
    Request request;
    request.kind = slot.kind;
    request.width = slot.width;
    request.height = slot.height;
    request.slotId = type == EAdType::BANNER         ? BannerAdId()
                     : type == EAdType::INTERSTITIAL ? InterstitialAdId()
                                                     : RewardAdId();
    request.network = _adNetworkInfo;
    ApplyPrivacyTargets(request);
    // The SDK may answer after this priming was cancelled and its frame is gone; the shared flag
    // tells the callbacks so.
    auto cancelled = std::make_shared<bool>(false);
    // Uses this object, so the callbacks call it only after they have checked the cancelled flag.
    auto mark = [this, type](bool success) {
        if (type == EAdType::BANNER) {
            MarkBannerAsInitialized(success);
        } else if (type == EAdType::INTERSTITIAL) {
            MarkInterstitialAsInitialized(success);
        } else {
            MarkRewardedAsInitialized(success);
        }
    };
    // Both callbacks hold their own copies of the flag, the completion source and the ad unit id,
    // so they need nothing from this coroutine's frame when they run.
    _sdk.Load(
        request,
        [this, cancelled, done, adUnitId, mark](const platform::PreBidSdk::Response& response) mutable {
            if (*cancelled) {
                return;
            }
            // The parameter is stored before the task is completed, so whoever awaits the priming
            // finds it in place when resumed.
            _mediationSdk.SetLocalExtraParameter(adUnitId, platform::PreBidSdk::ResponseKey, response.text);
            mark(true);
            done.TrySetResult();
        },
        [this, cancelled, done, adUnitId, mark](const platform::PreBidSdk::Error& error) mutable {
            if (*cancelled) {
                return;
            }
            _mediationSdk.SetLocalExtraParameter(adUnitId, platform::PreBidSdk::ErrorKey, error.message);
            mark(false);
            done.TrySetResult();
        });
    platform::Task<void> completion = done.Task();
    const platform::CancellationRegistration registration = token.Register([cancelled, done]() mutable {
        *cancelled = true;
        // The flag is raised before this call, because cancelling the source may resume the
        // waiting code at once, and a callback must find the flag set by then.
        done.TrySetCanceled();
    });
    co_await completion;
}

void PreBidAdditionalNetwork::MarkAsInitialized() {
    Track("_init_finish");
    BaseAdditionalNetwork::MarkAsInitialized();
}

// Appends the suffix to the SDK identifier, so "_init_start" is sent as "ads_prebid_init_start".
// Analytics are optional: with a null pointer nothing is sent.
void PreBidAdditionalNetwork::Track(std::string_view suffix) {
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(std::string(SdkIdentifier) + std::string(suffix));
    }
}

}  // namespace Dravik::Ads::PreBid
