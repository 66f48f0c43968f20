/*
 * Steers one playlist's volume from battle, reinforcement and menu events through two coroutines
 * with separate cancellation. FadeAfter serves the event-driven changes, while Pause puts the
 * silence between songs. Both rely on _startVolume as the level to come back to; it is sampled
 * from the playlist at start-up, at each battle start and when a song's pause begins.
 */
#include "battle/gameplay/MainMusicController.h"

#include "battle/completion/IFightersReinforcement.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "battle/start/IGameStartNavigation.h"
#include "battle/state/GameplayStateController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/audio/PlaylistController.h"
#include "platform/audio/SoundManager.h"

namespace brevok::Gameplays {

MainMusicController::MainMusicController(GameplayStateController& state, IFightersReinforcement& reinforcement,
                                         IGameStartNavigation& navigation, LevelsConfigsProvider& levels,
                                         platform::SoundManager* sounds)
    : _gameplayStateController(state),
      _reinforcement(reinforcement),
      _navigation(navigation),
      _levelsConfigsProvider(levels),
      _playlistController(sounds != nullptr ? sounds->FindPlaylistController(Main) : nullptr) {}

void MainMusicController::Initialize() {
    // Without a sound manager or a playlist nothing is subscribed, so the handlers below can use
    // the pointer unchecked.
    if (_playlistController == nullptr) {
        return;
    }
    _subscriptions.Add(_gameplayStateController.GameStarted,
                       [this] { _startVolume = _playlistController->PlaylistVolume(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](StopType type) {
        if (type == StopType::Win || type == StopType::Lose) {
            RunFadeVolumeRoutine(_levelsConfigsProvider.LevelFinishDelay(), SilentVolume, 0.2f);
        }
    });
    _subscriptions.Add(_reinforcement.ViewStarted, [this] { RunFadeVolumeRoutine(0.0f, SilentVolume, 0.2f); });
    _subscriptions.Add(_reinforcement.ViewEnded, [this] { RunFadeVolumeRoutine(0.0f, _startVolume, 0.2f); });
    _subscriptions.Add(_navigation.MenuEntered, [this] { RunFadeVolumeRoutine(0.0f, _startVolume, 0.2f); });
    _subscriptions.Add(_playlistController->SongEnded, [this] { OnSongEnded(); });
    _playlistController->StartPlaylist(Main);
    _startVolume = _playlistController->PlaylistVolume();
    _playlistController->PlayRandomSong();
}

void MainMusicController::Dispose() {
    _subscriptions.Clear();
    _fadeVolumeRoutine.Cancel();
    _pauseRoutine.Cancel();
}

void MainMusicController::RunFadeVolumeRoutine(float delay, float volume, float time) {
    // This stops a wait, not a fade that has already begun. If a loss has asked for 0.2 after the
    // finish delay and the menu is entered before it ends, the drop never runs and only the return
    // to _startVolume does.
    _fadeVolumeRoutine.Cancel();
    _fadeVolumeRoutine = platform::CancellationTokenSource();
    FadeAfter(delay, volume, time, _fadeVolumeRoutine.Token()).Forget();
}

platform::Task<void> MainMusicController::FadeAfter(float delay, float volume, float time,
                                                    platform::CancellationToken token) {
    try {
        auto wait = platform::Delay(delay, platform::DelayType::Scaled, token);
        co_await wait;
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    _playlistController->FadeToVolume(volume, time);
}

void MainMusicController::OnSongEnded() {
    // The null check is needed because this method is public and can be called without the
    // subscription.
    if (_waiting || _playlistController == nullptr) {
        return;
    }
    // Holds until the pause is over, with the defaults 30 + 1 = 31 seconds of scaled time, so
    // further song ends in between do not start a second pause.
    _waiting = true;
    _pauseRoutine = platform::CancellationTokenSource();
    Pause(_pauseRoutine.Token()).Forget();
}

platform::Task<void> MainMusicController::Pause(platform::CancellationToken token) {
    try {
        // Has to be read before the fade to 0 below, or the music would come back silent.
        _startVolume = _playlistController->PlaylistVolume();
        platform::PlaylistController* playlist = _playlistController;
        // The callback captures the playlist and not this, so it does not depend on the
        // controller. The wait below starts together with this fade, so its first second covers
        // the fade-out.
        playlist->FadeToVolume(0.0f, 1.0f, [playlist] { playlist->Pause(); });
        auto silence = platform::Delay(WaitingDuration, platform::DelayType::Scaled, token);
        co_await silence;
        _playlistController->Unpause();
        _playlistController->FadeToVolume(_startVolume, 1.0f);
        auto back = platform::Delay(1.0, platform::DelayType::Scaled, token);
        co_await back;
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    _waiting = false;
}

}  // namespace brevok::Gameplays
