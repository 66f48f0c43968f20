/*
 * Reads scenes and leave placements of game modes from the registry's built-in table, then gives
 * the registry a table of its own to see how a missing mode is reported.
 */
#include "battle/modes/GameModeCapabilitiesRegistry.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace brevok::Gameplays {
namespace {

TEST(GameModeCapabilitiesRegistryTest, EveryModeHasItsSceneAndLeavePlacement) {
    GameModeCapabilitiesRegistry registry;

    EXPECT_EQ(registry.GetCapabilities(EGameMode::MAIN_SAGA).GameplaySceneName, "MainSagaGameplayScene");
    EXPECT_EQ(registry.GetCapabilities(EGameMode::PVP).LevelLeaveInterstitialPlacement, "pvp/level_leave");
    EXPECT_EQ(registry.GetCapabilities(EGameMode::DAILY_OPERATIONS).GameplaySceneName,
              "DailyOperationGameplayScene");
    // The size is asserted first, since the loop below would pass on an empty list without
    // checking anything.
    ASSERT_EQ(registry.GetAllCapabilities().size(), 3u);
    for (const GameModeCapabilities& capabilities : registry.GetAllCapabilities()) {
        EXPECT_TRUE(capabilities.ShouldAdvanceRegionRushOnWin);
    }
}

TEST(GameModeCapabilitiesRegistryTest, AMissingModeIsReportedWithItsName) {
    // Only MAIN_SAGA is registered, so the PVP lookup below must throw.
    GameModeCapabilitiesRegistry registry(
        {{EGameMode::MAIN_SAGA, "MainSagaGameplayScene", "game/level_leave", true}});

    try {
        (void)registry.GetCapabilities(EGameMode::PVP);
        // Reached only if the lookup returns; without it, a registry that throws nothing would
        // pass the test.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "GameModeCapabilitiesRegistry->GetCapabilities: missing capabilities for mode=PVP");
    }
}

}  // namespace
}  // namespace brevok::Gameplays
