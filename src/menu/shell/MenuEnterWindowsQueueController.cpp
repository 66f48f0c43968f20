/*
 * Turns a remote JSON list of window ids into the order of the menu's windows queue, and decides
 * whether a run may start. Initialize hands the queue its order first and then the injected
 * windows; RequestShow later asks that same queue to run. A bad remote value ends as an empty
 * order and does not stop setup.
 */
#include "menu/shell/MenuEnterWindowsQueueController.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace brevok::Menu {

std::optional<std::vector<std::string>> MenuEnterWindowsQueueRemoteConfig::windowsQueueData() const {
    const std::string text =
        Quenby::RemoteConfigs::RemoteConfigsExtensions::GetString(_remoteConfigs.Storage(), windows_queue);
    if (text.empty()) {
        platform::Log::Warning("MenuEnterWindowsQueueRemoteConfig", "GetWindowsQueueData",
                               "Remote config key '" + std::string(windows_queue) + "' is empty or null.");
        return std::nullopt;
    }
    try {
        nlohmann::json document;
        std::string reason;
        if (!platform::Json::TryRead(text, document, reason)) {
            throw std::invalid_argument(reason);
        }
        std::vector<std::string> ids;
        // at() throws when the key is absent and get throws on an element that is not a string, so
        // one bad id drops the whole list: ["a", 3] gives no order, not {"a"}. An empty array is
        // valid and gives an empty list.
        for (const auto& id : document.at("WindowsQueue")) {
            ids.push_back(id.get<std::string>());
        }
        return ids;
    } catch (const std::exception& error) {
        platform::Log::Error("MenuEnterWindowsQueueRemoteConfig", "GetRemoteValue", error.what());
        platform::Log::Exception(error);
        return std::nullopt;
    }
}

MenuEnterWindowsQueueController::MenuEnterWindowsQueueController(
    WindowsQueueController& queue, MenuEnterWindowsQueueRemoteConfig& remoteConfig,
    Dravik::Tutorials::TutorialSystem& tutorialSystem, std::vector<IOrderedShowWindow*> windows)
    : _queue(queue),
      _remoteConfig(remoteConfig),
      _tutorialSystem(tutorialSystem),
      _windows(std::move(windows)) {}

void MenuEnterWindowsQueueController::Initialize() {
    // The queue cannot tell a missing or bad value from an empty list: both arrive as an order
    // with no ids.
    _queue.SetupOrder(_remoteConfig.windowsQueueData().value_or(std::vector<std::string>{}));
    for (IOrderedShowWindow* window : _windows) {
        _queue.AddWindow(*window, Placement);
    }
}

void MenuEnterWindowsQueueController::AddWindowToQueue(IOrderedShowWindow& window) {
    _queue.AddWindow(window, Placement);
}

platform::Task<bool> MenuEnterWindowsQueueController::RequestShow(platform::CancellationToken token) {
    // Checked once, before the run; a tutorial that begins while the queue is running is not
    // noticed here.
    if (_tutorialSystem.IsTutorialActive()) {
        platform::Log::Info("MenuEnterWindowsQueueController", "RequestShow", "a tutorial is active; no run");
        co_return false;
    }
    auto request = [this](platform::CancellationToken runToken) {
        return _queue.RequestShow(std::move(runToken));
    };
    const bool ran = co_await request(std::move(token));
    platform::Log::Info("MenuEnterWindowsQueueController", "RequestShow",
                        std::string("windows queue of ") + std::to_string(_queue.OrderedWindows().size()) +
                            (ran ? " windows ran" : " windows is already running"));
    co_return ran;
}

}  // namespace brevok::Menu
