/*
 * Runs a settings panel whose toggles and buttons act on the settings store, audio, vibration,
 * rating, purchase and consent services. A toggle only reports its click; the panel flips the
 * stored value, then re-reads the store and pushes the result to both the looks and the audio.
 * Construct has to come before Start and OnEnable can do anything, and Awake claims the shared
 * instance slot and finds the toggles that Start subscribes to. The file also holds that two-look
 * toggle and a small label that prints a multiplier.
 */
#include "menu/settings/UISettingsOld.h"

#include "app/info/build_info/BuildInfoDataProvider.h"
#include "app/info/platform/RuntimePlatform.h"
#include "app/prefs/PrefsExtensions.h"
#include "menu/settings/SettingProviders.h"
#include "menu/settings/SettingsSeams.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/SoundsKeys.h"
#include "services/rate_us/RateUs.h"
#include "services/vibrations/ExtendedVibration.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

void UISettingToggle::Register(platform::ComponentRegistry& registry) {
    registry.Register<UISettingToggle>("UISettingToggle");
}

// Forwards the button's click as this toggle's own event and leaves the state alone. Without a
// button on the same node the toggle can still be set from code but never reports a click.
void UISettingToggle::Start() {
    if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
    }
}

void UISettingToggle::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Either look may be missing. ToggleChanged fires on every call, even when the value stays the
// same, and only after _isToggle is updated, so a listener that reads IsToggle gets the new value.
void UISettingToggle::SetToggle(bool on) {
    if (platform::GameObject* look = GetGameObject().Find("on")) {
        look->SetActive(on);
    }
    if (platform::GameObject* look = GetGameObject().Find("off")) {
        look->SetActive(!on);
    }
    _isToggle = on;
    ToggleChanged.Invoke(*this, on);
}

// Construct reads versionTextFormat, so a value set through this field shows in the label only if
// it is filled in before injection.
void UISettingsOld::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISettingsOld>(registry, "UISettingsOld")
        .Field("versionTextFormat", &UISettingsOld::_versionTextFormat);
}

// The services are kept as plain pointers and not owned, so they must outlive the panel. All are
// set together, which lets the other methods test _store alone to learn whether injection has
// happened.
void UISettingsOld::Construct(Dravik::Vibrations::VibrationsController& vibrations,
                              Dravik::Vibrations::ExtendedVibration& extendedVibration,
                              Dravik::Ratings::RateUs& rateUs, IRestorePurchases& purchases, ISettingsConsent& consent,
                              Dravik::AppInfo::BuildInfoDataProvider& buildInfo, platform::ISettingsStore& store,
                              Dravik::AppInfo::IRuntimePlatform& runtimePlatform) {
    _vibrations = &vibrations;
    _extendedVibration = &extendedVibration;
    _rateUs = &rateUs;
    _purchases = &purchases;
    _consent = &consent;
    _buildInfo = &buildInfo;
    _store = &store;
    _runtimePlatform = &runtimePlatform;
    // The "{0}" in the format takes the version: "v{0}" with 1.4.2 gives "v1.4.2". The label is
    // filled once and not refreshed later.
    if (auto* text = platform::FindPart<platform::Text>(GetGameObject(), "version")) {
        text->SetText(platform::Localization::Format(_versionTextFormat, {{"0", buildInfo.GetPrettyVersion()}}));
    }
}

void UISettingsOld::Awake() {
    if (UISettingsOld* existing = s_instance.Get(); existing != nullptr && existing != this) {
        platform::Log::Error("UISettingsOld", "Awake", "a second settings panel; it destroys itself");
        // Start and OnEnable return early on this flag, so a duplicate never subscribes to its
        // buttons or touches the audio.
        _isDuplicate = true;
        platform::Destroy(GetGameObject());
        return;
    }
    s_instance = platform::Ref<UISettingsOld>(this);
    platform::GameObject& root = GetGameObject();
    _soundSetting = platform::Ref<UISettingToggle>(platform::FindPart<UISettingToggle>(root, "sound"));
    _musicSetting = platform::Ref<UISettingToggle>(platform::FindPart<UISettingToggle>(root, "music"));
    _vibroSettings = platform::Ref<UISettingToggle>(platform::FindPart<UISettingToggle>(root, "vibro"));
}

void UISettingsOld::Start() {
    if (_isDuplicate || _store == nullptr) {
        return;
    }
    // Keeps each subscription id together with its toggle, because OnDestroy needs both to
    // unsubscribe. A toggle that Awake did not find is skipped.
    auto listenToggle = [this](platform::Ref<UISettingToggle>& toggle, auto handler) {
        if (UISettingToggle* target = toggle.Get()) {
            _toggles.emplace_back(toggle, target->Clicked.Subscribe([this, handler](UISettingToggle&) {
                (this->*handler)();
            }));
        }
    };
    listenToggle(_soundSetting, &UISettingsOld::ApplySound);
    listenToggle(_musicSetting, &UISettingsOld::ApplyMusic);
    // Vibration has no key in this class: the service switches itself, and the look is then read
    // back from the controller instead of being flipped here. UpdateStates is not called, so the
    // audio is left as it is.
    if (UISettingToggle* vibro = _vibroSettings.Get()) {
        _toggles.emplace_back(_vibroSettings, vibro->Clicked.Subscribe([this](UISettingToggle& toggle) {
            _extendedVibration->Switch();
            toggle.SetToggle(_vibrations->IsEnabled());
        }));
    }
    Listen("gdpr", &UISettingsOld::OnGdpr);
    Listen("consent", &UISettingsOld::OnConsent);
    Listen("rate_us", &UISettingsOld::OnRateUs);
    Listen("restore", &UISettingsOld::OnRestore);
    UpdateRateUsButton();
    // The restore button shows on iPhone only; its click handler is subscribed on every platform.
    if (platform::GameObject* restore = GetGameObject().Find("restore")) {
        restore->SetActive(_runtimePlatform->Current() == Dravik::AppInfo::ERuntimePlatform::IPhone);
    }
    // Until this is set, OnEnable skips UpdateStates, so the first sync happens here, once the
    // toggles are wired. Later enables pick up values changed elsewhere in the meantime.
    _started = true;
    UpdateStates();
}

void UISettingsOld::OnEnable() {
    if (_isDuplicate || _store == nullptr) {
        return;
    }
    if (_started) {
        UpdateStates();
    }
    if (platform::GameObject* gdpr = GetGameObject().Find("gdpr")) {
        gdpr->SetActive(_consent->IsGdprSupported());
    }
    if (platform::GameObject* consent = GetGameObject().Find("consent")) {
        consent->SetActive(_consent->IsConsentSupported());
    }
}

// The handlers capture this, so they must be removed before the panel goes. A target destroyed
// earlier gives a null Ref and is skipped.
void UISettingsOld::OnDestroy() {
    for (auto& [button, id] : _buttons) {
        if (platform::Button* target = button.Get()) {
            target->Clicked.Unsubscribe(id);
        }
    }
    for (auto& [toggle, id] : _toggles) {
        if (UISettingToggle* target = toggle.Get()) {
            target->Clicked.Unsubscribe(id);
        }
    }
    // A duplicate also passes through here; the comparison keeps it from clearing the slot of the
    // panel that holds it.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

// The last argument is the fallback, so sound counts as on until a choice has been stored.
bool UISettingsOld::IsSoundEnabled() const {
    return app::PrefsExtensions::GetBool(*_store, SOUND_VOLUME, true);
}

// Writes the store only. The toggle's look and the audio follow at the next UpdateStates, so a
// caller from outside does not hear the change at once.
void UISettingsOld::SetSoundEnabled(bool enabled) {
    app::PrefsExtensions::SetBool(*_store, SOUND_VOLUME, enabled);
}

bool UISettingsOld::IsMusicEnabled() const {
    return app::PrefsExtensions::GetBool(*_store, MUSIC_VOLUME, true);
}

void UISettingsOld::SetMusicEnabled(bool enabled) {
    app::PrefsExtensions::SetBool(*_store, MUSIC_VOLUME, enabled);
}

// Copies state one way, from the store and the vibration controller to the looks and the audio. It
// writes no setting, so it can be repeated freely.
void UISettingsOld::UpdateStates() {
    const bool sound = IsSoundEnabled();
    if (UISettingToggle* toggle = _soundSetting.Get()) {
        toggle->SetToggle(sound);
    }
    // One sound setting governs two groups, gameplay and UI sounds, which must be muted and
    // unmuted together.
    if (sound) {
        Dravik::Audio::AudioWrapper::Unmute(Dravik::Audio::SoundsKeys::GAMEPLAY_SOUNDS);
        Dravik::Audio::AudioWrapper::Unmute(Dravik::Audio::SoundsKeys::UI_SOUNDS);
    } else {
        Dravik::Audio::AudioWrapper::Mute(Dravik::Audio::SoundsKeys::GAMEPLAY_SOUNDS);
        Dravik::Audio::AudioWrapper::Mute(Dravik::Audio::SoundsKeys::UI_SOUNDS);
    }
    const bool music = IsMusicEnabled();
    if (UISettingToggle* toggle = _musicSetting.Get()) {
        toggle->SetToggle(music);
    }
    MusicsSettingProvider::ApplyState(music);
    if (UISettingToggle* toggle = _vibroSettings.Get()) {
        toggle->SetToggle(_vibrations->IsEnabled());
    }
}

void UISettingsOld::UpdateRateUsButton() {
    if (platform::GameObject* rateUs = GetGameObject().Find("rate_us")) {
        rateUs->SetActive(_rateUs->CanShowInSettings());
    }
}

// Flips the stored value, not the toggle's look. With sound stored as on, a click stores false,
// then UpdateStates shows "off" and mutes both sound groups.
void UISettingsOld::ApplySound() {
    SetSoundEnabled(!IsSoundEnabled());
    UpdateStates();
}

void UISettingsOld::ApplyMusic() {
    SetMusicEnabled(!IsMusicEnabled());
    UpdateStates();
}

// A path with no button under it is passed over silently, so a layout may leave out any of these
// buttons.
void UISettingsOld::Listen(const char* path, void (UISettingsOld::*handler)()) {
    if (auto* button = platform::FindPart<platform::Button>(GetGameObject(), path)) {
        _buttons.emplace_back(platform::Ref<platform::Button>(button),
                              button->Clicked.Subscribe([this, handler] { (this->*handler)(); }));
    }
}

void UISettingsOld::OnGdpr() {
    _consent->ShowGdprForExistsUser();
}

void UISettingsOld::OnConsent() {
    _consent->ShowConsentForExistsUser();
}

void UISettingsOld::OnRateUs() {
    // The answer may arrive after the panel is destroyed, so the callback holds a Ref and checks
    // it instead of capturing this. It ignores the result values and asks the service again
    // whether the button may show.
    platform::Ref<UISettingsOld> self(this);
    _rateUs->Request(true, "settings_not_rated", [self](bool, int) {
        if (UISettingsOld* panel = self.Get()) {
            panel->UpdateRateUsButton();
        }
    });
}

void UISettingsOld::OnRestore() {
    _purchases->TryRestorePurchases("settings");
}

void Section::Register(platform::ComponentRegistry& registry) {
    registry.Register<Section>("Section")
        .Field("multFormat", &Section::_multFormat)
        .Field("mult", &Section::_mult)
        .Field("range", &Section::_range);
}

// The text is set once: the defaults, 2 and "{0}X", give "2X".
void Section::Awake() {
    if (auto* text = platform::FindPart<platform::Text>(GetGameObject(), "label")) {
        text->SetText(platform::Localization::Format(_multFormat, {{"0", std::to_string(_mult)}}));
    }
}

}  // namespace brevok::Menu
