/*
 * Writes back key presses and snapshots of the tutorial's effect on the battle to the log, without
 * changing either. A start sets the time base, Tick logs repeatedly while a tutorial is active,
 * and a finish logs at once and arms one delayed snapshot. Times come from the unscaled clock.
 */
#include "composition/menu/TutorialsDevLog.h"

#include <string>

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/population/Population.h"
#include "menu/shell/BackButtonWrapper.h"
#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/view/UITutorialView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/ui/BackButtonService.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::App::Tutorials {

void TutorialsDevLog::Initialize() {
    _subscriptions.Add(_backKey.Pressed, [this] {
        platform::Log::Info("TutorialsDevLog", "BackKey",
                            _backButton.IsStrongDisabled() ? "pressed; held by the tutorial, the game hears nothing"
                                                           : "pressed; the game hears it");
    });
    _subscriptions.Add(_tutorialSystem.TutorialStarted, [this](const Dravik::Tutorials::TutorialConfig& config) {
        _startedAt = _clock.UnscaledTime();
        // Makes the first snapshot due immediately, so the next Tick with the tutorial active logs
        // it without waiting a Period.
        _nextLogAt = _startedAt;
        platform::Log::Info("TutorialsDevLog", "TutorialStarted", config.Id());
    });
    _subscriptions.Add(_tutorialSystem.TutorialFinished, [this](const Dravik::Tutorials::TutorialConfig& config) {
        LogState("at its end");
        // Arms the follow-up snapshot: an end at 10.0 s makes it due at 12.0 s, on the first Tick
        // from then on. Another end before that moves the due time.
        _afterEndAt = _clock.UnscaledTime() + 2.0;
        platform::Log::Info("TutorialsDevLog", "TutorialFinished",
                            fmt::format("{} after {:.2f} s, finished flag {}", config.Id(),
                                        _clock.UnscaledTime() - _startedAt,
                                        _tutorialSystem.IsTutorialFinished(config.Id()) ? "written" : "not written"));
    });
}

void TutorialsDevLog::Tick() {
    // A negative time means nothing is armed. This check comes before the early return below,
    // which would otherwise skip it once no tutorial is active.
    if (_afterEndAt >= 0.0 && _clock.UnscaledTime() >= _afterEndAt) {
        _afterEndAt = -1.0;
        LogState("2 s after its end");
    }
    if (!_tutorialSystem.IsTutorialActive() || _clock.UnscaledTime() < _nextLogAt) {
        return;
    }
    // Steps from the due time, not from now, so late frames don't shift the schedule; after a long
    // stall, successive Ticks each log until it catches up.
    _nextLogAt += Period;
    LogState("running");
}

void TutorialsDevLog::LogState(const char* when) const {
    std::string populations;
    if (Gameplays::LevelInfo* level = _levelController.CurrentLevel()) {
        for (const Gameplays::Building* building : level->CurrentBuildings()) {
            // Populations 10, 5 and 8 give "10 5 8"; without a level the brackets stay empty.
            populations += (populations.empty() ? "" : " ") + std::to_string(building->GetPopulation().CurrentPopulation());
        }
    }
    // A missing view or fade group is logged as alpha -1.00.
    const platform::CanvasGroup* fade = _view != nullptr ? _view->FadeCanvasGroup() : nullptr;
    platform::Log::Info("TutorialsDevLog", "State",
                        fmt::format("{} at {:.2f} s: populations [{}], back button {}, fade alpha {:.2f}", when,
                                    _clock.UnscaledTime() - _startedAt, populations,
                                    _backButton.IsStrongDisabled() ? "held" : "free",
                                    fade != nullptr ? fade->Alpha() : -1.0f));
}

}  // namespace brevok::App::Tutorials
