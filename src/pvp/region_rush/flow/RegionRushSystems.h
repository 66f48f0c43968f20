// The eight systems of the race in the one order every transition visits them: win streak, timer,
// ids, state, rewards, soft amount, the rivals' time source, the rivals.
#pragma once

#include <array>

#include "platform/di/Inject.h"

namespace brevok::RegionRush {

class IRegionRushSystem;
class RegionRushPlayerWinStreakSystem;
class RegionRushTimerSystem;
class RegionRushUniqueIdSystem;
class RegionRushStateSystem;
class RegionRushRewardsSystem;
class RegionRushCurrencyByLevelRewardsSystem;
class RegionRushBotSimulatorTimerSystem;
class RegionRushBotSimulatorSystem;

// Holds only the order and calls no system itself. A caller that walks All() from the front meets
// the win streak at index 0 and the rivals at index 7.
class RegionRushSystems final {
public:
    // Adding a system means changing this, the Inject list, the constructor and its initializer
    // together. With 9 here and eight pointers in the initializer the code still compiles, but the
    // last entry is null.
    static constexpr std::size_t Count = 8;

    using Inject = platform::di::Inject<RegionRushPlayerWinStreakSystem&, RegionRushTimerSystem&,
                                        RegionRushUniqueIdSystem&, RegionRushStateSystem&,
                                        RegionRushRewardsSystem&, RegionRushCurrencyByLevelRewardsSystem&,
                                        RegionRushBotSimulatorTimerSystem&, RegionRushBotSimulatorSystem&>;
    RegionRushSystems(RegionRushPlayerWinStreakSystem& winStreak, RegionRushTimerSystem& timer,
                      RegionRushUniqueIdSystem& ids, RegionRushStateSystem& state,
                      RegionRushRewardsSystem& rewards, RegionRushCurrencyByLevelRewardsSystem& soft,
                      RegionRushBotSimulatorTimerSystem& botTimer, RegionRushBotSimulatorSystem& bots);
    // Accepts a ready array, which leaves the order to the caller. The pointers are copied, not
    // the systems, so the caller keeps those alive.
    explicit RegionRushSystems(const std::array<IRegionRushSystem*, Count>& systems) : _systems(systems) {}

    // The reference is valid while this object lives. Entries cannot be replaced through it, but
    // the systems they point to can still be changed.
    [[nodiscard]] const std::array<IRegionRushSystem*, Count>& All() const { return _systems; }

private:
    std::array<IRegionRushSystem*, Count> _systems{};
};

}  // namespace brevok::RegionRush
