/*
 * Seeds a private generator once, at construction, and takes one index from it per request. With
 * the same run seed and level list, the sequence of levels therefore repeats.
 */
#include "pvp/matches/flow/PvpLevelsSystem.h"

#include <random>

#include "platform/core/Log.h"

namespace brevok::Pvp {

namespace {

std::uint64_t LevelsSeed(const PvpRandomSeed& seed) {
    if (seed.RunSeed) {
        return platform::Random::DeriveSeed(*seed.RunSeed, "PvpLevels");
    }
    std::random_device device;
    // One device() call yields an unsigned int, so the first fills the high half of the seed and
    // the second the low half.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

PvpLevelsSystem::PvpLevelsSystem(const PvpLevelsConfigs& configs, const PvpRandomSeed& seed)
    : _configs(configs), _random(LevelsSeed(seed)) {}

void PvpLevelsSystem::LoadRandomLevel() {
    if (_configs.Levels.empty()) {
        platform::Log::Error("PvpLevelsSystem", "LoadRandomLevel", "there is no PvP level to draw");
        return;
    }
    const int index = _random.Range(0, static_cast<int>(_configs.Levels.size()));
    LevelChanged.Invoke(_configs.Levels[static_cast<std::size_t>(index)]);
}

}  // namespace brevok::Pvp
