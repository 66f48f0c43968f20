/*
 * Turns a rival's record into JSON text and back, and changes the level, completion and skins of a
 * live record. Writing appends straight to the caller's string, with text members escaped by
 * AppendString, while reading checks each member's type on an already parsed object. The member
 * names in AppendJson and TryReadJson must stay the same, because a renamed one would be read as
 * missing and silently keep its default.
 */
#include "pvp/region_rush/rivals/RegionRushLeaderboardData.h"

#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brevok::RegionRush {

namespace {

// Writes text as a quoted JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8 names
// stay UTF-8.
void AppendString(std::string_view text, std::string& out) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

// A missing key counts as success and leaves out untouched; only a present value of the wrong type
// fails. Any JSON number is accepted for int and float alike, so 2.7 read into an int gives 2.
template <class T>
bool TryRead(const nlohmann::json& json, const char* key, T& out) {
    const auto it = json.find(key);
    if (it == json.end()) {
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) {
            return false;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) {
            return false;
        }
    } else {
        if (!it->is_number()) {
            return false;
        }
    }
    out = it->get<T>();
    return true;
}

}  // namespace

// The pieces are joined by hand: each fixed part carries its own comma and key, so a new member
// needs both here and a matching TryRead.
void AppendJson(const RegionRushLeaderboardData& data, std::string& out) {
    fmt::format_to(
        std::back_inserter(out),
        "{{\"Id\":{},\"IsCompleted\":{},\"Level\":{},\"Progress\":{},\"TotalSeconds\":{},\"Name\":", data.Id,
        data.IsCompleted, data.Level, data.Progress, data.TotalSeconds);
    AppendString(data.Name, out);
    fmt::format_to(std::back_inserter(out), ",\"RandomFactor\":{},\"LeaderSkinId\":", data.RandomFactor);
    AppendString(data.LeaderSkinId, out);
    out.append(",\"ColorSkinId\":");
    AppendString(data.ColorSkinId, out);
    out.push_back('}');
}

bool TryReadJson(const nlohmann::json& json, RegionRushLeaderboardData& data) {
    if (!json.is_object()) {
        return false;
    }
    // The chain stops at the first member of a wrong type, and the members before it have already
    // been overwritten. On false the record is therefore partly filled.
    return TryRead(json, "Id", data.Id) && TryRead(json, "IsCompleted", data.IsCompleted) &&
           TryRead(json, "Level", data.Level) && TryRead(json, "Progress", data.Progress) &&
           TryRead(json, "TotalSeconds", data.TotalSeconds) && TryRead(json, "Name", data.Name) &&
           TryRead(json, "RandomFactor", data.RandomFactor) &&
           TryRead(json, "LeaderSkinId", data.LeaderSkinId) && TryRead(json, "ColorSkinId", data.ColorSkinId);
}

void RegionRushLeaderboardDataWrapper::ChangeLevel(int level) {
    _data.Level = level;
    // The level is stored before the event is raised, so listeners that read the wrapper see the
    // new value.
    LevelChanged.Invoke(level, *this);
}

void RegionRushLeaderboardDataWrapper::MarkAsCompleted(int levelsAmount) {
    _data.Level = levelsAmount;
    _data.Progress = 0.0f;
    // Progress and completion are set before ChangeLevel raises the event, so a listener can
    // already tell a finish from an ordinary step.
    _data.IsCompleted = true;
    ChangeLevel(levelsAmount);
}

// Raises no event, so a view that shows the old skins has to be refreshed by the caller.
void RegionRushLeaderboardDataWrapper::ChangeSkins(std::string leaderSkinId, std::string colorSkinId) {
    _data.LeaderSkinId = std::move(leaderSkinId);
    _data.ColorSkinId = std::move(colorSkinId);
}

}  // namespace brevok::RegionRush
