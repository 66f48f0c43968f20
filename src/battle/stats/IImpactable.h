// A single stat target (a building or a fighter): impacts, cells and timed effects aimed at it last
// until it raises Cleared, which it does when it leaves play or is about to change owner.
#pragma once

#include <cstdint>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class IImpactable {
public:
    [[nodiscard]] virtual app::PlayerType Owner() const = 0;

    // Raised with the object itself; listeners drop what they keep for it.
    platform::Event<IImpactable&> Cleared;

protected:
    ~IImpactable() = default;

private:
    friend class StatTargets;
    // The row the battle's stats keep for this target while it is registered there.
    std::uint32_t _statSlot = UINT32_MAX;
};

}  // namespace brevok::Gameplays
