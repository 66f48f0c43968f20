// The popup "UIOpenBoostersPopup": shows itself and plays one opening on its controller; when the
// opening completes it hides and then tells the caller. Fields: "uiPopup" (its Popup; the root's
// when unset), "boosterController" (the root's when unset).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/boosters/screen/UIBoosterController.h"

namespace platform {
class ComponentRegistry;
class Popup;
}  // namespace platform

namespace brevok::Boosters {

class UIOpenBoostersPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIOpenBoostersPopup";
    static void Register(platform::ComponentRegistry& registry);

    void Show(const std::string& boosterId, int count, bool takeFromInventory, UIBoosterController::Opened opened,
              UIBoosterController::Completed completed, UIBoosterController::OpenRequested openStoredRequested,
              UIBoosterController::OpenRequested openDirectRequested);

    [[nodiscard]] platform::Popup* Popup();
    [[nodiscard]] UIBoosterController* Controller();

private:
    void OnCompleted();

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIBoosterController> _boosterController;
    UIBoosterController::Completed _completed;
};

}  // namespace brevok::Boosters
