/*
 * Runs ExtendedVibration inside a started test container and reads the outcome from a recording
 * haptics device and the settings store. The fixture installs the haptics and extended modules
 * with default settings, then keeps pointers to the resolved ExtendedVibration and the
 * VibrationsController behind it. The tests cover the peek cooldown measured in scaled game time,
 * the on/off switch and its stored value, and the settings files in the assets folder.
 */
#include "services/vibrations/ExtendedVibration.h"

#include <gtest/gtest.h>

#include "platform/haptics/Haptics.h"
#include "services/vibrations/ExtendedVibrationModuleInstaller.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "support/TestContainer.h"
#include <BrevokSourceDir.h>

namespace Dravik::Vibrations {
namespace {

class ExtendedVibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The container gets the fixture's own device, so LightImpacts can read back what the
        // controller played. All bindings are made before Start.
        _test.Container().BindInstance<platform::IHapticsDevice>(_device);
        std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules;
        modules.push_back(std::make_unique<HapticsVibrationsInstaller>());
        modules.push_back(std::make_unique<ExtendedVibrationModuleInstaller>(VibrationSettings{}));
        VibrationsAssetInstaller(VibrationsConfig{}, std::move(modules)).InstallBindings(_test.Container());
        _extended = &_test.Start().Resolve<ExtendedVibration>();
        _controller = &_test.Container().Resolve<VibrationsController>();
    }

    [[nodiscard]] int LightImpacts() const {
        int count = 0;
        for (const platform::HapticsRecord& record : _device.Records()) {
            count += record.preset == platform::HapticPreset::LightImpact ? 1 : 0;
        }
        return count;
    }

    testing_support::TestContainer _test;
    platform::RecordingHapticsDevice _device{true};
    ExtendedVibration* _extended = nullptr;
    VibrationsController* _controller = nullptr;
};

TEST_F(ExtendedVibrationTest, LightImpactsWithinTheCooldownOfScaledTimeAreDropped) {
    struct Case {
        const char* name;
        float timeScale;
        double realGap;  // seconds of real time between the two impacts
        int impacts;
    };
    // The gaps stay clear of exactly 0.1 s, where rounding of the summed steps could decide the
    // result either way.
    const Case cases[] = {
        {"0.05 s apart", 1.0f, 0.05, 1},
        {"just past 0.1 s apart", 1.0f, 0.11, 2},
        {"0.15 s apart", 1.0f, 0.15, 2},
        {"0.15 s at half speed is 0.075 s of game time", 0.5f, 0.15, 1},
        {"0.06 s at double speed is 0.12 s of game time", 2.0f, 0.06, 2},
        {"paused game: no game time passes", 0.0f, 1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row leaves its time scale and a running cooldown behind. One second at
        // normal speed lets the cooldown run out, and only then are the records cleared and the
        // row's own scale set.
        _test.Stepper().Clock().SetTimeScale(1.0f);
        _test.StepSeconds(1.0, 0.01);
        _device.ClearRecords();
        _test.Stepper().Clock().SetTimeScale(c.timeScale);

        _extended->VibratePeekTimeout();
        // The gap is real time cut into five steps; 0.15 s becomes five steps of 0.03 s, which at
        // half speed add up to 0.075 s of game time.
        _test.StepSeconds(c.realGap, c.realGap / 5.0);
        _extended->VibratePeekTimeout();

        EXPECT_EQ(LightImpacts(), c.impacts);
    }
}

TEST_F(ExtendedVibrationTest, SwitchFlipsTheVibrationSwitchAndSavesIt) {
    // The checks below depend on starting from on, since Switch only inverts the current state.
    ASSERT_TRUE(_controller->IsEnabled());

    _extended->Switch();
    EXPECT_FALSE(_controller->IsEnabled());
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(_test.Store().GetInt("vibrations_on", -1), 0);
    _extended->Switch();

    EXPECT_TRUE(_controller->IsEnabled());
    EXPECT_EQ(_test.Store().GetInt("vibrations_on", -1), 1);
}

TEST_F(ExtendedVibrationTest, TheShippedSettingsHoldTheTenthOfASecond) {
    VibrationSettings settings;
    // A value far from the expected one, so the 0.1 checked below can only come from the loaded
    // file.
    settings._peekCooldown = 5.0f;

    EXPECT_TRUE(
        VibrationSettings::TryLoadShipped(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets", settings));

    EXPECT_FLOAT_EQ(settings.PeekCooldown(), 0.1f);
    VibrationsConfig config;
    EXPECT_TRUE(
        VibrationsConfig::TryLoadShipped(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets", config));
    EXPECT_TRUE(config.Current().IsVibrationEnabledByDefault);
    EXPECT_EQ(config.Current().PlayHapticOnInit, EVibrationId::NONE);
}

}  // namespace
}  // namespace Dravik::Vibrations
