#include "quests/battle_pass/installers/BattlePassAssetInstaller.h"

#include <memory>
#include <string>

#include "app/info/IDateTimeProvider.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "battle/progress/ILevelProvider.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "monetization/purchases/registry/IAPPurchaseRegistry.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "quests/battle_pass/analytics/BattlePassAnalytics.h"
#include "quests/battle_pass/analytics/BattlePassAnalyticsHandler.h"
#include "quests/battle_pass/analytics/BattlePassAnalyticsStorage.h"
#include "quests/battle_pass/claims/BattlePassRewardClaimsFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsPresenter.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/panel/BattlePassQuestStarsContext.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassRuntimeRepository.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/progress/BattlePassTrophyRoadPointsBridge.h"
#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshotFactory.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassPopupSeasonChangeWatcher.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"
#include "quests/battle_pass/season/BattlePassSchedule.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeService.h"
#include "quests/battle_pass/season/BattlePassSeasonChangeWindowQueueHandler.h"
#include "quests/battle_pass/season/BattlePassSeasonFlowService.h"
#include "quests/battle_pass/season/BattlePassSeasonStarter.h"
#include "quests/battle_pass/season/BattlePassServicesInstaller.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "services/analytics/core/Analytic.h"

namespace brevok::BattlePass {

namespace {

// Owns the battle pass's container: made and started on the first request, disposed with its owner.
class BattlePassChildContainer final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    // The order matters: the child must hold its bindings before Start is called on it. All of it
    // happens in the constructor, so whoever resolves this class gets a child that is already
    // started.
    explicit BattlePassChildContainer(platform::di::Container& parent) : _child(parent.CreateSubContainer()) {
        BattlePassAssetInstaller::InstallServices(*_child);
        _child->Start();
    }
    // Dispose runs while the child still exists; the unique_ptr member frees it only after this
    // body has finished.
    ~BattlePassChildContainer() { _child->Dispose(); }
    BattlePassChildContainer(const BattlePassChildContainer&) = delete;
    BattlePassChildContainer& operator=(const BattlePassChildContainer&) = delete;

    // The reference, and the services resolved through it that the child owns, must not be used
    // after this object is destroyed.
    [[nodiscard]] platform::di::Container& Child() { return *_child; }

private:
    std::unique_ptr<platform::di::Container> _child;
};

// Binds T in the parent as a forward to the child's T. Nothing is resolved while binding; the
// method runs when T is asked for, and that is what makes the child on first use. T has to be
// resolvable in the child, so a type added to the forwards in InstallBindings also needs a binding
// made through InstallServices.
template <class T>
void BindFromChild(platform::di::Container& container) {
    container.Bind<T>()
        .FromMethod([](platform::di::Container& parent) -> T& {
            // Returns a reference to the child's own object, not a copy, so both containers work
            // on the same state. The container arrives as the method's argument, so the lambda
            // captures nothing.
            return parent.Resolve<BattlePassChildContainer>().Child().template Resolve<T>();
        })
        .AsSingle();
}

// The queue's "battle_pass_season_end": the child's window, reached only when the queue asks.
class BattlePassSeasonEndWindow final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<platform::di::Container&>;
    // Only the parent container is stored. Resolving the child's window here would make and start
    // the child as soon as the queue's windows are built, before any of them is asked.
    explicit BattlePassSeasonEndWindow(platform::di::Container& parent) : _parent(parent) {}

    // The id and the queue flag are answered from this object, so reading them does not make the
    // child. The id is a member because the method returns a reference, which has to outlive the
    // call.
    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    // This is the first point at which the queue can cause the child to be made, so the first call
    // may also pay for building and starting the services.
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override {
        return Window().ShouldShowWindow(placement);
    }
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override {
        Window().RequestShowWindow(std::move(completed), placement);
    }

private:
    // Looks the window up on each call instead of caching it. Both lookups are of single bindings,
    // so repeated calls reach the same window.
    [[nodiscard]] BattlePassSeasonChangeWindowQueueHandler& Window() {
        return _parent.Resolve<BattlePassChildContainer>()
            .Child()
            .Resolve<BattlePassSeasonChangeWindowQueueHandler>();
    }

    platform::di::Container& _parent;
    std::string _windowOrderId{"battle_pass_season_end"};
};

}  // namespace

// Runs on the parent container and only registers bindings. A service that menu code takes from
// the parent needs a line here; the others stay internal to the child.
void BattlePassAssetInstaller::InstallBindings(platform::di::Container& container) {
    // Must be single: each forward below resolves this type, and a second instance would bring a
    // second child with its own separate battle-pass state.
    container.Bind<BattlePassChildContainer>().AsSingle();
    BindFromChild<BattlePassStateService>(container);
    BindFromChild<BattlePassAvailabilityService>(container);
    BindFromChild<BattlePassProgressProvider>(container);
    BindFromChild<BattlePassTrophyRoadPointsBridge>(container);
    BindFromChild<BattlePassPremiumPurchaseService>(container);
    BindFromChild<BattlePassQuestStarsContext>(container);
    BindFromChild<BattlePassScreenController>(container);
    BindFromChild<BattlePassPopupService>(container);
    BindFromChild<BattlePassPopupSeasonChangeWatcher>(container);
    container.BindInterfacesTo<BattlePassSeasonEndWindow>().AsSingle();
}

// The container here is the child, passed in by the BattlePassChildContainer constructor. The
// method is static because no installer object is at hand at that point.
void BattlePassAssetInstaller::InstallServices(platform::di::Container& container) {
    BattlePassServicesInstaller::InstallSeason(container);
    // The parent's queue reaches the window through its stand-in, so it asks for the type itself; the
    // window only forwards to the season flow, so a second one changes nothing.
    container.Bind<BattlePassSeasonChangeWindowQueueHandler>().AsSingle();
    BattlePassServicesInstaller::InstallProgress(container);
    BattlePassServicesInstaller::InstallRewards(container);
    BattlePassServicesInstaller::InstallPremium(container);
    // Presentation.
    container.Bind<BattlePassQuestStarsContext>().AsSingle();
    container.Bind<BattlePassLevelsFactory>().AsSingle();
    container.Bind<BattlePassScreenSnapshotFactory>().AsSingle();
    // Bound under its own type as well as its interfaces, because the parent's forward resolves
    // BattlePassScreenController by its concrete type.
    container.BindInterfacesAndSelfTo<BattlePassScreenController>().AsSingle();
    container.Bind<BattlePassPopupService>().AsSingle();
    // The offers bind theirs with the menu scene, which this container does not see; it only sends.
    container.Bind<OfferSystem::OfferSystemAnalytics>().AsSingle();
    BattlePassServicesInstaller::InstallAnalytics(container);
}

}  // namespace brevok::BattlePass
