// One wave of a send: its fighters' records in lane order, left to right. Main thread only.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class Fighter;
struct FighterSpawnInfo;

class Wave final {
public:
    // Room for a wave's fighters and the copies slid beside them, and for its listeners.
    Wave();
    Wave(const Wave&) = delete;
    Wave& operator=(const Wave&) = delete;

    void Setup(int id, app::PlayerType owner, float stepDistance, int unitsPerWave);
    void Add(FighterSpawnInfo& info) { _sortedFighters.push_back(&info); }
    // A copy goes first (left) or last (right).
    void AddAdditionalFighter(FighterSpawnInfo& duplicate, bool isLeft);
    // Forgets the member; true when it was one.
    bool Remove(const Fighter& fighter);

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] float StepDistance() const { return _stepDistance; }
    [[nodiscard]] int UnitsPerWave() const { return _unitsPerWave; }
    [[nodiscard]] int FightersCount() const { return static_cast<int>(_sortedFighters.size()); }
    [[nodiscard]] FighterSpawnInfo* FirstFighter() const;
    [[nodiscard]] FighterSpawnInfo* LastFighter() const;
    [[nodiscard]] const std::vector<FighterSpawnInfo*>& Fighters() const { return _sortedFighters; }

    // The last member left (id).
    platform::Event<int> Cleared;

private:
    int _id = 0;
    app::PlayerType _owner = app::PlayerType::Neutral;
    float _stepDistance = 0.0f;
    int _unitsPerWave = 0;
    std::vector<FighterSpawnInfo*> _sortedFighters;
};

}  // namespace brevok::Gameplays
