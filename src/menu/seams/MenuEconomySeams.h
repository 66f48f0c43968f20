// What the menu's screens need of the currencies, the rewards, the rewarded ads and the reward
// cards, which live in later subsystems. The menu owns these interfaces; the composition binds
// them over the economy's and the ads' services.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "battle/rewards/RewardsCollectionData.h"
#include "platform/core/Event.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace brevok::Menu {

// The player's currencies by id. Earns are silent (the counters catch up through Refresh or
// the flights), spends are not; both are reported to analytics with the resource and placement,
// an earn or spend the currency refuses (a negative amount) never.
class IMenuWallet {
public:
    virtual ~IMenuWallet() = default;
    [[nodiscard]] virtual bool Has(std::string_view currencyId) const = 0;
    [[nodiscard]] virtual double Amount(std::string_view currencyId) const = 0;
    virtual void Earn(std::string_view currencyId, int amount, std::string_view resourceType,
                      std::string_view resourceId, std::string_view placement) = 0;
    virtual void Spend(std::string_view currencyId, int amount, std::string_view resourceType,
                       std::string_view resourceId, std::string_view placement) = 0;
    // Reports a spend made elsewhere.
    virtual void TrackSpend(std::string_view currencyId, int price, std::string_view resourceType,
                            std::string_view resourceId, std::string_view placement) = 0;
    // Tells every display of the currency its amount.
    virtual void Refresh(std::string_view currencyId) = 0;
    // Called on every change of the currency; 0 when there is no such currency.
    virtual platform::SubscriptionId SubscribeChanged(std::string_view currencyId,
                                                      std::function<void()> changed) = 0;
    virtual void UnsubscribeChanged(std::string_view currencyId, platform::SubscriptionId id) = 0;
    // Grouped thousands, no decimals ("12,345").
    [[nodiscard]] virtual std::string FormatPrice(double amount) const = 0;
};

// Reward records made and granted by the economy.
class IMenuRewards {
public:
    virtual ~IMenuRewards() = default;
    [[nodiscard]] virtual std::vector<project::Rewards::RewardEntityData> ParseRewards(
        const project::Rewards::RewardDataList& rewards, int levelNumber) = 0;
    virtual bool TryParseCurrencyReward(std::string_view currencyId, int amount,
                                        project::Rewards::RewardEntityData& reward) = 0;
    virtual bool CollectRewards(std::span<const project::Rewards::RewardEntityData> rewards,
                                std::string_view resourceType, std::string_view resourceId,
                                int resourceAmount, std::string_view placement) = 0;
    virtual bool CollectReward(const project::Rewards::RewardEntityData& reward,
                               std::string_view resourceType, std::string_view resourceId, int resourceAmount,
                               std::string_view placement) = 0;
};

// Rewarded ads as the reward buttons use them.
class IMenuRewardedAds {
public:
    using Callback = std::function<void(bool success)>;
    virtual ~IMenuRewardedAds() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    virtual bool TryShowRewarded(std::string_view placement, Callback callback) = 0;
    // Called when an ad loads or starts.
    virtual platform::SubscriptionId SubscribeStateChanged(std::function<void()> changed) = 0;
    virtual void UnsubscribeStateChanged(platform::SubscriptionId id) = 0;
};

// The top bar's currency counters, for the coins that fly to them.
class IMenuCurrencyCounters {
public:
    struct Fx {
        std::string Sprite;
        int RatePerSecond = 0;
    };
    virtual ~IMenuCurrencyCounters() = default;
    // Where coins of the currency land on the counter drawn last under root (its icon, else the
    // counter itself); null (logged) when no bar shows it.
    [[nodiscard]] virtual platform::GameObject* FindTarget(platform::GameObject& root,
                                                           std::string_view currencyId) const = 0;
    // The sprite and rate coins of the currency fly with for amount; false (logged) when the
    // currency has no icons entry.
    virtual bool TryGetFx(std::string_view currencyId, int amount, Fx& fx) const = 0;
    // A held counter ignores changes until released.
    virtual void SetLocked(std::string_view currencyId, bool locked) = 0;
};

// The reward cards a card factory on a screen's object makes.
class IMenuRewardCards {
public:
    virtual ~IMenuRewardCards() = default;
    // Despawns cards, then shows a card (without effects) for each reward the factory on host
    // can show; false when host has no factory.
    virtual bool Show(platform::GameObject& host, std::span<const project::Rewards::RewardEntityData> rewards,
                      std::vector<platform::Component*>& cards) = 0;
    // Asks the cards to fly their rewards to the counters.
    virtual void RequestFx(std::span<platform::Component* const> cards) = 0;
};

}  // namespace brevok::Menu
