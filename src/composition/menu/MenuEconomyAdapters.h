// The menu's interfaces bound over the economy's currencies, rewards and cards and the rewarded
// ads, and the economy's reward seams bound over the menu's skip currency and effects.
#pragma once

#include <map>
#include <string>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyHelper.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrenciesUpdaterController.h"
#include "economy/currencies/ui/UICurrenciesView.h"
#include "economy/currencies/ui/UICurrencyUpdater.h"
#include "economy/currencies/ui/UICurrencyView.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "economy/rewards/ui/IRewardFxPlayer.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/UIRewardFactory.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace platform::di {
class Container;
}

namespace project {

void InstallMenuEconomyAdapters(platform::di::Container& container);

using Quenby::Currencies::Currency;
using Quenby::Currencies::CurrencyManager;

// Looks the currency up by id on every call and keeps no pointer between calls. An unknown id
// never throws here: Earn and Spend log an error through Find, while the other methods quietly
// return a neutral value or do nothing.
class MenuWallet final : public brevok::Menu::IMenuWallet {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IMenuWallet>;
    using Inject = platform::di::Inject<CurrencyManager&, Quenby::Currencies::CurrenciesAnalyticsBridge&>;
    MenuWallet(CurrencyManager& currencies, Quenby::Currencies::CurrenciesAnalyticsBridge& analytics)
        : _currencies(currencies), _analytics(analytics) {}

    [[nodiscard]] bool Has(std::string_view currencyId) const override {
        return _currencies.GetCurrency(currencyId) != nullptr;
    }
    // An unknown currency reads as 0, the same as an empty one; Has tells the two apart.
    [[nodiscard]] double Amount(std::string_view currencyId) const override {
        Currency* currency = _currencies.GetCurrency(currencyId);
        return currency != nullptr ? currency->Amount() : 0.0;
    }
    void Earn(std::string_view currencyId, int amount, std::string_view resourceType,
              std::string_view resourceId, std::string_view placement) override {
        if (Currency* currency = Find(currencyId, "Earn")) {
            // Analytics hears of the earning only when the currency accepted it, so a refused one
            // leaves no record.
            if (currency->Earn(amount, true)) {
                _analytics.TrackCurrencyEarn(*currency, amount, resourceType, resourceId, placement);
            }
        }
    }
    // Tracks only a spend that the currency accepted. Nothing is returned, so the caller is not
    // told of a refusal.
    void Spend(std::string_view currencyId, int amount, std::string_view resourceType,
               std::string_view resourceId, std::string_view placement) override {
        if (Currency* currency = Find(currencyId, "Spend")) {
            if (currency->Spend(amount)) {
                _analytics.TrackCurrencySpend(*currency, amount, resourceType, resourceId, placement);
            }
        }
    }
    // Only reports: the amount is not touched. It suits a price that was already taken by other
    // means, and calling it after Spend for the same purchase would record that spend twice.
    void TrackSpend(std::string_view currencyId, int price, std::string_view resourceType,
                    std::string_view resourceId, std::string_view placement) override {
        if (Currency* currency = _currencies.GetCurrency(currencyId)) {
            _analytics.TrackCurrencySpend(*currency, price, resourceType, resourceId, placement);
        }
    }
    void Refresh(std::string_view currencyId) override {
        if (Currency* currency = _currencies.GetCurrency(currencyId)) {
            // Earning 0 goes through the currency's normal path without adding anything, and
            // unlike Earn above it sends no analytics.
            currency->Earn(0.0);
        }
    }
    platform::SubscriptionId SubscribeChanged(std::string_view currencyId,
                                              std::function<void()> changed) override {
        Currency* currency = _currencies.GetCurrency(currencyId);
        if (currency == nullptr) {
            // 0 is the "not subscribed" id, which UnsubscribeChanged recognises and ignores.
            return 0;
        }
        // The currency and the amount passed by the event are dropped, so a listener that needs
        // the new value has to ask for it. The callback is moved into the event's handler and
        // lives as long as the subscription.
        return currency->Changed.Subscribe([changed = std::move(changed)](Currency&, double) { changed(); });
    }
    // The id belongs to one currency's own event, so it must come back with the same currencyId
    // that it was given out for; another currency's event could use the same number for a
    // different listener.
    void UnsubscribeChanged(std::string_view currencyId, platform::SubscriptionId id) override {
        if (Currency* currency = _currencies.GetCurrency(currencyId); currency != nullptr && id != 0) {
            currency->Changed.Unsubscribe(id);
        }
    }
    [[nodiscard]] std::string FormatPrice(double amount) const override {
        return Quenby::Currencies::CurrencyHelper::FormatPrice(amount);
    }

private:
    // The logging lookup: the method name goes into the error, so it shows whether Earn or Spend
    // was asked for the unknown id.
    Currency* Find(std::string_view currencyId, const char* method) const {
        Currency* currency = _currencies.GetCurrency(currencyId);
        if (currency == nullptr) {
            platform::Log::Error("MenuWallet", method, "no currency " + std::string(currencyId));
        }
        return currency;
    }

    CurrencyManager& _currencies;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _analytics;
};

// Joins two services behind one interface: parsing goes to the entities provider and collecting to
// the collector. Arguments and results pass through unchanged, so what counts as a failure is
// decided by those services.
class MenuRewards final : public brevok::Menu::IMenuRewards {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IMenuRewards>;
    using Inject = platform::di::Inject<Rewards::RewardsEntitiesProvider&, Rewards::RewardsCollector&>;
    MenuRewards(Rewards::RewardsEntitiesProvider& entities, Rewards::RewardsCollector& collector)
        : _entities(entities), _collector(collector) {}

    [[nodiscard]] std::vector<Rewards::RewardEntityData> ParseRewards(const Rewards::RewardDataList& rewards,
                                                                      int levelNumber) override {
        return _entities.ParseRewards(rewards, levelNumber);
    }
    bool TryParseCurrencyReward(std::string_view currencyId, int amount,
                                Rewards::RewardEntityData& reward) override {
        return _entities.TryParseCurrencyReward(currencyId, amount, reward);
    }
    bool CollectRewards(std::span<const Rewards::RewardEntityData> rewards, std::string_view resourceType,
                        std::string_view resourceId, int resourceAmount,
                        std::string_view placement) override {
        return _collector.CollectRewards(rewards, resourceType, resourceId, resourceAmount, placement);
    }
    bool CollectReward(const Rewards::RewardEntityData& reward, std::string_view resourceType,
                       std::string_view resourceId, int resourceAmount, std::string_view placement) override {
        return _collector.CollectReward(reward, resourceType, resourceId, resourceAmount, placement);
    }

private:
    Rewards::RewardsEntitiesProvider& _entities;
    Rewards::RewardsCollector& _collector;
};

// Forwards to the ads service and adds one thing of its own: a single subscription id that covers
// two of the service's events.
class MenuRewardedAds final : public brevok::Menu::IMenuRewardedAds {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IMenuRewardedAds>;
    using Inject = platform::di::Inject<brevok::Modules::Ads::AdsRewardsService&>;
    explicit MenuRewardedAds(brevok::Modules::Ads::AdsRewardsService& ads) : _ads(ads) {}

    [[nodiscard]] bool IsEnabled() const override { return _ads.IsEnabled(); }
    [[nodiscard]] bool IsAvailable() const override { return _ads.IsAvailable(); }
    bool TryShowRewarded(std::string_view placement, Callback callback) override {
        return _ads.TryShowRewarded(placement, std::move(callback));
    }
    // One id stands for a pair of subscriptions. The first call raises _nextId from 0 to 1 and
    // stores the ids from Loaded and Started under 1, so the caller has a single number to give
    // back.
    platform::SubscriptionId SubscribeStateChanged(std::function<void()> changed) override {
        const platform::SubscriptionId id = ++_nextId;
        // The callback is passed as a copy to both events, not moved, because the second
        // subscription still needs it. Either event calls it, and it is not told which.
        _subscriptions[id] = {_ads.Loaded.Subscribe(changed), _ads.Started.Subscribe(changed)};
        return id;
    }
    void UnsubscribeStateChanged(platform::SubscriptionId id) override {
        auto found = _subscriptions.find(id);
        // An unknown id is ignored, so 0 or a second call with the same id does nothing.
        if (found == _subscriptions.end()) {
            return;
        }
        _ads.Loaded.Unsubscribe(found->second.first);
        _ads.Started.Unsubscribe(found->second.second);
        // Erased last, since both stored ids are read through this iterator.
        _subscriptions.erase(found);
    }

private:
    brevok::Modules::Ads::AdsRewardsService& _ads;
    std::map<platform::SubscriptionId, std::pair<platform::SubscriptionId, platform::SubscriptionId>>
        _subscriptions;
    // Raised before use, so the first id handed out is 1 and 0 stays free to mean no subscription.
    platform::SubscriptionId _nextId = 0;
};

class MenuCurrencyCounters final : public brevok::Menu::IMenuCurrencyCounters {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IMenuCurrencyCounters>;
    using Inject =
        platform::di::Inject<Quenby::Currencies::CurrenciesUpdaterController&, Rewards::RewardsIconsConfig&>;
    MenuCurrencyCounters(Quenby::Currencies::CurrenciesUpdaterController& updater,
                         Rewards::RewardsIconsConfig& icons)
        : _updater(updater), _icons(icons) {}

    [[nodiscard]] platform::GameObject* FindTarget(platform::GameObject& root,
                                                   std::string_view currencyId) const override {
        // The bar drawn last (the screen on top) that shows the currency.
        Quenby::Currencies::UICurrencyView* found = nullptr;
        // The search does not stop at the first match: each later one replaces it. If two bars
        // under the root show the same currency, the view of the bar listed second is kept.
        for (auto* bar : root.GetComponentsInChildren<Quenby::Currencies::UICurrenciesView>()) {
            for (auto* view :
                 bar->GetGameObject().GetComponentsInChildren<Quenby::Currencies::UICurrencyView>()) {
                if (view->CurrencyId() == currencyId) {
                    found = view;
                }
            }
        }
        if (found == nullptr) {
            // Logged under the names "UICurrenciesView" and "GetCurrencyView", not this class's,
            // which matters when searching for the source of the message.
            platform::Log::Warning("UICurrenciesView", "GetCurrencyView",
                                   "Cannot find currency view with id: " + std::string(currencyId));
            return nullptr;
        }
        Quenby::Currencies::UICurrencyUpdater* updater = found->Updater();
        platform::Image* icon = updater != nullptr ? updater->IconImage() : nullptr;
        // Prefers the icon's object as the target. Without an updater, or with one that has no
        // icon image, the whole view's object is used, so a view that was found always gives a
        // target.
        return icon != nullptr ? &icon->GetGameObject() : &found->GetGameObject();
    }
    // On false, fx is left as the caller passed it. The error carries the name
    // "UIFXCurrencyCollector", not this class's.
    bool TryGetFx(std::string_view currencyId, int amount, Fx& fx) const override {
        const Rewards::CurrencyRewardIconsData* icons = _icons.GetCurrencyConfig(currencyId);
        if (icons == nullptr) {
            platform::Log::Error("UIFXCurrencyCollector", "Play",
                                 "no rewards icons entry for currency " + std::string(currencyId));
            return false;
        }
        fx.Sprite = icons->FxIcon;
        // The rate depends on the amount, so it is worked out anew on each call, while the sprite
        // is the same for any amount of the currency.
        fx.RatePerSecond = icons->GetFxRatePerSecond(static_cast<float>(amount));
        return true;
    }
    // Nothing is counted here: each call hands the given state to the updater controller.
    void SetLocked(std::string_view currencyId, bool locked) override {
        _updater.ChangeCurrencyUpdaterLockState(currencyId, locked);
    }

private:
    Quenby::Currencies::CurrenciesUpdaterController& _updater;
    Rewards::RewardsIconsConfig& _icons;
};

// Has no injected services: the factory is found on the host object, so each host decides how its
// cards are made.
class MenuRewardCards final : public brevok::Menu::IMenuRewardCards {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IMenuRewardCards>;

    // cards is both input and output: it comes in with the cards of the previous call and leaves
    // with the new ones. The result says only that the host has a factory. With three rewards, one
    // of which the factory cannot make, cards ends with two entries and the result is still true,
    // so its indexes need not match those of rewards.
    bool Show(platform::GameObject& host, std::span<const Rewards::RewardEntityData> rewards,
              std::vector<platform::Component*>& cards) override {
        auto* factory = host.GetComponent<Rewards::UIRewardFactory>();
        if (factory == nullptr) {
            // Returns before anything is changed, so without a factory the old cards stay in the
            // list.
            return false;
        }
        std::vector<Rewards::BaseUIRewardEntity*> shown;
        for (platform::Component* card : cards) {
            // Null entries and components that are not reward cards are left out of the despawn,
            // yet they too disappear from the list when it is cleared.
            if (auto* entity = card != nullptr ? card->As<Rewards::BaseUIRewardEntity>() : nullptr) {
                shown.push_back(entity);
            }
        }
        cards.clear();
        // The old cards go back to the factory before new ones are created; shown holds its own
        // copies of the pointers, so clearing cards first loses none of them.
        factory->Despawn(shown);
        for (const Rewards::RewardEntityData& reward : rewards) {
            Rewards::BaseUIRewardEntity* card = nullptr;
            if (factory->TryCreate(reward, card)) {
                card->Show(false, 1.0f);
                cards.push_back(card);
            }
        }
        return true;
    }
    // Accepts the list filled by Show; entries that are null or not reward cards are skipped.
    void RequestFx(std::span<platform::Component* const> cards) override {
        for (platform::Component* card : cards) {
            if (auto* entity = card != nullptr ? card->As<Rewards::BaseUIRewardEntity>() : nullptr) {
                entity->RequestFx();
            }
        }
    }
};

// The economy's seams over the menu's services.
class SkipitsEnabled final : public Rewards::ISkipitProvider {
public:
    using Interfaces = platform::di::Interfaces<Rewards::ISkipitProvider>;
    using Inject = platform::di::Inject<brevok::Menu::SkipitProvider&>;
    explicit SkipitsEnabled(brevok::Menu::SkipitProvider& skipits) : _skipits(skipits) {}
    [[nodiscard]] bool IsSkipitsEnabled() const override { return _skipits.IsSkipitsEnabled(); }

private:
    brevok::Menu::SkipitProvider& _skipits;
};

// The reverse direction: rewards in the economy ask for an effect, and the menu's player draws it.
// The start point is passed on without conversion, so it must already be in the coordinates that
// player works in.
class RewardFxPlayer final : public Rewards::IRewardFxPlayer {
public:
    using Interfaces = platform::di::Interfaces<Rewards::IRewardFxPlayer>;
    using Inject = platform::di::Inject<brevok::Menu::UIFXPlayer&>;
    explicit RewardFxPlayer(brevok::Menu::UIFXPlayer& fx) : _fx(fx) {}
    void PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount) override {
        _fx.PlayCurrency(from, currencyId, amount);
    }
    void PlaySprite(glm::vec2 from, std::string_view sprite, int amount) override {
        _fx.PlaySprite(from, sprite, amount);
    }

private:
    brevok::Menu::UIFXPlayer& _fx;
};

}  // namespace project
