// The older settings panel, kept beside the settings popup and placed by no shipped screen. It is a
// scene singleton: a second one logs an error and destroys itself. Its toggles work on the same
// settings-store keys and services as the popup ("SoundVolume", "MusicVolume", the vibration flag),
// so both always agree. Parts: "sound", "music", "vibro" (UISettingToggle), the buttons "gdpr",
// "consent", "rate_us", "restore" and the label "version".
//
// UISettingToggle: a two-look toggle ("on", "off") whose button only reports the click; its owner
// decides the state. Section: one band of a reward-multiplier bar, its label ("label") showing the
// multiplier through multFormat ("{0}X").
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/store/ISettingsStore.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace Dravik::AppInfo {
class BuildInfoDataProvider;
class IRuntimePlatform;
}  // namespace Dravik::AppInfo
namespace Dravik::Ratings {
class RateUs;
}
namespace Dravik::Vibrations {
class ExtendedVibration;
class VibrationsController;
}  // namespace Dravik::Vibrations

namespace brevok::Menu {

class ISettingsConsent;
class IRestorePurchases;

class UISettingToggle final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] bool IsToggle() const { return _isToggle; }
    void SetToggle(bool on);

    platform::Event<UISettingToggle&> Clicked;
    platform::Event<UISettingToggle&, bool> ToggleChanged;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
    bool _isToggle = false;
};

class UISettingsOld final : public platform::Component {
public:
    static constexpr const char* SOUND_VOLUME = "SoundVolume";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Vibrations::VibrationsController& vibrations,
                   Dravik::Vibrations::ExtendedVibration& extendedVibration, Dravik::Ratings::RateUs& rateUs,
                   IRestorePurchases& purchases, ISettingsConsent& consent,
                   Dravik::AppInfo::BuildInfoDataProvider& buildInfo, platform::ISettingsStore& store,
                   Dravik::AppInfo::IRuntimePlatform& runtimePlatform);

    // The panel registered now; null when there is none.
    [[nodiscard]] static UISettingsOld* Instance() { return s_instance.Get(); }
    [[nodiscard]] bool IsSoundEnabled() const;
    void SetSoundEnabled(bool enabled);
    [[nodiscard]] bool IsMusicEnabled() const;
    void SetMusicEnabled(bool enabled);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateStates();
    void UpdateRateUsButton();
    void ApplySound();
    void ApplyMusic();
    void Listen(const char* path, void (UISettingsOld::*handler)());
    void OnGdpr();
    void OnConsent();
    void OnRateUs();
    void OnRestore();

    static inline platform::Ref<UISettingsOld> s_instance;

    Dravik::Vibrations::VibrationsController* _vibrations = nullptr;
    Dravik::Vibrations::ExtendedVibration* _extendedVibration = nullptr;
    Dravik::Ratings::RateUs* _rateUs = nullptr;
    IRestorePurchases* _purchases = nullptr;
    ISettingsConsent* _consent = nullptr;
    Dravik::AppInfo::BuildInfoDataProvider* _buildInfo = nullptr;
    platform::ISettingsStore* _store = nullptr;
    Dravik::AppInfo::IRuntimePlatform* _runtimePlatform = nullptr;
    platform::Ref<UISettingToggle> _soundSetting;
    platform::Ref<UISettingToggle> _musicSetting;
    platform::Ref<UISettingToggle> _vibroSettings;
    std::string _versionTextFormat = "v{0}";
    bool _isDuplicate = false;
    bool _started = false;
    std::vector<std::pair<platform::Ref<platform::Button>, platform::SubscriptionId>> _buttons;
    std::vector<std::pair<platform::Ref<UISettingToggle>, platform::SubscriptionId>> _toggles;
};

class Section final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] int Mult() const { return _mult; }
    [[nodiscard]] glm::vec2 Range() const { return _range; }

protected:
    void Awake() override;

private:
    std::string _multFormat = "{0}X";
    int _mult = 2;
    glm::vec2 _range{0.0f, 0.0f};
};

}  // namespace brevok::Menu
