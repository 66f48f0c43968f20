// Plays a sound group each time the Button on its object is clicked (the interface's click
// feedback). Authored: "soundGroup" (default "click"). Without a sound manager bound, or without a
// Button on the object, it does nothing. Lives as its object does; main thread only.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {

class Button;
class SoundManager;

class SoundOnClick final : public Component {
public:
    // Makes it available to templates as "SoundOnClick" and injectable.
    static void Register(ComponentRegistry& registry, di::ComponentInjectors& injectors);

    void Construct(SoundManager* soundManager);

    [[nodiscard]] const std::string& SoundGroup() const { return _soundGroup; }
    void SetSoundGroup(std::string soundGroup) { _soundGroup = std::move(soundGroup); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _soundGroup = "click";
    SoundManager* _soundManager = nullptr;
    Ref<Button> _button;
    SubscriptionId _clicked = 0;
};

}  // namespace platform
