// Stand-ins for the services other modules provide, as the battle sees them: a level controller that
// loads what it is given, a fighter spawner with its own pool, a meta controller with a value table
// and an upgrades controller that tests raise. Each behaves like the real one from the caller's side.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/IRoleStatsController.h"
#include "battle/stats/IUpgradeValuesController.h"
#include "battle/stats/IUpgradesController.h"

namespace battle_testing {

using brevok::Gameplays::Building;
using brevok::Gameplays::Fighter;
using brevok::Gameplays::FighterSpawnInfo;
using brevok::Gameplays::LevelInfo;

class FakeLevelController final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] LevelInfo* CurrentLevel() const override { return _level; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override { return Mode; }

    // Raises LevelLoaded then LevelChanged for a level whose stage is already set up.
    void Load(LevelInfo& level, const std::string& id = "test") {
        Unload();
        _level = &level;
        _id = id;
        LevelLoaded.Invoke(level);
        LevelChanged.Invoke(id, level);
    }
    void Unload() {
        if (_level) {
            LevelUnloaded.Invoke(_id, *_level);
            _level = nullptr;
        }
        LevelDestroyed.Invoke();
    }

    // The mode the controller answers; the campaign's unless a test sets another.
    brevok::Gameplays::EGameMode Mode = brevok::Gameplays::EGameMode::MAIN_SAGA;

private:
    LevelInfo* _level = nullptr;
    std::string _id;
};

// Sends fighters as the real spawner does from the caller's side: the source loses the units, a
// pooled fighter is taken, initialised, activated and announced, and the record's amount is set
// only after Spawned. Landing adds to an own target or damages another one (capturing it at 0).
class FakeFightersSpawner final : public brevok::Gameplays::IFightersSpawner {
public:
    Fighter& Spawn(Building& source, Building& target, int amount) {
        source.RemovePopulation(amount);
        Fighter& fighter = Take();
        fighter.OnTakenFromPool();
        const glm::vec2 path[] = {source.Position2D(), target.Position2D()};
        fighter.Initialize(source.Owner(), amount, &target, path, nullptr);
        fighter.Activate();
        FighterSpawnInfo& info = _active.emplace_back();
        info.TheFighter = &fighter;
        info.Owner = source.Owner();
        info.Spawner = &source;
        info.Target = &target;
        Spawned.Invoke(info);
        info.Amount = amount;
        return fighter;
    }

    // The fighter reaches its target: reinforcement or damage, then it leaves play.
    void Land(Fighter& fighter) {
        Building& target = *fighter.Target();
        if (target.Owner() == fighter.Owner()) {
            target.GetPopulation().Add(fighter.Amount());
        } else {
            const int left = target.CurrentPopulation() - fighter.Amount();
            if (left < 0) {
                target.ChangeOwnerByOccupy(fighter.Owner());
                target.GetPopulation().Remove(target.CurrentPopulation());
                target.GetPopulation().Add(-left);
            } else {
                target.RemovePopulation(fighter.Amount());
            }
        }
        Despawn(fighter);
    }

    // The fighter dies in flight.
    void Kill(Fighter& fighter, app::PlayerType killer) {
        fighter.Die(killer);
        Despawn(fighter);
    }

    void Despawn(Fighter& fighter) {
        for (std::size_t i = 0; i < _active.size(); ++i) {
            if (_active[i].TheFighter == &fighter) {
                FighterSpawnInfo info = _active[i];
                _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
                Despawned.Invoke(info);
                fighter.OnReturnedToPool();
                _free.push_back(&fighter);
                return;
            }
        }
    }

    [[nodiscard]] std::vector<Fighter*> ActiveFighters() const {
        std::vector<Fighter*> fighters;
        for (const FighterSpawnInfo& info : _active) {
            fighters.push_back(info.TheFighter);
        }
        return fighters;
    }

private:
    Fighter& Take() {
        if (!_free.empty()) {
            Fighter* fighter = _free.back();
            _free.pop_back();
            return *fighter;
        }
        return *_pool.emplace_back(std::make_unique<Fighter>(0.2f));
    }

    std::vector<std::unique_ptr<Fighter>> _pool;
    std::vector<Fighter*> _free;
    std::vector<FighterSpawnInfo> _active;
};

class FakeMetaController final : public brevok::Gameplays::IMetaController {
public:
    FakeMetaController() {
        _defaults = {{app::EUpgradeType::Limit, 30.0f},
                     {app::EUpgradeType::Start, 10.0f},
                     {app::EUpgradeType::Spawn, 1.0f},
                     {app::EUpgradeType::Speed, 1.0f},
                     {app::EUpgradeType::DuplicateOnSpawn, 0.0f}};
    }
    [[nodiscard]] float GetStatValue(app::PlayerType owner, app::EUpgradeType kind) override {
        ++Asked;
        auto it = _values.find({owner, kind});
        return it != _values.end() ? it->second : _defaults[kind];
    }
    void Set(app::PlayerType owner, app::EUpgradeType kind, float value) { _values[{owner, kind}] = value; }
    void SetForAll(app::EUpgradeType kind, float value) { _defaults[kind] = value; }

    int Asked = 0;

private:
    std::map<std::pair<app::PlayerType, app::EUpgradeType>, float> _values;
    std::map<app::EUpgradeType, float> _defaults;
};

class FakeUpgradesController final : public brevok::Gameplays::IUpgradesController {};

// The numbers the campaign's meta controller reads, from a fake table: every owner at level 1 with
// the table's value and no role stats, so the meta controller answers the table.
class FakeBattleNumbers final : public brevok::Gameplays::IUpgradeValuesController,
                                public brevok::Gameplays::IRoleStatsController {
public:
    explicit FakeBattleNumbers(FakeMetaController& table) : _table(table) {}
    [[nodiscard]] int GetUpgradeLevel(app::PlayerType, app::EUpgradeType) override { return 1; }
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int) override {
        return _table.GetStatValue(owner, type);
    }
    [[nodiscard]] float GetActiveStatValue(app::PlayerType, app::EUpgradeType) override { return 0.0f; }

private:
    FakeMetaController& _table;
};

}  // namespace battle_testing
