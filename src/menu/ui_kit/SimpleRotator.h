// Spins its object at rotation degrees per second times speed, on the game's frame time or, with
// useUnscaledDeltaTime, the real one. Template fields: rotation, speed, useUnscaledDeltaTime.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::UIKit {

class SimpleRotator final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

protected:
    void Update() override;

private:
    float _rotation = 90.0f;
    float _speed = 1.0f;
    bool _useUnscaledDeltaTime = false;
};

}  // namespace brevok::UIKit
