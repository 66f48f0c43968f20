/*
 * Draws the ads page anew on each call from the facade's current state and keeps no copy of that
 * state. Buttons go through the shared test requests, while toggles act on the facade directly.
 */
#include "monetization/ads/dev/AdsDevTool.h"

#include <string>

#include "platform/devpanel/IDevToolGui.h"

namespace Dravik::Ads {

AdsDevTool::AdsDevTool(platform::DevToolController* controller, AdsTestAds& testAds)
    : BaseDevToolHandler(controller, Tab, Title, true, true), _testAds(testAds) {}

void AdsDevTool::DrawGUI(platform::IDevToolGui& gui) {
    AdsController& ads = _testAds.Advertisement();
    gui.Label("Adapter: " + ads.AdapterName() +
              (ads.IsInitialized() ? " (initialized)" : " (not initialized)"));
    gui.Label(std::string("Rewarded: ") + (ads.IsRewardedAvailable() ? "ready" : "not ready") +
              ", interstitial: " + (ads.IsInterstitialAvailable() ? "ready" : "not ready"));
    // Blocked while an ad plays, but not while the ad is merely unready, so a refused request can
    // be tried from here and its answer read in the "Last" line.
    if (gui.Button(RewardedButton, !ads.IsAdPlaying())) {
        _testAds.RequestRewarded();
    }
    if (gui.Button(InterstitialButton, !ads.IsAdPlaying())) {
        _testAds.RequestInterstitial();
    }
    gui.Label("Last: " + (_testAds.LastResult().empty() ? std::string("none") : _testAds.LastResult()));
    // The toggle returns the wanted value, and the setter runs when it differs from the current
    // one, so drawing the page alone writes nothing.
    if (const bool skip = gui.Toggle(ads.IsRewardsSkip(), SkipRewarded); skip != ads.IsRewardsSkip()) {
        ads.SetRewardsSkip(skip);
    }
    if (const bool skip = gui.Toggle(ads.IsInterstitialSkip(), SkipInterstitials);
        skip != ads.IsInterstitialSkip()) {
        ads.SetInterstitialSkip(skip);
    }
    if (const bool bought = gui.Toggle(ads.IsAdsBought(), NoAds); bought != ads.IsAdsBought()) {
        if (bought) {
            ads.SwitchOffAdvertisement();
        } else {
            ads.SwitchOnAdvertisement();
        }
    }
    if (const bool banner = gui.Toggle(ads.IsBannerShown(), BannerToggle); banner != ads.IsBannerShown()) {
        if (banner) {
            // The result is not needed here: the toggle reads IsBannerShown on the next draw, so a
            // refused banner shows as off again.
            ads.TryShowBanner("dev/banner");
        } else {
            ads.HideBanner();
        }
    }
}

}  // namespace Dravik::Ads
