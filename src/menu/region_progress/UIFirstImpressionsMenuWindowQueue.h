// The main-menu queue's window "new_menu_elements": it asks each of its containers to show their
// waiting first-impression elements and completes at once, without waiting for the animations. It
// counts as wanting to show whenever it has containers. The main-menu view hands it to the queue.
// Template field: containers (node paths).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/shell/IOrderedShowWindow.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::UIKit {

class UIFirstImpressionsMenuWindowQueue final : public platform::Component, public Menu::IOrderedShowWindow {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;
    [[nodiscard]] bool IsReadyToShow() const { return !_containers.empty(); }

private:
    std::vector<std::string> _containers;
    std::string _windowOrderId{"new_menu_elements"};
};

}  // namespace brevok::UIKit
