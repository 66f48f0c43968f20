/*
 * Plays the part of an ad mediation SDK inside the game: requests are written to a journal and
 * answered by delayed callbacks, which Poll runs once they are due. A fullscreen ad is loaded into
 * _ready, moved to _shown by Show, announced by Display and finished by EndShown, and only one can
 * be active at a time. With a UI system and a scene, the ad is an overlay that the player answers
 * by its buttons; without them a configured headless answer follows. Banners keep their own state
 * by ad unit and share the delays and the planned load failures.
 */
#include "platform/sdk/AdsMediationSdk.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace platform {
namespace {

// Above the consent form: an ad covers everything the game shows.
constexpr int OverlaySortOrder = 1100;

std::string_view FormatName(AdsMediationSdk::Format format) {
    switch (format) {
        case AdsMediationSdk::Format::Interstitial:
            return "INTER";
        case AdsMediationSdk::Format::Rewarded:
            return "REWARDED";
        case AdsMediationSdk::Format::Banner:
            return "BANNER";
    }
    return "";
}

}  // namespace

// The base class is built before the members, so it reads options.standIn before options is moved
// into _options.
AdsMediationSdk::AdsMediationSdk(FrameLoop& loop, UiSystem* ui, Scene* scene, Options options)
    : SdkStandIn(loop, "ads_mediation", FileName, options.standIn),
      _clock(loop.GetClock()),
      _ui(ui),
      _scene(scene),
      _options(std::move(options)) {
    _poll = Loop().Add(FramePhase::Update, [this] { Poll(); });
}

// The frame callback captures this and has to be removed first. The overlay is destroyed without a
// fade, since its buttons call back into this object.
AdsMediationSdk::~AdsMediationSdk() {
    Loop().Remove(_poll);
    CloseOverlay(false);
}

void AdsMediationSdk::Initialize() {
    // Like the real SDK, the initialized callback comes even when the start failed; every load
    // then fails.
    Start([this](bool success) {
        _configuration.countryCode = success ? _options.countryCode : std::string();
        Journal("initialized", "", _configuration.countryCode);
        SdkInitialized.Invoke(_configuration);
    });
}

void AdsMediationSdk::SetVerboseLogging(bool enabled) {
    Journal("verbose_logging", "", enabled ? "on" : "off");
}

void AdsMediationSdk::SetUserId(std::string_view userId) {
    _userId = std::string(userId);
    // The file says only that an id was given: it is the player's identifier.
    Journal("user_id", "", userId.empty() ? "empty" : "set");
}

void AdsMediationSdk::SetHasUserConsent(bool hasConsent) {
    _hasUserConsent = hasConsent;
    Journal("has_user_consent", "", hasConsent ? "true" : "false");
}

// _ready is indexed by the number of the Format, as Load writes it, so the 0 here and the 1 below
// must stay in step with that enum.
bool AdsMediationSdk::IsInterstitialReady(std::string_view adUnit) const {
    return IsStarted() && _ready[0].find(adUnit) != _ready[0].end();
}

bool AdsMediationSdk::IsRewardedAdReady(std::string_view adUnit) const {
    return IsStarted() && _ready[1].find(adUnit) != _ready[1].end();
}

// Sets how many of the next loads of this format fail; a new call replaces the old count and a
// negative one clears it. Banner loads use the same mechanism with a count of their own.
void AdsMediationSdk::FailNextLoads(Format format, int count) {
    _failLoads[static_cast<int>(format)] = count < 0 ? 0 : count;
}

void AdsMediationSdk::SetRevenue(Format format, double revenue) {
    switch (format) {
        case Format::Interstitial:
            _options.interstitialRevenue = revenue;
            break;
        case Format::Rewarded:
            _options.rewardedRevenue = revenue;
            break;
        case Format::Banner:
            _options.bannerRevenue = revenue;
            break;
    }
}

// Revenue is read when the info is made. A fullscreen ad that is already loaded therefore keeps
// its old amount after SetRevenue.
AdsMediationSdk::AdInfo AdsMediationSdk::MakeInfo(Format format, std::string_view adUnit,
                                                  std::string_view placement) const {
    AdInfo info;
    info.adUnitIdentifier = std::string(adUnit);
    info.format = std::string(FormatName(format));
    info.networkName = _options.networkName;
    info.networkPlacement = std::string(adUnit) + "_placement";
    info.placement = std::string(placement);
    info.revenue = format == Format::Interstitial ? _options.interstitialRevenue
                   : format == Format::Rewarded   ? _options.rewardedRevenue
                                                  : _options.bannerRevenue;
    return info;
}

void AdsMediationSdk::Load(Format format, std::string_view adUnit) {
    // Copied because the text behind the view may be gone when the delayed call runs.
    const std::string unit(adUnit);
    Journal(format == Format::Rewarded ? "load_rewarded" : "load_interstitial", unit, "");
    After(_options.loadDelaySeconds, [this, format, unit] {
        FullscreenCallbacks& callbacks = CallbacksOf(format);
        int& failures = _failLoads[static_cast<int>(format)];
        // Tested when the delay is over, so a FailNextLoads made after Load still affects it. A
        // load that fails because the SDK isn't started uses up one planned failure too.
        if (!IsStarted() || failures > 0) {
            if (failures > 0) {
                --failures;
            }
            const ErrorInfo error{NoFillCode, IsStarted() ? "no fill" : "the SDK is not initialized"};
            Journal("load_failed", unit, error.message);
            callbacks.LoadFailed.Invoke(unit, error);
            return;
        }
        AdInfo info = MakeInfo(format, unit, "");
        // Stored before Loaded is raised, so a handler can show the ad at once. There is one ready
        // ad per unit, and loading again replaces it.
        _ready[static_cast<int>(format)][unit] = info;
        Journal("loaded", unit, FormatName(format));
        callbacks.Loaded.Invoke(unit, info);
    });
}

void AdsMediationSdk::Show(Format format, std::string_view adUnit, std::string_view placement) {
    const std::string unit(adUnit);
    auto& ready = _ready[static_cast<int>(format)];
    auto found = ready.find(unit);
    AdInfo info = found != ready.end() ? found->second : MakeInfo(format, unit, placement);
    info.placement = std::string(placement);
    Journal(format == Format::Rewarded ? "show_rewarded" : "show_interstitial", unit, placement);
    if (!IsStarted() || found == ready.end() || _shown.active || _failDisplays > 0) {
        if (_failDisplays > 0 && found != ready.end() && !_shown.active) {
            --_failDisplays;
            ready.erase(found);
        }
        const ErrorInfo error{-1, !IsStarted()           ? "the SDK is not initialized"
                                  : found == ready.end() ? "no ad is ready"
                                  : _shown.active        ? "another ad is on screen"
                                                         : "the ad could not be displayed"};
        // The failure is delivered through After like the other answers, so the caller has its
        // DisplayFailed later and not inside Show.
        After(_options.displayDelaySeconds, [this, format, unit, error, info] {
            Journal("display_failed", unit, error.message);
            CallbacksOf(format).DisplayFailed.Invoke(unit, error, info);
        });
        return;
    }
    // An ad can be shown once; the next Show needs a new load.
    ready.erase(found);
    // The ad is active from here on although it isn't displayed yet, which makes a second Show
    // fail during the display delay. The serial gives each shown ad its own number, for the
    // delayed headless answers.
    _shown = ShownAd{true, false, format, unit, info, 0.0, ++_serial};
    After(_options.displayDelaySeconds, [this] { Display(); });
}

void AdsMediationSdk::Display() {
    if (!_shown.active || _shown.displayed) {
        return;
    }
    _shown.displayed = true;
    // Copies, so that both callbacks get the same values whatever a handler does to _shown.
    const std::string unit = _shown.adUnit;
    const AdInfo info = _shown.info;
    FullscreenCallbacks& callbacks = CallbacksOf(_shown.format);
    Journal("displayed", unit, info.placement);
    callbacks.Displayed.Invoke(unit, info);
    Journal("revenue_paid", unit, std::to_string(info.revenue));
    callbacks.RevenuePaid.Invoke(unit, info);
    if (_ui != nullptr && _scene != nullptr) {
        _shown.endsAt = Loop().GetClock().RealtimeSinceStartup() + _options.testAdSeconds;
        OpenOverlay();
        return;
    }
    // A delayed answer must hit the ad it was made for. If ad 4 was answered by hand and ad 5 is
    // now on screen, the timer of ad 4 compares 4 with 5 and does nothing.
    const std::uint64_t serial = _shown.serial;
    switch (_options.headlessAnswer) {
        case HeadlessAnswer::Watch:
        case HeadlessAnswer::Close: {
            const bool watched = _options.headlessAnswer == HeadlessAnswer::Watch;
            After(_options.headlessAnswerSeconds, [this, serial, watched] {
                if (_shown.active && _shown.serial == serial) {
                    EndShown(watched);
                }
            });
            break;
        }
        // The ad breaks off after it started, so Displayed and RevenuePaid have already been
        // raised when DisplayFailed comes.
        case HeadlessAnswer::FailDisplay:
            After(_options.headlessAnswerSeconds, [this, serial] {
                if (!_shown.active || _shown.serial != serial) {
                    return;
                }
                // _shown is copied and cleared before the callback, so a handler can ask for the
                // next ad without being told that another is on screen.
                const ShownAd shown = _shown;
                _shown = ShownAd{};
                Journal("display_failed", shown.adUnit, "the ad stopped playing");
                CallbacksOf(shown.format)
                    .DisplayFailed.Invoke(shown.adUnit, {-2, "the ad stopped playing"}, shown.info);
            });
            break;
        // The ad stays active until AnswerShownAd is called, and until then other Show calls fail.
        case HeadlessAnswer::Never:
            Journal("no_answer", unit, "");
            break;
    }
}

// Ends the ad on screen, for the overlay's buttons and for callers that answer by hand. False
// means that no ad is displayed, which includes one still waiting for its display delay.
bool AdsMediationSdk::AnswerShownAd(bool watchedToEnd) {
    if (!_shown.active || !_shown.displayed) {
        return false;
    }
    EndShown(watchedToEnd);
    return true;
}

// A click leaves the ad on screen, so it can be clicked again and still needs an answer.
bool AdsMediationSdk::ClickShownAd() {
    if (!_shown.active || !_shown.displayed) {
        return false;
    }
    Journal("clicked", _shown.adUnit, _shown.info.placement);
    CallbacksOf(_shown.format).Clicked.Invoke(_shown.adUnit, _shown.info);
    return true;
}

// Seconds until the test ad may be finished, and 0 when no overlay exists, as in a headless run.
// With endsAt at 12.5 and the clock at 10.2 it gives 2.3.
double AdsMediationSdk::CountdownLeft() const {
    if (!_shown.active || !_shown.displayed || !_overlay.Get()) {
        return 0.0;
    }
    const double left = _shown.endsAt - _clock.RealtimeSinceStartup();
    return left > 0.0 ? left : 0.0;
}

// A rewarded ad watched to its end raises ReceivedReward, Completed, Hidden, or Completed, Hidden,
// ReceivedReward when rewardAfterHidden is set. An interstitial gives no reward, and an ad closed
// early raises just Hidden.
void AdsMediationSdk::EndShown(bool watchedToEnd) {
    const ShownAd shown = _shown;
    // Cleared before any callback runs, so a handler can show the next ad right away. The later
    // steps work on the copy.
    _shown = ShownAd{};
    CloseOverlay();
    FullscreenCallbacks& callbacks = CallbacksOf(shown.format);
    const bool reward = shown.format == Format::Rewarded && watchedToEnd;
    Journal("answered", shown.adUnit, watchedToEnd ? "watched" : "closed");
    auto rewardCall = [this, shown] {
        Journal("reward_received", shown.adUnit, shown.info.placement);
        Rewarded.ReceivedReward.Invoke(shown.adUnit, shown.info);
    };
    if (reward && !_options.rewardAfterHidden) {
        rewardCall();
    }
    if (watchedToEnd) {
        Journal("completed", shown.adUnit, shown.info.placement);
        callbacks.Completed.Invoke(shown.adUnit, shown.info);
    }
    Journal("hidden", shown.adUnit, shown.info.placement);
    callbacks.Hidden.Invoke(shown.adUnit, shown.info);
    if (reward && _options.rewardAfterHidden) {
        rewardCall();
    }
}

void AdsMediationSdk::CreateBanner(std::string_view adUnit, std::string_view position) {
    const std::string unit(adUnit);
    Journal("create_banner", unit, position);
    // Creating a banner again for the same unit resets its placement and its shown and loaded
    // flags.
    _banners[unit] = BannerState{};
    After(_options.loadDelaySeconds, [this, unit] {
        // Looked up again after the delay, because the banner may have been destroyed meanwhile;
        // then neither callback is raised.
        auto found = _banners.find(unit);
        if (found == _banners.end()) {
            return;
        }
        int& failures = _failLoads[static_cast<int>(Format::Banner)];
        if (!IsStarted() || failures > 0) {
            if (failures > 0) {
                --failures;
            }
            Journal("banner_load_failed", unit, "no fill");
            Banner.LoadFailed.Invoke(unit, {NoFillCode, "no fill"});
            return;
        }
        found->second.loaded = true;
        Journal("banner_loaded", unit, "");
        Banner.Loaded.Invoke(unit, MakeInfo(Format::Banner, unit, found->second.placement));
    });
}

void AdsMediationSdk::SetBannerBackgroundColor(std::string_view adUnit, float r, float g, float b, float a) {
    Journal("banner_background", adUnit,
            std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "," + std::to_string(a));
}

// The placement is kept only when the banner exists, but the call is journaled either way.
void AdsMediationSdk::SetBannerPlacement(std::string_view adUnit, std::string_view placement) {
    if (auto found = _banners.find(adUnit); found != _banners.end()) {
        found->second.placement = std::string(placement);
    }
    Journal("banner_placement", adUnit, placement);
}

void AdsMediationSdk::ShowBanner(std::string_view adUnit) {
    auto found = _banners.find(adUnit);
    // Showing a banner that is already shown does nothing, so revenue is paid at most once per
    // show; hiding it and showing it again can pay again.
    if (found == _banners.end() || found->second.shown) {
        return;
    }
    found->second.shown = true;
    Journal("show_banner", adUnit, found->second.placement);
    const std::string unit(adUnit);
    After(_options.displayDelaySeconds, [this, unit] {
        auto banner = _banners.find(unit);
        // Revenue needs a banner that is still shown and has loaded by the end of the delay. One
        // that loads later than that pays nothing for this show.
        if (banner == _banners.end() || !banner->second.shown || !banner->second.loaded) {
            return;
        }
        Journal("banner_revenue_paid", unit, std::to_string(_options.bannerRevenue));
        Banner.RevenuePaid.Invoke(unit, MakeInfo(Format::Banner, unit, banner->second.placement));
    });
}

void AdsMediationSdk::HideBanner(std::string_view adUnit) {
    if (auto found = _banners.find(adUnit); found != _banners.end()) {
        found->second.shown = false;
    }
    Journal("hide_banner", adUnit, "");
}

void AdsMediationSdk::DestroyBanner(std::string_view adUnit) {
    if (auto found = _banners.find(adUnit); found != _banners.end()) {
        _banners.erase(found);
    }
    Journal("destroy_banner", adUnit, "");
}

bool AdsMediationSdk::IsBannerShown(std::string_view adUnit) const {
    auto found = _banners.find(adUnit);
    return found != _banners.end() && found->second.shown;
}

// The journal gets the key only; the value stays in memory.
void AdsMediationSdk::SetLocalExtraParameter(std::string_view adUnit, std::string_view key,
                                             std::string_view value) {
    _extras[std::string(adUnit)][std::string(key)] = std::string(value);
    Journal("local_extra_parameter", adUnit, key);
}

// An empty result can mean an unknown unit, an unknown key or a value that was stored empty.
std::string AdsMediationSdk::LocalExtraParameter(std::string_view adUnit, std::string_view key) const {
    auto unit = _extras.find(adUnit);
    if (unit == _extras.end()) {
        return {};
    }
    auto found = unit->second.find(std::string(key));
    return found == unit->second.end() ? std::string() : found->second;
}

void AdsMediationSdk::ShowMediationDebugger() {
    Journal("mediation_debugger", "", "");
}

void AdsMediationSdk::After(double delaySeconds, std::function<void()> run) {
    Schedule(delaySeconds, std::move(run));
}

void AdsMediationSdk::Poll() {
    // The countdown is updated before the due calls run. An overlay opened by one of those calls
    // sets its own first text in OpenOverlay.
    if (_overlay.Get() != nullptr) {
        UpdateOverlay();
    }
    RunDueCalls();
}

void AdsMediationSdk::OnStarted() {
    // Moved into a local list first, so the loop doesn't walk a list that Journal can add to.
    std::vector<std::array<std::string, 3>> early = std::move(_early);
    _early.clear();
    for (const auto& [type, adUnit, detail] : early) {
        Journal(type, adUnit, detail);
    }
}

// Entries made before the start has ended wait in _early and are written in their order by
// OnStarted. When BeginCall gives no writer the entry is dropped, and empty values are left out of
// the line.
void AdsMediationSdk::Journal(std::string_view type, std::string_view adUnit, std::string_view detail) {
    if (!HasStartEnded()) {
        _early.push_back({std::string(type), std::string(adUnit), std::string(detail)});
        return;
    }
    if (detail::JsonLineWriter* line = BeginCall(type)) {
        if (!adUnit.empty()) {
            line->Key("ad_unit");
            line->String(adUnit);
        }
        if (!detail.empty()) {
            line->Key("detail");
            line->String(detail);
        }
        EndCall();
    }
}

void AdsMediationSdk::OpenOverlay() {
    Canvas& canvas = _ui->CreateCanvas(*_scene, std::string(CanvasName), OverlaySortOrder);
    // Stored before the template is made, so CloseOverlay can remove the canvas if that fails.
    _overlay = Ref<GameObject>(canvas.GetGameObject());
    GameObject* ad = _ui->Instantiate(TemplateKey, canvas.GetGameObject());
    if (ad == nullptr) {
        // Displayed and RevenuePaid are already out at this point. The ad is still taken down and
        // reported as failed, so that it doesn't block the next Show.
        Log::Error("AdsMediationSdk", "OpenOverlay", "the test ad template could not be made");
        CloseOverlay();
        const ShownAd shown = _shown;
        _shown = ShownAd{};
        CallbacksOf(shown.format)
            .DisplayFailed.Invoke(shown.adUnit, {-3, "the test ad could not be shown"}, shown.info);
        return;
    }
    if (auto* title = FindPart<Text>(*ad, "panel/title")) {
        title->SetText(_shown.format == Format::Rewarded ? "Test ad: rewarded" : "Test ad: interstitial");
    }
    // Plain pointers into the overlay, valid only while it exists; CloseOverlay clears them. The
    // template may lack any of these parts, which is why each is tested before use.
    _countdown = FindPart<Text>(*ad, "panel/countdown");
    _finish = ad->Find("panel/finish");
    if (_finish != nullptr) {
        // Hidden until UpdateOverlay sees the countdown at 0, so the player can't report the ad as
        // watched before then. The close button works from the start and counts as not watched.
        _finish->SetActive(false);
    }
    if (auto* close = FindPart<Button>(*ad, "panel/close")) {
        close->Clicked.Subscribe([this] { AnswerShownAd(false); });
    }
    if (auto* finish = FindPart<Button>(*ad, "panel/finish")) {
        finish->Clicked.Subscribe([this] { AnswerShownAd(true); });
    }
    if (auto* body = FindPart<Button>(*ad, "panel/body")) {
        body->Clicked.Subscribe([this] { ClickShownAd(); });
    }
    // Sets the countdown text now instead of leaving the template's own text until the next Poll.
    UpdateOverlay();
}

void AdsMediationSdk::UpdateOverlay() {
    const double left = CountdownLeft();
    if (_countdown != nullptr) {
        // Rounded up, so the text doesn't reach 0 early: 2.3 seconds left shows "Reward in 3 s",
        // and 0.2 still shows 1.
        _countdown->SetText(left > 0.0
                                ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                : "Thanks for watching");
    }
    if (_finish != nullptr && left <= 0.0 && !_finish->ActiveSelf()) {
        _finish->SetActive(true);
    }
}

// Can be called with no overlay open. The members are cleared before anything else, so Poll stops
// updating a card that is fading out and a new ad can open its own overlay meanwhile.
void AdsMediationSdk::CloseOverlay(bool fade) {
    _countdown = nullptr;
    _finish = nullptr;
    GameObject* overlay = _overlay.Get();
    _overlay = Ref<GameObject>();
    if (overlay == nullptr) {
        return;
    }
    // Without a fade, or without a visible view to fade, the canvas is destroyed directly.
    View* card = fade ? overlay->GetComponentInChildren<View>() : nullptr;
    if (card == nullptr || !card->IsVisible()) {
        // Destroyed at the end of the frame, after the click that closed it has been handled.
        Destroy(*overlay);
        return;
    }
    // While the card fades out it takes the presses that land on it, so a quick second tap on its
    // button presses nothing of the game beneath; then it goes.
    const Ref<GameObject> canvas(*overlay);
    // The handler captures a Ref and not this, so the fade can end after this object is gone. The
    // Ref also covers a canvas that something else destroyed first.
    card->HideFinished.Subscribe([canvas] {
        if (GameObject* gone = canvas.Get()) {
            Destroy(*gone);
        }
    });
    // Comes after the subscription, so the end of the hiding can't be missed.
    card->Hide();
}

}  // namespace platform
