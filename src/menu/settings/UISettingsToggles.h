// The settings popup's on/off toggles. Each finds its parts under its node: "container" (the whole
// toggle, hidden when the setting is not supported), "container/button", "container/button/on" and
// "container/button/off" (the two looks). When it starts it shows itself only when supported, then
// applies the base state, which hands the state to the provider again; a click flips it.
#pragma once

#include "menu/settings/SettingProviders.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace brevok::Menu {

class UISettingsToggleButton : public platform::Component {
public:
    [[nodiscard]] bool IsEnabledState() const { return _isEnabled; }
    // Sets the state, shows its look and hands it to the provider.
    void ChangeState(bool state);

protected:
    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] virtual bool IsSupported() const = 0;
    [[nodiscard]] virtual bool GetBaseState() const = 0;
    virtual void StateChanged(bool state) = 0;

private:
    platform::Ref<platform::GameObject> _container;
    platform::Ref<platform::GameObject> _enabledContainer;
    platform::Ref<platform::GameObject> _disabledContainer;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
    bool _isEnabled = false;
};

class UIMusicToggle final : public UISettingsToggleButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(MusicsSettingProvider& provider, platform::ISettingsStore& store);

protected:
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool GetBaseState() const override;
    void StateChanged(bool state) override;

private:
    MusicsSettingProvider* _provider = nullptr;
    platform::ISettingsStore* _store = nullptr;
};

class UISoundToggle final : public UISettingsToggleButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(SoundsSettingProvider& provider) { _provider = &provider; }

protected:
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool GetBaseState() const override;
    void StateChanged(bool state) override;

private:
    SoundsSettingProvider* _provider = nullptr;
};

class UIVibrationToggle final : public UISettingsToggleButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(VibrationsSettingProvider& provider) { _provider = &provider; }

protected:
    [[nodiscard]] bool IsSupported() const override;
    [[nodiscard]] bool GetBaseState() const override;
    void StateChanged(bool state) override;

private:
    VibrationsSettingProvider* _provider = nullptr;
};

}  // namespace brevok::Menu
