/*
 * Copies fighters in two stages joined by a queue of pending effects. Duplicate spawns the copy at
 * once, enters it in the original's group and wave and queues an entry. Step, polled against the
 * battle clock, takes out the entries that are due and has PlayDelayedEffect slide the copy. The
 * queue holds bare Fighter pointers, so Initialize must have subscribed OnDespawned before the
 * first copy is made: that handler drops the entries whose fighter has gone.
 */
#include "battle/waves/WaveFighterDuplicator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/state/BattleClock.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/Wave.h"

namespace brevok::Gameplays {

WaveFighterDuplicator::WaveFighterDuplicator(FightersSpawner& spawner, FighterWaveSystem& waves,
                                             FighterGroupsSystem& groups, BattleClock& clock)
    : _fightersSpawner(spawner), _fighterWaveSystem(waves), _fighterGroupsSystem(groups), _clock(clock) {
    _pending.reserve(64);
}

void WaveFighterDuplicator::Initialize() {
    _despawnedSubscription =
        _fightersSpawner.Despawned.Subscribe([this](const FighterSpawnInfo& info) { OnDespawned(info); });
}

void WaveFighterDuplicator::Dispose() {
    _fightersSpawner.Despawned.Unsubscribe(_despawnedSubscription);
    _pending.clear();
}

FighterSpawnInfo& WaveFighterDuplicator::Duplicate(FighterSpawnInfo& original, bool isLeft) {
    Fighter& copied = *original.TheFighter;
    const FighterModel& model = copied.Data();
    // Read before spawning: Spawned listeners run inside Spawn.
    std::array<glm::vec2, FighterPath::Capacity> path{};
    // A span does not own its points, so they are copied into the local array; after Spawn only
    // the span's size is read, which it holds itself.
    const std::span<const glm::vec2> points = model.Path.Points();
    std::copy(points.begin(), points.end(), path.begin());
    const glm::vec2 position = copied.Position2D();
    const float rotation = copied.RotationZ();
    // A copy by value, so that the step, amount, group and wave handed to the duplicate are those
    // from before Spawn.
    const FighterSpawnInfo source = original;

    FighterSpawnInfo& duplicateInfo =
        _fightersSpawner.Spawn(copied.Owner(), position, rotation, source.Spawner, copied.Target(),
                               std::span<const glm::vec2>(path.data(), points.size()), copied.Amount());
    Fighter& duplicate = *duplicateInfo.TheFighter;
    // A new fighter starts at its track's first point; the copy starts on top of the original.
    duplicate.SetPositionAndRotation(position, rotation);
    duplicate.SetCurrentPathPointIndex(copied.CurrentPathPointIndex());
    duplicateInfo.Step = source.Step;
    duplicateInfo.Amount = source.Amount;
    duplicateInfo.GroupNum = source.GroupNum;
    duplicateInfo.WaveId = source.WaveId;
    _fighterGroupsSystem.AddFighterToGroup(source.GroupNum, duplicate);
    // With no such wave the copy still stays in play and in its group; it just has no place in a
    // lane order.
    if (Wave* wave = _fighterWaveSystem.GetWave(source.WaveId)) {
        wave->AddAdditionalFighter(duplicateInfo, isLeft);
    }
    // A copy made at battle time 12.0 is due at 12.5.
    _pending.push_back({&copied, &duplicate, source.WaveId, isLeft, _clock.Time() + EffectDelay});
    return duplicateInfo;
}

glm::vec2 WaveFighterDuplicator::GetOffset(const Fighter& fighter, int waveId, bool isLeft) const {
    const FighterPath& path = fighter.Path();
    const Wave* wave = _fighterWaveSystem.GetWave(waveId);
    if (path.Count() < 2 || !wave) {
        return {0.0f, 0.0f};
    }
    const glm::vec2 travel = path[path.Count() - 1] - path[0];
    const float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    // Guards the division below; written as a negation so that a NaN length also gives no offset.
    if (!(length > 0.0f)) {
        return {0.0f, 0.0f};
    }
    // (y, -x) is the travel turned a quarter clockwise. Travel (0, 5) with a step of 2 gives (5,
    // 0) / 5 * 2 = (2, 0) on the right and (-2, 0) on the left.
    const glm::vec2 offset = glm::vec2(travel.y, -travel.x) / length * wave->StepDistance();
    return isLeft ? -offset : offset;
}

void WaveFighterDuplicator::Step() {
    if (_pending.empty()) {
        return;
    }
    // By index: an effect's listeners may duplicate again.
    for (std::size_t i = 0; i < _pending.size();) {
        if (!_clock.HasReached(_pending[i].DueTime)) {
            ++i;
            continue;
        }
        // Copied out and erased before it plays, because listeners may grow or shrink _pending and
        // would leave a reference dangling. The index stays put, as the next entry has moved into
        // this slot.
        const PendingEffect effect = _pending[i];
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
        PlayDelayedEffect(effect);
    }
}

void WaveFighterDuplicator::PlayDelayedEffect(const PendingEffect& effect) {
    // Worked out when the slide plays, not when the copy was made: if the wave has gone by then
    // the offset is zero, yet both fighters are still marked.
    const glm::vec2 offset = GetOffset(*effect.Original, effect.WaveId, effect.IsLeft);
    effect.Duplicate->ShiftPath(offset);
    effect.Original->MarkDuplicated(offset, false);
    effect.Duplicate->MarkDuplicated(offset, true);
}

void WaveFighterDuplicator::OnDespawned(const FighterSpawnInfo& info) {
    const Fighter* gone = info.TheFighter;
    std::erase_if(_pending, [gone](const PendingEffect& effect) {
        return effect.Original == gone || effect.Duplicate == gone;
    });
}

}  // namespace brevok::Gameplays
