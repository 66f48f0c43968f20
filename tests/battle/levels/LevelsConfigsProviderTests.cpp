/*
 * Checks that LevelsConfigsProvider gathers its answers from two sources: the remote level
 * options, read through a storage, and the UI options interface. The storage is built from default
 * elements alone, so the expected values are the ones set here. The second half removes the
 * storage or the sources and expects false or zero instead of a failure.
 */
#include "battle/levels/LevelsConfigsProvider.h"

#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/levels/LevelsRemoteConfigs.h"

namespace brevok::Gameplays {
namespace {

// Returns a different number from each getter, so a provider that forwarded to the wrong one would
// fail.
class UiOptions final : public IUILevelsRemoteConfigs {
public:
    [[nodiscard]] int ShowGameLeaveButtonFromLevel() const override { return 3; }
    [[nodiscard]] int ShowGameCountdownFromLevel() const override { return 2; }
    [[nodiscard]] float LevelWinShowContinueDelay() const override { return 2.5f; }
    [[nodiscard]] float LevelWinSimpleShowContinueDelay() const override { return 1.5f; }
};

TEST(LevelsConfigsProviderTest, TheLevelOptionsComeFromTheirStoragesAndAMissingSourceGivesTheDefaults) {
    Quenby::RemoteConfigs::RemoteConfigConsumerParams levels;
    levels.Id = "levels";
    levels.Default.BoolElements = {{"levels_auto_start_first_level", true}};
    levels.Default.FloatElements = {{"level_finish_delay", 1.25f}};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    // The span is a view of the single local params object, not a copy, so that object has to
    // exist first.
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages(std::span(&levels, 1), states);
    LevelsRemoteConfigs remote(&storages);
    UiOptions ui;

    const LevelsConfigsProvider provider(&remote, &ui);
    EXPECT_TRUE(provider.IsAutoStartFirstLevel());
    EXPECT_FLOAT_EQ(provider.LevelFinishDelay(), 1.25f);
    EXPECT_EQ(provider.ShowGameLeaveButtonFromLevel(), 3);
    EXPECT_EQ(provider.ShowGameCountdownFromLevel(), 2);
    EXPECT_FLOAT_EQ(provider.ShowLevelWinContinueDelay(), 2.5f);
    EXPECT_FLOAT_EQ(provider.ShowLevelWinSimpleContinueDelay(), 1.5f);

    // The remote source exists but has no storage behind it, a different case from the null source
    // further down.
    LevelsRemoteConfigs noStorage(nullptr);
    const LevelsConfigsProvider bare(&noStorage, nullptr);
    EXPECT_FALSE(bare.IsAutoStartFirstLevel());
    EXPECT_FLOAT_EQ(bare.LevelFinishDelay(), 0.0f);
    EXPECT_EQ(bare.ShowGameLeaveButtonFromLevel(), 0);
    // Both sources are null here, and the delay still comes back as zero.
    EXPECT_FLOAT_EQ(LevelsConfigsProvider(nullptr, nullptr).ShowLevelWinContinueDelay(), 0.0f);
}

}  // namespace
}  // namespace brevok::Gameplays
