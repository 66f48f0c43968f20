/*
 * Builds a one-stage level by hand in which some mechanics name configs that do not exist, then
 * checks what survives loading. The level goes from template entries through LevelTemplateFactory
 * to a LevelInfo, which the level controller loads. BattleMechanicViews is then asked which views
 * each building and the stage ended up with. The log captured along the way must hold one warning
 * text for each of the four unknown ids and no errors. The mechanics have to be bound before the
 * context starts, and the stage chosen before the level is loaded.
 */
#include "battle_rules/mechanics/common/BattleMechanicViews.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"
#include "platform/assets/Assets.h"
#include "platform/tween/TweenManager.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// Returns a reference into stage.Buildings, so callers set the mechanic in the same statement,
// before the next building is added.
LevelTemplate::BuildingEntry& AddBuilding(LevelTemplate::StageEntry& stage, const std::string& name, float x) {
    LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
    entry.Settings.Name = name;
    entry.Settings.Position = {x, 0.0f};
    return entry;
}

// A config id the shipped configs do not hold drops only that mechanic, with the file and the place
// in the message; the known ones beside it are built, and every building still has its shield view.
TEST(BattleMechanicViewsTest, AnUnknownConfigDropsItsMechanicWithItsPlaceAndKeepsTheOthers) {
    battle_testing::BattleTestContext context(battle_testing::FighterConfig(), 7, true);
    platform::TweenManager tweens(context.Test().Stepper().Loop());
    context.Container().BindInstance(tweens);
    BattleMechanicsAssetInstaller::FromAssets(platform::Assets::DefaultRoot()).InstallBindings(context.Container());
    context.Start();

    LevelTemplate level;
    level.Name = "unknown";
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    // The second string is the place, which comes back word for word at the head of the warning.
    AddBuilding(stage, "b1", 0.0f).Settings.Mechanics.Turret = MechanicCarrierSettings{"nope", "levels/x: b1.turret"};
    AddBuilding(stage, "b2", 4.0f).Settings.Mechanics.Turret = MechanicCarrierSettings{"turret", "levels/x: b2.turret"};
    AddBuilding(stage, "b3", 8.0f).Settings.Mechanics.Shield = MechanicCarrierSettings{"nope", "levels/x: b3.shield"};
    PropagandaCarrierSettings propaganda;
    propaganda.Config = "nope";
    propaganda.Place = "levels/x: b4.propaganda";
    // b1 is a building of this stage, so the config id is the only unknown name in this carrier.
    propaganda.Links = {"b1"};
    AddBuilding(stage, "b4", 12.0f).Settings.Mechanics.Propaganda = propaganda;
    BonusCarrierSettings bonus;
    bonus.Config = "bonus";
    bonus.Place = "levels/x: b5.bonus";
    bonus.Amount = 3;
    AddBuilding(stage, "b5", 16.0f).Settings.Mechanics.Bonus = bonus;
    SpeedZoneSettings zone;
    zone.Config = "nope";
    zone.Place = "levels/x: speedZones[0]";
    // Copied from the unknown zone, then given a known id and its own percentage. The place stays
    // the same, and only the first of the two should be dropped.
    SpeedZoneSettings known = zone;
    known.Config = "slow";
    known.Percentage = -40.0f;
    stage.SpeedZones = {zone, known};

    // Created before the level is instantiated, so that warnings from both building and loading it
    // are caught.
    testing_support::LogCapture log;
    std::unique_ptr<LevelInfo> info = context.Resolve<LevelTemplateFactory>().Instantiate(level);
    int current = 0;
    info->ChangeCurrentStage(current, 0);
    context.LevelController.Load(*info, level.Name);

    auto& views = context.Resolve<BattleMechanicViews>();
    const auto buildings = info->CurrentBuildings();
    // The true argument also finds inactive views, as the shield checks below show. Null here
    // means that no turret view exists at all, not that one is switched off.
    EXPECT_EQ(views.Find<TurretBuildingView>(*buildings[0], true), nullptr);
    EXPECT_NE(views.Find<TurretBuildingView>(*buildings[1]), nullptr);
    EXPECT_EQ(views.Find<ShieldBuildingView>(*buildings[2]), nullptr) << "not placed: inactive";
    EXPECT_NE(views.Find<ShieldBuildingView>(*buildings[2], true), nullptr) << "but there";
    EXPECT_EQ(views.Find<PropagandaBuildingView>(*buildings[3], true), nullptr);
    ASSERT_NE(views.Find<AdditionalFightersBuildingView>(*buildings[4]), nullptr);
    // The amount comes from the template's bonus entry, not from the config it names.
    EXPECT_EQ(views.Find<AdditionalFightersBuildingView>(*buildings[4])->AdditionalFightersConfig().FightersAmount, 3);
    // Two zones were placed and one dropped. The assert also guards the [0] on the next line.
    ASSERT_EQ(views.Zones(*info->CurrentStage()).size(), 1u);
    EXPECT_FLOAT_EQ(views.Zones(*info->CurrentStage())[0]->ZoneConfig().ImpactPercentage, -40.0f);
    for (const char* expected : {"levels/x: b1.turret: no turret config \"nope\", mechanic dropped",
                                 "levels/x: b3.shield: no shield config \"nope\", mechanic dropped",
                                 "levels/x: b4.propaganda: no propaganda config \"nope\", mechanic dropped",
                                 "levels/x: speedZones[0]: no speed zone config \"nope\", mechanic dropped"}) {
        EXPECT_TRUE(log.AnyWarningContains(expected)) << expected;
    }
    // A dropped mechanic is a warning and must not be raised as an error.
    EXPECT_TRUE(log.Errors().empty());
    // Unloaded while info and the tweens are still alive, since both are locals of this test.
    context.LevelController.Unload();
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
