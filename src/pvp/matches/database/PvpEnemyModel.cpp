/*
 * Turns the opponents database into JSON text and back. Saving builds an ordered document from the
 * list and the last id, while loading parses into local values and moves them into the model at
 * the very end. Both directions spell the keys out by hand, so a new field has to be added to the
 * writer and the reader alike.
 */
#include "pvp/matches/database/PvpEnemyModel.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/store/Json.h"

namespace brevok::Pvp {

namespace {

// An ordered document keeps keys in insertion order, so the order of these assignments is the
// order in the saved text.
nlohmann::ordered_json ToJsonValue(const PvpEnemyModel& enemy) {
    nlohmann::ordered_json json;
    json["Id"] = enemy.Id;
    json["Nickname"] = enemy.Nickname;
    json["Score"] = enemy.Score;
    json["GamesCount"] = enemy.GamesCount;
    json["WinsCount"] = enemy.WinsCount;
    json["LosesCount"] = enemy.LosesCount;
    json["LastGameTime"] = enemy.LastGameTime;
    return json;
}

// A missing or null key leaves out untouched, so the caller's initial value acts as the default. A
// value of the wrong type throws, which TryParse turns into an error.
template <class T>
void ReadField(const nlohmann::ordered_json& json, const char* key, T& out) {
    if (const auto it = json.find(key); it != json.end() && !it->is_null()) {
        it->get_to(out);
    }
}

}  // namespace

std::string PvpEnemiesModel::ToJson() const {
    nlohmann::ordered_json json;
    // Created explicitly so that an empty database is written as [] and not as null.
    json["_enemies"] = nlohmann::ordered_json::array();
    for (const PvpEnemyModel& enemy : _enemies) {
        json["_enemies"].push_back(ToJsonValue(enemy));
    }
    json["_lastEnemyId"] = _lastEnemyId;
    // An indent of -1 gives compact text. The replace handler swaps invalid UTF-8, for example in
    // a nickname, for the replacement character; the default handler would throw and the save
    // would fail.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool PvpEnemiesModel::TryParse(const std::string& text, std::string& error) {
    nlohmann::ordered_json json;
    if (!platform::Json::TryRead(text, json, error)) {
        return false;
    }
    try {
        if (!json.is_object()) {
            error = "the database is not an object";
            return false;
        }
        std::vector<PvpEnemyModel> enemies;
        if (const auto list = json.find("_enemies"); list != json.end() && !list->is_null()) {
            // get_ref throws when the value is not an array, and the catch below reports it.
            for (const nlohmann::ordered_json& item :
                 list->get_ref<const nlohmann::ordered_json::array_t&>()) {
                PvpEnemyModel enemy;
                ReadField(item, "Id", enemy.Id);
                ReadField(item, "Nickname", enemy.Nickname);
                ReadField(item, "Score", enemy.Score);
                ReadField(item, "GamesCount", enemy.GamesCount);
                ReadField(item, "WinsCount", enemy.WinsCount);
                ReadField(item, "LosesCount", enemy.LosesCount);
                ReadField(item, "LastGameTime", enemy.LastGameTime);
                enemies.push_back(std::move(enemy));
            }
        }
        // Seeded with the current id, so a text without the key keeps the counter instead of
        // resetting it to 0.
        int lastId = _lastEnemyId;
        ReadField(json, "_lastEnemyId", lastId);
        // The model changes only from here on, after every read that can throw, so a failed parse
        // leaves it whole.
        _enemies = std::move(enemies);
        _lastEnemyId = lastId;
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace brevok::Pvp
