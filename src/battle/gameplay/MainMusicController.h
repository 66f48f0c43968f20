// The background music: the "Main" playlist plays from the start, drops to a low volume once a won or
// lost battle's finish delay has passed and while the reinforcement offer shows, comes back when the
// menu is entered, and leaves a silent pause between two songs. Every fade is delayed through one
// cancellable wait, so of two fades asked in a row only the later runs. Main thread only.
#pragma once

#include "battle/state/StopType.h"
#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class PlaylistController;
class SoundManager;
}  // namespace platform

namespace brevok::Gameplays {

class GameplayStateController;
class IFightersReinforcement;
class IGameStartNavigation;
class LevelsConfigsProvider;

class MainMusicController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view Main = "Main";

    using Inject = platform::di::Inject<GameplayStateController&, IFightersReinforcement&, IGameStartNavigation&,
                                        LevelsConfigsProvider&, platform::SoundManager*>;
    MainMusicController(GameplayStateController& state, IFightersReinforcement& reinforcement,
                        IGameStartNavigation& navigation, LevelsConfigsProvider& levels,
                        platform::SoundManager* sounds);

    void Initialize() override;
    void Dispose() override;

    void OnSongEnded();
    [[nodiscard]] bool IsWaiting() const { return _waiting; }

    float WaitingDuration = 30.0f;
    float SilentVolume = 0.2f;

private:
    void RunFadeVolumeRoutine(float delay, float volume, float time);
    platform::Task<void> FadeAfter(float delay, float volume, float time, platform::CancellationToken token);
    platform::Task<void> Pause(platform::CancellationToken token);

    GameplayStateController& _gameplayStateController;
    IFightersReinforcement& _reinforcement;
    IGameStartNavigation& _navigation;
    LevelsConfigsProvider& _levelsConfigsProvider;
    platform::PlaylistController* _playlistController = nullptr;
    float _startVolume = 1.0f;
    bool _waiting = false;
    platform::CancellationTokenSource _fadeVolumeRoutine;
    platform::CancellationTokenSource _pauseRoutine;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
