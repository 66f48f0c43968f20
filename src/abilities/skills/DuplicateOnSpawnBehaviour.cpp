/*
 * Turns each completed wave of a skilled owner into a chance of extra fighters. Applying the skill
 * adds an impact to the owner's stat and keeps a pointer to that stat's cell; the wave handler
 * finds the cell by the wave's owner, draws against it and has the duplicator add the copies.
 * Waves are seen only between Initialize and Dispose.
 */
#include "abilities/skills/DuplicateOnSpawnBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/BattleRandom.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/Wave.h"
#include "battle/waves/WaveFighterDuplicator.h"

namespace brevok::Skills {

DuplicateOnSpawnBehaviour::DuplicateOnSpawnBehaviour(Gameplays::FighterWaveSystem& waves,
                                                     Gameplays::WaveFighterDuplicator& duplicator,
                                                     Gameplays::StatsController& stats,
                                                     Gameplays::BattleRandom& random)
    : _fighterWaveSystem(waves),
      _waveFighterDuplicator(duplicator),
      _statsController(stats),
      _statRandom(XorShift32::FromBattle(random)) {}

void DuplicateOnSpawnBehaviour::Initialize() {
    _createdSubscription =
        _fighterWaveSystem.Created.Subscribe([this](Gameplays::Wave& wave) { OnWaveCreated(wave); });
}

void DuplicateOnSpawnBehaviour::Dispose() {
    _fighterWaveSystem.Created.Unsubscribe(_createdSubscription);
    _createdSubscription = 0;
    for (Gameplays::StatImpactHandle& handle : _impactHandles) {
        handle.Dispose();
    }
}

void DuplicateOnSpawnBehaviour::InternalApply(app::PlayerType owner, int level) {
    const std::size_t index = OwnerIndex(owner);
    const Gameplays::StatImpact impact{app::EUpgradeType::DuplicateOnSpawn, Gameplays::EOperationType::SUM,
                                       SkillConfig->GetValue(level)};
    // The slot's previous impact goes before the new one is added, so the owner's stat does not
    // sum both.
    _impactHandles[index].Dispose();
    _impactHandles[index] = _statsController.ApplyImpact(owner, impact);
    // This pointer also marks the owner as having the skill: the wave handler and the debug line
    // skip an owner whose entry is null. Since the cell is kept rather than its value, each draw
    // sees the stat as it is then.
    _cachedStats[index] = &_statsController.GetCachedStat(owner, app::EUpgradeType::DuplicateOnSpawn);
}

void DuplicateOnSpawnBehaviour::InternalRemove(app::PlayerType owner) {
    const std::size_t index = OwnerIndex(owner);
    _impactHandles[index].Dispose();
    _cachedStats[index] = nullptr;
}

void DuplicateOnSpawnBehaviour::OnWaveCreated(Gameplays::Wave& wave) {
    const Gameplays::CachedStat* cachedStat = _cachedStats[OwnerIndex(wave.Owner())];
    if (!cachedStat) {
        return;
    }
    // An empty wave yields 0 and returns below, so the ends are read only for a wave with at least
    // one fighter.
    const int amount = GetAmountToSpawn(wave.FightersCount(), *cachedStat);
    if (amount < 1) {
        return;
    }
    // The ends as the wave completed: a left copy becomes the wave's first member.
    Gameplays::FighterSpawnInfo* first = wave.FirstFighter();
    Gameplays::FighterSpawnInfo* last = wave.LastFighter();
    for (int i = 0; i < amount; ++i) {
        // Even turns copy on the left and odd ones on the right: an amount of 1 adds only a left
        // copy, 2 adds one at each end.
        if (i % 2 == 0) {
            _waveFighterDuplicator.Duplicate(*first, true);
        } else {
            _waveFighterDuplicator.Duplicate(*last, false);
        }
    }
}

int DuplicateOnSpawnBehaviour::GetAmountToSpawn(int fightersCount, const Gameplays::CachedStat& cachedStat) {
    if (fightersCount < 1) {
        return 0;
    }
    int successes = 0;
    for (int i = 0; i < fightersCount; ++i) {
        // The comparison is strict: with a stat of 0.25 and draws of 0.10, 0.60, 0.24 and 0.25,
        // the first and third succeed, giving 2.
        if (_statRandom.NextFloat() < cachedStat.Value()) {
            ++successes;
        }
    }
    // Capping after the loop keeps the number of draws equal to the wave's size, so neither the
    // stat nor the cap shifts the generator's sequence for later waves.
    return std::min(successes, MaxCopiesPerWave);
}

std::vector<DebugSkillInfo> DuplicateOnSpawnBehaviour::GetDebugSkillInfo(app::PlayerType owner) const {
    const Gameplays::CachedStat* cachedStat = _cachedStats[OwnerIndex(owner)];
    if (!cachedStat) {
        return {};
    }
    return {DebugSkillInfo{fmt::format("Chance: {0}%", cachedStat->Value() * 100.0f), "", ""}};
}

}  // namespace brevok::Skills
