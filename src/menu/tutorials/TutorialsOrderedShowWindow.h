// The tutorials window of the menu queue ("menu_tutorials", breaks the queue): starts the first menu
// starter, in the menu order, that can start, and completes when that tutorial ends. Starters missing
// from the order come first (in binding order). A starter that throws (an unknown tutorial id) is
// logged and the window completes at once, so the queue never waits for a tutorial that did not start.
#pragma once

#include <string>
#include <vector>

#include "menu/shell/IOrderedShowWindow.h"
#include "menu/tutorials/IUIMenuTutorialStarter.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {

struct TutorialsMenuQueueConfig {
    std::vector<std::string> _startersQueue;
    [[nodiscard]] const std::vector<std::string>& StartersQueue() const { return _startersQueue; }
};

class TutorialsOrderedShowWindow final : public brevok::Menu::IOrderedShowWindow {
public:
    static constexpr const char* WINDOW_ORDER_ID = "menu_tutorials";

    using Interfaces = platform::di::Interfaces<brevok::Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<std::vector<IUIMenuTutorialStarter*>, TutorialsMenuQueueConfig&>;
    TutorialsOrderedShowWindow(std::vector<IUIMenuTutorialStarter*> starters,
                               const TutorialsMenuQueueConfig& config);

    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return true; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    [[nodiscard]] const std::vector<IUIMenuTutorialStarter*>& Starters() const { return _starters; }

private:
    [[nodiscard]] IUIMenuTutorialStarter* FindStarter(std::string_view placement) const;

    std::string _id = WINDOW_ORDER_ID;
    std::vector<IUIMenuTutorialStarter*> _starters;
};

}  // namespace Dravik::Tutorials
