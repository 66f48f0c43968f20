/*
 * Gives the music, sound and vibration switches one shared flow, with the derived classes
 * supplying the starting state and passing changes to their setting providers. The base finds its
 * parts in Start, hides itself if the setting is unsupported, and otherwise sends both the
 * starting state and every click through ChangeState. That method updates the looks first and then
 * calls StateChanged, where the provider is told.
 */
#include "menu/settings/UISettingsToggles.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"

namespace brevok::Menu {

void UISettingsToggleButton::Start() {
    platform::GameObject& root = GetGameObject();
    _container = platform::Ref<platform::GameObject>(root.Find("container"));
    _enabledContainer = platform::Ref<platform::GameObject>(root.Find("container/button/on"));
    _disabledContainer = platform::Ref<platform::GameObject>(root.Find("container/button/off"));
    const bool supported = IsSupported();
    if (platform::GameObject* container = _container.Get()) {
        container->SetActive(supported);
    }
    // Leaving here means an unsupported setting gets no click handler and its provider is never
    // written to.
    if (!supported) {
        return;
    }
    if (auto* button = platform::FindPart<platform::Button>(root, "container/button")) {
        _button = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { ChangeState(!_isEnabled); });
    }
    // The starting state takes the same path as a click, so StateChanged also runs at start and
    // hands the value just read back to the provider.
    ChangeState(GetBaseState());
}

// The Ref is empty if Start returned early or found no button, and then there is nothing to
// unsubscribe.
void UISettingsToggleButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

// Either look may be missing. _isEnabled is what the next click negates: after ChangeState(true),
// a click calls ChangeState(false), which shows "off" and reports false.
void UISettingsToggleButton::ChangeState(bool state) {
    _isEnabled = state;
    if (platform::GameObject* on = _enabledContainer.Get()) {
        on->SetActive(state);
    }
    if (platform::GameObject* off = _disabledContainer.Get()) {
        off->SetActive(!state);
    }
    StateChanged(state);
}

void UIMusicToggle::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIMusicToggle>(registry, "UIMusicToggle");
}

void UIMusicToggle::Construct(MusicsSettingProvider& provider, platform::ISettingsStore& store) {
    _provider = &provider;
    _store = &store;
}

// Reads straight from the store, while changes go through the provider, so both have to be
// injected. Without a store the toggle starts as off.
bool UIMusicToggle::GetBaseState() const {
    return _store != nullptr && MusicsSettingProvider::IsEnabled(*_store);
}

void UIMusicToggle::StateChanged(bool state) {
    if (_provider != nullptr) {
        _provider->SetState(state);
    }
}

void UISoundToggle::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISoundToggle>(registry, "UISoundToggle");
}

// Reads and writes go through the same provider; without one the toggle starts as off and clicks
// change only its look.
bool UISoundToggle::GetBaseState() const {
    return _provider != nullptr && _provider->GetState();
}

void UISoundToggle::StateChanged(bool state) {
    if (_provider != nullptr) {
        _provider->SetState(state);
    }
}

void UIVibrationToggle::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIVibrationToggle>(registry, "UIVibrationToggle");
}

// A missing provider counts as unsupported, so the base then hides the whole container instead of
// showing a switch that does nothing.
bool UIVibrationToggle::IsSupported() const {
    return _provider != nullptr && _provider->IsSupported();
}

bool UIVibrationToggle::GetBaseState() const {
    return _provider != nullptr && _provider->GetState();
}

void UIVibrationToggle::StateChanged(bool state) {
    if (_provider != nullptr) {
        _provider->SetState(state);
    }
}

}  // namespace brevok::Menu
