/*
 * Implements the purchase rules' interfaces with the game's economy, popups and Settings. Rewards
 * arrive as IapReward records, are turned into the economy's RewardEntityData by the two helpers
 * at the top, and then go to the collector to be granted or to the view to be shown. The payout
 * converter puts one more step in front, from a catalog payout to an IapReward. Only the popup
 * adapter keeps state, the loading popup now on screen. The install function binds the adapters
 * and, on request, a developer page.
 */
#include "composition/monetization/PurchasesGameBindings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "menu/settings/SettingsSeams.h"
#include "menu/shell/ErrorPopupConfig.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIErrorPopup.h"
#include "monetization/purchases/IProductPayoutRewardConverter.h"
#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/game/IAPProductPayoutsConverter.h"
#include "monetization/purchases/game/IAPRewardsModuleInstaller.h"
#include "monetization/purchases/game/IapGameSeams.h"
#include "monetization/purchases/game/PurchasesDevTool.h"
#include "platform/core/Log.h"
#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Container.h"
#include "platform/di/Inject.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace project {
namespace {

namespace IAPs = brevok::IAPs;
using Rewards::RewardEntityData;

// Kind crosses over by its numeric value, so the purchase side's kinds and ERewardType must keep
// matching numbers. Renumbering one of them still compiles but would build a different reward.
// Returns false when the provider cannot parse the reward.
bool TryBuild(Rewards::RewardsEntitiesProvider& entities, const IAPs::IapReward& reward,
              RewardEntityData& entity) {
    return entities.TryParseReward(static_cast<Rewards::ERewardType>(reward.Kind), reward.Id, reward.Amount,
                                   entity);
}

// Keeps the order and leaves out what does not build: of three rewards whose second fails, the
// first and third come back. Granting and showing both use it, so the popup lists by the same
// rules as the collector is given.
std::vector<RewardEntityData> BuildAll(Rewards::RewardsEntitiesProvider& entities,
                                       std::span<const IAPs::IapReward> rewards) {
    std::vector<RewardEntityData> built;
    for (const IAPs::IapReward& reward : rewards) {
        RewardEntityData entity;
        if (TryBuild(entities, reward, entity)) {
            built.push_back(std::move(entity));
        }
    }
    return built;
}

class IapRewardsGame final : public IAPs::IIapRewardsGame {
public:
    using Interfaces = platform::di::Interfaces<IAPs::IIapRewardsGame>;
    using Inject = platform::di::Inject<Rewards::RewardsEntitiesProvider&, Rewards::RewardsCollector&>;
    IapRewardsGame(Rewards::RewardsEntitiesProvider& entities, Rewards::RewardsCollector& collector)
        : _entities(entities), _collector(collector) {}
    // A trial run into an entity that is thrown away. It uses the same TryBuild as CollectRewards,
    // so it tells beforehand whether a reward would be left out there.
    [[nodiscard]] bool CanBuild(const IAPs::IapReward& reward) const override {
        RewardEntityData entity;
        return TryBuild(_entities, reward, entity);
    }
    void CollectRewards(std::span<const IAPs::IapReward> rewards, std::string_view resourceType,
                        std::string_view resourceId, int resourceAmount,
                        std::string_view placement) override {
        const std::vector<RewardEntityData> built = BuildAll(_entities, rewards);
        _collector.CollectRewards(built, resourceType, resourceId, resourceAmount, placement);
    }

private:
    Rewards::RewardsEntitiesProvider& _entities;
    Rewards::RewardsCollector& _collector;
};

class IapRewardsView final : public IAPs::IIapRewardsView {
public:
    using Interfaces = platform::di::Interfaces<IAPs::IIapRewardsView>;
    using Inject = platform::di::Inject<Rewards::RewardsEntitiesProvider&, Rewards::IRewardsViewController&>;
    IapRewardsView(Rewards::RewardsEntitiesProvider& entities, Rewards::IRewardsViewController& view)
        : _entities(entities), _view(view) {}
    // Only shows the rewards and grants nothing; granting is the separate call in IapRewardsGame.
    // The view is called even when no reward could be built, and it receives the completion
    // callback, which is not called here.
    void Show(std::span<const IAPs::IapReward> rewards, std::function<void()> completion) override {
        const std::vector<RewardEntityData> built = BuildAll(_entities, rewards);
        _view.Show(built, {}, {}, {}, std::move(completion));
    }

private:
    Rewards::RewardsEntitiesProvider& _entities;
    Rewards::IRewardsViewController& _view;
};

class IapPopups final : public IAPs::IIapPopups {
public:
    using Interfaces = platform::di::Interfaces<IAPs::IIapPopups>;
    using Inject = platform::di::Inject<brevok::Menu::IProjectPopupDiSpawnService&>;
    explicit IapPopups(brevok::Menu::IProjectPopupDiSpawnService& popups) : _popups(popups) {}
    void ShowLoading() override {
        // Calls are not counted: a second ShowLoading with a popup up does nothing, and a single
        // HideLoading ends them all.
        if (_loading.Get() != nullptr) {
            return;
        }
        auto* popup =
            _popups.SpawnPopup<brevok::Menu::UILoadingPopup>(brevok::Menu::UILoadingPopup::POPUP_NAME, true);
        // Leaves _loading empty, so the next ShowLoading tries again and a HideLoading in between
        // does nothing.
        if (popup == nullptr) {
            platform::Log::Error("IapPopups", "ShowLoading", "no popup PopupLoading");
            return;
        }
        popup->Show();
        // Remembered only once a popup exists, so that HideLoading can find it and a repeated
        // ShowLoading can be ignored.
        _loading = platform::Ref<brevok::Menu::UILoadingPopup>(popup);
    }
    void HideLoading() override {
        if (brevok::Menu::UILoadingPopup* popup = _loading.Get()) {
            popup->Hide();
        }
        // Reset whether or not a popup was found; otherwise the next ShowLoading could take the
        // hidden popup for a visible one and return early.
        _loading = {};
    }
    // Leaves the loading popup alone, so a caller that has one up must hide it with HideLoading.
    void ShowError(IAPs::EIapErrorKind kind) override {
        auto* popup =
            _popups.SpawnPopup<brevok::Menu::UIErrorPopup>(brevok::Menu::UIErrorPopup::POPUP_NAME, true);
        if (popup == nullptr) {
            platform::Log::Error("IapPopups", "ShowError", "no popup UIErrorPopup");
            return;
        }
        // Another cast by number: EIapErrorKind and IAPErrorType must list the same errors under
        // the same values, or the popup would show the wrong one.
        popup->Show(static_cast<brevok::Menu::IAPErrorType>(kind));
    }

private:
    brevok::Menu::IProjectPopupDiSpawnService& _popups;
    platform::Ref<brevok::Menu::UILoadingPopup> _loading;
};

// The facade's payout lookups in the game's reward records (the catalog's content test uses it).
class PayoutRewardConverter final : public Quenby::Purchases::IProductPayoutRewardConverter {
public:
    using Interfaces = platform::di::Interfaces<Quenby::Purchases::IProductPayoutRewardConverter>;
    using Inject = platform::di::Inject<IAPs::IAPProductPayoutsConverter&, Rewards::RewardsEntitiesProvider&>;
    PayoutRewardConverter(IAPs::IAPProductPayoutsConverter& converter,
                          Rewards::RewardsEntitiesProvider& entities)
        : _converter(converter), _entities(entities) {}
    // Converts in two steps, payout to IapReward and then to the economy's entity, and both must
    // succeed. The error text is passed to the first step only; the second answers through the
    // return value.
    bool TryConvert(const Quenby::Purchases::ProductPayoutData& payout, RewardEntityData& reward,
                    std::string& error) const override {
        IAPs::IapReward converted;
        if (!_converter.TryConvert(payout, converted, error)) {
            return false;
        }
        return TryBuild(_entities, converted, reward);
    }

private:
    IAPs::IAPProductPayoutsConverter& _converter;
    Rewards::RewardsEntitiesProvider& _entities;
};

class SettingsRestorePurchases final : public brevok::Menu::IRestorePurchases {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IRestorePurchases>;
    using Inject = platform::di::Inject<Quenby::Purchases::IAPManager&>;
    explicit SettingsRestorePurchases(Quenby::Purchases::IAPManager& facade) : _facade(facade) {}
    // A constant: Settings is told that restore is available without the facade being asked.
    [[nodiscard]] bool IsRestoreAvailable() const override { return true; }
    // Returns nothing about the outcome; the placement is passed on to the facade, which runs the
    // restore.
    void TryRestorePurchases(std::string_view placement) override { _facade.TryRestorePurchases(placement); }

private:
    Quenby::Purchases::IAPManager& _facade;
};

}  // namespace

void InstallPurchasesGameBindings(platform::di::Container& container, bool devPanel) {
    container.BindInterfacesTo<IapRewardsGame>().AsSingle();
    container.BindInterfacesTo<IapRewardsView>().AsSingle();
    container.BindInterfacesTo<IapPopups>().AsSingle();
    container.BindInterfacesTo<PayoutRewardConverter>().AsSingle();
    container.BindInterfacesTo<SettingsRestorePurchases>().AsSingle();
    IAPs::IAPRewardsModuleInstaller().InstallBindings(container);
    // Bound under the handler base type, so that code gathering handlers finds the page without
    // knowing its class.
    if (devPanel) {
        container.Bind<platform::BaseDevToolHandler>().To<IAPs::PurchasesDevTool>().AsSingle();
    }
}

}  // namespace project
