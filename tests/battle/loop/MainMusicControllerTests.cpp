// The main music on the game's sound bindings with the shipped playlist, headless: lowered after a
// decided battle, kept after a leave, restored in the menu, lowered while the reinforcement offer
// shows, and a silent pause between songs that a second song end does not repeat.
#include "battle/gameplay/MainMusicController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/completion/IFightersReinforcement.h"
#include "battle/levels/IUILevelsRemoteConfigs.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/levels/LevelsRemoteConfigs.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/IGameStartNavigation.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/PlaylistController.h"
#include "platform/di/Container.h"
#include "platform/ui/SignalService.h"
#include "services/audio/AudioManagerAssetInstaller.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/SoundManagerAudioModuleInstaller.h"
#include "support/TestContainer.h"
#include <BrevokSourceDir.h>

namespace brevok::Gameplays {
namespace {

// The stub answers false to both state queries for the whole test, so the controller can learn of
// a showing offer only through the view events that the test invokes on this object.
class Offer final : public IFightersReinforcement {
public:
    [[nodiscard]] bool IsOnShowing() const override { return false; }
    [[nodiscard]] bool IsOnSpawning() const override { return false; }
    bool TryCallReinforcement(std::function<void(bool)>) override { return false; }
};

// The overrides do nothing; the test uses this object to fire MenuEntered, which is its way of
// saying that the player is back in the menu.
class Menu final : public IGameStartNavigation {
public:
    [[nodiscard]] std::string CurrentNodeName() const override { return {}; }
    void SetMainTabImmediately() override {}
    void SetPvpTabImmediately() override {}
};

class MainMusicControllerTest : public ::testing::Test {
protected:
    // Bindings go in first, then Start runs, and the playlist is looked up last, from the sound
    // manager that the container resolves. The fakes and signals are bound before the controllers
    // that are made from the same container.
    MainMusicControllerTest() {
        std::vector<std::unique_ptr<Dravik::Audio::BaseAudioModuleInstaller>> modules;
        modules.push_back(std::make_unique<Dravik::Audio::SoundManagerAudioModuleInstaller>(
            Dravik::Audio::SoundManagerSettings{std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "audio",
                                                true, 3}));
        platform::di::Container& container = _test.Container();
        Dravik::Audio::AudioManagerAssetInstaller(std::move(modules)).InstallBindings(container);
        container.BindInstance(_signals);
        container.BindInstance<IFightersReinforcement>(_offer);
        container.BindInstance<IGameStartNavigation>(_menu);
        container.BindInstance(_levels);
        container.BindInterfacesAndSelfTo<EventUIDispatcher>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<BattleClock>().AsSingle();
        container.BindInterfacesAndSelfTo<GameplayStateController>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<MainMusicController>().AsSingle().NonLazy();
        _test.Start();
        _playlist = container.Resolve<platform::SoundManager>().FindPlaylistController("Main");
    }
    // Disposing in the destructor body comes before the fixture's members are destroyed, so the
    // controllers are shut down while the signals, offer, menu and levels they were bound to still
    // exist.
    ~MainMusicControllerTest() override { _test.Container().Dispose(); }

    // Plays one whole battle: the two UI signals start it, StopGame ends it with the given result,
    // and half a second of stepped time lets a volume change finish. The callers compare exact
    // volumes right afterwards, so a fade longer than 0.5 seconds would fail them.
    void Battle(StopType stop) {
        _signals.Raise("UI", "CountdownFinished");
        _signals.Raise("UI", "Started");
        _test.Container().Resolve<GameplayStateController>().StopGame(stop);
        _test.StepSeconds(0.5);
    }

    testing_support::TestContainer _test;
    // The signal service takes the stepper's clock from _test, so _test has to be declared before
    // it.
    platform::SignalService _signals{_test.Stepper().Clock()};
    Offer _offer;
    Menu _menu;
    LevelsConfigsProvider _levels{nullptr, nullptr};
    platform::PlaylistController* _playlist = nullptr;
};

TEST_F(MainMusicControllerTest, ADecidedBattleLowersTheMusicAndTheMenuBringsItBack) {
    ASSERT_NE(_playlist, nullptr);
    EXPECT_TRUE(_playlist->IsPlaying());
    const float start = _playlist->PlaylistVolume();
    // The starting volume comes from the playlist and is not fixed here. It must lie above 0.2, or
    // the later checks for a lowered volume could pass without any change.
    ASSERT_GT(start, 0.2f);

    // The leave goes first, while the volume is still at its start value; after a win the music
    // would already be lowered and this check would say nothing about the leave.
    Battle(StopType::Leave);
    EXPECT_FLOAT_EQ(_playlist->PlaylistVolume(), start) << "a leave keeps the music";
    Battle(StopType::Win);
    EXPECT_FLOAT_EQ(_playlist->PlaylistVolume(), 0.2f);
    _menu.MenuEntered.Invoke();
    _test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(_playlist->PlaylistVolume(), start);

    // The volume is back at start here, so the drop to 0.2 is the offer's own effect and not a
    // remnant of the won battle.
    _offer.ViewStarted.Invoke();
    _test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(_playlist->PlaylistVolume(), 0.2f);
    _offer.ViewEnded.Invoke();
    _test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(_playlist->PlaylistVolume(), start);
}

TEST_F(MainMusicControllerTest, ASongsEndLeavesOneSilentPause) {
    MainMusicController& music = _test.Container().Resolve<MainMusicController>();
    const float start = _playlist->PlaylistVolume();
    // Both ends arrive before any time is stepped, so the second one meets a pause that has been
    // asked for but has not run yet.
    music.OnSongEnded();
    music.OnSongEnded();
    _test.StepSeconds(2.0);
    EXPECT_TRUE(_playlist->IsPaused());
    EXPECT_TRUE(music.IsWaiting());
    // This step lasts as long as the pause itself, on top of the 2 seconds already gone, so the
    // playlist must be running again. A further pause started by the second song end would show up
    // in the checks from here on.
    _test.StepSeconds(music.WaitingDuration);
    EXPECT_FALSE(_playlist->IsPaused());
    // The wait flag and the volume are checked only after another 1.5 seconds, which leaves the
    // resumed music time to come back to its full level.
    _test.StepSeconds(1.5);
    EXPECT_FALSE(music.IsWaiting());
    EXPECT_FLOAT_EQ(_playlist->PlaylistVolume(), start);
}

}  // namespace
}  // namespace brevok::Gameplays
