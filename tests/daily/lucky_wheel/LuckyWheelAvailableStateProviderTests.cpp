// The wheel's gate: local and remote switches and levels, and an update at every level change.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/progress/GameplayDataController.h"
#include "daily/lucky_wheel/config/LuckyWheelAvailableStateProvider.h"
#include "platform/store/InMemorySettingsStore.h"

namespace brevok::App::LuckyWheel {
namespace {

// One case of the gate: a local config and a remote one in which each value may be missing. A
// value that is not given leaves its key out altogether, which is not the same as sending false or
// 0, because then the local value stays in force.
struct Gate {
    Gate(LuckyWheelRemoteConfigData local, std::optional<bool> remoteEnabled,
         std::optional<int> remoteLevel) {
        config._remoteConfigData = local;
        meta.Id = "meta";
        if (remoteEnabled) {
            meta.Default.BoolElements = {{"meta_daily_spins_enabled", *remoteEnabled}};
        }
        if (remoteLevel) {
            meta.Default.IntElements = {{"meta_daily_spins_activate_from_level", *remoteLevel}};
        }
    }
    // The availability at each absolute level from 1 to last.
    std::vector<bool> AvailableUpTo(int last) {
        // The span looks at the meta member instead of copying it, so meta has to outlive the
        // storages. The services are locals built in order of need, each over the ones before it.
        Quenby::RemoteConfigs::RemoteConfigStorageManagers storages(std::span(&meta, 1), states);
        LuckyWheelRemoteConfig remote(&storages);
        LuckyWheelConfigWrapper wrapper(remote, config);
        Gameplays::GameplayDataController gameplay(store);
        LuckyWheelAvailableStateProvider provider(gameplay, wrapper);
        std::vector<bool> raised;
        // Subscribed before Initialize because that call raises the state for level 1. Subscribing
        // later would lose the first entry and shift the whole list.
        provider.AvailableStateChanged.Subscribe([&](bool available) { raised.push_back(available); });
        provider.Initialize();
        // Starts at 2, as level 1 is already in the list. Each step raises the state even when it
        // has not changed, so a last level of 4 gives four entries.
        for (int level = 2; level <= last; ++level) {
            gameplay.IncAbsoluteLevelNum();
        }
        provider.Dispose();
        return raised;
    }

    LuckyWheelConfig config;
    Quenby::RemoteConfigs::RemoteConfigConsumerParams meta;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    platform::InMemorySettingsStore store;
};

TEST(LuckyWheelAvailableStateProviderTest, TheGateTable) {
    const struct {
        const char* name;
        // The three values are, in order, whether remote values are ignored, whether the wheel is
        // enabled, and the level it opens at. With {false, true, 3} and a remote level of 2 the
        // wheel opens at 2. With {true, true, 3} the remote switch and level have no effect and it
        // opens at 3.
        LuckyWheelRemoteConfigData local;
        std::optional<bool> remoteEnabled;
        std::optional<int> remoteLevel;
        std::vector<bool> byLevel;
    } cases[] = {
        {"local level", {false, true, 3}, std::nullopt, std::nullopt, {false, false, true, true}},
        {"remote level", {false, true, 3}, true, 2, {false, true, true, true}},
        {"remote off", {false, true, 3}, false, 1, {false, false, false, false}},
        {"ignored remote", {true, true, 3}, false, 1, {false, false, true, true}},
        {"level 0", {false, true, 0}, std::nullopt, std::nullopt, {true, true, true, true}},
        {"level 1", {false, true, 1}, std::nullopt, std::nullopt, {true, true, true, true}},
        {"disabled", {true, false, 1}, std::nullopt, std::nullopt, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        Gate gate(c.local, c.remoteEnabled, c.remoteLevel);
        EXPECT_EQ(gate.AvailableUpTo(4), c.byLevel) << c.name;
    }
}

TEST(LuckyWheelAvailableStateProviderTest, OnlyTheActivationLevelIsTheLevelToShowOn) {
    platform::InMemorySettingsStore store;
    LuckyWheelConfig config;
    // The first value makes the local settings decide, so the remote config needs no storages
    // here.
    config._remoteConfigData = {true, true, 3};
    LuckyWheelRemoteConfig remote(nullptr);
    LuckyWheelConfigWrapper wrapper(remote, config);
    Gameplays::GameplayDataController gameplay(store);
    LuckyWheelAvailableStateProvider provider(gameplay, wrapper);
    provider.Initialize();

    std::vector<bool> showOn;
    for (int level = 1; level <= 4; ++level) {
        // Asked before the level goes up, so the entry at index 2 belongs to level 3, the
        // activation level.
        showOn.push_back(provider.ShouldShowOnCurrentLevel());
        gameplay.IncAbsoluteLevelNum();
    }

    EXPECT_EQ(showOn, (std::vector<bool>{false, false, true, false}));
    // The player is at level 5 by now. Being available holds from the activation level on, while
    // showing holds at that level alone.
    EXPECT_TRUE(provider.IsAvailableState());
    provider.Dispose();
}

}  // namespace
}  // namespace brevok::App::LuckyWheel
