/*
 * Plays each stage of the campaign level files and compares the mechanics that get built with
 * those the template asks for. CampaignTemplates lists the files, and each stage of each file then
 * gets a battle context of its own, in which the level is instantiated, switched to that stage and
 * loaded. The expectation comes from the template alone: PlacedKinds turns a stage entry into a
 * set of mechanic kinds, which is held against what BattleMechanicsSystem reports. Views are
 * checked building by building, and the log must stay free of warnings and errors. The kinds
 * gathered over all stages must add up to the full set.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/buildings/Building.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/BattleMechanicsSystem.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"
#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "platform/tween/TweenManager.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using battle_testing::BattleTestContext;

// Looks only at the folder itself, not at subfolders. The iterator throws if the folder is
// missing, which fails the test.
std::vector<std::filesystem::path> CampaignTemplates() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::Assets::DefaultRoot() / "levels" / "campaign")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the order of the runs and of their failures
    // the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

// What a stage's template places, as the mechanic kinds it should report.
std::set<EBattleMechanicType> PlacedKinds(const LevelTemplate::StageEntry& stage, const MechanicConfigsLibrary& configs) {
    // A set, so two turrets on one stage count as one kind.
    std::set<EBattleMechanicType> kinds;
    for (const LevelTemplate::BuildingEntry& building : stage.Buildings) {
        const BuildingMechanicsSettings& mechanics = building.Settings.Mechanics;
        if (mechanics.Turret) {
            kinds.insert(EBattleMechanicType::TURRET_BUILDING);
        }
        if (mechanics.Shield) {
            kinds.insert(EBattleMechanicType::SHIELD_ON_BUILDING);
        }
        if (mechanics.Propaganda) {
            kinds.insert(EBattleMechanicType::PROPAGANDA_BUILDING);
        }
        if (mechanics.Bonus) {
            kinds.insert(EBattleMechanicType::ADDITIONAL_FIGHTERS_IN_BUILDING);
        }
    }
    for (const SpeedZoneSettings& zone : stage.SpeedZones) {
        const MovementSpeedZoneConfig* config = configs.FindZone(zone.Config);
        // The zone's own percentage wins, then the config's, and 1.0 stands in when neither is
        // there. A zone with -40 is a slow-down whatever its config says, while exactly 1.0 is
        // neither kind and adds nothing.
        const float percentage = zone.Percentage ? *zone.Percentage : (config ? config->ImpactPercentage : 1.0f);
        if (percentage < 1.0f) {
            kinds.insert(EBattleMechanicType::SPEED_DOWN_ZONE);
        } else if (percentage > 1.0f) {
            kinds.insert(EBattleMechanicType::SPEED_UP_ZONE);
        }
    }
    return kinds;
}

// Every shipped campaign stage, played as the current one with the mechanics bound: its carriers are
// found, every building has its shield view, the stage reports the kinds its template placed, and
// nothing is logged about the mechanics (no unknown config, no broken link, no missing view).
TEST(MechanicsContentTest, EveryShippedStageBuildsTheMechanicsItsTemplatePlaces) {
    const std::vector<std::filesystem::path> files = CampaignTemplates();
    // With no files the loop below would check nothing.
    ASSERT_FALSE(files.empty());
    std::set<EBattleMechanicType> seen;
    for (const std::filesystem::path& file : files) {
        nlohmann::json document;
        ASSERT_TRUE(platform::Json::TryParseFile(file.string(), document)) << file;
        LevelTemplate level;
        ASSERT_TRUE(LevelTemplate::Load(document, file.filename().string(), level)) << file;
        for (int stageIndex = 0; stageIndex < static_cast<int>(level.Stages.size()); ++stageIndex) {
            const std::string where = file.filename().string() + " stage " + std::to_string(stageIndex);
            // A new context for each stage, so no views, bindings or loaded level carry over from
            // the one before.
            BattleTestContext context(battle_testing::FighterConfig(), 7, true);
            platform::TweenManager tweens(context.Test().Stepper().Loop());
            context.Container().BindInstance(tweens);
            BattleMechanicsAssetInstaller::FromAssets(platform::Assets::DefaultRoot())
                .InstallBindings(context.Container());
            context.Start();
            // Starts after the context is up, so only messages from instantiating, loading and
            // querying the level count.
            testing_support::LogCapture log;
            std::unique_ptr<LevelInfo> info = context.Resolve<LevelTemplateFactory>().Instantiate(level);
            int current = stageIndex;
            info->ChangeCurrentStage(current, 7);
            context.LevelController.Load(*info, level.Name);

            auto& views = context.Resolve<BattleMechanicViews>();
            // Goes over all stages of the level, not just the current one. The true argument
            // accepts inactive views, since a building without a shield mechanic still has its
            // view.
            for (int s = 0; s < info->StagesCount(); ++s) {
                for (Building* building : info->GetStage(s).Buildings()) {
                    EXPECT_NE(views.Find<ShieldBuildingView>(*building, true), nullptr) << where;
                }
            }
            const LevelTemplate::StageEntry& entry = level.Stages[static_cast<std::size_t>(stageIndex)];
            const auto buildings = info->CurrentBuildings();
            // Template entries and built buildings are matched by index, so this relies on the
            // factory keeping the template's order.
            for (std::size_t b = 0; b < entry.Buildings.size(); ++b) {
                const BuildingMechanicsSettings& mechanics = entry.Buildings[b].Settings.Mechanics;
                const Building& building = *buildings[b];
                // Without the true argument only active views are found. Each comparison works
                // both ways: a placed mechanic must have an active view, and one that was not
                // placed must have none.
                EXPECT_EQ(views.Find<TurretBuildingView>(building) != nullptr, mechanics.Turret.has_value()) << where;
                EXPECT_EQ(views.Find<ShieldBuildingView>(building) != nullptr, mechanics.Shield.has_value()) << where;
                EXPECT_EQ(views.Find<PropagandaBuildingView>(building) != nullptr, mechanics.Propaganda.has_value())
                    << where;
                EXPECT_EQ(views.Find<AdditionalFightersBuildingView>(building) != nullptr, mechanics.Bonus.has_value())
                    << where;
            }
            std::vector<EBattleMechanicType> reported;
            context.Resolve<BattleMechanicsSystem>().GetActiveMechanics(*info->CurrentStage(), reported);
            const std::set<EBattleMechanicType> expected =
                PlacedKinds(entry, context.Resolve<MechanicConfigsLibrary>());
            // Turning the report into a set drops its order and repeats, so only the kinds are
            // compared.
            EXPECT_EQ(std::set<EBattleMechanicType>(reported.begin(), reported.end()), expected) << where;
            // Collected over all files for the last check: four building mechanics and two zone
            // directions make six kinds.
            seen.insert(expected.begin(), expected.end());
            EXPECT_TRUE(log.Errors().empty()) << where << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
            EXPECT_TRUE(log.Warnings().empty()) << where << ": " << (log.Warnings().empty() ? "" : log.Warnings()[0]);
            // Done before info goes out of scope at the end of this pass, as the controller was
            // given a reference to it.
            context.LevelController.Unload();
        }
    }
    // The campaign shows every kind somewhere.
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
