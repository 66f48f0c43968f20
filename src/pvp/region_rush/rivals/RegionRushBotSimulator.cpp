/*
 * Advances the rivals with frame time and decides when their progress is written. The timer passes
 * on time while the race runs, the simulator system hands it to the calculations, and a reported
 * change leads to a save. Follow must run before time counts, since it copies the stage's values
 * and subscribes to the timer.
 */
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"

#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"
#include "pvp/region_rush/rivals/RegionRushBotDataController.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

void RegionRushBotSimulatorTimerSystem::Tick() {
    Advance(_clock.DeltaTime());
}

void RegionRushBotSimulatorTimerSystem::Advance(float deltaTime) {
    if (_state.IsActive() && _state.IsStarted()) {
        TimePassed.Invoke(deltaTime);
    }
}

void RegionRushBotSimulatorCalculations::Setup() {
    const RegionRushStageData& stage = _config.GetDataForStage(_stages.CurrentStageIndex());
    _levelsPerMinute = stage.LevelsPerMinute;
    _levelsInStage = stage.LevelsInStage;
}

bool RegionRushBotSimulatorCalculations::Simulate(float deltaTime) {
    bool changed = false;
    bool anyCompleted = false;
    for (const auto& bot : _container.BotsData()) {
        // The call stands left of the || so that it still runs once changed is true; swapped, the
        // rivals after the first change would not move.
        changed = SimulateBotProgress(*bot, deltaTime) || changed;
        anyCompleted = anyCompleted || bot->IsCompleted();
    }
    // Raised after the loop, so its handlers do not run while the rivals are being iterated.
    if (anyCompleted) {
        BotCompleted.Invoke();
    }
    return changed;
}

bool RegionRushBotSimulatorCalculations::SimulateBotProgress(RegionRushLeaderboardDataWrapper& bot,
                                                             float deltaTime) {
    if (bot.IsCompleted()) {
        return false;
    }
    // Time is added before the finish check, so a rival's total includes the frame in which it
    // finishes.
    bot.AddTotalSeconds(deltaTime);
    // With factor 0.5, 12 levels per minute and a 0.5 s frame this is 0.5 * (12 * 0.5 / 60) = 0.05
    // of a level.
    const float delta = bot.RandomFactor() * (_levelsPerMinute * deltaTime / SecondToMinute);
    const bool stepped = ApplyProgress(bot, delta);
    const bool completed = TryMarkAsCompleted(bot, _levelsInStage);
    return stepped || completed;
}

bool RegionRushBotSimulatorCalculations::ApplyProgress(RegionRushLeaderboardDataWrapper& bot, float delta) {
    bool stepped = false;
    bot.ChangeProgress(delta);
    // A long frame can cross several levels: progress 0.9 plus 1.3 makes 2.2, so two steps follow
    // and about 0.2 remains.
    while (bot.Progress() >= 1.0f) {
        bot.IncrementLevel();
        bot.ChangeProgress(-1.0f);
        // Raised while Simulate iterates the container, so a handler must not replace or clear the
        // rivals.
        _events.InvokeBotLevelChanged();
        stepped = true;
    }
    return stepped;
}

bool RegionRushBotSimulatorCalculations::TryMarkAsCompleted(RegionRushLeaderboardDataWrapper& bot,
                                                            int levelsAmount) {
    // Tests for reaching or passing the target, since several steps in one frame can overshoot it.
    if (bot.Level() < levelsAmount) {
        return false;
    }
    bot.MarkAsCompleted(levelsAmount);
    return true;
}

RegionRushBotSimulatorSystem::RegionRushBotSimulatorSystem(RegionRushBotSimulatorTimerSystem& timer,
                                                           RegionRushBotDataController& data,
                                                           RegionRushBotSimulatorCalculations& calculations,
                                                           platform::FrameLoop* loop)
    : _timer(timer), _data(data), _calculations(calculations), _loop(loop) {}

void RegionRushBotSimulatorSystem::Initialize() {
    if (_loop == nullptr) {
        return;
    }
    _pause = _loop->PauseChanged.Subscribe([this](bool paused) {
        if (paused) {
            _data.CommitData();
        }
    });
    _quit = _loop->Quitting.Subscribe([this] { _data.CommitData(); });
}

// The handlers capture this, so they are removed before the object goes away. Without a loop just
// the save remains.
void RegionRushBotSimulatorSystem::Dispose() {
    StopFollowing();
    if (_loop != nullptr) {
        _loop->PauseChanged.Unsubscribe(_pause);
        _loop->Quitting.Unsubscribe(_quit);
        _pause = 0;
        _quit = 0;
    }
    _data.SaveData();
}

void RegionRushBotSimulatorSystem::FinishRequested() {
    StopFollowing();
    _data.SaveData();
}

// Rivals are recreated for the stage index current at this moment and stand still until a load or
// start calls Follow.
void RegionRushBotSimulatorSystem::ResetRequested(bool) {
    StopFollowing();
    _data.ClearData();
    _data.CreateData();
}

void RegionRushBotSimulatorSystem::Follow() {
    _calculations.Setup();
    // Drops an earlier subscription first; a load followed by a start would otherwise deliver each
    // frame's time twice.
    StopFollowing();
    _timePassed = _timer.TimePassed.Subscribe([this](float deltaTime) { OnTimePassed(deltaTime); });
}

void RegionRushBotSimulatorSystem::StopFollowing() {
    // Id 0 means not subscribed, which makes repeated calls harmless.
    if (_timePassed != 0) {
        _timer.TimePassed.Unsubscribe(_timePassed);
        _timePassed = 0;
    }
}

void RegionRushBotSimulatorSystem::OnTimePassed(float deltaTime) {
    // Only a whole step is worth a write; the fractions are written on finish, pause and quit.
    if (_calculations.Simulate(deltaTime)) {
        _data.SaveData();
    }
}

}  // namespace brevok::RegionRush
