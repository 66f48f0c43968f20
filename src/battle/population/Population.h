// A building's fighter count and its growth. Each frame the production system calls TryPopulate,
// which turns elapsed battle time (BattleClock) times the spawn speed into whole units; production stops at
// the limit, for BLOCK_POPULATION_SECONDS after the building lost population, and while any lock is
// held. Fighters leaving and enemy hits take units away (fractional damage carries over). A battle
// modifier can switch on a hard cap that clamps every change to the limit. Every change of the count
// raises PopulationUpdated. A step adds at most MAX_UNITS_PER_STEP units, so a huge spawn speed
// with the limit unlocked cannot stall a frame. The growth marker's state (owner, speeds, active,
// can spawn) is recorded in the step events whenever it changes. A view onto its row of the
// battle's tables (BattleState), where the count, the accumulator, the fractional damage, the times,
// the locks and the switches live. The per-frame step allocates nothing. Main thread only.
#pragma once

#include <cstddef>

#include "app/types/PlayerType.h"
#include "battle/data/BattleState.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class BattleClock;
class BattleStepEvents;
class Building;
class PopulationStatsData;

class Population {
public:
    static constexpr float BLOCK_POPULATION_SECONDS = 0.5f;
    // Units one production step may add; the rest of a step's production is dropped, as units over
    // the limit are. Far above any legal limit, so it binds only above the limit (production
    // unlocked) or with hostile numbers; each unit raises PopulationUpdated, so it bounds a frame.
    static constexpr int MAX_UNITS_PER_STEP = 1000;

    // The stats record, the clock, the building (named in the records) and the tables holding the
    // row at index must outlive the population; the step events may be null.
    Population(PopulationStatsData& statsData, const BattleClock& clock, Building& building,
               BattleStepEvents* stepEvents, BattleState& state, std::size_t index);
    ~Population();
    Population(const Population&) = delete;
    Population& operator=(const Population&) = delete;

    // Follows the stats record's updates (the start amount until activation, the hard cap after).
    void Start();

    [[nodiscard]] int CurrentPopulation() const { return Row().Count; }
    [[nodiscard]] int CurrentPopulationLimit() const;
    [[nodiscard]] int BasePopulationLimit() const;
    [[nodiscard]] float SpawnSpeed() const;
    [[nodiscard]] float BaseSpawnSpeed() const;
    // 1 / spawn speed (infinite at speed 0).
    [[nodiscard]] float SpawnRate() const { return 1.0f / SpawnSpeed(); }
    [[nodiscard]] bool IsFull() const { return Row().Count >= CurrentPopulationLimit(); }
    // The battle time (BattleClock) of the last block; far back when never blocked.
    [[nodiscard]] double LastBlockTimestamp() const { return Row().LastBlockTimestamp; }
    [[nodiscard]] float FractionalDamage() const { return Row().FractionalDamage; }
    // The production accumulator: whole units not yet added plus the fraction.
    [[nodiscard]] float CurrentAmount() const { return Row().Accumulator; }
    [[nodiscard]] bool IsActive() const { return Row().IsActive; }
    [[nodiscard]] app::PlayerType Owner() const { return Row().Owner; }

    void SetOwner(app::PlayerType owner) { Row().Owner = owner; }
    void SetActiveState(bool isActive) { Row().IsActive = isActive; }
    // Lets production go on above the limit (a skill).
    void SetPopulationLimitStatus(bool unlocked) { Row().IsLimitUnlocked = unlocked; }
    // Stores the hard cap; switching on with clamp cuts a count above the limit at once.
    void SetHardCapByModifierEnabled(bool isEnabled, bool isClampOnActivate);
    // True holds one more production lock, false releases one; a release with none held is
    // logged and changes nothing.
    void SetLockedPopulationProduction(bool locked);

    // Adds amount (nothing below 1); returns what was actually added (less under the hard cap).
    int Add(int amount);
    // Removes up to amount whole units; returns what was removed. Does not stamp the block time.
    int Remove(int amount);
    // Takes damage that may be fractional; returns the damage accepted (at most what is left).
    float Remove(float amount);
    // Stamps the block time: production waits BLOCK_POPULATION_SECONDS from now.
    void Block();
    void ResetFractionalDamage() { Row().FractionalDamage = 0.0f; }

    // One production step at the clock's current time, then the growth marker's state.
    void TryPopulate();
    [[nodiscard]] bool CanSpawn() const;

    // Raised with the new count on every change, also to the same value.
    platform::Event<int> PopulationUpdated;

private:
    // The growth marker's inputs; recorded when they differ from the last ones recorded.
    struct Status {
        app::PlayerType Owner = app::PlayerType::Neutral;
        float BaseSpawnSpeed = 0.0f;
        float SpawnSpeed = 0.0f;
        bool IsActive = false;
        bool CanSpawn = false;
        bool operator==(const Status&) const = default;
    };

    [[nodiscard]] PopulationRow& Row() const { return _state.PopulationAt(_index); }
    void ChangePopulation(int count);
    void RecordStatus();
    void OnStatsUpdated();
    // Battle time in double: differences of float times would round with the battle's length.
    [[nodiscard]] double Now() const;

    PopulationStatsData& _populationStatsData;
    const BattleClock& _clock;
    Building& _building;
    BattleStepEvents* _stepEvents = nullptr;
    BattleState& _state;
    std::size_t _index = 0;
    Status _lastStatus;
    bool _isStatusRecorded = false;
    platform::SubscriptionId _statsSubscription = 0;
};

}  // namespace brevok::Gameplays
