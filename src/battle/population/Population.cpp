/*
 * Keeps one building's unit count: production over time, whole and fractional losses,
 * reinforcements and the limits on them. The changing values sit in the record returned by Row(),
 * while limits and speeds come from PopulationStatsData. Every new count goes through
 * ChangePopulation, which applies the hard cap and raises PopulationUpdated. Start must run before
 * stat updates are followed; after that TryPopulate is the step that produces units and then
 * records the status for the presentation.
 */
#include "battle/population/Population.h"

#include <algorithm>
#include <cmath>

#include "battle/core/Approximately.h"
#include "battle/population/PopulationStatsData.h"
#include "battle/state/BattleClock.h"
#include "battle/data/BattleStepEvents.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

Population::Population(PopulationStatsData& statsData, const BattleClock& clock, Building& building,
                       BattleStepEvents* stepEvents, BattleState& state, std::size_t index)
    : _populationStatsData(statsData),
      _clock(clock),
      _building(building),
      _stepEvents(stepEvents),
      _state(state),
      _index(index) {}

// The stats callback captures this, so it must not outlive the object.
Population::~Population() {
    _populationStatsData.Updated.Unsubscribe(_statsSubscription);
}

void Population::Start() {
    // Lets Start run again without leaving a second subscription behind.
    _populationStatsData.Updated.Unsubscribe(_statsSubscription);
    _statsSubscription = _populationStatsData.Updated.Subscribe([this] { OnStatsUpdated(); });
    OnStatsUpdated();
}

int Population::CurrentPopulationLimit() const {
    return _populationStatsData.CurrentLimitAmount();
}
int Population::BasePopulationLimit() const {
    return _populationStatsData.BaseLimitAmount();
}
float Population::SpawnSpeed() const {
    return _populationStatsData.CurrentSpawnSpeed();
}
float Population::BaseSpawnSpeed() const {
    return _populationStatsData.BaseSpawnSpeed();
}

double Population::Now() const {
    return _clock.Time();
}

// The hard cap is the only limit applied here. Without it Add can take the count past the limit,
// which then merely stops production through CanSpawn.
void Population::ChangePopulation(int count) {
    if (Row().IsHardCapByModifierEnabled) {
        count = std::min(count, CurrentPopulationLimit());
    }
    Row().Count = count;
    PopulationUpdated.Invoke(count);
}

void Population::OnStatsUpdated() {
    if (!Row().IsActive) {
        // Before the battle the start amount follows the owner's stats.
        Row().FractionalDamage = 0.0f;
        ChangePopulation(_populationStatsData.GetCurrentStartAmount());
        return;
    }
    if (Row().IsHardCapByModifierEnabled && Row().Count > CurrentPopulationLimit()) {
        // Looks like no change, but ChangePopulation cuts the count to the lowered limit. Without
        // the hard cap a surplus is kept.
        ChangePopulation(Row().Count);
    }
}

// Without the clamp, a count above the limit stays until the next change: 30 units with a limit of
// 20 drop to 20 at the next Add(1), which returns 0.
void Population::SetHardCapByModifierEnabled(bool isEnabled, bool isClampOnActivate) {
    Row().IsHardCapByModifierEnabled = isEnabled;
    if (isEnabled && isClampOnActivate && Row().Count > CurrentPopulationLimit()) {
        ChangePopulation(Row().Count);
    }
}

// Locks are counted, so two holders must both unlock before production resumes. An unlock with no
// lock is logged and ignored, which keeps the count from passing below zero.
void Population::SetLockedPopulationProduction(bool locked) {
    if (locked) {
        ++Row().ProductionLockCount;
        return;
    }
    if (Row().ProductionLockCount == 0) {
        platform::Log::Warning("Population", "SetLockedPopulationProduction",
                               "unlock requested without active lock.");
        return;
    }
    --Row().ProductionLockCount;
}

int Population::Add(int amount) {
    if (amount < 1) {
        return 0;
    }
    const int before = Row().Count;
    ChangePopulation(before + amount);
    // Returns the units that found room: 18 plus 5 under a hard cap of 20 gives 2. If the cap
    // lowers the count, the difference is negative and 0 is returned.
    return std::max(0, std::min(amount, Row().Count - before));
}

int Population::Remove(int amount) {
    const int before = Row().Count;
    ChangePopulation(std::max(0, before - amount));
    // With no units left there is nothing for a partial wound to belong to, so it must not carry
    // over to later units.
    if (before - amount < 1) {
        Row().FractionalDamage = 0.0f;
    }
    return before - Row().Count;
}

// Damage below one unit is collected in FractionalDamage until it makes a whole unit. With 10
// units, 0.6 collected and 0.7 arriving, the sum is 1.3: one unit goes, 0.3 stays and 0.7 is
// returned. The result never exceeds what was available, which lets the caller detect surplus
// damage.
float Population::Remove(float amount) {
    if (!(amount > 0.0f) && !std::isnan(amount)) {
        return 0.0f;
    }
    // The collected fraction has already been reported as removed, so it no longer counts as
    // strength: 10 units with 0.6 collected can absorb 9.4.
    const float available = static_cast<float>(Row().Count) - Row().FractionalDamage;
    if (available <= 0.0f) {
        return 0.0f;
    }
    // A NaN damage takes everything that is left.
    amount = std::isnan(amount) ? available : std::min(amount, available);
    const float whole = std::floor(Row().FractionalDamage + amount);
    Row().FractionalDamage = Row().FractionalDamage + amount - whole;
    if (whole > 0.0f) {
        ChangePopulation(std::max(0, Row().Count - static_cast<int>(whole)));
    }
    if (Row().Count == 0) {
        Row().FractionalDamage = 0.0f;
    }
    return amount;
}

// Each call restarts the pause that CanSpawn measures, so repeated blocks extend it and do not add
// up.
void Population::Block() {
    Row().LastBlockTimestamp = Now();
}

// Does not look at IsActive; TryPopulate checks that separately, and RecordStatus reports the two
// side by side.
bool Population::CanSpawn() const {
    if (Approximately(SpawnSpeed(), 0.0f)) {
        return false;
    }
    if (IsFull() && !Row().IsLimitUnlocked) {
        return false;
    }
    // On the clock's steps, so the block after a send ends on the same step in every battle. A block
    // stamped after now was stamped before the battle clock's restart: it is over.
    const double now = Now();
    if (Row().LastBlockTimestamp <= now &&
        !_clock.HasElapsed(Row().LastBlockTimestamp, BLOCK_POPULATION_SECONDS)) {
        return false;
    }
    return Row().ProductionLockCount == 0;
}

void Population::TryPopulate() {
    _populationStatsData.EnsureCells();
    if (Row().IsActive) {
        const double now = Now();
        // Also after the battle clock's restart: no time of the run before counts.
        if (Row().LastSpawnTimestamp < 0.0 || now < Row().LastSpawnTimestamp) {
            Row().LastSpawnTimestamp = now;
        }
        const auto elapsed = static_cast<float>(now - Row().LastSpawnTimestamp);
        // Moved on even when production is blocked, so blocked time is not paid out later as a
        // burst of units.
        Row().LastSpawnTimestamp = now;
        if (CanSpawn()) {
            // At 1.5 units per second, one second on top of a stored 0.2 gives 1.7: one unit is
            // added and 0.7 waits for the next step.
            Row().Accumulator += elapsed * SpawnSpeed();
            const float units = std::floor(Row().Accumulator);
            if (std::isnan(units)) {
                Row().Accumulator = 0.0f;
            } else if (units >= 1.0f) {
                // Held to the cap before the cast: the product of a hostile speed may not fit an int.
                const bool capped = !(units < static_cast<float>(MAX_UNITS_PER_STEP));
                // Reaching the cap also discards the fraction below, because an infinite value
                // minus itself would leave NaN in the accumulator.
                const int count = capped ? MAX_UNITS_PER_STEP : static_cast<int>(units);
                // CanSpawn is asked again for each unit, since the one just added may have filled
                // the building.
                for (int i = 0; i < count && CanSpawn(); ++i) {
                    ChangePopulation(Row().Count + 1);
                }
                // Units refused at the limit or over the cap are dropped; only the fraction carries
                // over.
                Row().Accumulator = capped ? 0.0f : Row().Accumulator - units;
            }
        } else {
            // While blocked, whole units are dropped and the started fraction is kept; a value
            // that is not finite is reset to 0.
            Row().Accumulator =
                std::isfinite(Row().Accumulator) ? Row().Accumulator - std::floor(Row().Accumulator) : 0.0f;
        }
    }
    // Comes after production, so the recorded CanSpawn already reflects the units added in this
    // step. Inactive buildings are recorded too.
    RecordStatus();
}

// Does nothing without an event recorder.
void Population::RecordStatus() {
    if (!_stepEvents) {
        return;
    }
    const Status status{Row().Owner, BaseSpawnSpeed(), SpawnSpeed(), Row().IsActive, CanSpawn()};
    // The marker changes only with these, so an unchanged state is not recorded again.
    if (_isStatusRecorded && status == _lastStatus) {
        return;
    }
    _lastStatus = status;
    // Makes the first status go out even if it happens to equal the initial _lastStatus.
    _isStatusRecorded = true;
    BattleStepEvent event;
    event.Kind = EBattleStepEvent::PopulationStatus;
    event.TheBuilding = &_building;
    event.Owner = status.Owner;
    // Carries the two speeds, base first and current second, not a place on the map.
    event.Position = {status.BaseSpawnSpeed, status.SpawnSpeed};
    event.IsActive = status.IsActive;
    event.IsOn = status.CanSpawn;
    _stepEvents->Record(event);
}

}  // namespace brevok::Gameplays
