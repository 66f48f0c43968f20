/*
 * Keeps one slot per popup type, holding the active flag, the popup and a running count of
 * showings. Show spawns a popup, fills its slot and passes on a completion that empties the slot
 * again before telling the caller. Hide empties the slot itself and then asks the popup to go.
 */
#include "pvp/region_rush/windows/RegionRushPopupController.h"

#include <fmt/format.h>

#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"
#include "pvp/region_rush/windows/RegionRushRulesController.h"

namespace brevok::RegionRush {

namespace PopupNames {
constexpr std::string_view Start = "RegionRushStartPopup";
constexpr std::string_view Rules = "RegionRushRulesPopup";
constexpr std::string_view Leaderboard = "RegionRushLeaderboardPopup";
constexpr std::string_view RaceIsOver = "RegionRushRaceIsOverPopup";
}  // namespace PopupNames

bool RegionRushPopupController::IsAnyPopupActive() const {
    for (const Slot& slot : _slots) {
        if (slot.active) {
            return true;
        }
    }
    return false;
}

void RegionRushPopupController::HideAllPopups() {
    Hide(Type::Start);
    Hide(Type::Leaderboard);
    Hide(Type::Rules);
    Hide(Type::RaceIsOver);
}

void RegionRushPopupController::ShowRegionRushStartPopup(std::string_view placement,
                                                         RegionRushPopupCompleted completed) {
    Show(Type::Start, PopupNames::Start, placement, std::move(completed));
}

void RegionRushPopupController::ShowRegionRushLeaderboardPopup(std::string_view placement,
                                                               RegionRushPopupCompleted completed) {
    Show(Type::Leaderboard, PopupNames::Leaderboard, placement, std::move(completed));
}

void RegionRushPopupController::TryShowRegionRushRulesPopupForTheFirstTime(
    std::string_view placement, RegionRushPopupCompleted completed) {
    // The shown mark is only read here; showing the popup does not set it in this class.
    if (!_rules.WasShown()) {
        ShowRegionRushRulesPopup(placement, std::move(completed));
    } else if (completed) {
        completed(true);
    }
}

void RegionRushPopupController::ShowRegionRushRulesPopup(std::string_view placement,
                                                         RegionRushPopupCompleted completed) {
    Show(Type::Rules, PopupNames::Rules, placement, std::move(completed));
}

void RegionRushPopupController::ShowRegionRushRaceIsOverPopup(std::string_view placement,
                                                              RegionRushPopupCompleted completed) {
    // Shown before the others are hidden, so once it has spawned, IsAnyPopupActive has no gap
    // while they close.
    Show(Type::RaceIsOver, PopupNames::RaceIsOver, placement, std::move(completed));
    Hide(Type::Start);
    Hide(Type::Leaderboard);
    Hide(Type::Rules);
}

void RegionRushPopupController::Show(Type type, std::string_view name, std::string_view placement,
                                     RegionRushPopupCompleted completed) {
    UI::UIBaseRegionRushPopup* popup = _spawner.SpawnPopup<UI::UIBaseRegionRushPopup>(name, true);
    if (popup == nullptr) {
        platform::Log::Error("RegionRushPopupController", "Show",
                             fmt::format("no region rush popup '{}'", name));
        return;
    }
    // The slot is filled before popup->Show, so a completion that arrives during that call finds
    // its own showing and clears it. If the spawn fails, the slot keeps what it had.
    Slot& slot = _slots[static_cast<std::size_t>(type)];
    slot.active = true;
    slot.popup = platform::Ref<UI::UIBaseRegionRushPopup>(popup);
    const unsigned showing = ++slot.showing;
    popup->Show(placement, [this, type, showing, completed = std::move(completed)](bool result) {
        Slot& own = _slots[static_cast<std::size_t>(type)];
        // A later popup of the same type took the slot over: this one's result is only its caller's.
        if (own.showing == showing) {
            own.active = false;
            own.popup.Reset();
        }
        // Runs after the slot is cleared, so the caller may show the same type again from here.
        if (completed) {
            completed(result);
        }
    });
}

void RegionRushPopupController::Hide(Type type) {
    Slot& slot = _slots[static_cast<std::size_t>(type)];
    UI::UIBaseRegionRushPopup* popup = slot.popup.Get();
    // An active slot whose popup is already gone still passes, so its flag gets cleared below.
    if (!slot.active && popup == nullptr) {
        return;
    }
    // Emptied before popup->Hide, because hiding can complete the popup at once; if that
    // completion shows a new popup of this type, its slot is not wiped afterwards.
    slot.popup.Reset();
    slot.active = false;
    if (popup != nullptr) {
        popup->Hide();
    }
}

}  // namespace brevok::RegionRush
