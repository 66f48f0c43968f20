/*
 * Plays one object's state machine over a shared, read-only controller. Each Update takes the
 * transitions that need no exit time, then moves through the frame's time in pieces: it finds the
 * earliest exit transition, raises the events up to that point, switches, and spends what is left
 * in the new state. Only the final state's clip is written to the setters. Event handlers may call
 * back into the animator; Play and SetEnabled raise _revision, by which a running Update notices
 * that its state was replaced and stops.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Passes of a looping clip one update may play; past that the rest is skipped.
constexpr double MaxPassesPerUpdate = 1000.0;

std::string HashText(std::uint32_t hash) {
    return std::to_string(hash);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    if (!_controller) {
        // An empty controller stands in for null, so the other methods can use _controller without
        // a test.
        _controller = AnimatorController::Compile(AnimatorDefinition{}, "empty");
    }
    // Both lists run parallel to the controller's own and are indexed by its numbers, so they must
    // have their size before ResetParameters writes to them.
    _setters.resize(_controller->Properties().size());
    _parameters.resize(_controller->Parameters().size());
    ResetParameters();
    Enter(_controller->DefaultState());
}

Animator::~Animator() {
    // The loop's callback captures this and must go before the animator does. The loop is held by
    // plain pointer, so it has to outlive the attachment.
    Detach();
}

// Returns false for a property the controller does not have; binding one a second time replaces
// its setter.
bool Animator::BindProperty(std::string_view property, Setter setter) {
    const int index = _controller->FindProperty(property);
    if (index < 0) {
        return false;
    }
    _setters[index] = std::move(setter);
    return true;
}

void Animator::Attach(FrameLoop& loop, bool unscaledTime, int order) {
    // Keeps at most one callback registered, so that attaching again does not advance the animator
    // twice a frame.
    Detach();
    _loop = &loop;
    _unscaled = unscaledTime;
    _callback = loop.Add(
        FramePhase::Update,
        [this] {
            const Clock& clock = _loop->GetClock();
            Update(_unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
        },
        order);
}

void Animator::Detach() {
    if (_loop) {
        _loop->Remove(_callback);
        _loop = nullptr;
        _callback = 0;
    }
}

void Animator::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    // Raised for disabling too, so that an event handler which disables the animator also ends the
    // Update that called it.
    ++_revision;
    if (enabled) {
        // Enabling starts over: parameters set while disabled are lost, and play begins at the
        // default state, not where it stopped.
        ResetParameters();
        Enter(_controller->DefaultState());
    }
}

void Animator::ResetParameters() {
    const auto& parameters = _controller->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        _parameters[i] = parameters[i].defaultValue ? 1 : 0;
    }
}

int Animator::FindParameter(std::uint32_t hash, AnimatorParameterType type, std::string_view method) const {
    const int index = _controller->FindParameter(hash);
    // A parameter of the wrong type is treated like an unknown one, so SetTrigger cannot write to
    // a bool.
    if (index < 0 || _controller->Parameters()[index].type != type) {
        Log::Warning("Animator", method,
                     "no " + std::string(type == AnimatorParameterType::Bool ? "bool" : "trigger") +
                         " parameter with hash " + HashText(hash) + "; ignored");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::uint32_t hash) {
    if (int index = FindParameter(hash, AnimatorParameterType::Trigger, "SetTrigger"); index >= 0) {
        // Stays set until a transition uses it, ResetTrigger clears it or the animator is enabled
        // anew; setting it twice before then counts once.
        _parameters[index] = 1;
    }
}

void Animator::ResetTrigger(std::uint32_t hash) {
    if (int index = FindParameter(hash, AnimatorParameterType::Trigger, "ResetTrigger"); index >= 0) {
        _parameters[index] = 0;
    }
}

void Animator::SetBool(std::uint32_t hash, bool value) {
    if (int index = FindParameter(hash, AnimatorParameterType::Bool, "SetBool"); index >= 0) {
        _parameters[index] = value ? 1 : 0;
    }
}

bool Animator::GetBool(std::uint32_t hash) const {
    const int index = FindParameter(hash, AnimatorParameterType::Bool, "GetBool");
    return index >= 0 && _parameters[index] != 0;
}

// Switches at once without looking at transitions, but the setters see the new state only at the
// next Update.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = _controller->FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator", "Play", "no state '" + std::string(stateName) + "'; ignored");
        return false;
    }
    ++_revision;
    Enter(state);
    if (const AnimatorController::Clip* clip = CurrentClip()) {
        // Negative times count as 0, while times above 1 are kept: 1.5 on a clip of 2 seconds
        // gives 3, which a looping clip shows as 1 and any other clip as its end.
        _time = std::max(0.0f, normalizedTime) * static_cast<double>(clip->length);
    }
    return true;
}

std::string_view Animator::CurrentStateName() const {
    return _state >= 0 ? std::string_view(_controller->States()[_state].name) : std::string_view();
}

bool Animator::IsInState(std::string_view stateName) const {
    return _state >= 0 && CurrentStateName() == stateName;
}

float Animator::NormalizedTime() const {
    const AnimatorController::Clip* clip = CurrentClip();
    if (!clip || clip->length <= 0.0f) {
        // Without a clip length there is no fraction to give: 0 until the state has had its first
        // update, 1 after it.
        return _state >= 0 && !_entered ? 1.0f : 0.0f;
    }
    // Not wrapped for a looping clip: 2.5 means halfway through the third pass.
    return static_cast<float>(_time / clip->length);
}

const AnimatorController::Clip* Animator::CurrentClip() const {
    if (_state < 0) {
        return nullptr;
    }
    const int clip = _controller->States()[_state].clip;
    return clip >= 0 ? &_controller->Clips()[clip] : nullptr;
}

void Animator::Enter(int state) {
    _state = state;
    _time = 0.0;
    // Lets the next FireEvents include its starting time; otherwise an event at time 0 would never
    // fire on entry.
    _entered = true;
}

// A transition without conditions always holds.
bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if ((_parameters[condition.parameter] != 0) != condition.value) {
            return false;
        }
    }
    return true;
}

bool Animator::MayFire(const AnimatorController::Transition& transition) const {
    // Without a trigger to consume, an any-state transition into the current state would
    // restart it every frame.
    if (transition.to == _state && !transition.usesTrigger) {
        return false;
    }
    // With a trigger, a transition into the current state may restart it, since Take uses the
    // trigger up.
    return ConditionsHold(transition);
}

// Clears every trigger the transition names, so one SetTrigger causes one switch; bools keep their
// value.
void Animator::Take(const AnimatorController::Transition& transition) {
    const auto& parameters = _controller->Parameters();
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
            _parameters[condition.parameter] = 0;
        }
    }
    Enter(transition.to);
}

// Any-state transitions go before the state's own, and within each list the first that may fire
// wins. Needs a current state, which Update checks.
bool Animator::TakeImmediateTransition() {
    const auto& transitions = _controller->Transitions();
    for (int index : _controller->AnyStateTransitions()) {
        if (!transitions[index].hasExitTime && MayFire(transitions[index])) {
            Take(transitions[index]);
            return true;
        }
    }
    for (int index : _controller->States()[_state].transitions) {
        if (!transitions[index].hasExitTime && ConditionsHold(transitions[index])) {
            Take(transitions[index]);
            return true;
        }
    }
    return false;
}

// Finds the exit transition reached first between from and to, and puts its time in at; without
// one it returns -1 and at equals to.
int Animator::FindExitTransition(double from, double to, double& at) const {
    const AnimatorController::Clip* clip = CurrentClip();
    const double length = clip ? clip->length : 0.0;
    const bool loop = clip && clip->loop;
    const auto& transitions = _controller->Transitions();
    int chosen = -1;
    double best = to;
    auto consider = [&](int index, bool fromAnyState) {
        const AnimatorController::Transition& transition = transitions[index];
        if (!transition.hasExitTime || !(fromAnyState ? MayFire(transition) : ConditionsHold(transition))) {
            return;
        }
        // Without a clip length, or when a clip that does not loop is already past the exit time,
        // the transition is due at once.
        double point = from;
        if (length > 0.0) {
            const double target = transition.exitTime * length;
            if (from <= target) {
                point = target;
            } else if (loop) {
                // Moves the exit point to the first pass not yet behind from. With length 2, exit
                // time 0.75 and from 3.6, the target is 1.5, ceil(2.1 / 2) is 2, and the point is
                // 5.5.
                point = target + std::ceil((from - target) / length) * length;
            }
        }
        // On equal times the one looked at first stays, so any-state transitions win ties.
        if (point <= best && (chosen < 0 || point < best)) {
            best = point;
            chosen = index;
        }
    };
    for (int index : _controller->AnyStateTransitions()) {
        consider(index, true);
    }
    for (int index : _controller->States()[_state].transitions) {
        consider(index, false);
    }
    at = chosen >= 0 ? best : to;
    return chosen;
}

void Animator::FireEvents(const AnimatorController::Clip& clip, double from, double to, bool includeFrom,
                          std::uint32_t revision) {
    const double length = clip.length;
    // The start is left out because the previous step has already fired it; only a state just
    // entered includes it.
    auto crossed = [&](double t) { return (t > from && t <= to) || (includeFrom && t == from); };
    if (!clip.loop || length <= 0.0) {
        // Once a clip that does not loop is past its end, both limits equal its length and nothing
        // more is crossed, so an event at the very end fires once.
        from = std::min(from, length);
        to = std::min(to, length);
        for (const AnimationEventKey& event : clip.events) {
            if (crossed(event.time)) {
                AnimationEvent.Invoke(event.name);
                if (_revision != revision) {
                    return;
                }
            }
        }
        return;
    }
    // Event times are shifted by whole passes. With length 2 and an event at 0.5, a step from 1.8
    // to 2.7 covers passes 0 and 1, tests 0.5 and 2.5, and fires the second.
    const double firstPass = std::floor(from / length);
    const double lastPass = std::min(std::floor(to / length), firstPass + MaxPassesPerUpdate);
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        const double base = pass * length;
        for (const AnimationEventKey& event : clip.events) {
            if (crossed(base + event.time)) {
                AnimationEvent.Invoke(event.name);
                // The handler has called Play or SetEnabled, so the rest of this clip's events no
                // longer apply.
                if (_revision != revision) {
                    return;
                }
            }
        }
    }
}

void Animator::Update(float deltaTime) {
    if (!_enabled || _state < 0) {
        return;
    }
    const std::uint32_t revision = _revision;
    double remaining = std::max(0.0f, deltaTime) * static_cast<double>(_speed);
    int switches = 0;
    // Taken before any time passes, so a state that is left again here raises no events. The limit
    // keeps states that lead into each other from looping for ever.
    while (switches < MaxSwitchesPerUpdate && TakeImmediateTransition()) {
        ++switches;
    }
    for (;;) {
        const double stateSpeed = _controller->States()[_state].speed;
        const double from = _time;
        const double to = from + remaining * stateSpeed;
        double at = to;
        const int chosen = FindExitTransition(from, to, at);
        if (const AnimatorController::Clip* clip = CurrentClip()) {
            FireEvents(*clip, from, at, _entered, revision);
            // Returns before _entered and _time are written, so the values set by the handler's
            // Play stay; the setters follow at the next Update.
            if (_revision != revision) {
                return;
            }
        }
        // Cleared only after the events have fired, as FireEvents has just used it.
        _entered = false;
        _time = at;
        if (chosen < 0) {
            break;
        }
        // Gives up for this update without taking the transition, still writes the properties
        // below, and warns once per animator.
        if (++switches > MaxSwitchesPerUpdate) {
            if (!_warnedLoop) {
                _warnedLoop = true;
                Log::Warning("Animator", "Update",
                             "state '" + std::string(CurrentStateName()) +
                                 "' keeps switching in one update; "
                                 "check the transitions' conditions and exit times");
            }
            break;
        }
        // Turns clip time back into time before the state's speed, as the next state has its own.
        // At speed 2 with 0.5 remaining, to is 1.0; an exit at 0.6 leaves 0.2. A speed of 0 would
        // divide by zero, so nothing is left over.
        remaining = stateSpeed > 0.0 ? (to - at) / stateSpeed : 0.0;
        Take(_controller->Transitions()[chosen]);
        while (switches < MaxSwitchesPerUpdate && TakeImmediateTransition()) {
            ++switches;
        }
    }
    ApplyProperties();
}

// Writes only the tracks of the current clip. Properties it does not animate, and all of them in a
// state without a clip, keep their last value.
void Animator::ApplyProperties() {
    const AnimatorController::Clip* clip = CurrentClip();
    if (!clip) {
        return;
    }
    double time = 0.0;
    if (clip->length > 0.0f) {
        // _time itself runs on past the length: at 5 with length 2, a looping clip is read at 1
        // and any other is held at 2.
        time = clip->loop ? std::fmod(_time, static_cast<double>(clip->length))
                          : std::min(_time, static_cast<double>(clip->length));
    }
    for (const AnimatorController::Track& track : clip->tracks) {
        const Setter& setter = _setters[track.property];
        if (!setter) {
            continue;
        }
        // Caught for each setter, so that one that throws does not keep the remaining tracks from
        // being written.
        try {
            setter(track.curve.Evaluate(static_cast<float>(time)));
        } catch (const std::exception& error) {
            Log::Exception(error);
        } catch (...) {
            Log::Exception("Animator->Update: unknown exception in a property setter");
        }
    }
}

}  // namespace platform
