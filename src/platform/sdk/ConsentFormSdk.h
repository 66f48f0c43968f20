// Stand-in for the consent-form SDK: it reports whether this device needs a consent form, loads
// and shows the form and the privacy-options form, and stores the player's answers as IAB TCF v2
// strings in the device's default preferences (here the settings store: "IABTCF_PurposeConsents",
// "IABTCF_gdprApplies"). The form is a small overlay canvas from the template
// "ui/sdk/consent_form" with the buttons ConsentFormCanvas/ConsentForm/panel/accept_all and
// .../reject_all. Callbacks arrive on the frame loop (Update) after the answer delay of real time;
// each switchable failure makes its call answer with an error text. The app key is a setting; it
// is never logged nor written. See SdkStandIn.h for the file
// ("consent_form.jsonl"). Main thread only; lives in the app container and goes before its loop,
// UI and store.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/sdk/SdkStandIn.h"

namespace platform {

class GameObject;
class ISettingsStore;
class Scene;
class UiSystem;

struct ConsentFormSdkOptions {
    SdkStandInOptions standIn;
    std::string appKey;               // the publisher's key (a setting); never logged nor written
    bool formRequired = true;         // the SDK's own region decision for this device
    double answerDelaySeconds = 0.1;  // real time before a callback
    double loadDelaySeconds = -1.0;   // real time before a form load answers; negative: answerDelaySeconds
    bool failUpdate = false;
    bool failLoad = false;
    bool failShow = false;
    bool neverAnswerUpdate = false;  // the update callback never comes (a lost request)
    bool answerUnknown = false;      // the update reports Unknown
};

class ConsentFormSdk final : public SdkStandIn {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
    // Empty text: no error.
    using Completed = std::function<void(const std::string& error)>;

    static constexpr std::string_view FileName = "consent_form.jsonl";
    static constexpr std::string_view TemplateKey = "ui/sdk/consent_form";
    static constexpr std::string_view CanvasName = "ConsentFormCanvas";
    static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr std::string_view GdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr int PurposeCount = 10;

    // ui and scene may be null (tests without a screen): the form then shows nothing and waits for
    // AnswerShownForm or DismissShownForm.
    ConsentFormSdk(FrameLoop& loop, ISettingsStore& store, UiSystem* ui, Scene* scene,
                   ConsentFormSdkOptions options);
    ~ConsentFormSdk() override;

    // Refreshes the consent information; done(error) after the answer delay.
    void RequestConsentInfoUpdate(Completed done);
    [[nodiscard]] ConsentStatus GetConsentStatus() const { return _status; }
    [[nodiscard]] PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
    // Loads the form; done(error).
    void LoadConsentForm(Completed done);
    // Shows the loaded form; done(error) when the player has answered or closed it.
    void ShowConsentForm(Completed done);
    // Loads and shows the privacy-options form (the same overlay); done(error) when it closes.
    void ShowPrivacyOptionsForm(Completed done);
    // Forgets the stored answers and the status.
    void Reset();

    // Answers the form on screen as the player would (accept all or reject all); false when none shows.
    bool AnswerShownForm(bool acceptAll);
    // Closes the form on screen without an answer: the status stays as it was.
    bool DismissShownForm();
    [[nodiscard]] bool IsFormShown() const { return static_cast<bool>(_onFormClosed); }

    // The publisher's key, from the game's settings; kept in memory only.
    void SetAppKey(std::string key) { _options.appKey = std::move(key); }
    void SetFailUpdate(bool fail) { _options.failUpdate = fail; }
    void SetFailLoad(bool fail) { _options.failLoad = fail; }
    void SetFailShow(bool fail) { _options.failShow = fail; }
    void SetNeverAnswerUpdate(bool never) { _options.neverAnswerUpdate = never; }
    void SetAnswerUnknown(bool unknown) { _options.answerUnknown = unknown; }
    void SetFormRequired(bool required) { _options.formRequired = required; }
    void SetLoadDelay(double seconds) { _options.loadDelaySeconds = seconds; }

private:
    void After(std::function<void()> run, double delaySeconds = -1.0);
    void Poll();
    void Journal(std::string_view type, std::string_view result);
    void OpenOverlay();
    void CloseOverlay();
    void FinishForm(const std::string& error);

    ISettingsStore& _store;
    UiSystem* _ui = nullptr;
    Scene* _scene = nullptr;
    ConsentFormSdkOptions _options;
    Completed _onFormClosed;
    Ref<GameObject> _overlay;
    LoopCallbackId _poll = 0;
    ConsentStatus _status = ConsentStatus::Unknown;
    bool _formLoaded = false;
};

}  // namespace platform
