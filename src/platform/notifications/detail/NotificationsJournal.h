// The stand-in's JSON-lines file of what it received: one object a line, {"seq": n, "t": seconds,
// "sdk": "notifications", "type": kind, ...}, flushed as it is written and rotated to "<name>.1"
// past maxBytes. A file that cannot be written is logged once; the calls go on without it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::detail {

class NotificationsJournal {
public:
    NotificationsJournal(std::filesystem::path path, std::uintmax_t maxBytes = 1u << 20);

    // Appends one line of type with fields (an object, written after the common keys).
    void Write(double realtime, std::string_view type, const nlohmann::ordered_json& fields = {});

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uint64_t _sequence = 0;
    bool _reportedFailure = false;
};

}  // namespace platform::detail
