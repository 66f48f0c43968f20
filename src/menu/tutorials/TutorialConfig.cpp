/*
 * Builds a tutorial from its JSON record, going from the tutorial to its steps and from each step
 * to its fade, elements and end trigger. Missing optional parts keep the defaults of their
 * structs. Keys of the tutorial and step records are checked against fixed lists, and strays are
 * only logged, so they do not stop the load.
 */
#include "menu/tutorials/TutorialConfig.h"

#include <initializer_list>

#include "platform/core/Log.h"

namespace Dravik::Tutorials {

namespace {

// Compares keys exactly, letter case included, so "Steps" is reported although "steps" is known. A
// record that is not an object has no keys to check and is passed over silently.
void WarnUnknown(const nlohmann::json& record, std::initializer_list<std::string_view> known,
                 std::string_view source, const std::string& where) {
    if (!record.is_object()) {
        return;
    }
    for (const auto& [key, value] : record.items()) {
        bool found = false;
        for (std::string_view name : known) {
            found = found || key == name;
        }
        if (!found) {
            platform::Log::Warning(
                "TutorialConfig", "Load",
                std::string(source) + ": " + where + ": unknown key '" + key + "'; skipped");
        }
    }
}

// Gives an empty text when the key is missing or holds something other than a string, so a number
// as id reads as no id.
std::string Text(const nlohmann::json& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

TutorialConfig TutorialConfig::Load(const nlohmann::json& record, std::string_view source) {
    TutorialConfig config;
    // The value() calls below throw on anything but an object, so such a record ends here as an
    // empty config with no id and no steps.
    if (!record.is_object()) {
        platform::Log::Warning("TutorialConfig", "Load",
                               std::string(source) + ": a tutorial must be an object");
        return config;
    }
    WarnUnknown(record, {"id", "steps"}, source, "tutorial");
    config._id = Text(record, "id");
    // Built once the id is known, so that warnings about the steps name their tutorial.
    const std::string where = "tutorial '" + config._id + "'";
    // value() returns a copy, which the loop keeps alive while stepRecord refers into it; a
    // missing "steps" gives an empty array and no passes.
    for (const auto& stepRecord : record.value("steps", nlohmann::json::array())) {
        WarnUnknown(stepRecord, {"id", "softStepMode", "fade", "elements", "endTrigger"}, source, where);
        TutorialStep step;
        step._id = Text(stepRecord, "id");
        step._softStepMode = static_cast<ESoftStepMode>(stepRecord.value("softStepMode", 0));
        if (auto fade = stepRecord.find("fade"); fade != stepRecord.end() && fade->is_object()) {
            step._fadeConfig._showFade = fade->value("showFade", false);
            step._fadeConfig._showDelay = fade->value("showDelay", 0.0f);
            step._fadeConfig._hideFade = fade->value("hideFade", false);
            step._fadeConfig._hideDelay = fade->value("hideDelay", 0.0f);
            step._fadeConfig._duration = fade->value("duration", 0.0f);
        }
        for (const auto& elementRecord : stepRecord.value("elements", nlohmann::json::array())) {
            TutorialUIElement element;
            element._id = Text(elementRecord, "id");
            element._parameter = Text(elementRecord, "parameter");
            if (auto animations = elementRecord.find("animations");
                animations != elementRecord.end() && animations->is_array()) {
                // Created before the ids are read, so that "animations": [] yields a present but
                // empty list, unlike a missing key. Entries that are not integers are dropped: [1,
                // "x", 2] gives FRAME and FINGER.
                element._animationIds.emplace();
                for (const auto& animation : *animations) {
                    if (animation.is_number_integer()) {
                        element._animationIds->push_back(static_cast<ETutorialAnimationId>(animation.get<int>()));
                    }
                }
            }
            step._uiElements.push_back(std::move(element));
        }
        if (auto trigger = stepRecord.find("endTrigger");
            trigger != stepRecord.end() && trigger->is_object()) {
            step._endTrigger._id = Text(*trigger, "id");
            step._endTrigger._parameter = Text(*trigger, "parameter");
        }
        config._steps.push_back(std::move(step));
    }
    // The config is still returned, but TutorialStepSystem::Activate requires at least one step.
    if (config._steps.empty()) {
        platform::Log::Warning("TutorialConfig", "Load",
                               std::string(source) + ": " + where + " has no steps");
    }
    return config;
}

}  // namespace Dravik::Tutorials
