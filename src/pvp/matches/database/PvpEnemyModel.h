// One simulated opponent, and the database of them as saved in "pvp_enemies.json": the list in
// insertion order and the last id handed out (ids are never reused). Plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brevok::Pvp {

struct PvpEnemyModel {
    int Id = 0;
    std::string Nickname;
    int Score = 0;
    int GamesCount = 0;
    int WinsCount = 0;
    int LosesCount = 0;
    std::int64_t LastGameTime = 0;

    bool operator==(const PvpEnemyModel&) const = default;
};

class PvpEnemiesModel {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(_enemies.size()); }
    [[nodiscard]] const PvpEnemyModel& operator[](int index) const {
        return _enemies[static_cast<std::size_t>(index)];
    }
    PvpEnemyModel& operator[](int index) { return _enemies[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const std::vector<PvpEnemyModel>& Enemies() const { return _enemies; }
    void Add(PvpEnemyModel enemy) { _enemies.push_back(std::move(enemy)); }
    void RemoveAt(int index) { _enemies.erase(_enemies.begin() + index); }
    // Empties the list; the last id stays, so no id comes back.
    void Clear() { _enemies.clear(); }
    // Increments the last id and returns it.
    int GetNewEnemyId() { return ++_lastEnemyId; }
    [[nodiscard]] int LastEnemyId() const { return _lastEnemyId; }

    // The JSON text: {"_enemies":[{seven fields}...],"_lastEnemyId":n}, no indentation.
    [[nodiscard]] std::string ToJson() const;
    // Parses text over this model; false with error set when it does not parse (the model is then
    // left as it was).
    bool TryParse(const std::string& text, std::string& error);

private:
    std::vector<PvpEnemyModel> _enemies;
    int _lastEnemyId = 0;
};

}  // namespace brevok::Pvp
