// A building's fighter count and its growth. Each frame the production system calls TryPopulate,
// which turns elapsed battle time (BattleClock) times the spawn speed into whole units; production stops at
// the limit, for BLOCK_POPULATION_SECONDS after the building lost population, and while any lock is
// held. Fighters leaving and enemy hits take units away (fractional damage carries over). A battle
// modifier can switch on a hard cap that clamps every change to the limit. Every change of the count
// raises PopulationUpdated. A step adds at most MAX_UNITS_PER_STEP units, so a huge spawn speed
// with the limit unlocked cannot stall a frame. The growth marker's state (owner, speeds, active,
// can spawn) is recorded in the step events whenever it changes. The per-frame step allocates
// nothing. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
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

    // The stats record, the clock and the building (named in the records) must outlive the
    // population; the step events may be null.
    Population(PopulationStatsData& statsData, const BattleClock& clock, Building& building,
               BattleStepEvents* stepEvents);
    ~Population();
    Population(const Population&) = delete;
    Population& operator=(const Population&) = delete;

    // Follows the stats record's updates (the start amount until activation, the hard cap after).
    void Start();

    [[nodiscard]] int CurrentPopulation() const { return _currentPopulation; }
    [[nodiscard]] int CurrentPopulationLimit() const;
    [[nodiscard]] int BasePopulationLimit() const;
    [[nodiscard]] float SpawnSpeed() const;
    [[nodiscard]] float BaseSpawnSpeed() const;
    // 1 / spawn speed (infinite at speed 0).
    [[nodiscard]] float SpawnRate() const { return 1.0f / SpawnSpeed(); }
    [[nodiscard]] bool IsFull() const { return _currentPopulation >= CurrentPopulationLimit(); }
    // The battle time (BattleClock) of the last block; far back when never blocked.
    [[nodiscard]] double LastBlockTimestamp() const { return _lastBlockTimestamp; }
    [[nodiscard]] float FractionalDamage() const { return _fractionalDamage; }
    // The production accumulator: whole units not yet added plus the fraction.
    [[nodiscard]] float CurrentAmount() const { return _currentAmount; }
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }

    void SetOwner(app::PlayerType owner) { _owner = owner; }
    void SetActiveState(bool isActive) { _isActive = isActive; }
    // Lets production go on above the limit (a skill).
    void SetPopulationLimitStatus(bool unlocked) { _unlockedPopulationLimit = unlocked; }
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
    void ResetFractionalDamage() { _fractionalDamage = 0.0f; }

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

    void ChangePopulation(int count);
    void RecordStatus();
    void OnStatsUpdated();
    // Battle time in double: differences of float times would round with the battle's length.
    [[nodiscard]] double Now() const;

    PopulationStatsData& _populationStatsData;
    const BattleClock& _clock;
    Building& _building;
    BattleStepEvents* _stepEvents = nullptr;
    Status _lastStatus;
    bool _isStatusRecorded = false;
    double _lastSpawnTimestamp = -1.0;
    int _currentPopulation = 0;
    // Far enough back that a fresh building is not blocked.
    double _lastBlockTimestamp = -1.0e9;
    float _currentAmount = 0.0f;
    float _fractionalDamage = 0.0f;
    bool _unlockedPopulationLimit = false;
    bool _isHardCapByModifierEnabled = false;
    int _populationProductionLockCount = 0;
    bool _isActive = false;
    app::PlayerType _owner = app::PlayerType::Neutral;
    platform::SubscriptionId _statsSubscription = 0;
};

}  // namespace brevok::Gameplays
