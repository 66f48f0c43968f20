#include <gtest/gtest.h>

#include <filesystem>

#include "composition/AppComposition.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundOnClick.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/NullRenderer.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "services/audio/SoundsKeys.h"
#include "services/vibrations/ExtendedVibration.h"
#include "support/TempFolder.h"

namespace project {
namespace {

constexpr glm::vec2 ScreenSize{540.0f, 960.0f};

// The game as `brevok --headless` composes it, stepped at 60 frames a second.
class DeviceServicesCompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        _services.draw.MainCamera().SetScreenSize(ScreenSize);
        _services.input.SetScreenSize(ScreenSize);
        _services.input.Attach(_services.loop);
        _services.draw.Attach(_services.loop, _null);
        _services.scheduler.Install();
        platform::Options options;
        options.headless = true;
        // A fixed seed keeps random choices from varying between runs.
        options.seed = 11;
        _app = std::make_unique<platform::App>(_services, options, _folder.Path(),
                                               platform::Assets::DefaultRoot());
        // The game's services are composed into the app before Start, and the container is asked
        // for them only afterwards.
        ComposeApp(*_app, "0.1.0");
        _app->Start();
        platform::di::Container& container = _app->Project().GetContainer();
        _sounds = &container.Resolve<platform::SoundManager>();
        // The pointer cast gives null if the container holds another kind of audio device, and the
        // assertion then stops the test before its body runs.
        _device = dynamic_cast<platform::SilentAudioDevice*>(&container.Resolve<platform::IAudioDevice>());
        ASSERT_NE(_device, nullptr);
    }

    // The sound manager and device pointers come from the app's container and must not be used
    // after this.
    void TearDown() override { _app.reset(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _services.loop.Step(1.0 / 60.0);
        }
    }

    testing_support::TempFolder _folder;
    platform::PlatformServices _services;
    platform::NullRenderer _null{{540, 960}};
    std::unique_ptr<platform::App> _app;
    // These two are borrowed from the container, not owned by the fixture.
    platform::SoundManager* _sounds = nullptr;
    platform::SilentAudioDevice* _device = nullptr;
};

TEST_F(DeviceServicesCompositionTest, TheGamePlaysTheMainPlaylistAndButtonsClick) {
    Step(30);
    EXPECT_TRUE(_sounds->FindPlaylistController(Dravik::Audio::SoundsKeys::MAIN_PLAYLIST)->IsPlaying());
    EXPECT_GT(_device->MusicState().volume, 0.0f);
    // Music plays but no sound effect has yet, so the single entry expected below can only come
    // from the click.
    EXPECT_TRUE(_device->SoundHistory().empty());

    // A button as templates author it: a Button with the injected click sound.
    platform::GameObject& object = _app->Scenes().PersistentScene().CreateObject("button");
    auto& button = object.AddComponent<platform::Button>();
    // The component is added in code, so its dependencies are injected by hand before the click
    // needs them.
    _app->Injectors().Inject(object.AddComponent<platform::SoundOnClick>(), _app->Project().GetContainer());
    // A refused click would make the sound checks pointless, so the test stops here.
    ASSERT_TRUE(button.Click());

    ASSERT_EQ(_device->SoundHistory().size(), 1u);
    // Checks the folder only: a path ending in sfx/click_x.wav has the parent name sfx.
    EXPECT_EQ(std::filesystem::path(_device->SoundPath(_device->SoundHistory()[0])).parent_path().filename(),
              "sfx");
    // rfind with position 0 matches only at the start, so 0 means the file name begins with
    // click_, whatever follows it.
    EXPECT_EQ(std::filesystem::path(_device->SoundPath(_device->SoundHistory()[0]))
                  .stem()
                  .string()
                  .rfind("click_", 0),
              0u);
}

TEST_F(DeviceServicesCompositionTest, VibrationRunsHeadlessOnTheRecordingDeviceWithThePlainFallback) {
    // The reference cast throws if another haptics device is bound, which fails the test.
    auto& device = dynamic_cast<platform::RecordingHapticsDevice&>(
        _app->Project().GetContainer().Resolve<platform::IHapticsDevice>());
    auto& extended = _app->Project().GetContainer().Resolve<Dravik::Vibrations::ExtendedVibration>();
    Step(30);

    extended.VibratePeekTimeout();

    // Exactly one record also shows that nothing vibrated during the 30 frames before the call.
    ASSERT_EQ(device.Records().size(), 1u);
    EXPECT_EQ(device.Records()[0].kind, platform::HapticsRecord::Kind::Plain);
}

}  // namespace
}  // namespace project
