// The menu's use of the windows queue: every window bound in the container joins it under the
// placement "menu_view" (in the order the container lists them), the order comes from the "ui"
// remote value "ui_menu_enter_windows_queue" (a JSON object {"WindowsQueue": [ids]}), and no run
// starts while a tutorial is active. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/shell/WindowsQueueController.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialSystem;
}

namespace brevok::Menu {

// The remote order of the menu's windows.
class MenuEnterWindowsQueueRemoteConfig final {
public:
    static constexpr std::string_view windows_queue =
        UIRemoteConfigs::RemoteConfigsKeys::ui_menu_enter_windows_queue;
    static constexpr const char* Id = UIRemoteConfigs::RemoteConfigsKeys::Id;

    using Inject = platform::di::Inject<UIRemoteConfigs&>;
    explicit MenuEnterWindowsQueueRemoteConfig(UIRemoteConfigs& remoteConfigs)
        : _remoteConfigs(remoteConfigs) {}

    // The ids of the remote order; none (logged) when the value is empty or not valid JSON.
    [[nodiscard]] std::optional<std::vector<std::string>> windowsQueueData() const;

private:
    UIRemoteConfigs& _remoteConfigs;
};

class MenuEnterWindowsQueueController final : public platform::di::IInitializable {
public:
    static constexpr const char* Placement = "menu_view";

    using Inject = platform::di::Inject<WindowsQueueController&, MenuEnterWindowsQueueRemoteConfig&,
                                        Dravik::Tutorials::TutorialSystem&, std::vector<IOrderedShowWindow*>>;
    MenuEnterWindowsQueueController(WindowsQueueController& queue,
                                    MenuEnterWindowsQueueRemoteConfig& remoteConfig,
                                    Dravik::Tutorials::TutorialSystem& tutorialSystem,
                                    std::vector<IOrderedShowWindow*> windows);

    // Setup: the remote order, then every bound window.
    void Initialize() override;
    // A window that exists only in the scene joins after the bound ones.
    void AddWindowToQueue(IOrderedShowWindow& window);
    // False at once while a tutorial is active; otherwise one run of the queue.
    platform::Task<bool> RequestShow(platform::CancellationToken token = {});

private:
    WindowsQueueController& _queue;
    MenuEnterWindowsQueueRemoteConfig& _remoteConfig;
    Dravik::Tutorials::TutorialSystem& _tutorialSystem;
    std::vector<IOrderedShowWindow*> _windows;
};

}  // namespace brevok::Menu
