/*
 * Checks which source decides the two gameplay switches, visual stacking and the fixing of wave
 * source and target. A GameplayConfig holds the local values, GameplayRemoteConfig sets them
 * beside the remote storages, and the provider gives the final answer. Remote values win unless
 * the config says to ignore them, and both the storages and the remote config itself may be null.
 */
#include "battle/modes/GameplayConfigProvider.h"

#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/modes/GameplayRemoteConfig.h"

namespace brevok::Gameplays {
namespace {

TEST(GameplayConfigProviderTest, TheShippedConfigFixesWavesSourceAndTarget) {
    GameplayConfig config;
    GameplayRemoteConfig remote(nullptr, config);

    EXPECT_TRUE(GameplayConfigProvider(config, &remote).IsFixWavesSourceAndTargetEnabled());
    EXPECT_TRUE(GameplayConfigProvider(config, nullptr).IsFixWavesSourceAndTargetEnabled());
}

TEST(GameplayConfigProviderTest, WithoutRemoteValuesTheLocalSwitchesHold) {
    struct Case {
        bool stacking;
        bool fixWaves;
    };
    // In two of the cases the switches differ, so a provider that mixed them up would fail.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        GameplayConfig config;
        config.RemoteConfigData.IsVisualStackingEnabled = c.stacking;
        config.RemoteConfigData.IsFixWavesSourceAndTargetEnabled = c.fixWaves;
        GameplayRemoteConfig remote(nullptr, config);

        GameplayConfigProvider provider(config, &remote);

        EXPECT_EQ(provider.IsVisualStackingEnabled(), c.stacking);
        EXPECT_EQ(provider.IsFixWavesSourceAndTargetEnabled(), c.fixWaves);
    }
}

TEST(GameplayConfigProviderTest, RemoteValuesReplaceTheLocalOnesUnlessIgnored) {
    // No values are fetched here, so these defaults serve as the remote values. Both are the
    // opposite of the local ones, stacking off and wave fixing on, so each answer shows its
    // source.
    Quenby::RemoteConfigs::RemoteConfigConsumerParams gameplay;
    gameplay.Id = "gameplay";
    gameplay.Default.BoolElements = {{"gameplay_fix_waves_source_and_target", false},
                                     {"gameplay_visual_stacking_enabled", true}};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    // The span only points at the local gameplay object, which is declared earlier and therefore
    // outlives the storages.
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages(std::span(&gameplay, 1), states);
    struct Case {
        bool ignoreRemote;
        bool stacking;
        bool fixWaves;
    };
    for (const Case& c : {Case{false, true, false}, Case{true, false, true}}) {
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = c.ignoreRemote;
        config.RemoteConfigData.IsVisualStackingEnabled = false;
        GameplayRemoteConfig remote(&storages, config);

        GameplayConfigProvider provider(config, &remote);

        EXPECT_EQ(provider.IsVisualStackingEnabled(), c.stacking);
        EXPECT_EQ(provider.IsFixWavesSourceAndTargetEnabled(), c.fixWaves);
    }
}

}  // namespace
}  // namespace brevok::Gameplays
