/*
 * Awake looks for a Button on the same object and subscribes to its clicks; each click plays the
 * group that is set at that moment.
 */
#include "platform/audio/SoundOnClick.h"

#include "platform/audio/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace platform {

void SoundOnClick::Register(ComponentRegistry& registry, di::ComponentInjectors& injectors) {
    injectors.Register<SoundOnClick>(registry, "SoundOnClick")
        .Field("soundGroup", &SoundOnClick::_soundGroup);
}

void SoundOnClick::Construct(SoundManager* soundManager) {
    _soundManager = soundManager;
}

void SoundOnClick::Awake() {
    if (Button* button = GetGameObject().GetComponent<Button>()) {
        _button = Ref<Button>(button);
        _clicked = button->Clicked.Subscribe([this] {
            // Checked per click, so a missing manager only makes the click silent.
            if (_soundManager != nullptr) {
                _soundManager->PlaySound(_soundGroup);
            }
        });
    }
}

void SoundOnClick::OnDestroy() {
    // The button may go first when the whole object is destroyed.
    if (Button* button = _button.Get()) {
        // The handler captures this, so it must not outlive the component.
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace platform
