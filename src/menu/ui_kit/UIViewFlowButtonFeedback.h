// Press feedback for a button of the view screens on its own object: its press, release and click
// drive the feedback as they come.
#pragma once

#include <vector>

#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::Menu {

class UIViewFlowButtonFeedback final : public BaseUIButtonFeedback {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    [[nodiscard]] std::vector<platform::Button*> ListenedButtons() override;
};

}  // namespace brevok::Menu
