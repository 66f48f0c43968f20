/*
 * Keeps the list's cells current: showing the screen hands the view the whole list, while an
 * upgrade or a loaded ad only refreshes cells through the updater. The upgrade subscription runs
 * from Initialize to Dispose, the ad one only while the screen is shown. DataUpdatedOnShown and
 * DataUpdatedOnUpgrade go out after that work, so their listeners find it done.
 */
#include "core_upgrades/perks/screen/PerksController.h"

#include "core_upgrades/perks/model/PerksGroupDataPseudoInfinityList.h"
#include "core_upgrades/perks/screen/IPerksRewardedAds.h"
#include "core_upgrades/perks/screen/PerksScrollCellUpdater.h"
#include "core_upgrades/perks/screen/UIPerksScrollView.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"

namespace brevok::CoreUpgrades::Perks {

void PerksController::Initialize() {
    _upgradedSubscription =
        _upgrades.PerkUpgraded.Subscribe([this](app::EUpgradeType type) { OnPerkUpgraded(type); });
}

void PerksController::Dispose() {
    _upgrades.PerkUpgraded.Unsubscribe(_upgradedSubscription);
    // A screen disposed while shown has not run OnHidden, so the ad subscription ends here too.
    _rewardedAds.Loaded().Unsubscribe(_loadedSubscription);
    _upgradedSubscription = 0;
    _loadedSubscription = 0;
}

void PerksController::OnShown() {
    // A repeated OnShown would otherwise overwrite the id and leave the first subscription
    // impossible to remove.
    if (_loadedSubscription == 0) {
        _loadedSubscription = _rewardedAds.Loaded().Subscribe([this] { OnRewardedLoaded(); });
    }
    if (UIPerksScrollView* view = _view.Get()) {
        view->SetData(_items);
    }
    DataUpdatedOnShown.Invoke();
}

void PerksController::OnHidden() {
    _rewardedAds.Loaded().Unsubscribe(_loadedSubscription);
    _loadedSubscription = 0;
    Hidden.Invoke();
}

void PerksController::Attach(UIPerksScrollView& view) {
    _view = platform::Ref<UIPerksScrollView>(view);
}

void PerksController::Detach(const UIPerksScrollView& view) {
    if (_view.Get() == &view) {
        _view = platform::Ref<UIPerksScrollView>();
    }
}

void PerksController::OnPerkUpgraded(app::EUpgradeType type) {
    _cells.UpdateCellsData();
    DataUpdatedOnUpgrade.Invoke(type);
}

void PerksController::OnRewardedLoaded() {
    _cells.UpdateCellsData();
}

}  // namespace brevok::CoreUpgrades::Perks
