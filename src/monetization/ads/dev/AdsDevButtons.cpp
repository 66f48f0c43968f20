/*
 * Puts two test-ad buttons on their own canvas and forwards their clicks to the shared test
 * requests. Initialize builds the canvas and wires the clicks, Tick polls the facade to set which
 * button can be pressed, and Dispose destroys the canvas and drops the pointers into it.
 */
#include "monetization/ads/dev/AdsDevButtons.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/UiSystem.h"

namespace Dravik::Ads {
namespace {

// Under the test ad, over the game.
constexpr int CanvasSortOrder = 900;

}  // namespace

void AdsDevButtons::Initialize() {
    platform::Canvas& canvas =
        _ui.CreateCanvas(_scenes.PersistentScene(), std::string(CanvasName), CanvasSortOrder);
    // The button pointers are raw and belong to objects under this canvas, so Tick checks this
    // reference before it uses them.
    _canvas = platform::Ref<platform::GameObject>(canvas.GetGameObject());
    platform::GameObject* buttons = _ui.Instantiate(TemplateKey, canvas.GetGameObject());
    if (buttons == nullptr) {
        platform::Log::Error("AdsDevButtons", "Initialize", "the ads developer buttons could not be made");
        return;
    }
    _rewarded = platform::FindPart<platform::Button>(*buttons, "rewarded");
    if (_rewarded != nullptr) {
        _rewarded->Clicked.Subscribe([this] { _testAds.RequestRewarded(); });
    }
    _interstitial = platform::FindPart<platform::Button>(*buttons, "interstitial");
    if (_interstitial != nullptr) {
        _interstitial->Clicked.Subscribe([this] { _testAds.RequestInterstitial(); });
    }
    // Applies the real readiness at once. Both remembered flags start true, so with no ad loaded
    // this first pass sees false against true and disables the buttons.
    Tick();
}

void AdsDevButtons::Tick() {
    if (_canvas.Get() == nullptr) {
        return;
    }
    AdsController& ads = _testAds.Advertisement();
    const bool rewardedReady = ads.IsInitialized() && !ads.IsAdPlaying() && ads.IsRewardedAvailable();
    const bool interstitialReady = ads.IsInitialized() && !ads.IsAdPlaying() && ads.IsInterstitialAvailable();
    // SetInteractable is called on a change, not on every tick.
    if (_rewarded != nullptr && rewardedReady != _rewardedReady) {
        _rewarded->SetInteractable(rewardedReady);
    }
    if (_interstitial != nullptr && interstitialReady != _interstitialReady) {
        _interstitial->SetInteractable(interstitialReady);
    }
    _rewardedReady = rewardedReady;
    _interstitialReady = interstitialReady;
}

void AdsDevButtons::Dispose() {
    if (platform::GameObject* canvas = _canvas.Get()) {
        platform::Destroy(*canvas);
    }
    _canvas = platform::Ref<platform::GameObject>();
    _rewarded = nullptr;
    _interstitial = nullptr;
}

}  // namespace Dravik::Ads
