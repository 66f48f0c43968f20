/*
 * Converts the profile to and from its stored JSON text. The key strings appear once in ToJson and
 * once in TryParse and have to stay equal, since a key that differs is read as absent and its
 * field falls back to the default.
 */
#include "pvp/matches/leagues/PvpPlayerModel.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/store/Json.h"

namespace brevok::Pvp {

namespace {

// An absent or null key leaves out at its default, so records saved before a field existed still
// load. A value of the wrong type throws, which TryParse catches.
template <class T>
void ReadField(const nlohmann::ordered_json& json, const char* key, T& out) {
    if (const auto it = json.find(key); it != json.end() && !it->is_null()) {
        it->get_to(out);
    }
}

}  // namespace

std::string PvpPlayerModel::ToJson() const {
    nlohmann::ordered_json json;
    json["Nickname"] = Nickname;
    json["GamesCount"] = GamesCount;
    json["TryToWinCount"] = TryToWinCount;
    json["WinsCount"] = WinsCount;
    json["WinsLosesCount"] = WinsLosesCount;
    json["WinsInRowCount"] = WinsInRowCount;
    json["LosesCount"] = LosesCount;
    json["LosesInRowCount"] = LosesInRowCount;
    json["LastGameTime"] = LastGameTime;
    json["HighestLeague"] = HighestLeague;
    // The replace handler swaps invalid UTF-8 in the nickname for the replacement character; the
    // default strict handler would throw and the save would fail.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool PvpPlayerModel::TryParse(const std::string& text, PvpPlayerModel& model, std::string& error) {
    if (text.empty()) {
        error = "empty text";
        return false;
    }
    nlohmann::ordered_json json;
    if (!platform::Json::TryRead(text, json, error)) {
        return false;
    }
    try {
        if (!json.is_object()) {
            error = "the profile is not an object";
            return false;
        }
        // Fields go into a local model that is moved out only after all of them were read, so a
        // failure halfway, such as text under GamesCount, leaves the caller's model untouched.
        PvpPlayerModel read;
        ReadField(json, "Nickname", read.Nickname);
        ReadField(json, "GamesCount", read.GamesCount);
        ReadField(json, "TryToWinCount", read.TryToWinCount);
        ReadField(json, "WinsCount", read.WinsCount);
        ReadField(json, "WinsLosesCount", read.WinsLosesCount);
        ReadField(json, "WinsInRowCount", read.WinsInRowCount);
        ReadField(json, "LosesCount", read.LosesCount);
        ReadField(json, "LosesInRowCount", read.LosesInRowCount);
        ReadField(json, "LastGameTime", read.LastGameTime);
        ReadField(json, "HighestLeague", read.HighestLeague);
        model = std::move(read);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace brevok::Pvp
