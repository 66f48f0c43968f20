/*
 * Checks how VibrationsController turns a vibration id into a haptic preset, a plain vibration or
 * nothing, and how its on/off switch is read, stored and announced. Most tests build the
 * controller through the installer in a test container, with or without the haptics module, and
 * compare what a recording device received. The switch test builds the controller by hand instead,
 * to count saves. Device abilities, config and stored values are set before the container starts.
 */
#include "services/vibrations/VibrationsController.h"

#include <gtest/gtest.h>

#include "platform/haptics/Haptics.h"
#include "platform/store/InMemorySettingsStore.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/HapticsVibrationsWrapper.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "support/SaveCountingStore.h"
#include "support/TestContainer.h"

namespace Dravik::Vibrations {
namespace {

using platform::HapticPreset;
using platform::HapticsRecord;

using testing_support::SaveCountingStore;

// Holds one container, device and config for tests that need a single controller. A test that
// wants other settings changes _device or _config first and then calls Start, which passes them
// on.
class VibrationsControllerTest : public ::testing::Test {
protected:
    // withWrapper false leaves the haptics module out, as a build without a haptics back end.
    VibrationsController& Start(bool withWrapper = true) {
        platform::di::Container& container = _test.Container();
        container.BindInstance<platform::IHapticsDevice>(_device);
        std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules;
        if (withWrapper) {
            modules.push_back(std::make_unique<HapticsVibrationsInstaller>());
        }
        VibrationsAssetInstaller(_config, std::move(modules)).InstallBindings(container);
        return _test.Start().Resolve<VibrationsController>();
    }

    testing_support::TestContainer _test;
    platform::RecordingHapticsDevice _device{true};
    VibrationsConfig _config;
};

TEST_F(VibrationsControllerTest, AVibrationByIdPlaysItsPresetOrFallsBack) {
    struct Case {
        const char* name;
        bool wrapper;
        bool haptics;
        bool fallback;
        EVibrationId id;
        std::optional<HapticPreset> preset;  // none: no preset played
        bool plain;                          // the plain vibration ran
    };
    // The first nine rows differ only in the id. The fallback answers missing haptics and not a
    // missing preset: id 11 has the fallback flag on and still plays nothing, while LIGHT_IMPACT
    // without haptics runs the plain vibration.
    const Case cases[] = {
        {"selection", true, true, true, EVibrationId::SELECTION, HapticPreset::Selection, false},
        {"success is the soft impact", true, true, true, EVibrationId::SUCCESS, HapticPreset::SoftImpact,
         false},
        {"warning", true, true, true, EVibrationId::WARNING, HapticPreset::Warning, false},
        {"failure", true, true, true, EVibrationId::FAILURE, HapticPreset::Failure, false},
        {"light", true, true, true, EVibrationId::LIGHT_IMPACT, HapticPreset::LightImpact, false},
        {"medium", true, true, true, EVibrationId::MEDIUM_IMPACT, HapticPreset::MediumImpact, false},
        {"heavy", true, true, true, EVibrationId::HEAVY_IMPACT, HapticPreset::HeavyImpact, false},
        {"rigid", true, true, true, EVibrationId::RIGID_IMPACT, HapticPreset::RigidImpact, false},
        {"soft", true, true, true, EVibrationId::SOFT_IMPACT, HapticPreset::SoftImpact, false},
        {"an id without a preset", true, true, true, static_cast<EVibrationId>(11), std::nullopt, false},
        {"none plays nothing", true, true, true, EVibrationId::NONE, std::nullopt, false},
        {"no haptics: plain vibration", true, false, true, EVibrationId::LIGHT_IMPACT, std::nullopt, true},
        {"no haptics, no fallback", true, false, false, EVibrationId::LIGHT_IMPACT, std::nullopt, false},
        {"no wrapper: plain vibration", false, true, true, EVibrationId::SELECTION, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own container and device, since the bindings differ by row and the
        // records must start empty.
        testing_support::TestContainer test;
        platform::RecordingHapticsDevice device(c.haptics);
        VibrationsConfig config;
        // The flag is set on the Android data, and the two rows without haptics show that it takes
        // effect: with it the plain vibration runs, without it nothing does.
        config._androidData.UseFallbackIfHapticNotSupported = c.fallback;
        test.Container().BindInstance<platform::IHapticsDevice>(device);
        std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules;
        if (c.wrapper) {
            modules.push_back(std::make_unique<HapticsVibrationsInstaller>());
        }
        VibrationsAssetInstaller(config, std::move(modules)).InstallBindings(test.Container());
        VibrationsController& controller = test.Start().Resolve<VibrationsController>();

        controller.Vibrate(c.id);

        // No row sets both preset and plain, so at most one record is expected, and none when both
        // are unset.
        std::vector<HapticsRecord> expected;
        if (c.preset) {
            expected.push_back({HapticsRecord::Kind::Preset, *c.preset});
        }
        if (c.plain) {
            expected.push_back({HapticsRecord::Kind::Plain});
        }
        // Has to stop the test on a mismatch, because the loop below indexes the device's records
        // by the expected count.
        ASSERT_EQ(device.Records().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(device.Records()[i].kind, expected[i].kind);
            EXPECT_EQ(device.Records()[i].preset, expected[i].preset);
        }
        // Every device here can vibrate, so support follows the wrapper alone and haptics support
        // needs the wrapper and the device. The last row reports no support although its plain
        // vibration ran.
        EXPECT_EQ(controller.IsSupport(), c.wrapper);
        EXPECT_EQ(controller.IsHapticsSupport(), c.wrapper && c.haptics);
    }
}

TEST_F(VibrationsControllerTest, ADeviceThatDoesNotVibrateLeavesVibrationsUnsupported) {
    // The haptics module is still installed and the device still plays patterns, so this setting
    // alone makes both answers false.
    _device.SetCanVibrate(false);
    VibrationsController& controller = Start();

    EXPECT_FALSE(controller.IsSupport()) << "a desktop without a rumble device has no vibration";
    EXPECT_FALSE(controller.IsHapticsSupport());
}

TEST_F(VibrationsControllerTest, TheSwitchIsReadWithTheBuildDefaultAndSavedWhenChanged) {
    struct Case {
        bool enabledByDefault;
        std::optional<int> stored;
        bool enabled;
    };
    // A stored value beats the build default, and only 1 counts as on: 2 and -1 read as off even
    // where the default is on.
    const Case cases[] = {
        {true, std::nullopt, true}, {false, std::nullopt, false},
        {true, 0, false},           {false, 1, true},
        {true, 2, false},           {true, -1, false},
    };
    for (const Case& c : cases) {
        // The 99 is only a label in the trace for a row without a stored value.
        SCOPED_TRACE(std::to_string(c.enabledByDefault) + "/" + std::to_string(c.stored.value_or(99)));
        testing_support::TestContainer test;
        if (c.stored) {
            test.Store().SetInt("vibrations_on", *c.stored);
        }
        VibrationsConfig config;
        config._androidData.IsVibrationEnabledByDefault = c.enabledByDefault;
        // No modules are installed: reading the switch doesn't depend on a haptics wrapper.
        VibrationsAssetInstaller(config, {}).InstallBindings(test.Container());

        VibrationsController& controller = test.Start().Resolve<VibrationsController>();

        EXPECT_EQ(controller.IsEnabled(), c.enabled);
        // Reading must not write the default back. Otherwise a later change of the build default
        // would no longer reach players who never touched the switch.
        EXPECT_EQ(test.Store().HasKey("vibrations_on"), c.stored.has_value());
    }
}

TEST_F(VibrationsControllerTest, SettingTheSwitchStoresItSavesAndAnnouncesEvenWhenUnchanged) {
    // Built without a container so that the store counts saves and the subscription is in place
    // before the first change.
    SaveCountingStore store;
    VibrationsData data(store, true);
    VibrationsController controller(data, _config, nullptr, &_device);
    std::vector<bool> announced;
    controller.VibrationEnabledChanged.Subscribe([&](bool value) { announced.push_back(value); });

    controller.SetVibrationEnabled(false);
    EXPECT_EQ(store.GetInt("vibrations_on", -1), 0);
    // The repeated false is deliberate: it must store, save and announce again, which gives three
    // announcements and three saves for three calls.
    controller.SetVibrationEnabled(false);
    controller.SetVibrationEnabled(true);

    EXPECT_EQ(announced, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(store.GetInt("vibrations_on", -1), 1);
    EXPECT_EQ(store.saves, 3);
    // A second VibrationsData on the same store with the default off still reads on, so the value
    // came from the store.
    EXPECT_TRUE(VibrationsData(store, false).IsVibrationEnabled());
}

TEST_F(VibrationsControllerTest, WithTheSwitchOffNothingVibratesButAStopStillStops) {
    VibrationsController& controller = Start();
    controller.SetVibrationEnabled(false);

    controller.Vibrate(EVibrationId::HEAVY_IMPACT);
    // The duration is positive and the device has haptics, so only the switch can refuse this
    // call.
    const bool continuous = controller.VibrateContinuous(1.0f, 0.5f, 2.0f);
    controller.StopContinuous();

    EXPECT_FALSE(continuous);
    // The single record also shows that neither starting the container nor turning the switch off
    // sent anything to the device.
    ASSERT_EQ(_device.Records().size(), 1u);
    EXPECT_EQ(_device.Records()[0].kind, HapticsRecord::Kind::Stop);
}

TEST_F(VibrationsControllerTest, AContinuousVibrationNeedsATimeAndHaptics) {
    struct Case {
        bool haptics;
        float duration;
        bool started;
    };
    const Case cases[] = {
        {true, 0.5f, true}, {true, 0.0f, false}, {true, -1.0f, false}, {false, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.haptics) + "/" + std::to_string(c.duration));
        // The device is shared by all rows, so the records of the previous row are cleared and its
        // pattern support is set before the new container starts.
        _device.ClearRecords();
        _device.SetCanPlayPatterns(c.haptics);
        testing_support::TestContainer test;
        test.Container().BindInstance<platform::IHapticsDevice>(_device);
        std::vector<std::unique_ptr<BaseVibrationsModuleInstaller>> modules;
        modules.push_back(std::make_unique<HapticsVibrationsInstaller>());
        VibrationsAssetInstaller(_config, std::move(modules)).InstallBindings(test.Container());
        VibrationsController& controller = test.Start().Resolve<VibrationsController>();

        EXPECT_EQ(controller.VibrateContinuous(0.8f, 0.3f, c.duration), c.started);

        // The count is exact: a refused continuous vibration leaves no record at all, not even a
        // plain vibration in its place.
        ASSERT_EQ(_device.Records().size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(_device.Records()[0].kind, HapticsRecord::Kind::Constant);
            // Amplitude, frequency and duration have to reach the device unchanged; the distinct
            // 0.8 and 0.3 would reveal swapped arguments.
            EXPECT_FLOAT_EQ(_device.Records()[0].amplitude, 0.8f);
            EXPECT_FLOAT_EQ(_device.Records()[0].frequency, 0.3f);
            EXPECT_FLOAT_EQ(_device.Records()[0].duration, c.duration);
        }
    }
}

TEST_F(VibrationsControllerTest, TheStartPatternPlaysWhenTheContainerStarts) {
    // Must be set before Start, because the pattern plays during the start and no test code calls
    // Vibrate.
    _config._androidData.PlayHapticOnInit = EVibrationId::SUCCESS;

    Start();

    ASSERT_EQ(_device.Records().size(), 1u);
    // The start pattern goes through the same mapping as Vibrate, where SUCCESS is the soft
    // impact.
    EXPECT_EQ(_device.Records()[0].preset, HapticPreset::SoftImpact);
}

}  // namespace
}  // namespace Dravik::Vibrations
