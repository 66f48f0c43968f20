// The perks screen's hub. When the screen shows it hands the row list to the scroll view and
// raises DataUpdatedOnShown; after a perk purchase it refreshes the visible cells, then raises
// DataUpdatedOnUpgrade (the player's level of that type is already the new one); while the screen
// shows, a rewarded ad that loads refreshes the cells too; when it has hidden it raises Hidden. The
// scroll view attaches itself when it is injected. One per app; main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace brevok::CoreUpgrades::Perks {

class IPerksRewardedAds;
class PerksGroupDataPseudoInfinityList;
class PerksScrollCellUpdater;
class PerksUpgradeService;
class UIPerksScrollView;

class PerksController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr bool IS_PERKS_ENABLED = false;

    using Inject = platform::di::Inject<PerksUpgradeService&, IPerksRewardedAds&,
                                        PerksGroupDataPseudoInfinityList&, PerksScrollCellUpdater&>;
    PerksController(PerksUpgradeService& upgrades, IPerksRewardedAds& rewardedAds,
                    PerksGroupDataPseudoInfinityList& items, PerksScrollCellUpdater& cells)
        : _upgrades(upgrades), _rewardedAds(rewardedAds), _items(items), _cells(cells) {}
    PerksController(const PerksController&) = delete;
    PerksController& operator=(const PerksController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The screen started to show: the view gets the rows, then DataUpdatedOnShown.
    void OnShown();
    // The screen finished hiding.
    void OnHidden();

    void Attach(UIPerksScrollView& view);
    void Detach(const UIPerksScrollView& view);
    // Null while no perks screen exists.
    [[nodiscard]] UIPerksScrollView* ScrollView() const { return _view.Get(); }

    platform::Event<> DataUpdatedOnShown;
    platform::Event<app::EUpgradeType> DataUpdatedOnUpgrade;
    platform::Event<> Hidden;

private:
    void OnPerkUpgraded(app::EUpgradeType type);
    void OnRewardedLoaded();

    PerksUpgradeService& _upgrades;
    IPerksRewardedAds& _rewardedAds;
    PerksGroupDataPseudoInfinityList& _items;
    PerksScrollCellUpdater& _cells;
    platform::Ref<UIPerksScrollView> _view;
    platform::SubscriptionId _upgradedSubscription = 0;
    platform::SubscriptionId _loadedSubscription = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
