/*
 * Builds one ordered JSON object per call, moves an oversized file aside, then opens the file,
 * appends the line and closes it, so no handle stays open between calls.
 */
#include "platform/notifications/detail/NotificationsJournal.h"

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::detail {

NotificationsJournal::NotificationsJournal(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes) {}

void NotificationsJournal::Write(double realtime, std::string_view type,
                                 const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["seq"] = ++_sequence;
    line["t"] = realtime;
    line["sdk"] = "notifications";
    line["type"] = type;
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            // A field named like a common key replaces that key's value.
            line[key] = value;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    // The size is checked before appending, so the last line may pass the limit.
    if (std::filesystem::exists(_path, error) && std::filesystem::file_size(_path, error) > _maxBytes) {
        std::filesystem::rename(_path, _path.string() + ".1", error);
    }
    std::ofstream stream(_path, std::ios::app | std::ios::binary);
    stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    stream.flush();
    // A failed open also ends here, because writes to an unopened stream leave it failed.
    if (!stream && !_reportedFailure) {
        _reportedFailure = true;
        Log::Warning("NotificationsJournal", "Write", "cannot write " + _path.string());
    }
}

}  // namespace platform::detail
