// A compiled animation state machine: an AnimatorDefinition with every name checked and
// resolved to an index, shared read-only by all Animators that play it.
//
// Compile reports each problem with the source and drops or repairs what it names: duplicate
// names (the first wins), states whose clip is missing (they animate nothing), transitions to or
// from unknown states or on unknown parameters (dropped), transitions with neither a condition
// nor an exit time (given exit time 1), events past a clip's end (moved to the end), negative
// speeds and lengths (0). An unknown or empty default state means the first state. A controller
// without states is valid and animates nothing. Immutable once built; any thread may read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorDefinition.h"

namespace platform {

class AnimatorController {
public:
    struct Track {
        int property = -1;
        Curve curve;
    };
    struct Clip {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<AnimationEventKey> events;  // sorted by time
    };
    struct State {
        std::string name;
        std::uint32_t hash = 0;
        int clip = -1;
        float speed = 1.0f;
        std::vector<int> transitions;  // in definition order
    };
    struct Condition {
        int parameter = -1;
        bool value = true;
    };
    struct Transition {
        int to = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.0f;
        bool usesTrigger = false;
    };
    struct Parameter {
        std::string name;
        std::uint32_t hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        bool defaultValue = false;
    };

    [[nodiscard]] static std::shared_ptr<const AnimatorController> Compile(
        const AnimatorDefinition& definition, std::string_view source);
    // Parses JSON text (docs/formats/animator.md) and compiles it; text that is not JSON is
    // logged and gives an empty controller.
    [[nodiscard]] static std::shared_ptr<const AnimatorController> Parse(std::string_view jsonText,
                                                                         std::string_view source);

    // Indices, or -1 when unknown.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindState(std::uint32_t hash) const;
    [[nodiscard]] int FindParameter(std::uint32_t hash) const;
    [[nodiscard]] int FindProperty(std::string_view name) const;

    [[nodiscard]] const std::vector<State>& States() const { return _states; }
    [[nodiscard]] const std::vector<Clip>& Clips() const { return _clips; }
    [[nodiscard]] const std::vector<Transition>& Transitions() const { return _transitions; }
    // Indices into Transitions() of the any-state transitions, checked before the current state's.
    [[nodiscard]] const std::vector<int>& AnyStateTransitions() const { return _anyState; }
    [[nodiscard]] const std::vector<Parameter>& Parameters() const { return _parameters; }
    // Every property name some track animates, in first-use order.
    [[nodiscard]] const std::vector<std::string>& Properties() const { return _properties; }
    [[nodiscard]] int DefaultState() const { return _defaultState; }

private:
    std::vector<State> _states;
    std::vector<Clip> _clips;
    std::vector<Transition> _transitions;
    std::vector<int> _anyState;
    std::vector<Parameter> _parameters;
    std::vector<std::string> _properties;
    int _defaultState = -1;
};

}  // namespace platform
