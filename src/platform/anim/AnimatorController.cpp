/*
 * Turns an authored definition into tables linked by index, and looks entries up in them. Compile
 * works in passes that lean on the tables already filled: parameters, then clips, which collect
 * property names on the way, then states, which need clip indices, then transitions, which need
 * state and parameter indices; the default state is settled last. Parse puts JSON reading and
 * AnimatorDefinition::Load in front of the same path. Skipped entries never enter a table, so an
 * index counts what was kept, not the position in the definition.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorHash.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

void Warn(std::string_view source, const std::string& text) {
    Log::Warning("AnimatorController", "Compile", std::string(source) + ": " + text);
}

// Linear search that works on any record type with a name field. Compile uses it both to resolve
// references and, before each insertion, to detect duplicates, which is why the first definition
// of a name is the one kept.
template <class Records>
int IndexOf(const Records& records, std::string_view name) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Compile(const AnimatorDefinition& definition,
                                                                      std::string_view source) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;

    for (const AnimatorParameter& parameter : definition.parameters) {
        if (parameter.name.empty() || IndexOf(c._parameters, parameter.name) >= 0) {
            Warn(source, "parameter '" + parameter.name + "' is unnamed or defined twice; skipped");
            continue;
        }
        // A default given for a trigger is masked to false here, so triggers start unset whatever
        // the definition says.
        c._parameters.push_back({parameter.name, AnimatorHash(parameter.name), parameter.type,
                                 parameter.type == AnimatorParameterType::Bool && parameter.defaultValue});
    }

    for (const AnimationClip& clip : definition.clips) {
        if (clip.name.empty() || IndexOf(c._clips, clip.name) >= 0) {
            Warn(source, "clip '" + clip.name + "' is unnamed or defined twice; skipped");
            continue;
        }
        Clip compiled;
        compiled.name = clip.name;
        compiled.loop = clip.loop;
        float latest = 0.0f;
        for (const AnimationTrack& track : clip.tracks) {
            if (track.property.empty()) {
                Warn(source, "clip '" + clip.name + "': a track has no property; skipped");
                continue;
            }
            // Property names are shared across clips: two clips animating the same name get the
            // same index, so one setter can serve both.
            auto known = std::find(c._properties.begin(), c._properties.end(), track.property);
            if (known == c._properties.end()) {
                c._properties.push_back(track.property);
                // push_back may reallocate and invalidate known, so it is taken afresh before the
                // index is computed from it.
                known = c._properties.end() - 1;
            }
            compiled.tracks.push_back({static_cast<int>(known - c._properties.begin()), track.curve});
            latest = std::max(latest, track.curve.EndTime());
        }
        for (const AnimationEventKey& event : clip.events) {
            latest = std::max(latest, event.time);
        }
        // An authored length wins even when keys or events run past it. Without one, a last key at
        // 1.5 and an event at 2 give length 2; a clip with neither gets 0.
        compiled.length = clip.length.value_or(latest);
        if (compiled.length < 0.0f) {
            Warn(source, "clip '" + clip.name + "': negative length; using 0");
            compiled.length = 0.0f;
        }
        // Iterates by copy because the definition is const and the time may be changed before the
        // event is moved into the clip.
        for (AnimationEventKey event : clip.events) {
            if (event.time < 0.0f || event.time > compiled.length) {
                Warn(source, "clip '" + clip.name + "': event '" + event.name +
                                 "' lies outside the clip; moved inside");
                event.time = std::clamp(event.time, 0.0f, compiled.length);
            }
            compiled.events.push_back(std::move(event));
        }
        // Stable, so events sharing a time keep their authored order. Clamping can create such
        // ties: with length 1, events authored at 3 and then 2 both land on 1 and stay in that
        // order.
        std::stable_sort(
            compiled.events.begin(), compiled.events.end(),
            [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
        c._clips.push_back(std::move(compiled));
    }

    for (const AnimatorState& state : definition.states) {
        // The any-state marker is refused as a name because a transition's from could not tell
        // such a state from the wildcard.
        if (state.name.empty() || state.name == AnimatorDefinition::AnyState ||
            IndexOf(c._states, state.name) >= 0) {
            Warn(source, "state '" + state.name + "' is unnamed, reserved or defined twice; skipped");
            continue;
        }
        State compiled;
        compiled.name = state.name;
        compiled.hash = AnimatorHash(state.name);
        if (!state.clip.empty()) {
            // An empty clip name is a legitimate choice and leaves clip at -1 silently; an unknown
            // name ends at the same -1 but is reported.
            compiled.clip = IndexOf(c._clips, state.clip);
            if (compiled.clip < 0) {
                Warn(source, "state '" + state.name + "' uses unknown clip '" + state.clip +
                                 "'; it animates nothing");
            }
        }
        compiled.speed = state.speed;
        if (compiled.speed < 0.0f) {
            Warn(source, "state '" + state.name + "': negative speed; using 0");
            compiled.speed = 0.0f;
        }
        c._states.push_back(std::move(compiled));
    }

    for (const AnimatorTransition& transition : definition.transitions) {
        const std::string label = "transition '" + transition.from + "' -> '" + transition.to + "'";
        const bool fromAny = transition.from == AnimatorDefinition::AnyState;
        // -1 stands for both the wildcard and an unknown name, so the check below has to consult
        // fromAny as well. A transition to the wildcard is dropped, since no state can carry that
        // name.
        const int from = fromAny ? -1 : IndexOf(c._states, transition.from);
        Transition compiled;
        compiled.to = IndexOf(c._states, transition.to);
        if ((!fromAny && from < 0) || compiled.to < 0) {
            Warn(source, label + " names an unknown state; dropped");
            continue;
        }
        bool valid = true;
        for (const TransitionCondition& condition : transition.conditions) {
            const int parameter = IndexOf(c._parameters, condition.parameter);
            if (parameter < 0) {
                Warn(source, label + " uses unknown parameter '" + condition.parameter + "'; dropped");
                // One unresolved condition discards the whole transition; keeping it without that
                // condition would let it fire more readily than authored.
                valid = false;
                break;
            }
            const bool trigger = c._parameters[parameter].type == AnimatorParameterType::Trigger;
            compiled.usesTrigger = compiled.usesTrigger || trigger;
            // A trigger condition is stored as true even if authored false, so there is no way to
            // wait for a trigger to be unset.
            compiled.conditions.push_back({parameter, trigger || condition.value});
        }
        if (!valid) {
            continue;
        }
        compiled.hasExitTime = transition.exitTime.has_value();
        // Negative exit times become 0. hasExitTime keeps an authored 0 distinct from no exit time
        // at all.
        compiled.exitTime = std::max(0.0f, transition.exitTime.value_or(0.0f));
        if (compiled.conditions.empty() && !compiled.hasExitTime) {
            // It would fire every frame; the end of the state is the only sensible reading.
            Warn(source, label + " has neither a condition nor an exit time; using exit time 1");
            compiled.hasExitTime = true;
            compiled.exitTime = 1.0f;
        }
        // The index is read before the push, so it is the slot the transition is about to take.
        // Appending in definition order gives each list below its checking order.
        const int index = static_cast<int>(c._transitions.size());
        c._transitions.push_back(std::move(compiled));
        if (fromAny) {
            c._anyState.push_back(index);
        } else {
            c._states[from].transitions.push_back(index);
        }
    }

    if (!c._states.empty()) {
        // Index 0 is the first state that survived: if an unnamed state precedes Idle, Idle is the
        // default. With no states the index stays -1.
        c._defaultState = definition.defaultState.empty() ? 0 : IndexOf(c._states, definition.defaultState);
        if (c._defaultState < 0) {
            Warn(source, "unknown default state '" + definition.defaultState + "'; using the first state");
            c._defaultState = 0;
        }
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view jsonText,
                                                                    std::string_view source) {
    nlohmann::json json = Json::Read(jsonText);
    // A discarded value marks text that failed to parse. Valid JSON whose root is not an object
    // passes this test, but Load then returns an empty definition, so the result is an empty
    // controller too and never null.
    if (json.is_discarded()) {
        Log::Error("AnimatorController", "Parse",
                   std::string(source) + ": not valid JSON; the animator is empty");
        return Compile(AnimatorDefinition{}, source);
    }
    return Compile(AnimatorDefinition::Load(json, source), source);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOf(_states, name);
}

int AnimatorController::FindState(std::uint32_t hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::uint32_t hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The result is the same number that Track::property holds, so setters stored by this index line
// up with the tracks.
int AnimatorController::FindProperty(std::string_view name) const {
    auto it = std::find(_properties.begin(), _properties.end(), name);
    return it == _properties.end() ? -1 : static_cast<int>(it - _properties.begin());
}

}  // namespace platform
