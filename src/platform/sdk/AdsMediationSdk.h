// Stand-in for the ads mediation SDK: an asynchronous start that hands back the SDK configuration
// (with the device's country code), the user id and consent flags, per-ad-unit loads of
// interstitial and rewarded ads that answer loaded (with the ad's info and expected revenue) or load
// failed, shows with displayed, clicked, reward-received, hidden and display-failed callbacks,
// revenue paid for every impression, banners, local extra parameters set by pre-bid networks, and
// the mediation debugger.
//
// Callbacks arrive on the frame loop (Update) after their delay of real time, never inside the
// call that caused them. Load failures are scripted per format (FailNextLoads), so a caller's
// back-off can be watched. A full-screen ad on screen is answered in one of two ways: with a UI
// (the window), a "test ad" overlay from the template "ui/sdk/test_ad" counts down testAdSeconds;
// its close button (TestAdCanvas/TestAd/panel/close) hides the ad early (no reward) and its finish
// button (.../panel/finish, shown when the countdown ends) earns the reward and hides it. Without a
// UI (headless), the ad answers after headlessAnswerSeconds as headlessAnswer says (watched to the
// end by default). An ad of either format watched to its end raises Completed before hidden; one
// closed early goes straight to hidden. The reward callback comes before hidden unless
// rewardAfterHidden is set.
// See SdkStandIn.h for the file ("ads_mediation.jsonl"). Main thread only; lives in the app
// container and goes before its loop, UI and scene.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/SdkStandIn.h"

namespace platform {

class GameObject;
class Scene;
class Text;
class UiSystem;

class AdsMediationSdk final : public SdkStandIn {
public:
    enum class Format { Interstitial = 0, Rewarded = 1, Banner = 2 };
    // How an ad on screen ends without a UI.
    enum class HeadlessAnswer { Watch = 0, Close = 1, FailDisplay = 2, Never = 3 };

    struct Options {
        SdkStandInOptions standIn;
        std::string countryCode = "US";
        std::string networkName = "test_network";
        double loadDelaySeconds = 0.3;     // real time before a load answers
        double displayDelaySeconds = 0.1;  // real time from show to displayed (or display failed)
        double testAdSeconds = 5.0;        // the overlay's countdown
        double headlessAnswerSeconds = 1.0;
        HeadlessAnswer headlessAnswer = HeadlessAnswer::Watch;
        bool rewardAfterHidden = false;
        double interstitialRevenue = 0.01;
        double rewardedRevenue = 0.02;
        double bannerRevenue = 0.001;
    };
    struct Configuration {
        std::string countryCode;
    };
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string format;  // "INTER", "REWARDED", "BANNER"
        std::string networkName;
        std::string networkPlacement;
        std::string placement;
        double revenue = 0.0;
    };
    struct ErrorInfo {
        int code = 0;
        std::string message;
    };
    // The callbacks of interstitials and rewarded ads; ReceivedReward only for rewarded ones.
    // Completed: the ad played to its end and was closed normally (just before Hidden).
    struct FullscreenCallbacks {
        Event<const std::string&, const AdInfo&> Loaded;
        Event<const std::string&, const ErrorInfo&> LoadFailed;
        Event<const std::string&, const AdInfo&> Displayed;
        Event<const std::string&, const ErrorInfo&, const AdInfo&> DisplayFailed;
        Event<const std::string&, const AdInfo&> Clicked;
        Event<const std::string&, const AdInfo&> Hidden;
        Event<const std::string&, const AdInfo&> RevenuePaid;
        Event<const std::string&, const AdInfo&> ReceivedReward;
        Event<const std::string&, const AdInfo&> Completed;
    };
    struct BannerCallbacks {
        Event<const std::string&, const AdInfo&> Loaded;
        Event<const std::string&, const ErrorInfo&> LoadFailed;
        Event<const std::string&, const AdInfo&> Clicked;
        Event<const std::string&, const AdInfo&> RevenuePaid;
    };

    static constexpr std::string_view FileName = "ads_mediation.jsonl";
    static constexpr std::string_view VendorName = "ads_mediation";
    static constexpr std::string_view TemplateKey = "ui/sdk/test_ad";
    static constexpr std::string_view CanvasName = "TestAdCanvas";
    // The settings-store key under which the SDK keeps its own test-mode switch (1 = on).
    static constexpr std::string_view TestModeKey = "ads_mediation.test_mode";
    static constexpr int NoFillCode = 204;

    // ui and scene may be null: ads on screen then answer as options.headlessAnswer says.
    AdsMediationSdk(FrameLoop& loop, UiSystem* ui, Scene* scene, Options options);
    ~AdsMediationSdk() override;

    // Starts the SDK; SdkInitialized(configuration) follows on the frame loop, also after a failed
    // start (then with no country code, and every load fails).
    void Initialize();
    [[nodiscard]] bool IsInitialized() const { return IsStarted(); }
    [[nodiscard]] const Configuration& GetConfiguration() const { return _configuration; }
    void SetVerboseLogging(bool enabled);
    void SetUserId(std::string_view userId);
    void SetHasUserConsent(bool hasConsent);
    [[nodiscard]] bool HasUserConsent() const { return _hasUserConsent; }
    [[nodiscard]] const std::string& UserId() const { return _userId; }

    void LoadInterstitial(std::string_view adUnit) { Load(Format::Interstitial, adUnit); }
    void LoadRewardedAd(std::string_view adUnit) { Load(Format::Rewarded, adUnit); }
    [[nodiscard]] bool IsInterstitialReady(std::string_view adUnit) const;
    [[nodiscard]] bool IsRewardedAdReady(std::string_view adUnit) const;
    void ShowInterstitial(std::string_view adUnit, std::string_view placement) {
        Show(Format::Interstitial, adUnit, placement);
    }
    void ShowRewardedAd(std::string_view adUnit, std::string_view placement) {
        Show(Format::Rewarded, adUnit, placement);
    }

    // Banners: created once per ad unit (it loads at once), then shown and hidden.
    void CreateBanner(std::string_view adUnit, std::string_view position);
    void SetBannerBackgroundColor(std::string_view adUnit, float r, float g, float b, float a);
    void SetBannerPlacement(std::string_view adUnit, std::string_view placement);
    void ShowBanner(std::string_view adUnit);
    void HideBanner(std::string_view adUnit);
    void DestroyBanner(std::string_view adUnit);
    [[nodiscard]] bool IsBannerShown(std::string_view adUnit) const;

    // A value a pre-bid network hands to the auction of an ad unit.
    void SetLocalExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value);
    [[nodiscard]] std::string LocalExtraParameter(std::string_view adUnit, std::string_view key) const;
    void ShowMediationDebugger();

    // Scripting for tests and the developer tools: the next count loads of a format fail with no fill.
    void FailNextLoads(Format format, int count);
    void FailNextDisplays(int count) { _failDisplays = count < 0 ? 0 : count; }
    void SetHeadlessAnswer(HeadlessAnswer answer) { _options.headlessAnswer = answer; }
    // How long an ad shown from now on plays without a UI before it answers.
    void SetHeadlessAnswerSeconds(double seconds) {
        _options.headlessAnswerSeconds = seconds < 0.0 ? 0.0 : seconds;
    }
    void SetRewardAfterHidden(bool after) { _options.rewardAfterHidden = after; }
    void SetRevenue(Format format, double revenue);
    // Answers the ad on screen as a player would: to the end (a rewarded ad earns its reward) or
    // closed early; false when no ad shows.
    bool AnswerShownAd(bool watchedToEnd);
    // A tap on the ad on screen; false when none shows.
    bool ClickShownAd();
    [[nodiscard]] bool IsAdShown() const { return _shown.active; }
    // Seconds left of the overlay's countdown (0 when none runs).
    [[nodiscard]] double CountdownLeft() const;
    [[nodiscard]] const Options& GetOptions() const { return _options; }

    Event<const Configuration&> SdkInitialized;
    FullscreenCallbacks Interstitial;
    FullscreenCallbacks Rewarded;
    BannerCallbacks Banner;

private:
    struct ShownAd {
        bool active = false;
        bool displayed = false;
        Format format = Format::Interstitial;
        std::string adUnit;
        AdInfo info;
        double endsAt = 0.0;
        std::uint64_t serial = 0;
    };
    struct BannerState {
        bool loaded = false;
        bool shown = false;
        std::string placement;
    };

    void Load(Format format, std::string_view adUnit);
    void Show(Format format, std::string_view adUnit, std::string_view placement);
    void Display();
    void EndShown(bool watchedToEnd);
    [[nodiscard]] AdInfo MakeInfo(Format format, std::string_view adUnit, std::string_view placement) const;
    [[nodiscard]] FullscreenCallbacks& CallbacksOf(Format format) {
        return format == Format::Rewarded ? Rewarded : Interstitial;
    }
    void After(double delaySeconds, std::function<void()> run);
    void Poll();
    void Journal(std::string_view type, std::string_view adUnit, std::string_view detail);
    // Calls made before the start has ended are written once it has.
    void OnStarted() override;
    void OpenOverlay();
    // fade: the card fades out first (taking presses meanwhile); else it goes at the frame's end.
    void CloseOverlay(bool fade = true);
    void UpdateOverlay();

    const Clock& _clock;
    UiSystem* _ui = nullptr;
    Scene* _scene = nullptr;
    Options _options;
    Configuration _configuration;
    std::vector<std::array<std::string, 3>> _early;
    std::map<std::string, AdInfo, std::less<>> _ready[2];
    std::map<std::string, BannerState, std::less<>> _banners;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> _extras;
    int _failLoads[3] = {0, 0, 0};
    int _failDisplays = 0;
    ShownAd _shown;
    std::uint64_t _serial = 0;
    std::string _userId;
    bool _hasUserConsent = false;
    Ref<GameObject> _overlay;
    Text* _countdown = nullptr;
    GameObject* _finish = nullptr;
    LoopCallbackId _poll = 0;
};

}  // namespace platform
