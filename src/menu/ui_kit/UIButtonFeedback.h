// Press feedback for the Button on its own object: press and release count only while that button
// is interactable, the click always (the button raises it only when interactable).
#pragma once

#include <vector>

#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::Menu {

class UIButtonFeedback final : public BaseUIButtonFeedback {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] std::vector<platform::Button*> ListenedButtons() override;
    [[nodiscard]] bool PressNeedsInteractable() const override { return true; }
};

}  // namespace brevok::Menu
