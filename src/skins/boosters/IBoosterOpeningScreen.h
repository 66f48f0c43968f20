// The opening screen as the booster controller sees it: shown for one opening, it reports the
// boosters it revealed, its completion and the player's request for one more booster.
#pragma once

#include <functional>
#include <string>

namespace brevok::Boosters {

struct BoosterOpeningCallbacks {
    // Boosters revealed (count).
    std::function<void(int)> opened;
    // The screen completed.
    std::function<void()> completed;
    std::function<void(const std::string&)> openStoredRequested;
    std::function<void(const std::string&)> openDirectRequested;
};

class IBoosterOpeningScreen {
public:
    virtual ~IBoosterOpeningScreen() = default;
    // Spawns "UIOpenBoostersPopup" and shows the opening; false when it cannot be shown.
    virtual bool Show(const std::string& boosterId, int count, bool takeFromInventory,
                      BoosterOpeningCallbacks callbacks) = 0;
};

}  // namespace brevok::Boosters
