// A level template as data: what LevelTemplateFactory instantiates for a battle. Loaded from a JSON
// asset (key "levels/<name>", type "json"):
//
//   {
//     "name": "meadow",                                     the template's name (analytics, tools)
//     "handHint": {"showDelay": 1.5},                       optional: the looping hand that shows the
//                                                           first move, that many seconds after the
//                                                           pre-start (>= 0; default 1)
//     "camera": {"position": [x, y, z], "size": 5,          the level's camera (all fields optional;
//                "useRelativeSize": false, "minSize": 0,     defaults: (0, 0, -10), 5, false, 0, 0)
//                "maxSize": 0},
//     "stages": [                                           in play order; at least one
//       {
//         "camera": {...},                                  the stage's camera, as above
//         "hasCustomTutorial": false,                       the stage has its own tutorial
//         "tutorialBuilding": "b2",                         optional: a building name of this stage
//         "tutorial": {...},                                optional: its level tutorial
//                                                           (LevelTutorialData.h)
//         "buildings": [                                    in template order; at least one
//           {
//             "name": "b1",                                 unique in the stage
//             "position": [x, y],                           world position
//             "scale": 1,                                   world scale (> 0; default 1)
//             "startOwner": "Neutral",                      a PlayerType name (default Neutral)
//             "spawn": "Player",                            optional spawn point on this building:
//                                                           Player, Bot, PlayerOrBot, PlayerButOnlyOnePoint
//             "lanes": {"secondForward": 1, "secondSide": 0.4,   lane shape before scaling
//                       "thirdForward": 1, "thirdSide": 0.4},    (these are the defaults)
//             "population": {                               where the population numbers come from:
//               "override": {"spawnSpeed": 1,               optional; a negative or missing value
//                            "startAmount": 10,             leaves that number to the battle stats
//                            "limitAmount": 30},
//               "startUnitsMultiplier": 1},                 default 1
//             "colliderRadius": 0.5,                        the area fighters enter and leave (x scale)
//             "skin": "default",                            the view's skin id (default "")
//             "turret": {"config": "turret"},               optional battle mechanics, each naming
//             "shield": {"config": "shield"},               its config asset by id (the battle
//             "propaganda": {"config": "propaganda",        rules' configs/battle_mechanics/...):
//                            "links": ["b2", "b5"]},        linked buildings of the stage, each once;
//             "bonus": {"config": "bonus", "amount": 10}    extra fighters for the first captor
//           }                                               (amount: default the config's)
//         ],
//         "speedZones": [                                   optional circles that change the speed
//           {"config": "slow", "position": [x, y],          of fighters inside; percentage (above
//            "radius": 1.2, "percentage": -30}              -100) defaults to the config's
//         ]
//       }
//     ]
//   }
//
// Unknown keys and bad values are logged with the source and the place ("stages[0].buildings[2].scale")
// and fall back to their defaults (a broken mechanic, link or zone is dropped; unknown config ids
// are for the battle rules to find); a template without stages, a stage without buildings, or a stage
// with more than MaxBuildingsPerStage buildings fails (logged as an error).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/buildings/BuildingSettings.h"
#include "battle/levels/CameraSettings.h"
#include "battle/levels/LevelTutorialData.h"
#include "battle/buildings/MechanicsSettings.h"
#include "battle/levels/SpawnPoint.h"

namespace brevok::Gameplays {

struct LevelTemplate {
    // Every building of a stage gets a lane to every other one when the stage is set up, so a stage's
    // load grows with the square of its buildings; at this bound it stays within a frame and a few MB
    // of lanes (see bench/LevelLoadBench.cpp), ten times the largest stage we ship (24).
    static constexpr int MaxBuildingsPerStage = 256;

    struct BuildingEntry {
        BuildingSettings Settings;
        std::optional<SpawnPoint::ESpawnType> Spawn;
    };
    struct StageEntry {
        CameraSettings Camera;
        bool HasCustomTutorial = false;
        std::string TutorialBuilding;
        std::vector<BuildingEntry> Buildings;
        // The stage's scripted tutorial (see LevelTutorialData.h), by building names.
        std::optional<LevelTutorialTemplate> Tutorial;
        std::vector<SpeedZoneSettings> SpeedZones;
    };

    std::string Name;
    CameraSettings Camera;
    std::vector<StageEntry> Stages;
    // The hand hint's delay in seconds; none: the level shows no hint.
    std::optional<float> HandHintDelay;

    // Reads document into out; source names it in the log. False (logged) when it is no usable level.
    [[nodiscard]] static bool Load(const nlohmann::json& document, std::string_view source,
                                   LevelTemplate& out);
};

}  // namespace brevok::Gameplays
