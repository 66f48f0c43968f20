/*
 * Logs each activation as it happens and, from LateTick, a periodic line built by Describe. Two
 * battle times steer the reports, with a negative value meaning unset: the last report, and the
 * moment the abilities went quiet. An activation unsets both, a running ability unsets the quiet
 * time, and the end of the trailing window unsets the last report, which silences the log until an
 * ability runs again.
 */
#include "abilities/leader/debug/AbilitiesDevLog.h"

#include <fmt/format.h>

#include "abilities/leader/AbilityDurationTimer.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/population/Population.h"
#include "battle/state/BattleClock.h"
#include "platform/core/Log.h"

namespace brevok::Abilities {

AbilitiesDevLog::AbilitiesDevLog(LeaderAbilityService& service, AbilityDurationTimer& durations,
                                 Gameplays::BattleClock& clock, Gameplays::ILevelController& levelController,
                                 Gameplays::FightersSpawner& spawner)
    : _service(service), _durations(durations), _clock(clock), _levelController(levelController), _spawner(spawner) {}

void AbilitiesDevLog::Initialize() {
    // The handler captures this, so Dispose has to clear the subscription before the object goes
    // away.
    _subscriptions.Add(_service.AbilityActivated, [this](app::PlayerType owner, app::ESkillType type) {
        platform::Log::Info("AbilitiesDevLog", "AbilityActivated",
                            fmt::format("t={:.2f} {} activated {}", _clock.Time(),
                                        app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[static_cast<std::size_t>(owner)],
                                        app::SkillTypeExtensions::MemberName(type)));
        // Lets the next tick with a running ability report at once instead of waiting out the
        // interval.
        _lastReport = -1.0;
        _quietSince = -1.0;
    });
}

void AbilitiesDevLog::Dispose() { _subscriptions.Clear(); }

bool AbilitiesDevLog::AnyRunning() const {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        if (_durations.HasTimer(owner, true)) {
            return true;
        }
    }
    return false;
}

void AbilitiesDevLog::LateTick() {
    const double now = _clock.Time();
    if (AnyRunning()) {
        _quietSince = -1.0;
    } else {
        // No report has been made since the last reset, so there is nothing to trail.
        if (_lastReport < 0.0) {
            return;
        }
        if (_quietSince < 0.0) {
            _quietSince = now;
        }
        // If the abilities go quiet at 12.0, reports may continue up to and including 14.0; the
        // first tick after that closes the window.
        if (now - _quietSince > Trailing) {
            _lastReport = -1.0;
            return;
        }
    }
    // After a report at 10.2, ticks before 11.2 are skipped. The next one counts from the tick
    // that actually reports, so a late frame shifts the following reports and causes no burst.
    if (_lastReport >= 0.0 && now - _lastReport < Interval) {
        return;
    }
    _lastReport = now;
    platform::Log::Info("AbilitiesDevLog", "LateTick", Describe());
}

std::string AbilitiesDevLog::Describe() {
    std::string line = fmt::format("t={:.2f} Player buildings spawn", _clock.Time());
    // Without a level the line keeps its heading and lists no buildings.
    if (Gameplays::LevelInfo* level = _levelController.CurrentLevel()) {
        for (Gameplays::Building* building : level->CurrentBuildings()) {
            if (building->Owner() == app::PlayerType::Player) {
                line += fmt::format(" {} {:.2f}", building->Settings().Name, building->GetPopulation().SpawnSpeed());
            }
        }
    }
    _fighters.clear();
    _spawner.GetActiveFighters(_fighters);
    const Gameplays::Fighter* newest = nullptr;
    // The last match wins, so "newest" rests on the spawner listing its fighters in spawn order.
    for (const Gameplays::Fighter* fighter : _fighters) {
        if (fighter->Owner() == app::PlayerType::Player) {
            newest = fighter;
        }
    }
    // The row indexes the store's speed column, so it is read only while the fighter is attached;
    // otherwise the line ends without a speed.
    if (newest != nullptr && newest->IsAttached()) {
        // The store's speed is the one the movement uses, every impact on the fighter included.
        line += fmt::format(", newest fighter speed {:.2f}",
                            _spawner.Store().Column<Gameplays::FighterColumn::Speed>()[newest->Row()]);
    }
    return line;
}

}  // namespace brevok::Abilities
