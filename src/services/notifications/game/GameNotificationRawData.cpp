/*
 * Converts the record carried in a notification's rawData to JSON text and back. Reading reports
 * malformed text through the log and a false result, and fills the output only on success.
 */
#include "services/notifications/game/GameNotificationRawData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace Dravik::Notifications {
namespace {

// The exception is built only to be logged; nothing is thrown.
void Report(const std::string& reason) {
    platform::Log::Error("GameNotificationRawData", "TryGetRawData", reason);
    platform::Log::Exception(std::invalid_argument("GameNotificationRawData: " + reason));
}

}  // namespace

std::string GameNotificationRawData::ToJson() const {
    nlohmann::json record = nlohmann::json::object();
    record["Type"] = Type;
    // Writes compact text such as {"Type":"abc"}. Invalid UTF-8 is replaced, where the library's
    // default would throw.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool GameNotificationRawData::TryGetRawData(std::string_view json, GameNotificationRawData& out) {
    // Empty text counts as no record and is not reported.
    if (json.empty()) {
        return false;
    }
    nlohmann::json record;
    std::string reason;
    if (!platform::Json::TryRead(json, record, reason)) {
        Report(reason);
        return false;
    }
    if (!record.is_object()) {
        Report("the raw data is not a JSON object");
        return false;
    }
    GameNotificationRawData parsed;
    // A missing or null Type is accepted and keeps its default.
    if (auto type = record.find("Type"); type != record.end() && !type->is_null()) {
        if (!type->is_string()) {
            Report("\"Type\" is not a text");
            return false;
        }
        parsed.Type = type->get<std::string>();
    }
    out = std::move(parsed);
    return true;
}

}  // namespace Dravik::Notifications
