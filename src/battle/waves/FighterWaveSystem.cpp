/*
 * Hands out numbered waves, tracks which fighters belong to them and takes a wave back when its
 * last fighter despawns. Initialize ties it to the spawner's events and, if there is a level
 * controller, to the level's end; Dispose undoes that and releases what is left. A caller takes an
 * id from CreateWave, adds fighters under it, then calls OnWaveFilled to announce the wave. _all
 * owns the objects, while _waves and _free hold plain pointers that split them into live and idle.
 */
#include "battle/waves/FighterWaveSystem.h"

#include <algorithm>

#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/waves/Wave.h"

namespace brevok::Gameplays {

FighterWaveSystem::FighterWaveSystem(FightersSpawner& spawner, ILevelController* levelController)
    : _spawner(spawner), _levelController(levelController) {}

// Defined here because destroying _all needs the complete Wave type, which the header only
// forward-declares.
FighterWaveSystem::~FighterWaveSystem() = default;

void FighterWaveSystem::Initialize() {
    _despawnedSubscription =
        _spawner.Despawned.Subscribe([this](const FighterSpawnInfo& info) { OnFighterDespawned(info); });
    _reservedSubscription = _spawner.PoolReserved.Subscribe([this](std::size_t fighters) { Reserve(fighters); });
    if (_levelController) {
        _levelDestroyedSubscription = _levelController->LevelDestroyed.Subscribe([this] { ReleaseAll(); });
    }
}

void FighterWaveSystem::Dispose() {
    _spawner.Despawned.Unsubscribe(_despawnedSubscription);
    _spawner.PoolReserved.Unsubscribe(_reservedSubscription);
    if (_levelController) {
        _levelController->LevelDestroyed.Unsubscribe(_levelDestroyedSubscription);
    }
    ReleaseAll();
}

int FighterWaveSystem::CreateWave(app::PlayerType owner, float stepDistance, int unitsPerWave) {
    const int id = ++_lastWave;
    Wave* wave = nullptr;
    if (!_free.empty()) {
        wave = _free.back();
        _free.pop_back();
    } else {
        wave = _all.emplace_back(std::make_unique<Wave>()).get();
    }
    wave->Setup(id, owner, stepDistance, unitsPerWave);
    // Ids grow, so appending keeps _waves sorted, which the binary searches by id depend on.
    _waves.push_back(wave);
    return id;
}

void FighterWaveSystem::Reserve(std::size_t waves) {
    _waves.reserve(waves);
    _all.reserve(waves);
    _free.reserve(waves);
    // New ones under the free ones, which are taken first, as when the list grows on demand.
    const std::size_t made = _all.size();
    while (_all.size() < waves) {
        _all.emplace_back(std::make_unique<Wave>());
    }
    _free.insert(_free.begin(), _all.size() - made, nullptr);
    // With 2 waves made and 5 wanted, three slots open at the front: _all[2] goes to slot 2 and
    // _all[4] to slot 0, so pop_back hands them out in the order made.
    for (std::size_t index = made; index < _all.size(); ++index) {
        _free[_all.size() - 1 - index] = _all[index].get();
    }
}

void FighterWaveSystem::AddFighter(FighterSpawnInfo& info, int waveId) {
    if (Wave* wave = GetWave(waveId)) {
        wave->Add(info);
    }
}

void FighterWaveSystem::OnWaveFilled(int waveId) {
    if (Wave* wave = GetWave(waveId)) {
        Created.Invoke(*wave);
    }
}

Wave* FighterWaveSystem::GetWave(int waveId) const {
    auto it = std::lower_bound(_waves.begin(), _waves.end(), waveId,
                               [](const Wave* wave, int id) { return wave->Id() < id; });
    return it != _waves.end() && (*it)->Id() == waveId ? *it : nullptr;
}

void FighterWaveSystem::OnFighterDespawned(const FighterSpawnInfo& info) {
    auto it = std::lower_bound(_waves.begin(), _waves.end(), info.WaveId,
                               [](const Wave* wave, int id) { return wave->Id() < id; });
    if (it == _waves.end() || (*it)->Id() != info.WaveId || !info.TheFighter) {
        return;
    }
    Wave& wave = **it;
    if (wave.Remove(*info.TheFighter) && wave.FightersCount() == 0) {
        const int id = wave.Id();
        // The wave leaves the live list before Cleared is raised, so a listener asking GetWave for
        // this id gets null.
        Release(static_cast<std::size_t>(it - _waves.begin()));
        wave.Cleared.Invoke(id);
    }
}

void FighterWaveSystem::Release(std::size_t index) {
    Wave* wave = _waves[index];
    // Erasing in place, rather than swapping with the last, keeps the ids in order.
    _waves.erase(_waves.begin() + static_cast<std::ptrdiff_t>(index));
    _free.push_back(wave);
}

void FighterWaveSystem::ReleaseAll() {
    for (Wave* wave : _waves) {
        // Setup drops members and listeners, so a wave released here raises no Cleared.
        wave->Setup(0, app::PlayerType::Neutral, 0.0f, 0);
        _free.push_back(wave);
    }
    _waves.clear();
}

}  // namespace brevok::Gameplays
