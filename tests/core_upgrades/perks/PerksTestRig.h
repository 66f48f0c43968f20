// The perk tree's services over the built-in upgrade curves, wired as the game wires them: the
// player's levels (Limit saved, as while core upgrades are on, unless the test says otherwise) in a settings
// store that counts its commits, "Soft" and the analytics of upgrades and currency spends recorded. The ads
// are a fake the test answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/ILevelSystem.h"
#include "core_upgrades/perks/model/IPerksAds.h"
#include "core_upgrades/perks/model/PerkBlockerFactory.h"
#include "core_upgrades/perks/model/PerkItemFactory.h"
#include "core_upgrades/perks/model/PerksFactory.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/model/PerksGroupDataPseudoInfinityList.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeButtonClickHandler.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrenciesFactory.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesController.h"
#include "skins/upgrades/UpgradesModeProviders.h"
#include "support/SaveCountingStore.h"

namespace perks_tests {

namespace Perks = brevok::CoreUpgrades::Perks;
using app::ECostType;
using app::EUpgradeType;

// No level config and stage index 0; the stage is a public member returned by reference, so a test
// can edit it in place.
class FakeLevelSystem final : public brevok::Gameplays::ILevelSystem {
public:
    [[nodiscard]] const brevok::Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    [[nodiscard]] const brevok::Gameplays::LevelStageConfig& LevelStageConfig() const override {
        return stage;
    }
    brevok::Gameplays::LevelStageConfig stage;
};

// Reports the main saga, the one mode PerksRig has a provider for, and no current level.
class FakeLevelController final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override {
        return brevok::Gameplays::EGameMode::MAIN_SAGA;
    }
};

// Core upgrades on (Limit the player's own level) unless the test switches them off.
class LimitSaved final : public brevok::Skins::Upgrades::ICoreUpgradesGate {
public:
    // Read at each call, so switching enabled in the middle of a test affects the next question
    // the level provider asks.
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    bool enabled = true;
};

// Interstitial availability as set; rewarded requests kept until the test answers them.
class FakePerksAds final : public Perks::IPerksAds {
public:
    [[nodiscard]] bool IsInterstitialAvailable() const override { return interstitialAvailable; }
    // Accepts every request by returning true, but runs no callback: the request stays open until
    // Answer(). The placement is copied into a string because the view may not outlive the call.
    bool TryShowRewarded(std::string_view placement, RewardCallback callback) override {
        placements.emplace_back(placement);
        pending.push_back(std::move(callback));
        return true;
    }
    // Answers the oldest open request, so two requests are answered in the order they were made.
    // There must be one pending; front() on an empty vector is undefined.
    void Answer(bool success) {
        RewardCallback callback = std::move(pending.front());
        // Removed before it is called, so a callback that requests another ad can add to pending
        // without disturbing the entry being run.
        pending.erase(pending.begin());
        callback(success);
    }
    bool interstitialAvailable = false;
    // A history of all requests: answering one shortens pending but not this list.
    std::vector<std::string> placements;
    std::vector<RewardCallback> pending;
};

// Owns its strings, since the handler receives string views that may end with the call.
struct SpendReport {
    std::string currency;
    int price;
    std::string resourceType;
    std::string resourceId;
    std::string placement;
};

// Keeps spends alone; balances and earnings are dropped, so giving the player currency for a test
// leaves no entry in spends.
class RecordingCurrencyAnalytics final : public Quenby::Currencies::ICurrenciesAnalyticsHandler {
public:
    void TrackCurrentBalance(Quenby::Currencies::CurrencyBalance) override {}
    void TrackCurrencyEarn(Quenby::Currencies::Currency&, int, std::string_view, std::string_view,
                           std::string_view, bool, std::string_view) override {}
    void TrackCurrencySpend(Quenby::Currencies::Currency& currency, int price, std::string_view resourceType,
                            std::string_view resourceId, std::string_view placement,
                            std::string_view) override {
        // The last argument of the call is not recorded, so a test cannot check it here.
        spends.push_back({currency.Id(), price, std::string(resourceType), std::string(resourceId),
                          std::string(placement)});
    }
    std::vector<SpendReport> spends;
};

inline Quenby::Currencies::CurrenciesConfigs SoftOnly() {
    Quenby::Currencies::CurrencyConfig soft;
    soft.Type = "Soft";
    // The player starts with nothing, so a test that buys with Soft has to add some first.
    soft.DefaultAmount = 0.0f;
    return Quenby::Currencies::CurrenciesConfigs({soft});
}

struct PerksRig {
    PerksRig() {
        // The bridge is initialized and the recorder registered before the upgrade service starts,
        // so a spend reported by the service finds its handler in place.
        currenciesAnalytics.Initialize();
        currenciesAnalytics.RegisterHandler(spendReports);
        items.Initialize();
        service.Initialize();
    }
    // The service is disposed while all the members it refers to are still alive.
    ~PerksRig() { service.Dispose(); }
    // Members refer to each other by address, so a copy would be wired to the original's parts.
    PerksRig(const PerksRig&) = delete;
    PerksRig& operator=(const PerksRig&) = delete;

    // Sets the player's levels of Start, Spawn and Limit, committed.
    void SetLevels(int start, int spawn, int limit) {
        for (auto [type, level] :
             {std::pair{EUpgradeType::Start, start}, std::pair{EUpgradeType::Spawn, spawn},
              std::pair{EUpgradeType::Limit, limit}}) {
            // Upgrade() takes a step and not a target, so the difference is passed: from level 2
            // to 5 that is 3. A type already at its level is skipped, so no upgrade of zero steps
            // is made.
            if (level != upgrades.GetPlayerUpgradeLevel(type)) {
                upgrades.Upgrade(type, level - upgrades.GetPlayerUpgradeLevel(type));
            }
        }
        // This commit adds to the store's count, so a test that counts commits should take its
        // baseline after SetLevels().
        store.Save();
    }
    // Same order as the arguments of SetLevels(), so SetLevels(4, 3, 2) should read back as {4, 3,
    // 2}.
    [[nodiscard]] std::vector<int> Levels() {
        return {upgrades.GetPlayerUpgradeLevel(EUpgradeType::Start),
                upgrades.GetPlayerUpgradeLevel(EUpgradeType::Spawn),
                upgrades.GetPlayerUpgradeLevel(EUpgradeType::Limit)};
    }
    // The live currency and not a copy: a test can both read the balance and change it through
    // this reference.
    [[nodiscard]] Quenby::Currencies::Currency& Soft() { return *currencies.GetCurrency("Soft"); }
    // The "item_progression" reports as "id level cost_type cost placement".
    [[nodiscard]] std::vector<std::string> Progressions() const {
        std::vector<std::string> reports;
        for (const auto& event : analytics.wrapper.Named("item_progression")) {
            const auto& p = event.parameters;
            // A missing parameter becomes "-", so every report has five fields and an absent value
            // is visible. An event with id a, level 2 and cost 50, but no cost type or placement,
            // reads "a 2 - 50 -".
            auto field = [&p](const char* key) { return p.count(key) ? p.at(key) : std::string("-"); };
            reports.push_back(field("id") + " " + field("level") + " " + field("cost_type") + " " +
                              field("cost") + " " + field("placement"));
        }
        return reports;
    }

    // Shared by the levels, the currencies and the upgrade service, so the commit count covers all
    // three.
    testing_support::SaveCountingStore store;
    economy_testing::FakeLevelProvider levels;
    FakeLevelSystem levelSystem;
    FakeLevelController levelController;
    // Stands above player, which receives its address.
    LimitSaved limitSaved;
    economy_testing::AnalyticsRecorder analytics;
    Dravik::Analytics::UpgradesAnalytics upgradesAnalytics{analytics.analytic};
    brevok::Skins::Upgrades::UpgradesConfigs configs =
        brevok::Skins::Upgrades::UpgradesConfigs::CreateDefault();
    brevok::Skins::Upgrades::PlayerUpgradesDataProvider player{store, configs, levels, &limitSaved};
    brevok::Skins::Upgrades::BotsUpgradesDataProvider bots{configs, levels, levelSystem};
    brevok::Skins::Upgrades::NeutralUpgradesDataProvider neutral{configs, levels, levelSystem};
    brevok::Skins::Upgrades::MainSagaUpgradesModeProvider mainSaga{bots, neutral};
    brevok::Skins::Upgrades::UpgradesController upgrades{player,      configs, levelController,
                                                         {&mainSaga}, nullptr, &upgradesAnalytics};
    Quenby::Currencies::CurrenciesConfigs currencyConfigs = SoftOnly();
    Quenby::Currencies::CurrenciesFactory currencyFactory{currencyConfigs, store};
    Quenby::Currencies::CurrencyManager currencies{currencyConfigs, currencyFactory};
    Quenby::Currencies::CurrenciesAnalyticsBridge currenciesAnalytics;
    RecordingCurrencyAnalytics spendReports;
    FakePerksAds ads;
    // The chain builds upward from here: the provider reads the upgrades, items and blockers use
    // the provider, rows combine the two, and list presents the rows.
    Perks::PerksGroupDataProvider provider{upgrades, nullptr};
    Perks::PerkItemFactory items{upgrades, provider, currencies, ads};
    Perks::PerkBlockerFactory blockers{provider};
    Perks::PerksFactory rows{blockers, items};
    Perks::PerksGroupDataPseudoInfinityList list{rows};
    // The link between the screen and the service: PerksScreenRig binds this same object for the
    // cells, so a click made there reaches the service below.
    Perks::PerksUpgradeButtonClickHandler clicks;
    // Declared last because it refers to most of the members above; it is therefore also the first
    // to be destroyed.
    Perks::PerksUpgradeService service{currencies, upgrades, ads, clicks, currenciesAnalytics, store};
};

}  // namespace perks_tests
