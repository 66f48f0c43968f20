// The economy's hot paths. Skins/GetFilteredSkins: a query with every filter over 500 skins;
// "reference" removes each failing skin with its own erase while walking back (the literal way),
// "ours" filters in one stable pass. PityTimer/Open: an open of a 50-item pool; "reference" parses
// the saved counters at every open, "ours" keeps the pool's last snapshot. Currency/Earn: one earn
// with its events and saved amount; "reference" builds the "Currency_<id>" key at every change,
// "ours" keeps it; allocations per earn are reported.
// On the shared build machine (release, load ~16): GetFilteredSkins 46.7 us reference, 29.7 us ours
// (82 matches); Open 93.7 us reference, 47.2 us ours; Earn 122 ns and 1 allocation per earn for the
// reference, 57 ns and 0 allocations per earn for ours after warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "economy/currencies/Currency.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/core/Log.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/SkinsAssetInstaller.h"
#include "skins/boosters/PityTimerProvider.h"
#include "skins/skin_system/SkinsFilterService.h"
#include "support/HeapAllocations.h"

namespace {

using namespace Quenby::SkinSystem;

// Times three pairs of benchmarks, each pair fed the same input so that its two results can be
// compared. The skin pair builds a SkinsRig, whose container loads 500 generated skins, and runs
// one shared filter over them. The pity pair opens the pool from FiftyItems with the same random
// seed, and carries its counters from one open to the next through an in-memory store. The
// currency pair shares BenchCurrency, warms up, takes an allocation baseline and passes it to
// ReportAllocations after the loop. Setup stays outside the timed loops, and a change to shared
// input moves both halves of a pair.
class NoSupply final : public brevok::Skins::ISupplyCurrencyProvider {
public:
    // False goes together with the null currency below: there is nothing to hand out, so the
    // provider must not report itself enabled.
    [[nodiscard]] bool IsEnabled() const override { return false; }
    [[nodiscard]] Quenby::Currencies::Currency* GetCurrency() const override { return nullptr; }
};

// Fixed bot upgrades for the bindings: always ready, level 0 for any skin type, and a rarity
// modifier of 1, which leaves a product unchanged.
class NoBots final : public brevok::Skins::IBotSkinsUpgradesConfig {
public:
    [[nodiscard]] bool IsReady() const override { return true; }
    [[nodiscard]] int GetUpgradeLevel(int, SkinType) const override { return 0; }
    [[nodiscard]] float GetRarityModifier(SkinType, brevok::Skins::ERarityType) const override {
        return 1.0f;
    }
};

// 500 skins of every kind, rule and rarity, and the skins module bound over them.
class SkinsRig {
public:
    SkinsRig() {
        // This is a static switch, not a member of the rig, and the destructor doesn't turn it
        // back.
        platform::Log::SetQuiet(true);
        nlohmann::ordered_json skins = nlohmann::ordered_json::array();
        const char* types[] = {"Fighter", "Building", "Leader", "Color", "Style"};
        const char* rules[] = {"ALWAYS", "BY_LEVEL_NUMBER", "HAS_FRAGMENTS", "DISABLED"};
        const char* rarities[] = {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"};
        // The fields cycle at different speeds so that their values mix. Skin 16 is a Building (16
        // % 5 = 1), EPIC (16 / 5 = 3), BY_LEVEL_NUMBER (16 / 3 = 5, 5 % 4 = 1) with unlock level 0
        // (16 % 4 = 0). The card flag follows the type: the first three types have one, Color and
        // Style don't.
        for (int i = 0; i < 500; ++i) {
            // The braces around a lone "collection" matter: they make a one-element JSON array,
            // where parentheses would make a plain string and give the field two different shapes.
            skins.push_back({{"id", "skin_" + std::to_string(i)},
                             {"type", types[i % 5]},
                             {"groups", i % 7 == 0 ? nlohmann::ordered_json{"collection", "event"}
                                                   : nlohmann::ordered_json{"collection"}},
                             {"has_card", i % 5 < 3},
                             {"is_available", i % 11 != 0},
                             {"rarity", rarities[(i / 5) % 5]},
                             {"unlock_rule", rules[(i / 3) % 4]},
                             {"player_level_unlock", (i % 4) * 10},
                             {"costs_id", "common"},
                             {"upgrades_max_level", 5}});
        }
        // The defaults skin_0 to skin_4 cover one skin of each type, because the type is the index
        // modulo 5.
        nlohmann::ordered_json collection = {
            {"skin_by_default", {"skin_0", "skin_1", "skin_2", "skin_3", "skin_4"}}, {"skins", skins}};
        analytics.Bind(container);
        // The store, level, supply and bots are members of the rig declared before the container,
        // so they are still alive when the container is disposed and destroyed.
        container.Bind<platform::ISettingsStore>().FromInstance(store);
        container.Bind<brevok::Gameplays::ILevelProvider>().FromInstance(level);
        container.Bind<brevok::Skins::ISupplyCurrencyProvider>().FromInstance(supply);
        container.Bind<brevok::Skins::IBotSkinsUpgradesConfig>().FromInstance(bots);
        Quenby::Currencies::CurrencyConfig soft;
        soft.Type = "Soft";
        soft.DefaultAmount = 500;
        // The lambda captures the config by value, so the factory doesn't depend on this
        // constructor's local when the container calls it.
        container.Bind<Quenby::Currencies::CurrenciesConfigs>()
            .FromFactory([soft](platform::di::Container&) {
                return std::make_unique<Quenby::Currencies::CurrenciesConfigs>(std::vector{soft});
            })
            .AsSingle();
        container.Bind<Quenby::Currencies::CurrenciesFactory>().AsSingle();
        container.Bind<Quenby::Currencies::CurrencyManager>().AsSingle();
        container.Bind<Quenby::Currencies::CurrenciesAnalyticsBridge>().AsSingle();
        brevok::Skins::SkinsContent content;
        content.Collection = SkinsConfigsCollection::Load(collection, "bench");
        brevok::Skins::SkinsAssetInstaller(std::move(content)).InstallBindings(container);
        // Level 15 lies between the unlock levels handed out above: 0 and 10 are reached, 20 and
        // 30 are not. It is set before Start, so whatever is built there already sees it.
        level.level = 15;
        container.Start();
        // Both pointers refer to objects held by the container and must not be used after Dispose.
        filters = &container.Resolve<brevok::Skins::SkinsFilterService>();
        collectionRef = &container.Resolve<SkinsConfigsCollection>();
        // Every skin has the group "collection", so excluding "event" is what separates skins by
        // group: it is present on indices divisible by 7. The three types listed are also the ones
        // with a card, so the HasCard condition removes nothing beyond the type condition.
        every.SkinTypes = {SkinType::Fighter, SkinType::Building, SkinType::Leader};
        every.Groups = {"collection"};
        every.ExcludeGroups = {"event"};
        every.Availability = EAvailability::Available;
        every.Unlocking = EUnlocking::Unlocked;
        every.HasCard = EHasCard::HasCard;
        every.CanDropFragments = ECanDropFragments::CanDrop;
        every.ShowInInventory = EShowInInventory::Show;
        every.Upgrade = EUpgrade::Available;
    }
    // Disposes the container explicitly while every member is still alive, before member
    // destruction begins.
    ~SkinsRig() { container.Dispose(); }

    economy_testing::AnalyticsRecorder analytics;
    platform::InMemorySettingsStore store;
    economy_testing::FakeLevelProvider level;
    NoSupply supply;
    NoBots bots;
    platform::di::Container container;
    brevok::Skins::SkinsFilterService* filters = nullptr;
    SkinsConfigsCollection* collectionRef = nullptr;
    Filter every;
};

void BM_GetFilteredSkinsReference(benchmark::State& state) {
    SkinsRig rig;
    std::vector<const brevok::Skins::BrevokSkin*> result;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so after the first iteration the refill doesn't
        // have to grow it again.
        result.clear();
        for (const auto& skin : rig.collectionRef->Skins()) {
            result.push_back(dynamic_cast<const brevok::Skins::BrevokSkin*>(skin.get()));
        }
        // Walking from the back means an erase shifts only elements already checked, so no index
        // still to visit changes. Each erase moves the whole tail, which is the cost being
        // measured. The index is signed so that the loop can end at -1, and an empty list starts
        // there.
        for (int i = static_cast<int>(result.size()) - 1; i >= 0; --i) {
            if (!rig.filters->IsMatch(*result[static_cast<std::size_t>(i)], rig.every)) {
                result.erase(result.begin() + i);
            }
        }
        benchmark::DoNotOptimize(result.data());
    }
    // Holds the size of the last iteration's result. Both variants report it, so differing numbers
    // reveal that they no longer select the same skins.
    state.counters["matches"] = static_cast<double>(result.size());
}
BENCHMARK(BM_GetFilteredSkinsReference)->Name("Skins/GetFilteredSkins/500/reference");

void BM_GetFilteredSkinsOurs(benchmark::State& state) {
    SkinsRig rig;
    std::vector<const brevok::Skins::BrevokSkin*> result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.filters->GetFilteredSkins(result, rig.every, true));
    }
    state.counters["matches"] = static_cast<double>(result.size());
}
BENCHMARK(BM_GetFilteredSkinsOurs)->Name("Skins/GetFilteredSkins/500/ours");

// Builds 50 items whose second value runs from 10 to 59. Every fifth item gets a non-zero third
// value: 4 for item_0, 5 for item_5, up to 13 for item_45; the other 40 get 0. The pool id must
// agree with the end of the store key written out in BM_PityOpenReference.
brevok::Boosters::PityOpenRequest FiftyItems() {
    brevok::Boosters::PityOpenRequest request{"bench_pool", 5, {}};
    for (int i = 0; i < 50; ++i) {
        request.Items.push_back({"item_" + std::to_string(i), 10 + i, i % 5 == 0 ? 4 + i / 5 : 0});
    }
    return request;
}

// Each iteration is a full round trip: read and parse the saved text, gather the counters, build
// the drops, then serialize and save. The store lives outside the loop, so every open starts from
// the state the previous one left.
void BM_PityOpenReference(benchmark::State& state) {
    platform::InMemorySettingsStore store;
    brevok::Boosters::PityDropListBuilder builder(platform::Random(42));
    const brevok::Boosters::PityOpenRequest request = FiftyItems();
    for (auto _ : state) {
        // A new snapshot per open keeps nothing from the last one. The parse result is ignored, so
        // the first open, with nothing saved yet, continues with the snapshot as it stands.
        brevok::Boosters::PityStateSnapshot loaded;
        std::string error;
        (void)brevok::Boosters::PityStateSnapshot::TryFromJson(store.GetString("pity_timer.state.bench_pool"),
                                                               loaded, error);
        brevok::Boosters::PityOpenContext context;
        // The context holds a pointer to the request, which therefore has to outlive it; the
        // request is declared outside the loop.
        context.OpenRequest = &request;
        // Counters are added in the order of the request's items, one for each.
        for (const auto& item : request.Items) {
            context.ItemCounters.push_back(loaded.GetCounterById(item.Id));
        }
        std::vector<std::string> dropped = builder.Build(context);
        brevok::Boosters::PityStateSnapshot saved;
        // Taken from the context only after Build has run on it, so the saved text reflects this
        // open and not the state before it.
        saved.CounterEntries() = context.ItemCounters;
        store.SetString("pity_timer.state.bench_pool", saved.ToJson());
        store.Save();
        benchmark::DoNotOptimize(dropped.data());
    }
}
BENCHMARK(BM_PityOpenReference)->Name("PityTimer/Open/50/reference");

// The factory and the provider are given the same storage object, so the context for an open and
// the saving after it work on one state. The objects are declared in dependency order and
// destroyed in reverse.
void BM_PityOpenOurs(benchmark::State& state) {
    platform::InMemorySettingsStore store;
    brevok::Boosters::PityStatesPrefsStorage storage(store);
    brevok::Boosters::PityOpenContextFactory factory(storage);
    brevok::Boosters::PityDropListBuilder builder(platform::Random(42));
    brevok::Boosters::PityTimerProvider provider(factory, builder, storage);
    const brevok::Boosters::PityOpenRequest request = FiftyItems();
    for (auto _ : state) {
        std::vector<std::string> dropped = provider.Open(request);
        benchmark::DoNotOptimize(dropped.data());
    }
}
BENCHMARK(BM_PityOpenOurs)->Name("PityTimer/Open/50/ours");

// Call it after the timed loop, with a baseline taken just before it. The total is read first, so
// allocations made by adding the counter or label aren't included. For example, 5000 allocations
// over 5000 iterations give 1 per earn.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    const std::size_t made = bench_support::HeapAllocations() - before;
    if (bench_support::HeapAllocationsCounted()) {
        state.counters["allocs/earn"] =
            benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    } else {
        // A label replaces the number here, so that a build without counting isn't read as zero
        // allocations.
        state.SetLabel("allocation counter unavailable");
    }
}

// Both earn benchmarks use this config, so they run the same two decorators in the same order,
// clamp before integer. Lifetime totals are on, which is why the reference also writes a total at
// each earn.
Quenby::Currencies::CurrencyConfig BenchCurrency() {
    Quenby::Currencies::CurrencyConfig config;
    config.Type = "Soft";
    config.SaveLifetimeTotals = true;
    config.Decorators = {
        std::make_shared<Quenby::Currencies::ClampCurrencyDecorator>(false, 0.0f, true, 0.0f),
        std::make_shared<Quenby::Currencies::IntegerCurrencyDecorator>()};
    return config;
}

void BM_CurrencyEarnReference(benchmark::State& state) {
    platform::InMemorySettingsStore store;
    const Quenby::Currencies::CurrencyConfig config = BenchCurrency();
    double amount = 0.0;
    double earned = 0.0;
    // Adds the raw value to the total and saves it, then passes the new amount through the
    // decorators and saves that. "Currency_Soft_total_earned" has 26 characters and outgrows the
    // usual 15-character inline string buffer, while "Currency_Soft" with 13 fits, which accounts
    // for a single allocation per earn.
    auto earn = [&](double value) {
        earned += value;
        Quenby::Currencies::CurrencySavesStorage::WriteSaved(
            store, "Currency_" + config.Type + "_total_earned", earned);
        double next = amount + value;
        // The same variable is passed as input and output, so each decorator works on what the
        // previous one left.
        for (const auto& decorator : config.Decorators) {
            (void)decorator->TrySet(next, next);
        }
        amount = next;
        Quenby::Currencies::CurrencySavesStorage::WriteSaved(store, "Currency_" + config.Type, amount);
    };
    // These earns create the store entries before the baseline is taken, so first-time allocations
    // stay out of the average.
    for (int i = 0; i < 100; ++i) {
        earn(1.0);
    }
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        earn(1.0);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_CurrencyEarnReference)->Name("Currency/Earn/reference");

void BM_CurrencyEarnOurs(benchmark::State& state) {
    platform::InMemorySettingsStore store;
    const Quenby::Currencies::CurrencyConfig config = BenchCurrency();
    Quenby::Currencies::Currency currency(config, store);
    int events = 0;
    // Both events get a listener, so the measured earn includes calling handlers.
    currency.Earned.Subscribe([&](Quenby::Currencies::Currency&, double) { ++events; });
    currency.Changed.Subscribe([&](Quenby::Currencies::Currency&, double) { ++events; });
    for (int i = 0; i < 100; ++i) {
        currency.Earn(1.0, false);
    }
    const std::size_t before = bench_support::HeapAllocations();
    for (auto _ : state) {
        currency.Earn(1.0, false);
    }
    ReportAllocations(state, before);
    // Uses the count after the loop, so the compiler can't discard the handlers' work as unused.
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_CurrencyEarnOurs)->Name("Currency/Earn/ours");

}  // namespace
