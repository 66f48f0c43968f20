/*
 * Turns the device's notification record into a JSON document and back. Reading resets the result
 * first, then checks the document from the outside in: the whole text, each list, each entry, with
 * a bad entry dropped on its own. Writing builds the whole document in memory before it touches
 * the disk. Both lists share one entry format, so the same helpers serve pending and delivered
 * notifications.
 */
#include "platform/notifications/detail/PendingNotificationsFile.h"

#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform::detail {
namespace {

constexpr const char* ClassName = "PendingNotificationsFile";

nlohmann::ordered_json ToJson(const PendingNotification& pending) {
    const LocalNotification& n = pending.notification;
    return nlohmann::ordered_json{{"id", n.id},
                                  {"title", n.title},
                                  {"text", n.text},
                                  {"data", n.data},
                                  {"badge", n.badge},
                                  {"smallIcon", n.smallIcon},
                                  {"largeIcon", n.largeIcon},
                                  {"deliveryUnixMs", UnixMilliseconds(pending.deliveryTime)},
                                  {"time", LocalTimeText(pending.deliveryTime)},
                                  {"reschedule", pending.reschedule}};
}

// A missing key and a value of another type both read as empty text; the type test comes first
// because get would throw on a mismatch.
std::string Text(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The id and delivery time are checked before out is touched, so a refused entry leaves it
// unchanged. The other fields are optional and fall back to defaults.
bool TryReadEntry(const nlohmann::json& entry, PendingNotification& out) {
    if (!entry.is_object()) {
        return false;
    }
    const auto id = entry.find("id");
    const auto time = entry.find("deliveryUnixMs");
    if (id == entry.end() || !id->is_number_integer() || time == entry.end() || !time->is_number_integer()) {
        return false;
    }
    const long long idValue = id->get<long long>();
    // Keeps the narrowing cast below exact: an id of 3000000000 is a whole number but does not fit
    // an int, so the entry is refused.
    if (idValue < 0 || idValue > std::numeric_limits<int>::max()) {
        return false;
    }
    out.notification.id = static_cast<int>(idValue);
    out.notification.title = Text(entry, "title");
    out.notification.text = Text(entry, "text");
    out.notification.data = Text(entry, "data");
    out.notification.smallIcon = Text(entry, "smallIcon");
    out.notification.largeIcon = Text(entry, "largeIcon");
    const auto badge = entry.find("badge");
    out.notification.badge =
        badge != entry.end() && badge->is_number_integer() ? badge->get<int>() : LocalNotification::NoBadge;
    out.deliveryTime = NotificationTime(std::chrono::milliseconds(time->get<long long>()));
    const auto reschedule = entry.find("reschedule");
    out.reschedule = reschedule != entry.end() && reschedule->is_boolean() && reschedule->get<bool>();
    return true;
}

// Appends the readable entries of one list to out. A missing key counts as an empty list and
// returns true; a value that is not a list, or at least one skipped entry, returns false.
bool TryReadList(const nlohmann::json& document, const char* key, const std::string& source,
                 std::vector<PendingNotification>& out) {
    const auto list = document.find(key);
    if (list == document.end()) {
        return true;
    }
    if (!list->is_array()) {
        Log::Warning(ClassName, "Read", source + ": \"" + key + "\" is not a list; none read");
        return false;
    }
    bool clean = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        PendingNotification pending;
        if (TryReadEntry((*list)[i], pending)) {
            out.push_back(std::move(pending));
        } else {
            Log::Warning(ClassName, "Read",
                         source + ": " + key + "[" + std::to_string(i) +
                             "] needs a whole-number \"id\" of 0 or more and \"deliveryUnixMs\"; skipped");
            clean = false;
        }
    }
    return clean;
}

}  // namespace

bool TryReadPendingNotifications(const std::filesystem::path& path, PendingNotificationsRecord& out) {
    // Reset before anything can fail, so a caller that ignores the result still gets an empty
    // record with nextId 1.
    out = PendingNotificationsRecord{};
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return true;
    }
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    nlohmann::json document;
    if (!stream || !Json::TryParse(text.str(), document, path.string())) {
        Log::Warning(ClassName, "Read", path.string() + ": unreadable; the device keeps no notification");
        return false;
    }
    if (!document.is_object()) {
        Log::Warning(ClassName, "Read",
                     path.string() + ": not a JSON object; the device keeps no notification");
        return false;
    }
    bool clean = TryReadList(document, "pending", path.string(), out.pending);
    // The call stands left of && so that the delivered list is read even when the pending one had
    // a bad entry.
    clean = TryReadList(document, "delivered", path.string(), out.delivered) && clean;
    const auto nextId = document.find("nextId");
    // A nextId that is absent, not a whole number or outside 1 to the int maximum leaves the
    // default of 1 and does not change the result.
    if (nextId != document.end() && nextId->is_number_integer() && nextId->get<long long>() >= 1 &&
        nextId->get<long long>() <= std::numeric_limits<int>::max()) {
        out.nextId = nextId->get<int>();
    }
    return clean;
}

bool WritePendingNotifications(const std::filesystem::path& path, const PendingNotificationsRecord& record) {
    nlohmann::ordered_json document;
    document["nextId"] = record.nextId;
    document["pending"] = nlohmann::ordered_json::array();
    for (const PendingNotification& pending : record.pending) {
        document["pending"].push_back(ToJson(pending));
    }
    document["delivered"] = nlohmann::ordered_json::array();
    for (const PendingNotification& delivered : record.delivered) {
        document["delivered"].push_back(ToJson(delivered));
    }
    std::error_code error;
    // A failure here is not tested, since opening the temporary file then fails too and is caught
    // below.
    std::filesystem::create_directories(path.parent_path(), error);
    // Placed in the target's own folder, so the rename stays within one file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        // The replace handler substitutes invalid UTF-8 in a title or text; the default handler
        // would throw.
        stream << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Flushing brings a full disk to light before the old file is replaced, and the end of the
        // block closes the stream before the rename.
        stream.flush();
        if (!stream) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::string LocalTimeText(NotificationTime time) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    char buffer[40];
    // The text takes 24 characters for a four-digit year, well within the buffer. strftime returns
    // 0 when the result does not fit, which gives an empty string.
    const std::size_t length = std::strftime(buffer, sizeof(buffer), "%Y-%m-%dT%H:%M:%S%z", &local);
    return std::string(buffer, length);
}

long long UnixMilliseconds(NotificationTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace platform::detail
