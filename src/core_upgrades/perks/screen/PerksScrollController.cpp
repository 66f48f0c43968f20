/*
 * Turns upgrade levels into list positions and asks the scroll view to move there. A level becomes
 * a row, the row becomes an item counted from the other end, and ScrollToIndex looks the view up
 * afresh through PerksController on each call.
 */
#include "core_upgrades/perks/screen/PerksScrollController.h"

#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/screen/PerksAnimationConfig.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "core_upgrades/perks/screen/UIPerksScrollView.h"

namespace brevok::CoreUpgrades::Perks {

void PerksScrollController::Initialize() {
    _shownSubscription = _controller.DataUpdatedOnShown.Subscribe([this] { OnShown(); });
    _upgradedSubscription =
        _controller.DataUpdatedOnUpgrade.Subscribe([this](app::EUpgradeType type) { OnUpgraded(type); });
}

// The ids go back to 0, their value before Initialize.
void PerksScrollController::Dispose() {
    _controller.DataUpdatedOnShown.Unsubscribe(_shownSubscription);
    _controller.DataUpdatedOnUpgrade.Unsubscribe(_upgradedSubscription);
    _shownSubscription = 0;
    _upgradedSubscription = 0;
}

// Rows and list items count in opposite directions; one less is the item above, so a reversed
// index of 12 gives item 11.
int PerksScrollController::ItemForRow(int row) {
    return PerkIndexCalculator::GetReversedIndex(row) - 1;
}

int PerksScrollController::LowestScrollRow() const {
    return PerkIndexCalculator::GetIndexFromLevel(_provider.GetLowestUpgradeLevel());
}

void PerksScrollController::ScrollToIndex(int row, bool jump) {
    UIPerksScrollView* view = _controller.ScrollView();
    // No perks screen exists, so the request is dropped, not kept for later.
    if (view == nullptr) {
        return;
    }
    const int item = ItemForRow(row);
    if (jump) {
        view->JumpToIndex(item, UIPerksScrollView::Alignment::Middle);
    } else {
        view->ScrollToIndex(item, _animation.BackgroundAnimationDuration(), _animation.ScrollEase(),
                            UIPerksScrollView::Alignment::Middle);
    }
}

void PerksScrollController::OnShown() {
    ScrollToIndex(LowestScrollRow(), true);
}

// The bought type's level is already the new one. Levels of 4, 4, 4 after the purchase scroll the
// list; 4, 3, 4 with the first type bought do not, because the lowest is still 3.
void PerksScrollController::OnUpgraded(app::EUpgradeType type) {
    if (_provider.GetUpgradeLevel(type) == _provider.GetLowestUpgradeLevel()) {
        ScrollToIndex(LowestScrollRow(), false);
    }
}

void PerksScrollController::ChangeScrollerSelection(app::EUpgradeType type) {
    ScrollToIndex(PerkIndexCalculator::GetIndexFromLevel(_provider.GetUpgradeLevel(type)), false);
}

}  // namespace brevok::CoreUpgrades::Perks
