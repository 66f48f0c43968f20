// The region race over the skins' economy rig and a commit-tracking store: the model bound by
// InstallRegionRushModel in a child container, a manual local clock, named rivals ("rival_N"),
// a window flow the test opens and closes, and a config of three stages (60 levels a minute, factor
// range 0.5-0.5, 3 levels; Soft 100, Soft 200 and Hard 5, nothing) opening at level 2. Restart
// builds the race again over the same store, as the next app start would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/meta/SoftRateProvider.h"
#include "battle/rewards/BaseRewardData.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "pvp/matches/names/INamesGenerator.h"
#include "pvp/region_rush/analytics/RegionRushAnalytics.h"
#include "pvp/region_rush/flow/IRegionRushWindowFlow.h"
#include "pvp/region_rush/flow/RegionRushDataProvider.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/flow/RegionRushModelInstaller.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/flow/RegionRushStateProvider.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushRandom.h"
#include "pvp/region_rush/model/RegionRushTimerSystem.h"
#include "pvp/region_rush/rivals/IRegionRushSkins.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"
#include "services/analytics/events/MetaProgressionAnalytics.h"
#include "services/analytics/events/RegularEventsAnalytics.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsFilterService.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/GameEconomyRig.h"

namespace brevok::RegionRush::testing {

// Numbers the names from rival_0 upwards. The rig owns the one instance and binds it again on
// Restart, so the count goes on there instead of starting over.
class CountingNames final : public Pvp::INamesGenerator {
public:
    [[nodiscard]] std::string GenerateNickname() override { return "rival_" + std::to_string(next++); }
    int next = 0;
};

// Stands in for the window state machine. EnterRaceIsOver notes the placement and leaves open as
// it was, so a test that needs a window on screen has to set open itself.
class FakeWindowFlow final : public IRegionRushWindowFlow {
public:
    [[nodiscard]] bool IsAnyStatePlaying() const override { return open; }
    void EnterRaceIsOver(std::string_view placement) override { raceIsOver.emplace_back(placement); }
    bool open = false;
    std::vector<std::string> raceIsOver;
};

// Gives an empty icon name for any skin, which is enough to construct the rewards icon provider.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// The rig's skins as the race asks for them: filters and lookups from the skin system, and a fixed
// area colour for any colour skin (the rig binds no skins manager).
class RigRaceSkins final : public IRegionRushSkins {
public:
    using Interfaces = platform::di::Interfaces<IRegionRushSkins>;
    using Inject =
        platform::di::Inject<const Quenby::SkinSystem::SkinSystem&, const Skins::SkinsFilterService&>;
    RigRaceSkins(const Quenby::SkinSystem::SkinSystem& skins, const Skins::SkinsFilterService& filters)
        : _skins(skins), _filters(filters) {}
    void GetFilteredSkinIds(const Quenby::SkinSystem::Filter& filter,
                            std::vector<std::string>& result) const override {
        // Cleared first, so a caller may reuse its vector without old ids mixing with the new
        // ones.
        result.clear();
        std::vector<const Skins::BrevokSkin*> skins;
        _filters.GetFilteredSkins(skins, filter, true);
        for (const auto* skin : skins) {
            result.push_back(skin->Id());
        }
    }
    // An empty id stands for having no current colour skin.
    [[nodiscard]] std::string CurrentColorSkinId() const override {
        const auto* current = _skins.GetCurrent(Quenby::SkinSystem::SkinType::Color);
        return current != nullptr ? current->Id() : std::string();
    }
    [[nodiscard]] bool HasSkin(std::string_view id) const override {
        return _skins.TryGetSkinById(id) != nullptr;
    }
    // Unknown ids and skins of another type return false and leave color untouched, so the
    // caller's value survives a miss.
    [[nodiscard]] bool TryGetAreaColor(std::string_view id, platform::Color& color) const override {
        const auto* skin = _skins.TryGetSkinById(id);
        if (skin == nullptr || skin->GetSkinType() != Quenby::SkinSystem::SkinType::Color) {
            return false;
        }
        // Green follows the length of the id: six characters give 60. Ids of equal length
        // therefore share a colour, and from 26 characters on the cast wraps, 260 becoming 4.
        color = platform::Color::Rgb(200, static_cast<std::uint8_t>(id.size() * 10), 40);
        return true;
    }

private:
    const Quenby::SkinSystem::SkinSystem& _skins;
    const Skins::SkinsFilterService& _filters;
};

// With both ends of the default range at 0.5 the random factor is always 0.5, so a rival's speed
// can be worked out by hand: 60 levels a minute become 30, or one level in two seconds.
inline RegionRushStageData Stage(int levels, float perMinute, project::Rewards::RewardDataList rewards = {},
                                 glm::vec2 range = {0.5f, 0.5f}) {
    RegionRushStageData stage;
    stage.LevelsInStage = levels;
    stage.LevelsPerMinute = perMinute;
    stage.LevelsPerMinuteRandomRange = range;
    stage.RewardsData.RewardsCollectionData = project::Rewards::RewardsCollectionData(std::move(rewards));
    return stage;
}

inline project::Rewards::RewardDataPtr Currency(const char* id, int amount) {
    return std::make_shared<project::Rewards::CurrencyRewardData>(id, amount);
}

// Returns a fresh config on each call, so a test may change its own without touching another's.
inline RegionRushConfig RigConfig() {
    RegionRushConfig config;
    config.SetBotsCount(5);
    config.SetStages({Stage(3, 60.0f, {Currency("Soft", 100)}),
                      Stage(3, 60.0f, {Currency("Soft", 200), Currency("Hard", 5)}), Stage(3, 60.0f)});
    Quenby::SkinSystem::Filter leaders;
    leaders.SkinTypes = {Quenby::SkinSystem::SkinType::Leader};
    Quenby::SkinSystem::Filter colors;
    colors.SkinTypes = {Quenby::SkinSystem::SkinType::Color};
    config.SetFilters(leaders, colors);
    // One visual entry for three stages is enough for the race here, and it is what lets the sheet
    // tests provoke the warning about a stage without a visual.
    config.SetVisualData({RegionRushStageVisualData{}});
    // The last value is the opening level. It equals the player level the rig sets, so the race is
    // just open; a higher value closes it.
    config.SetRemoteConfigData({true, true, 2});
    return config;
}

// Owns everything the race is built from and keeps it in place while the race container is
// replaced. Currencies and skins live in the economy container and so carry over a Restart, while
// the objects bound in the race container are made anew.
class RegionRushRig {
public:
    explicit RegionRushRig(RegionRushConfig rigConfig = RigConfig()) : config(std::move(rigConfig)) {
        economy = std::make_unique<skins_testing::GameEconomyRig>(store);
        // Set before the economy starts and the race is built, so both see a player who has
        // reached the opening level.
        economy->level.level = 2;
        // Bound in the parent container before its Start, so that the economy and the race inside
        // it can both resolve the icons.
        economy->Container().BindInstance(icons);
        economy->Start();
        loop = std::make_unique<platform::FrameLoop>(economy->clock);
        Restart();
    }
    // Members are destroyed in reverse order, so names and windows would go before the race that
    // still points to them. Stopping in the destructor body ends the race while they are alive.
    ~RegionRushRig() { Stop(); }
    // Containers and services hold references to the members, so a copied rig would work on the
    // objects of the first one.
    RegionRushRig(const RegionRushRig&) = delete;
    RegionRushRig& operator=(const RegionRushRig&) = delete;

    // Detaches the window flow while the provider can still be resolved, then disposes the race
    // and only then frees it. Without a race it does nothing, which the first Restart in the
    // constructor and repeated calls rely on.
    void Stop() {
        if (race) {
            Get<RegionRushFlowProvider>().AttachWindowFlow(nullptr);
            race->Dispose();
            race.reset();
        }
    }

    // Builds the race anew over the same store (the config is bound as it is now).
    void Restart() {
        Stop();
        // A child container, so whatever is not bound here, such as the currencies, is resolved
        // from the economy.
        race = economy->Container().CreateSubContainer();
        auto& c = *race;
        c.BindInstance(*loop);
        c.BindInstance(config);
        c.BindInstance(seed);
        // Bound under the interface, because the race asks for INamesGenerator and knows nothing
        // of the counting type.
        c.BindInstance<Pvp::INamesGenerator>(names);
        c.BindInstance(meta);
        c.Bind<Gameplays::SoftRateProvider>().AsSingle();
        c.Bind<Gameplays::SoftByLevelRewardCalculator>().AsSingle();
        c.Bind<Dravik::Analytics::RegularEventsAnalytics>().AsSingle();
        c.Bind<Dravik::Analytics::MetaProgressionAnalytics>().AsSingle();
        c.BindInterfacesTo<RigRaceSkins>().AsSingle();
        InstallRegionRushModel(c);
        // All bindings have to be in place by now. The window flow is attached afterwards, and
        // since it is the rig's own object, its recorded calls survive a restart.
        c.Start();
        Get<RegionRushFlowProvider>().AttachWindowFlow(&windows);
    }

    // Resolves from the race that is alive now. Take references again after a Restart, because the
    // container behind the old ones is gone by then; calling this after Stop dereferences a null
    // pointer.
    template <class T>
    T& Get() {
        return race->Resolve<T>();
    }
    RegionRushProvider& Race() { return Get<RegionRushProvider>(); }
    RegionRushFlowProvider& Flow() { return Get<RegionRushFlowProvider>(); }
    RegionRushEventsProvider& Events() { return Get<RegionRushEventsProvider>(); }
    int StageIndex() { return Get<RegionRushStageController>().CurrentStageIndex(); }
    RegionRushBotDataContainer& Bots() { return Get<RegionRushBotDataContainer>(); }

    // Local time now, then one tick of the daily timer.
    void TickAt(const app::DateTime& local) {
        // The time is set before the tick, so the tick already sees the new moment.
        economy->dateTime.now = local;
        Get<RegionRushTimerSystem>().Tick();
    }
    // dt seconds of race time.
    void Drive(float seconds) { Get<RegionRushBotSimulatorTimerSystem>().Advance(seconds); }
    // Reports wins straight to the race without playing a battle. Three of them complete any stage
    // of RigConfig if the race was started before.
    void WinBattles(int count) {
        for (int i = 0; i < count; ++i) {
            Race().OnWin();
        }
    }
    [[nodiscard]] std::vector<economy_testing::SentEvent> Sent(const std::string& name) const {
        return economy->analytics.wrapper.Named(name);
    }
    // Reads the economy container, so the amount is available even while no race exists.
    [[nodiscard]] double Soft() {
        return economy->Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount();
    }

    // Declared first and thus destroyed last: the economy keeps using the store until its own end.
    skins_testing::CommitTrackingStore store;
    std::unique_ptr<skins_testing::GameEconomyRig> economy;
    std::unique_ptr<platform::FrameLoop> loop;
    std::unique_ptr<platform::di::Container> race;
    RegionRushConfig config;
    // A fixed seed makes the race's random draws repeat from run to run.
    RegionRushRandomSeed seed{7};
    CountingNames names;
    FakeWindowFlow windows;
    Gameplays::MetaConfig meta;
    project::Rewards::RewardsIconsConfig iconsConfig;
    NoSkinIcons skinIcons;
    // Built from the two members above it, so it has to stay declared after them.
    project::Rewards::RewardsIconsProvider icons{iconsConfig, skinIcons};
};

// Keeps the ticks and changes only the kind to Local, so no time zone shift is applied: Local(2,
// 0, 0, 1) is one second past midnight on the second.
inline app::DateTime Local(int day, int hour, int minute = 0, int second = 0) {
    return app::DateTime(app::DateTime::FromParts(2026, 3, day, hour, minute, second).Ticks(),
                         app::DateTimeKind::Local);
}

}  // namespace brevok::RegionRush::testing
