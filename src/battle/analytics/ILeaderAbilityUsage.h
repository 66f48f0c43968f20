// How often the player used the leader ability in the current battle, as the battle result
// analytics read it when the battle ends. Bound by the composition over the leader abilities;
// without it a battle counts no use.
#pragma once

namespace brevok::Gameplays::Analytics {

class ILeaderAbilityUsage {
public:
    virtual ~ILeaderAbilityUsage() = default;
    // Accepted requests of the player since the current battle started.
    [[nodiscard]] virtual int PlayerLeaderAbilityUsedCount() const = 0;
};

}  // namespace brevok::Gameplays::Analytics
