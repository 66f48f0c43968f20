/*
 * Checks loading of the view config for packs by level: the shipped assets must load without
 * warnings or errors and with usable animation values, and a missing folder must still yield a
 * config.
 */
#include "albums/ui/packs_by_level/StickersPacksByLevelAlbumsModuleInstaller.h"

#include <gtest/gtest.h>

#include "BrevokSourceDir.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::App::Albums::StickersPacksByLevel;

TEST(StickersPacksByLevelAlbumsModuleInstaller, TheShippedViewConfigLoadsWithoutAWarning) {
    testing_support::LogCapture log;

    const StickersPacksByLevelViewConfig config =
        StickersPacksByLevelAlbumsModuleInstaller::LoadViewConfig(BREVOK_SOURCE_DIR "/assets");

    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_GT(config.Animations.Counter.Duration, 0.0f);
    EXPECT_GT(config.Animations.Progress.Duration, 0.0f);
    EXPECT_GT(config.Animations.Bump.Strength.x, 0.0f);
}

TEST(StickersPacksByLevelAlbumsModuleInstaller, AMissingViewConfigGivesTheDefaultsWithAnError) {
    testing_support::LogCapture log;

    const StickersPacksByLevelViewConfig config =
        StickersPacksByLevelAlbumsModuleInstaller::LoadViewConfig(BREVOK_SOURCE_DIR "/no_such_folder");

    // One duration is compared with a default-constructed config, as a sample that the fallback
    // holds the type's own defaults.
    EXPECT_EQ(config.Animations.Bump.Duration, StickersPacksByLevelViewConfig{}.Animations.Bump.Duration);
    // Exactly one error is expected, so a missing folder is neither silent nor reported
    // repeatedly.
    EXPECT_EQ(
        log.Count(platform::LogLevel::Error, "StickersPacksByLevelAlbumsModuleInstaller->LoadViewConfig"), 1);
}

}  // namespace
