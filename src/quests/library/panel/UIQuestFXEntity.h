// One collect effect: a particle image releasing one particle per point, spread evenly over the
// image's duration, towards a target. ParticleCompleted comes as each particle lands, Completed
// after the last one (at once for 0 points). Both lose their listeners whenever the entity is
// disabled, as when it goes back to its pool. Template fields: "particleImage" (the
// UIQuestParticleImage), "target" (a node moved to where the particles fly).
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
}  // namespace platform

namespace Dravik::Quests {

class UIQuestParticleImage;

class UIQuestFXEntity final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Releases amount particles, one at duration x i / amount for i = 0 .. amount - 1, flying to the
    // world point; none for an amount below 1.
    void Show(glm::vec2 targetWorldPosition, int amount);

    platform::Event<> ParticleCompleted;
    platform::Event<> Completed;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Ref<UIQuestParticleImage> _particleImage;
    platform::Ref<platform::GameObject> _targetTransform;
    platform::SubscriptionId _particleSubscription = 0;
    platform::SubscriptionId _lastParticleSubscription = 0;
};

}  // namespace Dravik::Quests
