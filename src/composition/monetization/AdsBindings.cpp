/*
 * Joins the ad rules to the game through small adapter classes and binds them all in one
 * container. Most adapters implement an Ads interface and pass each call on to the battle, the
 * menu or the economy; the last three go the other way and offer ads services under menu
 * interfaces. Two of them relay events, subscribing in Initialize and letting go in Dispose.
 * InstallAdsBindings loads the configs first, then runs the ads installers, then binds the
 * adapters. The sheet parser and the popup components are handed out by separate functions, as
 * they do not go through the container.
 */
#include "composition/monetization/AdsBindings.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/balance/ShippedBalanceSheets.h"
#include "battle/levels/ILevelController.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/modes/IGameModeCapabilitiesProvider.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "economy/rewards/ui/UIRewardFactory.h"
#include "menu/bottom_menu/BottomMenuGates.h"
#include "menu/result/IShowInterstitialOnLevelLoadService.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/settings/SettingProviders.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/ads/game/AdvertisementAppModuleInstaller.h"
#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "monetization/ads/interstitial/InterstitialOnLevelLeaveHandler.h"
#include "monetization/ads/interstitial/ShowBannerService.h"
#include "monetization/ads/interstitial/ShowInterstitialOnLevelLoadService.h"
#include "monetization/ads/sheets/AdsCsvSheetParsingProcessor.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/GameObject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/JsonRecordReader.h"

namespace project {
namespace {

namespace Ads = brevok::Modules::Ads;
namespace Gameplays = brevok::Gameplays;

// Serves both as the asset key and as the source name in the reader's labels and the error text.
constexpr std::string_view GameAdsConfigKey = "configs/game_ads";

// Keeps no copies: each call asks the battle's services again, so the ad rules see the level, the
// wins and the soft reward as they are at that moment.
class AdsGameProgress final : public Ads::IAdsGameProgress {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsGameProgress>;
    using Inject =
        platform::di::Inject<Gameplays::GameplayDataController&, Gameplays::SoftByLevelRewardCalculator&>;
    AdsGameProgress(Gameplays::GameplayDataController& data, Gameplays::SoftByLevelRewardCalculator& soft)
        : _data(data), _soft(soft) {}
    [[nodiscard]] int AbsoluteLevelNum() const override { return _data.AbsoluteLevelNum(); }
    [[nodiscard]] int WinsCount() const override { return _data.WinsCount(); }
    [[nodiscard]] int GetSoftRewardWithFactor(float factor) const override {
        return _soft.GetSoftRewardWithFactor(factor);
    }

private:
    Gameplays::GameplayDataController& _data;
    Gameplays::SoftByLevelRewardCalculator& _soft;
};

// The UI signal "Break" and the current mode's leave placement. The level controller is looked up
// on use: it may join the container after the ads.
class AdsLevelLeaveSource final : public Ads::IAdsLevelLeaveSource,
                                  public platform::di::IInitializable,
                                  public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsLevelLeaveSource>;
    using Inject = platform::di::Inject<Gameplays::EventUIDispatcher&,
                                        Gameplays::IGameModeCapabilitiesProvider&, platform::di::Container&>;
    AdsLevelLeaveSource(Gameplays::EventUIDispatcher& ui,
                        Gameplays::IGameModeCapabilitiesProvider& capabilities,
                        platform::di::Container& container)
        : _ui(ui), _capabilities(capabilities), _container(container) {}

    // The handler captures this, so the subscription goes into the bag that Dispose clears.
    void Initialize() override {
        _subscriptions.Add(_ui.SignalRaised, [this](Gameplays::Signals::UI signal) {
            // Other UI signals are ignored; only Break becomes LevelLeft for the ad rules.
            if (signal == Gameplays::Signals::UI::Break) {
                LevelLeft.Invoke();
            }
        });
    }
    // Drops the handler, so that no signal reaches this object once it has been disposed.
    void Dispose() override { _subscriptions.Clear(); }

    [[nodiscard]] std::string LevelLeaveInterstitialPlacement() const override {
        // Asked for at each call and not stored, so a controller that is bound later is found by
        // the next call. Null means there is none yet.
        auto* levels = _container.TryResolve<Gameplays::ILevelController>();
        // With no level controller the mode falls back to MAIN_SAGA, so the caller still gets that
        // mode's placement instead of a failure.
        const Gameplays::EGameMode mode =
            levels != nullptr ? levels->GameMode() : Gameplays::EGameMode::MAIN_SAGA;
        return _capabilities.GetCapabilities(mode).LevelLeaveInterstitialPlacement;
    }

private:
    Gameplays::EventUIDispatcher& _ui;
    Gameplays::IGameModeCapabilitiesProvider& _capabilities;
    platform::di::Container& _container;
    platform::SubscriptionBag _subscriptions;
};

// Re-raises the provider's event as the interface's own event of the same name, so the ad rules
// can listen without knowing the menu's provider.
class AdsSkipitSource final : public Ads::IAdsSkipitSource,
                              public platform::di::IInitializable,
                              public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsSkipitSource>;
    using Inject = platform::di::Inject<brevok::Menu::SkipitProvider&>;
    explicit AdsSkipitSource(brevok::Menu::SkipitProvider& skipits) : _skipits(skipits) {}
    void Initialize() override {
        // The Invoke inside the lambda is on this object's event, not on the provider's, so the
        // two do not call each other in a loop.
        _subscriptions.Add(_skipits.SkipitSpendInsteadOfWatchAd,
                           [this] { SkipitSpendInsteadOfWatchAd.Invoke(); });
    }
    void Dispose() override { _subscriptions.Clear(); }

private:
    brevok::Menu::SkipitProvider& _skipits;
    platform::SubscriptionBag _subscriptions;
};

// The two directions differ: reading goes through the injected store, while applying passes only
// the flag to a static method. Nothing in this class writes to the store itself.
class AdsMusicSetting final : public Ads::IAdsMusicSetting {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsMusicSetting>;
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit AdsMusicSetting(platform::ISettingsStore& store) : _store(store) {}
    [[nodiscard]] bool IsEnabled() const override {
        return brevok::Menu::MusicsSettingProvider::IsEnabled(_store);
    }
    void ApplyState(bool state) override { brevok::Menu::MusicsSettingProvider::ApplyState(state); }

private:
    platform::ISettingsStore& _store;
};

// Narrows the menu's spawn service to a single call by name. The popup pointer is handed on as the
// service returns it, and this class keeps no hold on it.
class AdsPopupSpawner final : public Ads::IAdsPopupSpawner {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsPopupSpawner>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&>;
    explicit AdsPopupSpawner(brevok::Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}
    platform::Popup* SpawnPopup(std::string_view popupName) override {
        return _popups.SpawnPopup(popupName, true);
    }

private:
    brevok::Menu::IGamePopupDiSpawnService& _popups;
};

// Translates between the ads' plain pair of currency id and amount and the economy's reward
// entity, so the ad rules need no economy types.
class AdsRewards final : public Ads::IAdsRewards {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsRewards>;
    using Inject = platform::di::Inject<Rewards::RewardsEntitiesProvider&, Rewards::RewardsCollector&>;
    AdsRewards(Rewards::RewardsEntitiesProvider& entities, Rewards::RewardsCollector& collector)
        : _entities(entities), _collector(collector) {}

    // The out parameter is written only on success; on false the caller's reward stays as it was.
    bool TryParseCurrencyReward(std::string_view currencyId, int amount, Ads::AdsReward& reward) override {
        Rewards::RewardEntityData entity;
        if (!_entities.TryParseCurrencyReward(currencyId, amount, entity)) {
            return false;
        }
        // Id and amount are read back from the parsed entity and not from the arguments, so the
        // caller gets what the economy made of them.
        reward = {entity.RewardId, entity.RewardAmount};
        return true;
    }
    // Grants the rewards in one collector call. AdsReward carries only an id and an amount, so the
    // entities are built again here. A reward that does not parse is left out and the rest are
    // still granted: of three rewards with one unknown currency, two reach the collector. The
    // resource type, id, amount and placement go through unchanged, however many rewards were left
    // out.
    void CollectRewards(std::span<const Ads::AdsReward> rewards, std::string_view resourceType,
                        std::string_view resourceId, int resourceAmount,
                        std::string_view placement) override {
        std::vector<Rewards::RewardEntityData> entities;
        for (const Ads::AdsReward& reward : rewards) {
            Rewards::RewardEntityData entity;
            // The same parsing as in TryParseCurrencyReward above, so a reward that method
            // accepted is built here by the same rules.
            if (_entities.TryParseCurrencyReward(reward.CurrencyId, reward.Amount, entity)) {
                entities.push_back(std::move(entity));
            }
        }
        (void)_collector.CollectRewards(entities, resourceType, resourceId, resourceAmount, placement);
    }

private:
    Rewards::RewardsEntitiesProvider& _entities;
    Rewards::RewardsCollector& _collector;
};

// The cards come from the economy's card factory in the popup's template.
class AdsRewardCards final : public Ads::IAdsRewardCards {
public:
    using Interfaces = platform::di::Interfaces<Ads::IAdsRewardCards>;
    using Inject = platform::di::Inject<Rewards::RewardsEntitiesProvider&>;
    explicit AdsRewardCards(Rewards::RewardsEntitiesProvider& entities) : _entities(entities) {}

    // Gives a card as a plain GameObject, or null when the popup has no factory, the reward does
    // not parse or the factory makes no card. Callers must allow for null.
    platform::GameObject* TryCreate(platform::GameObject& popupRoot, const Ads::AdsReward& reward) override {
        auto* factory = popupRoot.GetComponentInChildren<Rewards::UIRewardFactory>(true);
        Rewards::RewardEntityData entity;
        // The factory is tested first, so a popup without one returns before any parsing is done.
        if (factory == nullptr ||
            !_entities.TryParseCurrencyReward(reward.CurrencyId, reward.Amount, entity)) {
            return nullptr;
        }
        Rewards::BaseUIRewardEntity* card = nullptr;
        // Both the result and the pointer are tested, since the return below dereferences the
        // card.
        if (!factory->TryCreate(entity, card) || card == nullptr) {
            return nullptr;
        }
        // The ads side holds only the GameObject; Show and Despawn get back to the card through
        // its BaseUIRewardEntity component, so that component must stay on the object.
        return &card->GetGameObject();
    }
    void Show(platform::GameObject& card) override {
        // An object without the card component is left alone, so Show is harmless for objects that
        // did not come from TryCreate.
        if (auto* entity = card.GetComponent<Rewards::BaseUIRewardEntity>()) {
            entity->Show(false, Rewards::BaseUIRewardEntity::DEFAULT_ANIMATION_SPEED);
        }
    }
    // Gives the cards back to the factory found under the same popup root, so the root must be the
    // one passed to TryCreate. Null entries and objects without the card component are skipped:
    // from a list of card, null, card the factory gets two. The caller's list ends up empty in
    // every case.
    void Despawn(platform::GameObject& popupRoot, std::vector<platform::GameObject*>& cards) override {
        auto* factory = popupRoot.GetComponentInChildren<Rewards::UIRewardFactory>(true);
        if (factory != nullptr) {
            std::vector<Rewards::BaseUIRewardEntity*> entities;
            for (platform::GameObject* card : cards) {
                // The null test has to come before GetComponent, as the list may hold the null
                // results of TryCreate.
                if (auto* entity =
                        card != nullptr ? card->GetComponent<Rewards::BaseUIRewardEntity>() : nullptr) {
                    entities.push_back(entity);
                }
            }
            factory->Despawn(entities);
        }
        // Cleared even when no factory was found, so the caller is not left with pointers to cards
        // it has given up.
        cards.clear();
    }

private:
    Rewards::RewardsEntitiesProvider& _entities;
};

// The result screens file the request on the one pending-request service.
class ResultScreensInterstitialRequests final : public brevok::Menu::IShowInterstitialOnLevelLoadService {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IShowInterstitialOnLevelLoadService>;
    using Inject = platform::di::Inject<Ads::ShowInterstitialOnLevelLoadService&>;
    explicit ResultScreensInterstitialRequests(Ads::ShowInterstitialOnLevelLoadService& service)
        : _service(service) {}
    // Only files the request. The interface of the same name in brevok::BottomMenu is a separate
    // type, and its adapter below does the waiting; both must hold the same service instance, or a
    // request filed here would not be seen there.
    void AddRequestToShow(std::string_view placement) override { _service.AddRequestToShow(placement); }

private:
    Ads::ShowInterstitialOnLevelLoadService& _service;
};

// The bottom menu's tab waits for the pending request on the same service.
class BottomMenuPendingInterstitial final : public brevok::BottomMenu::IShowInterstitialOnLevelLoadService {
public:
    using Interfaces = platform::di::Interfaces<brevok::BottomMenu::IShowInterstitialOnLevelLoadService>;
    using Inject = platform::di::Inject<Ads::ShowInterstitialOnLevelLoadService&>;
    explicit BottomMenuPendingInterstitial(Ads::ShowInterstitialOnLevelLoadService& service)
        : _service(service) {}
    // The callback is moved on and never called here, so it is the service that tells the tab when
    // it may continue.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override {
        _service.RequestShowWindow(std::move(completed), placement);
    }

private:
    Ads::ShowInterstitialOnLevelLoadService& _service;
};

// The banner as a window of the main menu's queue.
class BannerWindow final : public brevok::Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<brevok::Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<Ads::ShowBannerService&>;
    // Holds no state of its own: order id, queue break and the decision to show all come from the
    // service, so the queue and the rest of the ads code work with the same banner.
    explicit BannerWindow(Ads::ShowBannerService& banner) : _banner(banner) {}
    [[nodiscard]] const std::string& WindowOrderId() const override { return _banner.WindowOrderId(); }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return _banner.BreakTheQueueOnShow(); }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override {
        return _banner.ShouldShowWindow(placement);
    }
    // The queue's callback goes to the service, which takes over the duty of reporting that this
    // window is done.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override {
        _banner.RequestShowWindow(std::move(completed), placement);
    }

private:
    Ads::ShowBannerService& _banner;
};

}  // namespace

// Gives a list of one parser or none, never a null entry, so a caller can append the result to
// other parsers without checking it.
std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> AdsSheetParsers() {
    std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> parsers;
    Quenby::BalanceSheets::CsvSheetParserConfig config;
    // Fills config only when the sheet is found, so the parser is built inside this branch.
    if (Quenby::BalanceSheets::TryFindShippedSheet("ads", config)) {
        parsers.push_back(
            std::make_shared<Ads::BalanceSheets::CsvSheets::AdsCsvSheetParser>("AdsCsvSheetParser", config));
    } else {
        platform::Log::Error("AdsBindings", "AdsSheetParsers", "no shipped sheet 'ads'");
    }
    return parsers;
}

// Works with or without the config asset: the bindings are made in both cases, and only the config
// values differ.
void InstallAdsBindings(platform::di::Container& container, platform::Assets& assets) {
    // Both configs start with their default values and are replaced only when the asset loads, so
    // the installers below have something to bind in either case.
    Ads::AdsConfig adsConfig;
    Ads::PreAdLoadingPopupConfig popupConfig;
    if (auto asset = assets.Load(GameAdsConfigKey)) {
        const std::string source(GameAdsConfigKey);
        platform::JsonRecordReader root(asset->Json(), source, "AdsBindings");
        // Each section is read from its own child record and labelled with it; the first label
        // reads "configs/game_ads: adsConfig".
        adsConfig = Ads::AdsConfig::Load(root.Child("adsConfig"), source + ": adsConfig");
        popupConfig = Ads::PreAdLoadingPopupConfig::Load(root.Child("preAdLoadingPopup"),
                                                         source + ": preAdLoadingPopup");
    } else {
        // Logged but not fatal: the function goes on and binds the defaults.
        platform::Log::Error(
            "AdsBindings", "InstallAdsBindings",
            std::string(GameAdsConfigKey) + " is missing; ads pacing keeps its defaults (off)");
    }
    // adsConfig is moved from here and must not be read further down.
    Ads::AdsConfigAssetInstaller(std::move(adsConfig)).InstallBindings(container);
    Ads::PreAdLoadingPopupConfigAssetInstaller(popupConfig).InstallBindings(container);
    Ads::PreAdLoadingPopupAssetInstaller().InstallBindings(container);
    Ads::AdvertisementAppModuleInstaller().InstallBindings(container);

    // Each adapter is bound by its interfaces and not by its own type, so the ad rules depend on
    // the Ads types alone. AsSingle gives all users the same instance, which matters for the
    // adapters that hold subscriptions.
    container.BindInterfacesTo<AdsGameProgress>().AsSingle();
    container.BindInterfacesTo<AdsLevelLeaveSource>().AsSingle();
    container.BindInterfacesTo<AdsSkipitSource>().AsSingle();
    container.BindInterfacesTo<AdsMusicSetting>().AsSingle();
    container.BindInterfacesTo<AdsPopupSpawner>().AsSingle();
    container.BindInterfacesTo<AdsRewards>().AsSingle();
    container.BindInterfacesTo<AdsRewardCards>().AsSingle();

    container.BindInterfacesTo<ResultScreensInterstitialRequests>().AsSingle();
    container.BindInterfacesTo<BottomMenuPendingInterstitial>().AsSingle();
    // Beside the battle's bindings: the banner window and the level-leave request.
    container.Bind<Ads::ShowBannerService>().AsSingle().NonLazy();
    // Joins the queue as one more IOrderedShowWindow, and needs the ShowBannerService bound just
    // above.
    container.BindInterfacesTo<BannerWindow>().AsSingle();
    // NonLazy has the container create the handler without waiting for another object to ask for
    // it.
    container.BindInterfacesTo<Ads::InterstitialOnLevelLeaveHandler>().AsSingle().NonLazy();
}

// Fills the registry and the injectors only; no container is touched.
void RegisterAdsComponents(platform::ComponentRegistry& registry,
                           platform::di::ComponentInjectors& injectors) {
    Ads::RegisterAdsPopupComponents(registry, injectors);
}

}  // namespace project
