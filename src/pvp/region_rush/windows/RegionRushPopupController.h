// The popup controller over the menu's popup spawner: per popup type an active flag and the shown
// popup. A popup's completion forgets it and marks its type inactive before the caller hears the
// result; Hide forgets it first, so the popup's own completion then changes nothing here.
#pragma once

#include <array>
#include <cstddef>

#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "pvp/region_rush/windows/IRegionRushPopupController.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::RegionRush {

class RegionRushRulesController;
namespace UI {
class UIBaseRegionRushPopup;
}

class RegionRushPopupController final : public IRegionRushPopupController {
public:
    using Interfaces = platform::di::Interfaces<IRegionRushPopupController>;
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&, RegionRushRulesController&>;
    // Both references are kept for the controller's whole life and not owned, so the spawner and
    // the rules controller must outlive it.
    RegionRushPopupController(Menu::IGamePopupDiSpawnService& spawner, RegionRushRulesController& rules)
        : _spawner(spawner), _rules(rules) {}
    RegionRushPopupController(const RegionRushPopupController&) = delete;
    RegionRushPopupController& operator=(const RegionRushPopupController&) = delete;

    // Needed beside the per-type queries because more than one type has its own slot, so no single
    // flag answers for the whole controller.
    [[nodiscard]] bool IsAnyPopupActive() const override;
    [[nodiscard]] bool IsStartPopupActive() const override { return IsActive(Type::Start); }
    [[nodiscard]] bool IsLeaderboardPopupActive() const override { return IsActive(Type::Leaderboard); }
    [[nodiscard]] bool IsRulesPopupActive() const override { return IsActive(Type::Rules); }
    [[nodiscard]] bool IsRaceIsOverPopupActive() const override { return IsActive(Type::RaceIsOver); }
    void HideAllPopups() override;
    void ShowRegionRushStartPopup(std::string_view placement, RegionRushPopupCompleted completed) override;
    // The four Hide methods differ only in the slot they name. The UI states call them on exit for
    // each popup their flow could have open, so Hide has to accept a type with nothing shown:
    // leaving Start hides start, rules and leaderboard in turn.
    void HideStartPopup() override { Hide(Type::Start); }
    void ShowRegionRushLeaderboardPopup(std::string_view placement,
                                        RegionRushPopupCompleted completed) override;
    void HideLeaderboardPopup() override { Hide(Type::Leaderboard); }
    // The start flow opens the leaderboard only after completed(true) and ends on
    // completed(false), so completed must be called also when the rules are not shown again, or
    // that flow would stay in Start.
    void TryShowRegionRushRulesPopupForTheFirstTime(std::string_view placement,
                                                    RegionRushPopupCompleted completed) override;
    void ShowRegionRushRulesPopup(std::string_view placement, RegionRushPopupCompleted completed) override;
    void HideRulesPopup() override { Hide(Type::Rules); }
    void ShowRegionRushRaceIsOverPopup(std::string_view placement,
                                       RegionRushPopupCompleted completed) override;
    void HideRaceIsOverPopup() override { Hide(Type::RaceIsOver); }

private:
    // The values index _slots, so they must run from 0 without gaps and Count must stay last: with
    // Start = 0 and RaceIsOver = 3, Count is 4, the array's size. A new popup type goes before
    // Count.
    enum class Type : std::size_t { Start, Leaderboard, Rules, RaceIsOver, Count };
    struct Slot {
        bool active = false;
        platform::Ref<UI::UIBaseRegionRushPopup> popup;
        unsigned showing = 0;
    };

    // Reads the flag alone, not the popup reference. Count must not be passed, as it is one past
    // the last slot.
    [[nodiscard]] bool IsActive(Type type) const { return _slots[static_cast<std::size_t>(type)].active; }
    void Show(Type type, std::string_view name, std::string_view placement,
              RegionRushPopupCompleted completed);
    void Hide(Type type);

    Menu::IGamePopupDiSpawnService& _spawner;
    RegionRushRulesController& _rules;
    // Value-initialised, so every type starts inactive.
    std::array<Slot, static_cast<std::size_t>(Type::Count)> _slots{};
};

}  // namespace brevok::RegionRush
