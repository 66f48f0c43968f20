/*
 * Reads a stage's scripted tutorial from JSON and checks it against the names of the stage's
 * buildings. Load handles the top-level fields and passes each entry of the step list to
 * TutorialReader::Step, which uses Names for the building lists. Failures travel up as a false
 * result while reading goes on, so one run can log problems in several steps. The caller's object
 * is written only when everything held up.
 */
#include "battle/levels/LevelTutorialData.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "battle/levels/TemplateJsonReader.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

namespace {

using nlohmann::json;

// Adds the building name checks to the JSON reader and fixes the fallbacks to false and an empty
// string. It keeps a reference to the name set, so it must not outlive the set given to Load.
class TutorialReader : public TemplateJsonReader {
public:
    TutorialReader(std::string_view source, const std::set<std::string>& names)
        : TemplateJsonReader("LevelTutorialTemplate", source), _names(names) {}

    bool Bool(const json& object, const char* key, const std::string& place) const {
        return TemplateJsonReader::Bool(object, key, place, false);
    }
    std::string String(const json& object, const char* key, const std::string& place) const {
        return TemplateJsonReader::String(object, key, place, {});
    }

    // False when a name is not one of the stage's buildings (the tutorial is then unusable).
    bool Names(const json& object, const char* key, const std::string& place, std::vector<std::string>& out) {
        // A missing list is valid and leaves out as it was. The test also guards the lookup below,
        // as operator[] on a const json must not be given an absent key.
        if (!object.contains(key)) {
            return true;
        }
        const json& value = object[key];
        if (!value.is_array()) {
            Warn(place + "." + key, "not a list of building names");
            return false;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string at = place + "." + key + "[" + std::to_string(i) + "]";
            // The type test has to come first, because get throws on a value that is not a string.
            if (!value[i].is_string() || !_names.contains(value[i].get<std::string>())) {
                Warn(at, "not a building of the stage");
                // Stops at the first bad entry and keeps the earlier ones: with b1 and b2 known,
                // ["b1", "x", "b2"] leaves only b1 in out.
                return false;
            }
            out.push_back(value[i].get<std::string>());
        }
        return true;
    }

    bool Step(const json& value, const std::string& place, LevelTutorialTemplate::Step& out) {
        if (!value.is_object()) {
            Warn(place, "not an object");
            return false;
        }
        CheckKeys(value, place,
                  {"buildingsToHideBeforeTutorial", "buildingsToShowBeforeTutorial",
                   "isNecessaryToUseSources", "source", "isNecessaryToUseTarget", "target", "description",
                   "isShowHandTutorial", "isShowTeacher"});
        bool ok = Names(value, "buildingsToHideBeforeTutorial", place, out.BuildingsToHideBeforeTutorial);
        // The call stands left of && so that it runs even when ok is already false; the other way
        // round, a bad first list would hide the mistakes in the later ones.
        ok = Names(value, "buildingsToShowBeforeTutorial", place, out.BuildingsToShowBeforeTutorial) && ok;
        ok = Names(value, "source", place, out.Source) && ok;
        out.IsNecessaryToUseSources = Bool(value, "isNecessaryToUseSources", place);
        out.IsNecessaryToUseTarget = Bool(value, "isNecessaryToUseTarget", place);
        out.Target = String(value, "target", place);
        out.DescriptionLocalizedString = String(value, "description", place);
        out.IsShowHandTutorial = Bool(value, "isShowHandTutorial", place);
        out.IsShowTeacher = Bool(value, "isShowTeacher", place);
        if (!_names.contains(out.Target)) {
            Warn(place + ".target", "a step needs a target building of the stage");
            ok = false;
        }
        // Source is also empty when its first entry was rejected, so an unknown first source on a
        // step with a hand logs two warnings.
        if (out.IsShowHandTutorial && out.Source.empty()) {
            Warn(place + ".source", "a step that shows the hand needs at least one source");
            ok = false;
        }
        return ok;
    }

private:
    const std::set<std::string>& _names;
};

}  // namespace

bool LevelTutorialTemplate::Load(const json& value, std::string_view source, const std::string& place,
                                 const std::set<std::string>& names, LevelTutorialTemplate& out) {
    TutorialReader reader(source, names);
    if (!value.is_object()) {
        reader.Warn(place, "not an object; the stage has no tutorial");
        return false;
    }
    reader.CheckKeys(value, place,
                     {"tutorialId", "delayBeforeStart", "buildingsToHideBeforeTutorial", "tutorialSteps"});
    // Filled locally, so a tutorial that fails halfway leaves out untouched.
    LevelTutorialTemplate tutorial;
    tutorial.TutorialId = reader.String(value, "tutorialId", place);
    if (value.contains("delayBeforeStart")) {
        // A bad delay does not clear ok: -1 is logged, the delay stays 0 and the tutorial is kept.
        if (value["delayBeforeStart"].is_number() && value["delayBeforeStart"].get<float>() >= 0.0f) {
            tutorial.DelayBeforeStart = value["delayBeforeStart"].get<float>();
        } else {
            reader.Warn(place + ".delayBeforeStart", "not a number of seconds from 0 up; 0 used");
        }
    }
    bool ok =
        reader.Names(value, "buildingsToHideBeforeTutorial", place, tutorial.BuildingsToHideBeforeTutorial);
    if (!value.contains("tutorialSteps") || !value["tutorialSteps"].is_array() ||
        value["tutorialSteps"].empty()) {
        reader.Warn(place + ".tutorialSteps", "a tutorial needs at least one step");
        ok = false;
    } else {
        const json& steps = value["tutorialSteps"];
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Step step;
            // Step is called before ok is looked at, so with steps 0 and 2 broken both are logged.
            // Broken steps are appended too, which does no harm because the whole tutorial is then
            // dropped below.
            ok = reader.Step(steps[i], place + ".tutorialSteps[" + std::to_string(i) + "]", step) && ok;
            tutorial.TutorialSteps.push_back(std::move(step));
        }
    }
    if (!ok) {
        reader.Warn(place, "the tutorial is dropped; the stage plays without it");
        return false;
    }
    out = std::move(tutorial);
    return true;
}

}  // namespace brevok::Gameplays
