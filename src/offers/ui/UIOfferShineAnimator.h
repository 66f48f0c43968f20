// Plays a shine when an animation clip asks for it: on the clip event "play_shine" (any case), or
// on PlayShine, the shine plays over shineDuration seconds and then gets back its own duration.
// Two requests close together both run; each gives the shine back its own duration as it ends.
// Fields: "animatorEventsHandler", "shineEffect", "shineDuration".
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace app {
class AnimatorEventsHandler;
}
namespace platform {
class ComponentRegistry;
}

namespace brevok::OfferSystem::UI {

class UIShineEffect;

class UIOfferShineAnimator final : public platform::Component {
public:
    static constexpr const char* PLAY_SHINE_EVENT = "play_shine";
    static void Register(platform::ComponentRegistry& registry);

    void PlayShine();
    [[nodiscard]] float BaseShineDuration() const { return _baseShineDuration; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStringReceived(const std::string& value);
    platform::Routine PlayShineRoutine();

    platform::Ref<app::AnimatorEventsHandler> _animatorEventsHandler;
    platform::Ref<UIShineEffect> _shineEffect;
    float _shineDuration = 0.6f;
    float _baseShineDuration = 0.0f;
    platform::SubscriptionId _received = 0;
};

}  // namespace brevok::OfferSystem::UI
