// The close button of the drone's popup: shown for a group that is not free, hidden for a free one;
// a click raises CloseRequested. Template fields: button, canvasGroup.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace brevok::RoamingBonus {
class RoamingBonusDefinition;
}

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusCloseButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Setup(const RoamingBonusDefinition& definition);
    void ChangeActiveState(bool active);

    platform::Event<> CloseRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::RoamingBonus::UI
