// The opening screen's vibrations: a warning when the package opens, a rigid impact when the cards
// come and on each heartbeat of the waiting package; none while the player hurries the screen.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Dravik::Vibrations {
class VibrationsController;
}
namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

class BoosterAnimatorSpeedController;

class BoosterOpenVibrationsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Dravik::Vibrations::VibrationsController& vibrations);
    // The screen's speed; without one the screen counts as never hurried.
    void SetSpeedController(BoosterAnimatorSpeedController* speedController);

    void PlayOpenVibration();
    void PlayShowCardsVibration();
    void PlayHeartbeatVibration();
    // True unless the screen is hurried.
    [[nodiscard]] bool IsNormalAnimationSpeed() const;

private:
    platform::Ref<BoosterAnimatorSpeedController> _boosterAnimatorSpeedController;
    Dravik::Vibrations::VibrationsController* _vibrations = nullptr;
};

}  // namespace brevok::Boosters
