// The notifications frame's settings: whether each scheduled notification is logged. Loaded from
// assets/configs/notifications.json; a bad or missing value keeps its default and is logged.
#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

namespace Dravik::Notifications {

struct NotificationsConfig {
    // The initial value of NotificationsController::IsLogsEnabled.
    bool IsLogsEnabled = false;

    static bool Load(const nlohmann::json& record, const char* source, NotificationsConfig& out);
    static bool TryLoadShipped(const std::filesystem::path& assetsRoot, NotificationsConfig& out);
};

}  // namespace Dravik::Notifications
