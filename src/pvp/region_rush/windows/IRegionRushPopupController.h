// Spawns, tracks and hides the four region rush popups. A popup completes with a bool: true goes on
// with the flow, false ends it. Each Show spawns a new popup; the per-type queries are false for a
// type never shown.
#pragma once

#include <functional>
#include <string_view>

namespace brevok::RegionRush {

using RegionRushPopupCompleted = std::function<void(bool)>;

class IRegionRushPopupController {
public:
    virtual ~IRegionRushPopupController() = default;
    [[nodiscard]] virtual bool IsAnyPopupActive() const = 0;
    [[nodiscard]] virtual bool IsStartPopupActive() const = 0;
    [[nodiscard]] virtual bool IsLeaderboardPopupActive() const = 0;
    [[nodiscard]] virtual bool IsRulesPopupActive() const = 0;
    [[nodiscard]] virtual bool IsRaceIsOverPopupActive() const = 0;
    virtual void HideAllPopups() = 0;
    virtual void ShowRegionRushStartPopup(std::string_view placement, RegionRushPopupCompleted completed) = 0;
    virtual void HideStartPopup() = 0;
    virtual void ShowRegionRushLeaderboardPopup(std::string_view placement,
                                                RegionRushPopupCompleted completed) = 0;
    virtual void HideLeaderboardPopup() = 0;
    // The rules popup when it was never shown; otherwise completed (true) at once.
    virtual void TryShowRegionRushRulesPopupForTheFirstTime(std::string_view placement,
                                                            RegionRushPopupCompleted completed) = 0;
    virtual void ShowRegionRushRulesPopup(std::string_view placement, RegionRushPopupCompleted completed) = 0;
    virtual void HideRulesPopup() = 0;
    // Shows the race-over popup, then hides the start, leaderboard and rules popups.
    virtual void ShowRegionRushRaceIsOverPopup(std::string_view placement,
                                               RegionRushPopupCompleted completed) = 0;
    virtual void HideRaceIsOverPopup() = 0;
};

}  // namespace brevok::RegionRush
