/*
 * Walks a parsed JSON tree and copies it into definition records, warning and carrying on where a
 * value has the wrong kind. Load makes one Reader for the source and hands it to ReadClip,
 * ReadTransition and, through ReadClip, ReadKey, together with a path that grows at each level, so
 * a message can point at the exact spot. The Reader methods check kinds and supply fallbacks;
 * names that are missing, repeated or unknown pass through for AnimatorController::Compile to
 * judge.
 */
#include "platform/anim/AnimatorDefinition.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Reads one file, prefixing every message with the source and the path inside it.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    void Warn(const std::string& path, std::string_view text) const {
        Log::Warning("AnimatorDefinition", "Load",
                     std::string(_source) + ": " + path + ": " + std::string(text));
    }

    // False (and a warning) unless value is an object; unknown keys are reported and skipped.
    bool Object(const Json& value, const std::string& path,
                std::initializer_list<std::string_view> keys) const {
        if (!value.is_object()) {
            Warn(path, "expected an object; skipped");
            return false;
        }
        // Unknown keys do not affect the result: a misspelt key is reported, and the value it was
        // meant for then reads as absent and takes its fallback.
        for (const auto& [key, unused] : value.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Warn(path, "unknown key '" + key + "'; skipped");
            }
        }
        return true;
    }

    // The array under key, or null when absent (a non-array is reported).
    const Json* Array(const Json& object, const char* key, const std::string& path) const {
        auto it = object.find(key);
        if (it == object.end()) {
            // Absence is silent because the sections are optional. An explicit JSON null counts as
            // present and is reported as not being an array.
            return nullptr;
        }
        if (!it->is_array()) {
            Warn(path + "." + key, "expected an array; ignored");
            return nullptr;
        }
        // Points into the caller's JSON tree, so it is valid only while that tree lives unchanged.
        return &*it;
    }

    std::string String(const Json& object, const char* key, const std::string& path,
                       std::string fallback = {}) const {
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        if (!it->is_string()) {
            Warn(path + "." + key, "expected a string; using \"" + fallback + "\"");
            return fallback;
        }
        return it->get<std::string>();
    }

    // Keeps an absent number apart from 0, which matters for length and exitTime. Integers pass
    // is_number too and are converted to float.
    std::optional<float> OptionalNumber(const Json& object, const char* key, const std::string& path) const {
        auto it = object.find(key);
        if (it == object.end()) {
            return std::nullopt;
        }
        if (!it->is_number()) {
            Warn(path + "." + key, "expected a number; ignored");
            return std::nullopt;
        }
        return it->get<float>();
    }

    float Number(const Json& object, const char* key, const std::string& path, float fallback) const {
        auto it = object.find(key);
        // Checks the kind before delegating so that the warning can name the fallback instead of
        // saying the value is ignored. A speed written as the string "2" therefore warns and
        // yields 1. Past this check, OptionalNumber comes back empty only when the key is absent.
        if (it != object.end() && !it->is_number()) {
            Warn(path + "." + key, "expected a number; using " + std::to_string(fallback));
            return fallback;
        }
        return OptionalNumber(object, key, path).value_or(fallback);
    }

    bool Bool(const Json& object, const char* key, const std::string& path, bool fallback) const {
        auto it = object.find(key);
        if (it == object.end()) {
            return fallback;
        }
        // Numbers are not accepted as booleans: a loop of 1 is reported and becomes false.
        if (!it->is_boolean()) {
            Warn(path + "." + key,
                 std::string("expected true or false; using ") + (fallback ? "true" : "false"));
            return fallback;
        }
        return it->get<bool>();
    }

private:
    // A view, not a copy: the text must outlive the Reader. Load meets this by keeping its Reader
    // local to the call.
    std::string_view _source;
};

// Extends a path by one array element: "root", "clips" and 2 give "root.clips[2]", and nested
// calls build up to "root.clips[2].tracks[0].keys[1]". Indices are zero-based positions in the
// JSON array.
std::string At(const std::string& path, const char* key, std::size_t index) {
    return path + "." + key + "[" + std::to_string(index) + "]";
}

Keyframe ReadKey(const Reader& reader, const Json& json, const std::string& path) {
    Keyframe key;
    if (!reader.Object(json, path, {"time", "value", "ease", "inTangent", "outTangent"})) {
        return key;
    }
    key.time = reader.Number(json, "time", path, 0.0f);
    key.value = reader.Number(json, "value", path, 0.0f);
    key.inTangent = reader.Number(json, "inTangent", path, 0.0f);
    key.outTangent = reader.Number(json, "outTangent", path, 0.0f);
    // One JSON key covers two fields: Smooth and Step choose an interpolation mode, while other
    // text is tried as an ease name. An absent ease takes the same route as a written "Linear".
    // The tangents above are stored whichever is chosen.
    const std::string ease = reader.String(json, "ease", path, "Linear");
    if (ease == "Smooth") {
        key.interpolation = KeyInterpolation::Smooth;
    } else if (ease == "Step") {
        key.interpolation = KeyInterpolation::Step;
    } else if (!TryParseEase(ease, key.ease)) {
        reader.Warn(path + ".ease", "unknown ease '" + ease + "'; using Linear");
    }
    return key;
}

AnimationClip ReadClip(const Reader& reader, const Json& json, const std::string& path) {
    AnimationClip clip;
    if (!reader.Object(json, path, {"name", "length", "loop", "tracks", "events"})) {
        // The clip returned here has no name, so the caller can append it without a check and
        // Compile will skip it.
        return clip;
    }
    clip.name = reader.String(json, "name", path);
    // Stays optional so that Compile can tell a missing length, which it derives from keys and
    // events, from an authored 0, which it keeps.
    clip.length = reader.OptionalNumber(json, "length", path);
    clip.loop = reader.Bool(json, "loop", path, false);
    if (const Json* tracks = reader.Array(json, "tracks", path)) {
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            const std::string trackPath = At(path, "tracks", i);
            const Json& track = (*tracks)[i];
            if (!reader.Object(track, trackPath, {"property", "keys"})) {
                // Leaves the broken track out, while i still advances, so later paths keep
                // matching positions in the file rather than in clip.tracks.
                continue;
            }
            AnimationTrack result;
            result.property = reader.String(track, "property", trackPath);
            if (const Json* keys = reader.Array(track, "keys", trackPath)) {
                for (std::size_t k = 0; k < keys->size(); ++k) {
                    result.curve.AddKey(ReadKey(reader, (*keys)[k], At(trackPath, "keys", k)));
                }
            }
            // A track without keys is still added, with an empty curve; its property therefore
            // counts as animated once compiled.
            clip.tracks.push_back(std::move(result));
        }
    }
    if (const Json* events = reader.Array(json, "events", path)) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            const std::string eventPath = At(path, "events", i);
            const Json& event = (*events)[i];
            if (!reader.Object(event, eventPath, {"time", "name"})) {
                continue;
            }
            // Braces evaluate left to right, so a bad time is reported before a bad name. Range
            // and order are not checked here; Compile clamps and sorts events once the clip's
            // length is known.
            clip.events.push_back(
                {reader.Number(event, "time", eventPath, 0.0f), reader.String(event, "name", eventPath)});
        }
    }
    return clip;
}

AnimatorTransition ReadTransition(const Reader& reader, const Json& json, const std::string& path) {
    AnimatorTransition transition;
    if (!reader.Object(json, path, {"from", "to", "conditions", "exitTime"})) {
        // Both state names are empty here. Compile finds no state with an empty name and drops the
        // transition, so the caller need not check.
        return transition;
    }
    transition.from = reader.String(json, "from", path);
    transition.to = reader.String(json, "to", path);
    transition.exitTime = reader.OptionalNumber(json, "exitTime", path);
    if (const Json* conditions = reader.Array(json, "conditions", path)) {
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            const std::string conditionPath = At(path, "conditions", i);
            const Json& condition = (*conditions)[i];
            if (!reader.Object(condition, conditionPath, {"parameter", "is"})) {
                continue;
            }
            // An absent "is" means true, so a bool condition can be written with its parameter
            // alone. A missing parameter name becomes an empty string, which Compile cannot
            // resolve, and the whole transition is dropped there.
            transition.conditions.push_back({reader.String(condition, "parameter", conditionPath),
                                             reader.Bool(condition, "is", conditionPath, true)});
        }
    }
    return transition;
}

}  // namespace

AnimatorDefinition AnimatorDefinition::Load(const nlohmann::json& json, std::string_view source) {
    const Reader reader(source);
    AnimatorDefinition definition;
    // A root that is not an object gives an empty definition, which compiles to a controller
    // without states.
    if (!reader.Object(json, "root", {"parameters", "clips", "states", "transitions", "defaultState"})) {
        return definition;
    }
    definition.defaultState = reader.String(json, "defaultState", "root");
    if (const Json* parameters = reader.Array(json, "parameters", "root")) {
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const std::string path = At("root", "parameters", i);
            const Json& parameter = (*parameters)[i];
            if (!reader.Object(parameter, path, {"name", "type", "default"})) {
                continue;
            }
            AnimatorParameter result;
            result.name = reader.String(parameter, "name", path);
            // The comparison is exact: "Bool" with a capital is reported as unknown and the
            // parameter stays a trigger.
            const std::string type = reader.String(parameter, "type", path, "trigger");
            if (type == "bool") {
                result.type = AnimatorParameterType::Bool;
            } else if (type != "trigger") {
                reader.Warn(path + ".type", "unknown type '" + type + "'; using trigger");
            }
            // Read for triggers as well, so a wrong kind is reported either way; Compile discards
            // the value unless the parameter is a bool.
            result.defaultValue = reader.Bool(parameter, "default", path, false);
            definition.parameters.push_back(std::move(result));
        }
    }
    if (const Json* clips = reader.Array(json, "clips", "root")) {
        for (std::size_t i = 0; i < clips->size(); ++i) {
            // Appended even when malformed, unlike parameters and states, which are left out here;
            // the nameless result is removed by Compile.
            definition.clips.push_back(ReadClip(reader, (*clips)[i], At("root", "clips", i)));
        }
    }
    if (const Json* states = reader.Array(json, "states", "root")) {
        for (std::size_t i = 0; i < states->size(); ++i) {
            const std::string path = At("root", "states", i);
            const Json& state = (*states)[i];
            if (!reader.Object(state, path, {"name", "clip", "speed"})) {
                continue;
            }
            // The values follow the member order of AnimatorState: name, clip, speed. Reordering
            // that struct would swap name and clip without a compile error. A negative speed is
            // passed on as it is, for Compile to set to 0.
            definition.states.push_back({reader.String(state, "name", path),
                                         reader.String(state, "clip", path),
                                         reader.Number(state, "speed", path, 1.0f)});
        }
    }
    // The states section need not come first in the file: from and to are kept as text, and
    // nothing is looked up until Compile.
    if (const Json* transitions = reader.Array(json, "transitions", "root")) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            definition.transitions.push_back(
                ReadTransition(reader, (*transitions)[i], At("root", "transitions", i)));
        }
    }
    return definition;
}

}  // namespace platform
