/*
 * Turns the mechanics settings of buildings and stages into view objects, held in two maps keyed
 * by the building's and the stage's address. Build drops what the level had and goes through
 * BuildStage for each stage, which looks every placed config id up in the library and makes a view
 * or logs a warning. ViewsOf, FindView and Zones hand out pointers into these maps, valid until
 * the level is built again or released. Release finds its keys by walking the level, so the stages
 * and buildings must still exist when it runs.
 */
#include "battle_rules/mechanics/common/BattleMechanicViews.h"

#include <string>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"
#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"
#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

void WarnUnknown(const MechanicCarrierSettings& carrier, std::string_view kind) {
    platform::Log::Warning("BattleMechanicViews", "Build",
                           carrier.Place + ": no " + std::string(kind) + " config \"" + carrier.Config +
                               "\", mechanic dropped");
}

}  // namespace

// The library is kept by reference and must outlive this object; its configs are looked up again
// at every Build.
BattleMechanicViews::BattleMechanicViews(const MechanicConfigsLibrary& configs, platform::TweenManager& tweens,
                                         platform::FrameLoop& loop, ISkinsManager* skins)
    : _configs(configs), _context{tweens, loop.GetClock(), skins} {}

// Defaulted here and not in the header, because deleting the unique_ptr members needs the complete
// view types, which the header only forward declares.
BattleMechanicViews::~BattleMechanicViews() = default;

void BattleMechanicViews::Build(LevelInfo& level) {
    // Without this a second Build would append the stage's speed zones to the old ones and hold
    // each twice.
    Release(level);
    for (int i = 0; i < level.StagesCount(); ++i) {
        BuildStage(level.GetStage(i));
    }
}

void BattleMechanicViews::BuildStage(Stage& stage) {
    for (Building* building : stage.Buildings()) {
        const BuildingMechanicsSettings& mechanics = building->Settings().Mechanics;
        // Makes the entry if the building has none, so a building with no mechanic placed still
        // gets one, for its shield view.
        BuildingViews& views = _buildings[building];
        const ShieldBuildingConfig* shield = nullptr;
        if (mechanics.Shield) {
            shield = _configs.FindShield(mechanics.Shield->Config);
            if (!shield) {
                WarnUnknown(*mechanics.Shield, "shield");
            }
        }
        // The view needs some config even where no shield is placed, hence the default. An unknown
        // id ends the same way as no shield: the view exists but is inactive, so Find returns it
        // only with includeInactive.
        views.Shield = std::make_unique<ShieldBuildingView>(shield ? *shield : _configs.DefaultShield(), _context,
                                                            *building);
        views.Shield->SetActive(shield != nullptr);
        if (mechanics.Turret) {
            if (const TurretBuildingConfig* turret = _configs.FindTurret(mechanics.Turret->Config)) {
                views.Turret = std::make_unique<TurretBuildingView>(*turret, _context, *building);
            } else {
                WarnUnknown(*mechanics.Turret, "turret");
            }
        }
        if (mechanics.Propaganda) {
            if (const PropagandaBuildingConfig* propaganda =
                    _configs.FindPropaganda(mechanics.Propaganda->Config)) {
                // The template's links were checked against the stage's names when it was read.
                std::vector<Building*> connected;
                for (const std::string& name : mechanics.Propaganda->Links) {
                    // A name that finds no building is left out without a warning; the others keep
                    // the order of the links.
                    if (Building* linked = stage.FindBuilding(name)) {
                        connected.push_back(linked);
                    }
                }
                views.Propaganda = std::make_unique<PropagandaBuildingView>(*propaganda, _context, *building,
                                                                            std::move(connected));
            } else {
                WarnUnknown(*mechanics.Propaganda, "propaganda");
            }
        }
        if (mechanics.Bonus) {
            if (const AdditionalFightersBuildingConfig* bonus = _configs.FindBonus(mechanics.Bonus->Config)) {
                // A copy, so that the override stays with this building. With 10 in the config and
                // an Amount of 15, this building gets 15 while others using the same config still
                // get 10.
                AdditionalFightersBuildingConfig own = *bonus;
                if (mechanics.Bonus->Amount) {
                    own.FightersAmount = *mechanics.Bonus->Amount;
                }
                views.Bonus = std::make_unique<AdditionalFightersBuildingView>(own, _context, *building);
            } else {
                WarnUnknown(*mechanics.Bonus, "bonus");
            }
        }
    }
    std::vector<std::unique_ptr<MovementSpeedZoneView>>& zones = _zones[&stage];
    for (const SpeedZoneSettings& zone : stage.SpeedZones()) {
        const MovementSpeedZoneConfig* config = _configs.FindZone(zone.Config);
        if (!config) {
            WarnUnknown(zone, "speed zone");
            // Skipped zones leave no gap, so an index into the view list need not match the index
            // in SpeedZones.
            continue;
        }
        MovementSpeedZoneConfig own = *config;
        if (zone.Percentage) {
            own.ImpactPercentage = *zone.Percentage;
        }
        zones.push_back(std::make_unique<MovementSpeedZoneView>(std::move(own), _context, zone.Position, zone.Radius));
    }
}

void BattleMechanicViews::Release(LevelInfo& level) {
    for (int i = 0; i < level.StagesCount(); ++i) {
        const Stage& stage = level.GetStage(i);
        for (Building* building : stage.Buildings()) {
            // Erasing a key that is not there does nothing, which lets Build call Release on a
            // level that was not built before.
            _buildings.erase(building);
        }
        _zones.erase(&stage);
    }
}

std::span<const std::unique_ptr<MovementSpeedZoneView>> BattleMechanicViews::Zones(const Stage& stage) const {
    const auto found = _zones.find(&stage);
    if (found == _zones.end()) {
        return {};
    }
    return found->second;
}

// Appends to out without clearing it, and adds nothing for a building that has no entry.
void BattleMechanicViews::ViewsOf(const Building& building, std::vector<MechanicView*>& out) const {
    const auto found = _buildings.find(&building);
    if (found == _buildings.end()) {
        return;
    }
    const BuildingViews& views = found->second;
    // The casts give the list one element type; a mechanic that was not made comes through as null
    // and is skipped below.
    for (MechanicView* view : {static_cast<MechanicView*>(views.Shield.get()),
                               static_cast<MechanicView*>(views.Turret.get()),
                               static_cast<MechanicView*>(views.Propaganda.get()),
                               static_cast<MechanicView*>(views.Bonus.get())}) {
        if (view) {
            out.push_back(view);
        }
    }
}

// Returns the view whether active or not, or null; Find applies the active check and casts back to
// the kind it asked for.
MechanicView* BattleMechanicViews::FindView(const Building& building, ViewKind kind) const {
    const auto found = _buildings.find(&building);
    if (found == _buildings.end()) {
        return nullptr;
    }
    const BuildingViews& views = found->second;
    switch (kind) {
        case ViewKind::Shield:
            return views.Shield.get();
        case ViewKind::Turret:
            return views.Turret.get();
        case ViewKind::Propaganda:
            return views.Propaganda.get();
        case ViewKind::Bonus:
            return views.Bonus.get();
    }
    return nullptr;
}

}  // namespace brevok::Gameplays::BattleMechanics
