// The opponents behind the bots of the current match, one entry per bot; the search replaces the
// list, it lives until the next search.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Pvp {

struct PvpActiveEnemyModel {
    app::PlayerType EnemyOwner = app::PlayerType::Neutral;
    int EnemyId = 0;
    int EnemyLeague = 0;

    bool operator==(const PvpActiveEnemyModel&) const = default;
};

class PvpActiveEnemiesController final {
public:
    PvpActiveEnemiesController() = default;
    PvpActiveEnemiesController(const PvpActiveEnemiesController&) = delete;
    PvpActiveEnemiesController& operator=(const PvpActiveEnemiesController&) = delete;

    [[nodiscard]] const std::vector<PvpActiveEnemyModel>& ActiveEnemies() const { return _activeEnemies; }
    void SetActiveEnemies(std::vector<PvpActiveEnemyModel> enemies) { _activeEnemies = std::move(enemies); }
    // The league or id of owner's first entry; 0 when it has none.
    [[nodiscard]] int GetActiveEnemyLeague(app::PlayerType owner) const;
    [[nodiscard]] int GetActiveEnemyId(app::PlayerType owner) const;

private:
    std::vector<PvpActiveEnemyModel> _activeEnemies;
};

}  // namespace brevok::Pvp
