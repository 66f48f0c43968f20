/*
 * Writes battle mechanics to the log for developers, along two paths. Explosions arrive as step
 * events through the subscription made in Initialize, while turret shots and shield changes are
 * found by polling in LateTick. Polling compares each building of the current stage with the
 * values remembered from the previous call, by index. The code only reads battle state and changes
 * nothing but its own memory of it.
 */
#include "battle_rules/mechanics/debug/BattleMechanicsDevLog.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// A value outside the name table gives "?" instead of reading past its end; a negative one becomes
// a huge index and is caught too.
std::string_view OwnerName(app::PlayerType owner) {
    const auto index = static_cast<std::size_t>(owner);
    return index < app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.size()
               ? app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[index]
               : std::string_view("?");
}

}  // namespace

BattleMechanicsDevLog::BattleMechanicsDevLog(BattleStepEvents& stepEvents, ILevelController& levelController,
                                             BattleClock& clock, ShieldBuildingsService* shields,
                                             BattleMechanicViews* views)
    : _stepEvents(stepEvents), _levelController(levelController), _clock(clock), _shields(shields), _views(views) {}

void BattleMechanicsDevLog::Initialize() {
    // The callback captures this, so Dispose has to run before the object is destroyed.
    _handed = _stepEvents.Handed.Subscribe([this](std::span<const BattleStepEvent> events) { OnHanded(events); });
}

void BattleMechanicsDevLog::Dispose() { _stepEvents.Handed.Unsubscribe(_handed); }

void BattleMechanicsDevLog::OnHanded(std::span<const BattleStepEvent> events) {
    for (const BattleStepEvent& event : events) {
        if (event.Kind == EBattleStepEvent::FighterBurst &&
            event.Effect == static_cast<int>(EFighterFXEffect::EXPLOSION)) {
            platform::Log::Info("BattleMechanicsDevLog", "Explosion",
                                fmt::format("{:.2f} s: a {} fighter exploded at ({:.2f}, {:.2f})", _clock.Time(),
                                            OwnerName(event.Owner), event.Position.x, event.Position.y));
        }
    }
}

void BattleMechanicsDevLog::LateTick() {
    LevelInfo* level = _levelController.CurrentLevel();
    if (!level || !level->CurrentStage()) {
        return;
    }
    const auto buildings = level->CurrentBuildings();
    // Without a shield service every reading is 0, so no shield line is ever logged; a missing
    // views object silences the turret lines likewise.
    const auto shieldPoints = [this](const Building& building) {
        return _shields ? _shields->GetTotalShieldAmount(building) : 0.0f;
    };
    const auto isShooting = [this](const Building& building) {
        const TurretBuildingView* turret = _views ? _views->Find<TurretBuildingView>(building) : nullptr;
        return turret && turret->IsShooting();
    };
    // A new stage or building count makes the remembered rows meaningless. The current values are
    // taken as the baseline and nothing is logged, so a building that starts with 10 points does
    // not show up as a change from 0.
    if (_stage != level->CurrentStage() || _shieldPoints.size() != buildings.size()) {
        _stage = level->CurrentStage();
        _shieldPoints.assign(buildings.size(), 0.0f);
        _shooting.assign(buildings.size(), false);
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            _shieldPoints[i] = shieldPoints(*buildings[i]);
            _shooting[i] = isShooting(*buildings[i]);
        }
        return;
    }
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const bool shooting = isShooting(*buildings[i]);
        // Logs only the step from idle to shooting: readings of false, true, true, false give one
        // line. Shots with no idle reading between them count as one.
        if (shooting && !_shooting[i]) {
            platform::Log::Info("BattleMechanicsDevLog", "Turret",
                                fmt::format("{:.2f} s: {} ({}) turret starts a shot", _clock.Time(),
                                            buildings[i]->Settings().Name, OwnerName(buildings[i]->Owner())));
        }
        _shooting[i] = shooting;
        const float points = shieldPoints(*buildings[i]);
        // Small float noise is ignored. The remembered value moves only when a line is logged, so
        // slow drift adds up: two steps of 0.00006 pass the limit together.
        if (std::abs(points - _shieldPoints[i]) >= 0.0001f) {
            platform::Log::Info("BattleMechanicsDevLog", "Shield",
                                fmt::format("{:.2f} s: {} ({}) shield {:.0f} -> {:.0f}, population {}",
                                            _clock.Time(), buildings[i]->Settings().Name, OwnerName(buildings[i]->Owner()),
                                            _shieldPoints[i], points, buildings[i]->CurrentPopulation()));
            _shieldPoints[i] = points;
        }
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
