// The data of an animation state machine, as authored: parameters, clips of keyframed float
// tracks with named events, states and the transitions between them.
//
// Load reads the JSON form documented in docs/formats/animator.md; every problem (unknown key,
// wrong type, bad value) is logged with the source and the path inside the file, and the value
// falls back to its documented default. Names are resolved later by AnimatorController::Compile.
// Plain records, safe to copy and to build in code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/tween/Curve.h"

namespace platform {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultValue = false;  // bools only
};

// One float property over the clip's time; the property is bound to a setter per Animator.
struct AnimationTrack {
    std::string property;
    Curve curve;
};

struct AnimationEventKey {
    float time = 0.0f;
    std::string name;
};

struct AnimationClip {
    std::string name;
    std::optional<float> length;  // none: the latest key or event time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEventKey> events;
};

struct AnimatorState {
    std::string name;
    std::string clip;  // empty: a state that animates nothing
    float speed = 1.0f;
};

// A trigger holds when set; a bool when it equals value.
struct TransitionCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorTransition {
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    std::optional<float> exitTime;  // normalized time of the source state; none: at once
};

struct AnimatorDefinition {
    static constexpr std::string_view AnyState = "*";

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    // Reads the JSON form; source names the file in messages.
    [[nodiscard]] static AnimatorDefinition Load(const nlohmann::json& json, std::string_view source);
};

}  // namespace platform
