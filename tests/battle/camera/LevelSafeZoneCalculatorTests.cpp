/*
 * Works out the camera size and position that bring a stage's buildings into the part of the
 * screen left free by the safe zone margins. The scaler supplies sizes adjusted to the screen's
 * aspect, and the calculator uses it to choose between the configured size and the size the map
 * needs. Further tests load the margins from JSON, where a bad set is logged and replaced by a
 * fallback.
 */
#include "battle/camera/LevelSafeZoneCalculator.h"

#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/camera/Camera2DScaler.h"
#include "battle/camera/CameraController_v2.h"
#include "platform/render/Camera.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

// Four buildings around the origin, scale 1: the map spans 12 x 8 with their radii.
const std::vector<BuildingFootprint> Cross{{{-5.0f, 0.0f}, 1.0f, 1.0f},
                                           {{5.0f, 0.0f}, 1.0f, 1.0f},
                                           {{0.0f, -3.0f}, 1.0f, 1.0f},
                                           {{0.0f, 3.0f}, 1.0f, 1.0f}};

class LevelSafeZoneCalculatorTest : public ::testing::Test {
protected:
    // A screen of 200 x 100 gives aspect 2, the number used in the worked sizes below. The camera,
    // scaler and calculator must be declared in this order because each is built from the one
    // before.
    platform::Camera _camera{{0.0f, 0.0f}, 5.0f, {200.0f, 100.0f}};
    Camera2DScaler _scaler{_camera, {}};
    LevelSafeZoneCalculator _calculator{_scaler};
};

TEST_F(LevelSafeZoneCalculatorTest, FitsTheStageIntoTheSafeZoneWithTheWorkedSizes) {
    struct Case {
        const char* name;
        // Margins are fractions of the screen in the order left, right, top, bottom.
        LevelSafeZoneConfig safeZone;
        float size;
        glm::vec2 position;
    };
    const Case cases[] = {
        // max(12 / (2 x 2), 8 / 2) = 4; the box fits, so the camera stays.
        {"no margins", {}, 4.0f, {0.0f, 0.0f}},
        // max(12 / (2 x 2 x 0.8), 4) = 4; the safe area's left edge is at 1.6 - 6.4 = -4.8, the map's at
        // -6, so the camera moves 1.2 to the left.
        {"left margin", {0.2f, 0.0f, 0.0f, 0.0f}, 4.0f, {-1.2f, 0.0f}},
        // The height needs 8 / (2 x 0.5) = 8; the safe area is then 8 high around the centre, just the map.
        {"top and bottom", {0.0f, 0.0f, 0.25f, 0.25f}, 8.0f, {0.0f, 0.0f}},
    };
    CameraSettings settings;
    settings.Position = {0.0f, 0.0f, -10.0f};
    // Smaller than what the map needs in each case, so the size comes from the bounds and not from
    // the settings.
    settings.Size = 2.0f;
    for (const Case& c : cases) {
        const CameraPlacement placement =
            _calculator.CalculateCameraPositionAndSize(2.0f, settings, false, Cross, c.safeZone);
        EXPECT_FLOAT_EQ(placement.Size, c.size) << c.name;
        EXPECT_NEAR(placement.Position.x, c.position.x, 1e-5f) << c.name;
        EXPECT_NEAR(placement.Position.y, c.position.y, 1e-5f) << c.name;
        // The depth is taken over from the settings; fitting moves the camera in x and y only.
        EXPECT_FLOAT_EQ(placement.Position.z, -10.0f) << c.name;
    }
}

TEST_F(LevelSafeZoneCalculatorTest, TheLeftAndBottomOverflowWinWhenTheMapIsWiderThanTheSafeArea) {
    CameraSettings settings;
    settings.Size = 10.0f;
    // The clamp between MinSize and MaxSize wins over the size the map needs, which is how the map
    // can end up larger than the view.
    settings.UseRelativeSize = true;
    settings.MinSize = 1.0f;
    settings.MaxSize = 1.0f;  // clamped far below what the map needs
    const CameraPlacement placement =
        _calculator.CalculateCameraPositionAndSize(2.0f, settings, false, Cross, LevelSafeZoneConfig{});
    EXPECT_FLOAT_EQ(placement.Size, 1.0f);
    // View 4 x 2: both edges overflow; the left one (-6 against -2) and the bottom one (-4 against -1) win.
    EXPECT_FLOAT_EQ(placement.Position.x, -4.0f);
    // Both coordinates follow the same sum: -6 - (-2) = -4 for x and -4 - (-1) = -3 for y, which
    // puts the map's left and bottom edges on those of the view.
    EXPECT_FLOAT_EQ(placement.Position.y, -3.0f);
}

TEST_F(LevelSafeZoneCalculatorTest, NoBuildingsWarnAndNeedSizeOne) {
    testing_support::LogCapture log;
    CameraSettings settings;
    // Below 1, so the result of 1 shows the size assumed for an empty stage, not the configured
    // one.
    settings.Size = 0.5f;
    const CameraPlacement placement = _calculator.CalculateCameraPositionAndSize(
        2.0f, settings, false, std::span<const BuildingFootprint>{}, LevelSafeZoneConfig{});
    EXPECT_FLOAT_EQ(placement.Size, 1.0f);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning,
                        "[CameraController] No buildings provided for bounds calculation"),
              1);
}

// Passing true asks for the relative size even if the settings do not. At size 8 that gives 8 x
// 0.5625 / 2 = 2.25, while false keeps the 8. Neither goes below 1.
TEST_F(LevelSafeZoneCalculatorTest, SizeWithoutSafeZoneFollowsTheTable) {
    // Reference 1080 x 1920 on a screen of aspect 2: rel = size x 0.5625 / 2.
    CameraSettings plain;
    plain.Size = 0.8f;
    EXPECT_FLOAT_EQ(_calculator.CalculateCameraPositionAndSize(plain, true).Size,
                    1.0f);  // rel 0.225, at least 1
    EXPECT_FLOAT_EQ(_calculator.CalculateCameraPositionAndSize(plain, false).Size, 1.0f);
    plain.Size = 8.0f;
    EXPECT_FLOAT_EQ(_calculator.CalculateCameraPositionAndSize(plain, true).Size, 2.25f);
    EXPECT_FLOAT_EQ(_calculator.CalculateCameraPositionAndSize(plain, false).Size, 8.0f);
    CameraSettings relative = plain;
    relative.UseRelativeSize = true;
    relative.MinSize = 3.0f;
    relative.MaxSize = 6.0f;
    // UseRelativeSize applies although the argument is false: the relative 2.25 is then raised to
    // MinSize, 3.
    EXPECT_FLOAT_EQ(_calculator.CalculateCameraPositionAndSize(relative, false).Size, 3.0f);
}

TEST(Camera2DScalerTest, ANarrowerScreenGetsATallerViewOfTheSameWidth) {
    platform::Camera camera{{0.0f, 0.0f}, 5.0f, {450.0f, 1000.0f}};  // aspect 0.45
    Camera2DScalerSettings settings;
    settings.SetOnStart = true;
    Camera2DScaler scaler(camera, settings);
    // The reference aspect is 1080 / 1920 = 0.5625, so 5 x 0.5625 / 0.45 = 6.25 keeps the width
    // seen at the reference.
    EXPECT_FLOAT_EQ(scaler.GetRelativeScale(5.0f), 6.25f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);  // min = max = 5 holds it
}

TEST(LevelSafeZoneConfigTest, MarginsThatLeaveNoRoomAreRejectedForTheDefaults) {
    struct Case {
        const char* json;
        bool rejected;
    };
    // Opposite margins must add up to less than 1: 0.5 + 0.5 is already rejected, while 0.45 + 0.5
    // = 0.95 passes. Negative margins and JSON that is not an object are rejected too.
    const Case cases[] = {
        {R"({"left": 0.5, "right": 0.5})", true},
        {R"({"top": 0.7, "bottom": 0.6})", true},
        {R"({"left": -0.1})", true},
        {R"({"left": 0.3, "right": 0.3, "top": 0.45, "bottom": 0.5})", false},
        {R"([1, 2])", true},
    };
    const LevelSafeZoneConfig fallback{0.01f, 0.02f, 0.03f, 0.04f};
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        const LevelSafeZoneConfig loaded =
            LevelSafeZoneConfig::Load(nlohmann::json::parse(c.json), "test", fallback);
        // A rejected set is replaced as a whole. Left and bottom come from different pairs, so
        // checking both shows that the fallback was not merely used for the faulty pair.
        EXPECT_EQ(loaded.SafeZoneLeft() == 0.01f && loaded.SafeZoneBottom() == 0.04f, c.rejected) << c.json;
        EXPECT_EQ(log.Errors().size(), c.rejected ? 1u : 0u) << c.json;
    }
}

TEST(BattleCameraConfigTest, ARejectedSafeZoneKeepsItsDefaultAndTheRestLoads) {
    // Created before the load, since the error it has to catch is logged there.
    testing_support::LogCapture log;
    const BattleCameraConfig config = BattleCameraConfig::Load(
        nlohmann::json::parse(R"({"cameraMoveTime": 1.5, "commonSafeZone": {"top": 0.6, "bottom": 0.4}})"),
        "camera");
    const BattleCameraConfig defaults;
    EXPECT_FLOAT_EQ(config.CameraMoveTime, 1.5f);
    EXPECT_FLOAT_EQ(config.CommonLevelSafeZoneConfig.SafeZoneTop(),
                    defaults.CommonLevelSafeZoneConfig.SafeZoneTop());
    EXPECT_FLOAT_EQ(config.CommonLevelSafeZoneConfig.SafeZoneBottom(),
                    defaults.CommonLevelSafeZoneConfig.SafeZoneBottom());
    ASSERT_EQ(log.Errors().size(), 1u);
    // The message carries the caller's name joined with the key, so the faulty block can be found
    // in the file.
    EXPECT_NE(log.Errors()[0].find("camera.commonSafeZone"), std::string::npos);
}

}  // namespace
}  // namespace brevok::Gameplays
