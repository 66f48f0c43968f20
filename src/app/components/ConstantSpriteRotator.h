// Spins its object about the z axis at a constant speed in scaled time (loading spinners,
// glows). Authored: degrees per second (default 0) and the space, the object's own or the
// world's. Lives as its object does; main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace app {

class ConstantSpriteRotator final : public platform::Component {
public:
    enum class Space { Self, World };

    // Makes it available to templates as "ConstantSpriteRotator" with its fields
    // "_speedDegPerSec" and "_space" (0 self, 1 world).
    static void Register(platform::ComponentRegistry& registry);

    void SetSpeed(float degreesPerSecond) { _speedDegPerSec = degreesPerSecond; }
    void SetSpace(Space space) { _space = space; }

protected:
    void Update() override;

private:
    float _speedDegPerSec = 0.0f;
    Space _space = Space::Self;
};

}  // namespace app
