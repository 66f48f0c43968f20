// A popup about the speed-up ability; it only shows its popup (template field uiPopup, else the
// Popup on its own node). Nothing opens it by name yet. Main thread only.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities::UI {

class UILeaderSpeedupActivationPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UILeaderSpeedupActivationPopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show();

private:
    platform::Ref<platform::Popup> _uiPopup;
};

}  // namespace brevok::Abilities::UI
