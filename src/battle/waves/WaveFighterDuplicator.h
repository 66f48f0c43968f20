// Copies a fighter of a wave (the duplicate-on-spawn skill): the copy leaves from where the fighter
// is, on its track and at its progress, with its amount, group and wave, first in the wave for a
// left copy and last for a right one. Half a second of battle time later the copy's track slides one
// wave step to that side of the direction of travel and the views play the duplication; the slide
// is dropped when either fighter has left play by then. Main thread only.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleClock;
class Fighter;
class FighterGroupsSystem;
class FighterWaveSystem;
class FightersSpawner;
struct FighterSpawnInfo;

class WaveFighterDuplicator final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr double EffectDelay = 0.5;

    using Inject =
        platform::di::Inject<FightersSpawner&, FighterWaveSystem&, FighterGroupsSystem&, BattleClock&>;
    WaveFighterDuplicator(FightersSpawner& spawner, FighterWaveSystem& waves, FighterGroupsSystem& groups,
                          BattleClock& clock);
    WaveFighterDuplicator(const WaveFighterDuplicator&) = delete;
    WaveFighterDuplicator& operator=(const WaveFighterDuplicator&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Slides the copies whose delay is over (the battle step's duplication phase).
    void Step();

    // original must be the record of a fighter in play; returns the copy's record.
    FighterSpawnInfo& Duplicate(FighterSpawnInfo& original, bool isLeft);
    // The sideways slide of a copy of fighter in wave waveId: one wave step to the right of the
    // direction of travel (first to last track point), to the left when isLeft; zero for a track
    // with no length or a wave no longer in play.
    [[nodiscard]] glm::vec2 GetOffset(const Fighter& fighter, int waveId, bool isLeft) const;

private:
    struct PendingEffect {
        Fighter* Original = nullptr;
        Fighter* Duplicate = nullptr;
        int WaveId = 0;
        bool IsLeft = false;
        double DueTime = 0.0;
    };

    void PlayDelayedEffect(const PendingEffect& effect);
    void OnDespawned(const FighterSpawnInfo& info);

    FightersSpawner& _fightersSpawner;
    FighterWaveSystem& _fighterWaveSystem;
    FighterGroupsSystem& _fighterGroupsSystem;
    BattleClock& _clock;
    std::vector<PendingEffect> _pending;
    platform::SubscriptionId _despawnedSubscription = 0;
};

}  // namespace brevok::Gameplays
