// One object's animation state machine: plays the clip of its current state into bound float
// properties, follows transitions on triggers, bools and exit times, and raises named events.
//
// Each Update advances the current state by deltaTime x Speed() x the state's speed. Transitions
// without an exit time fire as soon as their conditions hold; with one, at the update that
// reaches that normalized time (a looping state: each loop pass reaches it again; a non-looping
// one: any time after it) while the conditions hold. Any-state transitions are checked first,
// then the state's own, in definition order; an any-state transition into the current state
// fires only on a trigger. Firing consumes the transition's triggers; a trigger nobody consumes
// stays set until ResetTrigger. Time left over after a transition plays on in the new state, so
// one long frame may cross several states. Switching does not blend; properties the new state
// does not animate keep their last values.
//
// Events fire in time order as the playhead crosses them: once per pass of a looping clip, even
// when one update spans several passes; an event at a state's start fires when it is entered.
// A handler may set parameters, Play or disable the animator: the update in progress stops and
// the change applies. A handler must not destroy the animator.
//
// Disabled, the animator is frozen (no time, no events, no writes); enabling it again starts
// over in the default state with parameters at their defaults. Setters, the controller and the
// frame loop given to Attach must outlive the animator. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorHash.h"
#include "platform/core/Event.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

class Animator {
public:
    using Setter = std::function<void(float)>;

    // Starts in the controller's default state; a null or empty controller animates nothing.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    [[nodiscard]] static constexpr std::uint32_t Hash(std::string_view name) { return AnimatorHash(name); }

    // Routes a named property to setter (replacing an earlier one); false when no clip animates it.
    bool BindProperty(std::string_view property, Setter setter);
    // Updates once per frame in the Update phase, by scaled or unscaled time; replaces an earlier Attach.
    void Attach(FrameLoop& loop, bool unscaledTime = false, int order = LoopOrder::Default);
    void Detach();
    void Update(float deltaTime);

    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    // Multiplies every state's speed; negative reads as 0.
    void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
    [[nodiscard]] float Speed() const { return _speed; }

    // Unknown hashes and parameters of the other kind are logged and ignored.
    void SetTrigger(std::uint32_t hash);
    void ResetTrigger(std::uint32_t hash);
    void SetBool(std::uint32_t hash, bool value);
    [[nodiscard]] bool GetBool(std::uint32_t hash) const;

    // Jumps to a state at a normalized time, without a transition; false for an unknown state.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty when there are no states.
    [[nodiscard]] std::string_view CurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view stateName) const;
    // Time in the current state over its clip's length; grows past 1 as a looping clip repeats.
    [[nodiscard]] float NormalizedTime() const;

    // Raised with the event's name; the text is valid during the call.
    Event<std::string_view> AnimationEvent;

private:
    static constexpr int MaxSwitchesPerUpdate = 16;

    [[nodiscard]] const AnimatorController::Clip* CurrentClip() const;
    [[nodiscard]] bool ConditionsHold(const AnimatorController::Transition& transition) const;
    [[nodiscard]] bool MayFire(const AnimatorController::Transition& transition) const;
    bool TakeImmediateTransition();
    int FindExitTransition(double from, double to, double& at) const;
    void Take(const AnimatorController::Transition& transition);
    void Enter(int state);
    void FireEvents(const AnimatorController::Clip& clip, double from, double to, bool includeFrom,
                    std::uint32_t revision);
    void ApplyProperties();
    void ResetParameters();
    int FindParameter(std::uint32_t hash, AnimatorParameterType type, std::string_view method) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Setter> _setters;
    std::vector<std::uint8_t> _parameters;
    int _state = -1;
    double _time = 0.0;
    bool _entered = true;
    bool _enabled = true;
    bool _warnedLoop = false;
    float _speed = 1.0f;
    // Bumped by Play and SetEnabled, so an event handler's change ends the update in progress.
    std::uint32_t _revision = 0;
    FrameLoop* _loop = nullptr;
    LoopCallbackId _callback = 0;
    bool _unscaled = false;
};

}  // namespace platform
