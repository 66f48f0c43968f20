#include "composition/skins/InventoryBindings.h"

#include <memory>

#include "economy/rewards/ui/UIRewardFactory.h"
#include "menu/rewards/SkipitProvider.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Container.h"
#include "skins/inventory/InventoryInstaller.h"
#include "skins/inventory/ads/InventoryAdsSeams.h"

namespace project {
namespace {

namespace Inventory = brevok::Inventory;

class InventoryRewardedAds final : public Inventory::IInventoryRewardedAds,
                                   public platform::di::IInitializable,
                                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Inventory::IInventoryRewardedAds>;
    using Inject = platform::di::Inject<brevok::Modules::Ads::AdsRewardsService&>;
    explicit InventoryRewardedAds(brevok::Modules::Ads::AdsRewardsService& ads) : _ads(ads) {}

    void Initialize() override {
        _changed = _ads.AvailabilityChanged.Subscribe(
            [this](bool available) { AvailabilityChanged.Invoke(available); });
    }
    void Dispose() override {
        _ads.AvailabilityChanged.Unsubscribe(_changed);
        _changed = 0;
    }
    [[nodiscard]] bool IsEnabled() const override { return _ads.IsEnabled(); }
    [[nodiscard]] bool IsAvailable() const override { return _ads.IsAvailable(); }

private:
    brevok::Modules::Ads::AdsRewardsService& _ads;
    platform::SubscriptionId _changed = 0;
};

class InventorySkipits final : public Inventory::IInventorySkipits {
public:
    using Interfaces = platform::di::Interfaces<Inventory::IInventorySkipits>;
    using Inject = platform::di::Inject<brevok::Menu::SkipitProvider&>;
    explicit InventorySkipits(brevok::Menu::SkipitProvider& skipits) : _skipits(skipits) {}
    [[nodiscard]] bool CanSpend() const override { return _skipits.CanSpend(); }

private:
    brevok::Menu::SkipitProvider& _skipits;
};

}  // namespace

void InstallInventory(platform::di::Container& container) {
    container.BindInterfacesTo<InventoryRewardedAds>().AsSingle();
    container.BindInterfacesTo<InventorySkipits>().AsSingle();
    Inventory::InventoryInstaller().InstallBindings(container);
    // The rewards popup shows fragment rewards with the skin's card and its fragment progress.
    container.Bind<project::Rewards::RewardCardTemplates>()
        .FromFactory([](platform::di::Container&) {
            return std::make_unique<project::Rewards::RewardCardTemplates>(
                project::Rewards::RewardCardTemplates{"ui/inventory/fragment_reward_card"});
        })
        .AsSingle();
}

}  // namespace project
