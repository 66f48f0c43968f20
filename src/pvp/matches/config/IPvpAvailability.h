// Whether PvP is open, as the opponents, the leaderboard and the developer page see it. The flow's
// PvpStateProvider implements it; faked in tests.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Pvp {

class IPvpAvailability {
public:
    virtual ~IPvpAvailability() = default;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual bool IsForceAvailable() const = 0;
    virtual void SetForceAvailable(bool force) = 0;
    // Evaluates availability again; with force an available PvP may close.
    virtual void CheckAvailableState(bool force) = 0;
    // Raised with the new availability.
    platform::Event<bool> AvailableChanged;
};

}  // namespace brevok::Pvp
