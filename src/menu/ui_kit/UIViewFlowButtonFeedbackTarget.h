// Press feedback on this object (or its scale targets) driven by other buttons: every button of the
// template field "uiButtons" (paths) presses, releases and clicks it.
#pragma once

#include <vector>

#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::Menu {

class UIViewFlowButtonFeedbackTarget final : public BaseUIButtonFeedback {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] std::vector<platform::Button*> ListenedButtons() override;

private:
    std::vector<platform::Ref<platform::Button>> _uiButtons;
};

}  // namespace brevok::Menu
