// A region rush popup's close: its button and the hardware back button both raise CloseRequested;
// the popup listening decides whether a request does anything. Template field: closeButton.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}
namespace brevok::Menu {
class BackButtonWrapper;
}

namespace brevok::RegionRush::UI {

class UIRegionRushCloseButtonWithBackButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Menu::BackButtonWrapper& backButton);

    platform::Event<> CloseRequested;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _closeButton;
    Menu::BackButtonWrapper* _backButton = nullptr;
    bool _awake = false;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _back = 0;
};

}  // namespace brevok::RegionRush::UI
