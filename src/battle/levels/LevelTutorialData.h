// A level's scripted tutorial: the template's record by building names (LevelTutorialTemplate,
// read with the stage that names the buildings) and the same record bound to the stage's
// buildings (LevelTutorialData), which the level tutorial system plays. In the stage's "tutorial":
//
//   "tutorial": {
//     "tutorialId": "level_01",                 sent as the analytics "type"
//     "delayBeforeStart": 0.5,                  scaled seconds after the start (>= 0; default 0)
//     "buildingsToHideBeforeTutorial": ["b2"],  inactive and locked until the delay ends
//     "tutorialSteps": [                        at least one
//       {"buildingsToHideBeforeTutorial": [], "buildingsToShowBeforeTutorial": ["b2"],
//        "isNecessaryToUseSources": true, "source": ["b1"],   sources in order (default none)
//        "isNecessaryToUseTarget": true, "target": "b5",      required
//        "description": "Tutorial/Level1/Step1",              the teacher's localization term
//        "isShowHandTutorial": true, "isShowTeacher": true}
//     ]
//   }
//
// Unknown keys and bad values are logged with the source and place; a tutorial whose steps break
// the rules (no step, a step without a target, a hand without a source, a name not in the stage)
// is dropped as a whole, logged, and the stage plays without it.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brevok::Gameplays {

class Building;

struct LevelTutorialTemplate {
    struct Step {
        std::vector<std::string> BuildingsToHideBeforeTutorial;
        std::vector<std::string> BuildingsToShowBeforeTutorial;
        bool IsNecessaryToUseSources = false;
        std::vector<std::string> Source;
        bool IsNecessaryToUseTarget = false;
        std::string Target;
        std::string DescriptionLocalizedString;
        bool IsShowHandTutorial = false;
        bool IsShowTeacher = false;
    };

    std::string TutorialId;
    float DelayBeforeStart = 0.0f;
    std::vector<std::string> BuildingsToHideBeforeTutorial;
    std::vector<Step> TutorialSteps;

    // Reads value (the stage's "tutorial") into out; names are the stage's building names. False
    // (logged) when there is no usable tutorial.
    [[nodiscard]] static bool Load(const nlohmann::json& value, std::string_view source,
                                   const std::string& place, const std::set<std::string>& names,
                                   LevelTutorialTemplate& out);
};

struct LevelTutorialStepData {
    std::vector<Building*> BuildingsToHideBeforeTutorial;
    std::vector<Building*> BuildingsToShowBeforeTutorial;
    bool IsNecessaryToUseSources = false;
    std::vector<Building*> Source;
    bool IsNecessaryToUseTarget = false;
    Building* Target = nullptr;
    std::string DescriptionLocalizedString;
    bool IsShowHandTutorial = false;
    bool IsShowTeacher = false;
};

struct LevelTutorialData {
    std::string TutorialId;
    float DelayBeforeStart = 0.0f;
    std::vector<Building*> BuildingsToHideBeforeTutorial;
    std::vector<LevelTutorialStepData> TutorialSteps;
};

}  // namespace brevok::Gameplays
