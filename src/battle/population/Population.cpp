#include "battle/population/Population.h"

#include <algorithm>
#include <cmath>

#include "battle/core/Approximately.h"
#include "battle/population/PopulationStatsData.h"
#include "battle/state/BattleClock.h"
#include "battle/step/BattleStepEvents.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

Population::Population(PopulationStatsData& statsData, const BattleClock& clock, Building& building,
                       BattleStepEvents* stepEvents)
    : _populationStatsData(statsData), _clock(clock), _building(building), _stepEvents(stepEvents) {}

Population::~Population() {
    _populationStatsData.Updated.Unsubscribe(_statsSubscription);
}

void Population::Start() {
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

void Population::ChangePopulation(int count) {
    if (_isHardCapByModifierEnabled) {
        count = std::min(count, CurrentPopulationLimit());
    }
    _currentPopulation = count;
    PopulationUpdated.Invoke(count);
}

void Population::OnStatsUpdated() {
    if (!_isActive) {
        // Before the battle the start amount follows the owner's stats.
        _fractionalDamage = 0.0f;
        ChangePopulation(_populationStatsData.GetCurrentStartAmount());
        return;
    }
    if (_isHardCapByModifierEnabled && _currentPopulation > CurrentPopulationLimit()) {
        ChangePopulation(_currentPopulation);
    }
}

void Population::SetHardCapByModifierEnabled(bool isEnabled, bool isClampOnActivate) {
    _isHardCapByModifierEnabled = isEnabled;
    if (isEnabled && isClampOnActivate && _currentPopulation > CurrentPopulationLimit()) {
        ChangePopulation(_currentPopulation);
    }
}

void Population::SetLockedPopulationProduction(bool locked) {
    if (locked) {
        ++_populationProductionLockCount;
        return;
    }
    if (_populationProductionLockCount == 0) {
        platform::Log::Warning("Population", "SetLockedPopulationProduction",
                               "unlock requested without active lock.");
        return;
    }
    --_populationProductionLockCount;
}

int Population::Add(int amount) {
    if (amount < 1) {
        return 0;
    }
    const int before = _currentPopulation;
    ChangePopulation(before + amount);
    return std::max(0, std::min(amount, _currentPopulation - before));
}

int Population::Remove(int amount) {
    const int before = _currentPopulation;
    ChangePopulation(std::max(0, before - amount));
    if (before - amount < 1) {
        _fractionalDamage = 0.0f;
    }
    return before - _currentPopulation;
}

float Population::Remove(float amount) {
    if (!(amount > 0.0f) && !std::isnan(amount)) {
        return 0.0f;
    }
    const float available = static_cast<float>(_currentPopulation) - _fractionalDamage;
    if (available <= 0.0f) {
        return 0.0f;
    }
    // A NaN damage takes everything that is left.
    amount = std::isnan(amount) ? available : std::min(amount, available);
    const float whole = std::floor(_fractionalDamage + amount);
    _fractionalDamage = _fractionalDamage + amount - whole;
    if (whole > 0.0f) {
        ChangePopulation(std::max(0, _currentPopulation - static_cast<int>(whole)));
    }
    if (_currentPopulation == 0) {
        _fractionalDamage = 0.0f;
    }
    return amount;
}

void Population::Block() {
    _lastBlockTimestamp = Now();
}

bool Population::CanSpawn() const {
    if (Approximately(SpawnSpeed(), 0.0f)) {
        return false;
    }
    if (IsFull() && !_unlockedPopulationLimit) {
        return false;
    }
    // On the clock's steps, so the block after a send ends on the same step in every battle. A block
    // stamped after now was stamped before the battle clock's restart: it is over.
    const double now = Now();
    if (_lastBlockTimestamp <= now && !_clock.HasElapsed(_lastBlockTimestamp, BLOCK_POPULATION_SECONDS)) {
        return false;
    }
    return _populationProductionLockCount == 0;
}

void Population::TryPopulate() {
    _populationStatsData.EnsureCells();
    if (_isActive) {
        const double now = Now();
        // Also after the battle clock's restart: no time of the run before counts.
        if (_lastSpawnTimestamp < 0.0 || now < _lastSpawnTimestamp) {
            _lastSpawnTimestamp = now;
        }
        const auto elapsed = static_cast<float>(now - _lastSpawnTimestamp);
        _lastSpawnTimestamp = now;
        if (CanSpawn()) {
            _currentAmount += elapsed * SpawnSpeed();
            const float units = std::floor(_currentAmount);
            if (std::isnan(units)) {
                _currentAmount = 0.0f;
            } else if (units >= 1.0f) {
                // Held to the cap before the cast: the product of a hostile speed may not fit an int.
                const bool capped = !(units < static_cast<float>(MAX_UNITS_PER_STEP));
                const int count = capped ? MAX_UNITS_PER_STEP : static_cast<int>(units);
                for (int i = 0; i < count && CanSpawn(); ++i) {
                    ChangePopulation(_currentPopulation + 1);
                }
                // Units refused at the limit or over the cap are dropped; only the fraction carries
                // over.
                _currentAmount = capped ? 0.0f : _currentAmount - units;
            }
        } else {
            _currentAmount =
                std::isfinite(_currentAmount) ? _currentAmount - std::floor(_currentAmount) : 0.0f;
        }
    }
    RecordStatus();
}

void Population::RecordStatus() {
    if (!_stepEvents) {
        return;
    }
    const Status status{_owner, BaseSpawnSpeed(), SpawnSpeed(), _isActive, CanSpawn()};
    // The marker changes only with these, so an unchanged state is not recorded again.
    if (_isStatusRecorded && status == _lastStatus) {
        return;
    }
    _lastStatus = status;
    _isStatusRecorded = true;
    BattleStepEvent event;
    event.Kind = EBattleStepEvent::PopulationStatus;
    event.TheBuilding = &_building;
    event.Owner = status.Owner;
    event.Position = {status.BaseSpawnSpeed, status.SpawnSpeed};
    event.IsActive = status.IsActive;
    event.IsOn = status.CanSpawn;
    _stepEvents->Record(event);
}

}  // namespace brevok::Gameplays
