/*
 * Clicks through the sounds page of the developer panel and checks the effect on a silent audio
 * device. SetUp binds the panel, the audio module and SoundsDevTool into one container, starts and
 * steps it, then shows the panel. Each Pass draws the panel once with a given set of clicks and
 * returns the GUI, which tells what was drawn. A test first has to open the page with a click
 * before it can use the buttons on it.
 */
#include "services/audio/SoundsDevTool.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolView.h"
#include "services/audio/AudioManagerAssetInstaller.h"
#include "services/audio/SoundManagerAudioModuleInstaller.h"
#include "support/RecordingDevToolGui.h"
#include "support/TestContainer.h"
#include <BrevokSourceDir.h>

namespace Dravik::Audio {
namespace {

class SoundsDevToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::di::Container& container = _test.Container();
        _panel.InstallBindings(container);
        std::vector<std::unique_ptr<BaseAudioModuleInstaller>> modules;
        modules.push_back(std::make_unique<SoundManagerAudioModuleInstaller>(
            SoundManagerSettings{std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "audio", true, 5}));
        AudioManagerAssetInstaller(std::move(modules)).InstallBindings(container);
        container.Bind<platform::BaseDevToolHandler>().To<SoundsDevTool>().AsSingle();
        _test.Start();
        _test.Step();  // the Main playlist starts on the first frame
        _manager = &container.Resolve<platform::SoundManager>();
        _device = dynamic_cast<platform::SilentAudioDevice*>(&container.Resolve<platform::IAudioDevice>());
        container.Resolve<platform::DevToolController>().SetShownState(true);
    }

    // Every pass gets a new GUI, so clicks from one pass are not repeated in the next and Drew
    // answers for that pass alone.
    testing_support::RecordingDevToolGui Pass(std::set<std::string> clicks, int select = -1) {
        testing_support::RecordingDevToolGui gui;
        gui.clicks = std::move(clicks);
        gui.select = select;
        _view.RaiseGUI(gui);
        return gui;
    }

    // An unknown group gives the size of the list, one past the last valid index, and not -1.
    [[nodiscard]] int GroupIndex(const std::string& group) const {
        const auto& ids = _manager->SoundGroupIds();
        return static_cast<int>(std::find(ids.begin(), ids.end(), group) - ids.begin());
    }

    // Declared before the installer, whose initializer takes it.
    platform::DevToolView _view;
    platform::DevToolAssetInstaller _panel{platform::DevToolConfig::Development(), _view,
                                      platform::DevToolScreen{{540.0f, 960.0f}, {}},
                                      platform::DevToolRunInfo{}};
    testing_support::TestContainer _test;
    platform::SoundManager* _manager = nullptr;
    platform::SilentAudioDevice* _device = nullptr;
};

TEST_F(SoundsDevToolTest, PlaysTheChosenSoundGroup) {
    Pass({"Sounds:"}, 0);  // opens the page

    // The button's label carries the chosen group, so the index and the click have to name the
    // same one.
    testing_support::RecordingDevToolGui gui = Pass({"PLAY capture"}, GroupIndex("capture"));

    ASSERT_FALSE(_device->SoundHistory().empty());
    // Searching backwards from position 0 can only match at the very start, so 0 means the file
    // name begins with "capture_". The rest of the name is left open.
    EXPECT_EQ(std::filesystem::path(_device->SoundPath(_device->SoundHistory().back()))
                  .filename()
                  .string()
                  .rfind("capture_", 0),
              0u);
    EXPECT_TRUE(gui.Drew("label:Playlist Main: music/main_1.ogg"));
    // Read in a new pass, which is drawn after the click has taken effect.
    EXPECT_TRUE(Pass({}).Drew("label:Voices playing: 1"));
}

TEST_F(SoundsDevToolTest, StopsAndStartsAPlaylist) {
    Pass({"Sounds:"});

    Pass({"STOP Main"});
    // -1 means that no music is playing.
    EXPECT_EQ(_device->MusicState().music, -1);
    EXPECT_TRUE(Pass({}).Drew("disabled:STOP Main"));
    Pass({"START Main"});

    EXPECT_EQ(_device->MusicState().music, 0);
    // One entry comes from the automatic start on the first frame and one from the restart;
    // stopping adds none.
    EXPECT_EQ(_device->MusicHistory().size(), 2u);
    EXPECT_TRUE(_manager->FindPlaylistController("Main")->IsPlaying());
}

}  // namespace
}  // namespace Dravik::Audio
