// The waves in flight. A wave is released when its last member leaves play, by death or despawn,
// and every wave when the level is destroyed, so the list never outgrows the fighters in the air.
// Wave objects are reused, and made when the spawner's pool is filled, one per pooled fighter. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

struct FighterSpawnInfo;
class FightersSpawner;
class ILevelController;
class Wave;

class FighterWaveSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<FightersSpawner&, ILevelController*>;
    FighterWaveSystem(FightersSpawner& spawner, ILevelController* levelController);
    ~FighterWaveSystem() override;
    FighterWaveSystem(const FighterWaveSystem&) = delete;
    FighterWaveSystem& operator=(const FighterWaveSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Ids start at 1 and only grow.
    int CreateWave(app::PlayerType owner, float stepDistance, int unitsPerWave);
    void AddFighter(FighterSpawnInfo& info, int waveId);
    // Raises Created with the wave.
    void OnWaveFilled(int waveId);
    // Null for a released or unknown wave.
    [[nodiscard]] Wave* GetWave(int waveId) const;
    [[nodiscard]] int WavesCount() const { return static_cast<int>(_waves.size()); }

    platform::Event<Wave&> Created;

private:
    void OnFighterDespawned(const FighterSpawnInfo& info);
    void Release(std::size_t index);
    // Makes free waves until this many exist (a wave a fighter at most).
    void Reserve(std::size_t waves);
    void ReleaseAll();

    FightersSpawner& _spawner;
    ILevelController* _levelController = nullptr;
    // Live waves by growing id.
    std::vector<Wave*> _waves;
    std::vector<std::unique_ptr<Wave>> _all;
    std::vector<Wave*> _free;
    int _lastWave = 0;
    platform::SubscriptionId _despawnedSubscription = 0;
    platform::SubscriptionId _levelDestroyedSubscription = 0;
    platform::SubscriptionId _reservedSubscription = 0;
};

}  // namespace brevok::Gameplays
