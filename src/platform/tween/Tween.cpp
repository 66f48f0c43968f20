/*
 * Implements the tween handle, a weak pool pointer with an index and a generation that is resolved
 * afresh on each call. Setters mostly write straight into the core, control calls such as Play and
 * Kill are passed to the pool, and queries copy a value out. When the handle is dead, setters and
 * control calls do nothing and queries return false or 0. Setters return *this, so a chain runs to
 * its end whether or not the tween is alive.
 */
#include "platform/tween/Tween.h"

#include <limits>

#include "platform/tween/detail/TweenPool.h"

namespace platform {
namespace {

// Runs action on the live core behind a handle; dead or empty handles do nothing.
template <class Action>
void WithCore(const std::weak_ptr<detail::TweenPool>& weak, std::uint32_t index, std::uint32_t generation,
              Action&& action) {
    // The locked pointer keeps the pool alive until action returns, even if a callback run by it
    // drops the last other owner.
    if (auto pool = weak.lock()) {
        if (detail::TweenCore* core = pool->Find(index, generation)) {
            action(*pool, *core);
        }
    }
}

}  // namespace

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) {
        // A function or curve set earlier is not cleared here, only deselected through easeSource.
        core.easeSource = detail::EaseSource::Builtin;
        core.ease = ease;
        core.overshoot = overshoot;
        core.period = period;
    });
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) {
        // The test must come before the move on the next line, which may leave ease empty. An
        // empty function selects Builtin again, with the ease already in the core.
        core.easeSource = ease ? detail::EaseSource::Function : detail::EaseSource::Builtin;
        core.easeFunction = std::move(ease);
    });
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) {
        core.easeSource = detail::EaseSource::Curve;
        core.easeCurve = curve;
    });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) {
        // A negative delay becomes 0.
        core.delay = seconds > 0.0f ? seconds : 0.0f;
    });
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) {
        // Any negative count is stored as -1 and 0 as 1, so -5 gives -1, 0 gives 1 and 3 stays 3.
        // Both fields are written so that they agree after the call.
        core.loops = core.loopsSetting = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core.loopType = type;
    });
    return *this;
}

// Only the flag is stored; no start or end value is worked out here.
Tween& Tween::SetRelative(bool relative) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.relative = relative; });
    return *this;
}

Tween& Tween::From() {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool& pool, detail::TweenCore& core) {
        // Null means that no explicit value was given, so the core's own component count goes with
        // it.
        pool.From(core, nullptr, core.components);
    });
    return *this;
}

// The pool gets a pointer to value, which may be a temporary of the caller, so it is good only
// during this call.
Tween& Tween::FromVector(const glm::vec4& value, int components) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool& pool, detail::TweenCore& core) { pool.From(core, &value, components); });
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.unscaled = unscaledTime; });
    return *this;
}

Tween& Tween::SetId(TweenTag id) {
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) { core.id = id; });
    return *this;
}

Tween& Tween::SetTarget(TweenTag target) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.target = target; });
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.autoKill = autoKill; });
    return *this;
}

// Assignment replaces the callback set before, so a second call does not add another. The same
// holds for OnUpdate, OnComplete and OnKill. On a dead handle the callback is simply dropped.
Tween& Tween::OnStart(Callback callback) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.onStart = std::move(callback); });
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.onUpdate = std::move(callback); });
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.onComplete = std::move(callback); });
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { core.onKill = std::move(callback); });
    return *this;
}

// This and the control calls below go through the pool instead of writing core fields here, which
// keeps the rules for state changes in one place.
void Tween::Play() {
    WithCore(_pool, _index, _generation,
             [](detail::TweenPool& pool, detail::TweenCore& core) { pool.Play(core); });
}

void Tween::Pause() {
    WithCore(_pool, _index, _generation,
             [](detail::TweenPool& pool, detail::TweenCore& core) { pool.Pause(core); });
}

void Tween::Restart() {
    WithCore(_pool, _index, _generation,
             [](detail::TweenPool& pool, detail::TweenCore& core) { pool.Restart(core); });
}

void Tween::Rewind() {
    WithCore(_pool, _index, _generation,
             [](detail::TweenPool& pool, detail::TweenCore& core) { pool.Rewind(core); });
}

void Tween::Complete() {
    WithCore(_pool, _index, _generation,
             [](detail::TweenPool& pool, detail::TweenCore& core) { pool.Complete(core); });
}

// The core may be gone once the pool returns, so nothing should use it after that call.
void Tween::Kill(bool complete) {
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool& pool, detail::TweenCore& core) { pool.Kill(core, complete); });
}

bool Tween::IsActive() const {
    // The action runs only when a live core is found, so its running at all is the answer.
    bool active = false;
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore&) { active = true; });
    return active;
}

bool Tween::IsPlaying() const {
    bool playing = false;
    WithCore(_pool, _index, _generation, [&](detail::TweenPool& pool, detail::TweenCore& core) {
        // A sequence drives the time of its children, so the root's state is read rather than the
        // core's own: a child of a paused sequence is not playing.
        const detail::TweenCore& root = pool.RootOf(core);
        playing = root.playing && !root.complete;
    });
    return playing;
}

// Reads the core itself, unlike IsPlaying, so a child answers for itself and not for its sequence.
// A tween that finished and was then killed gives false, because its handle is dead.
bool Tween::IsComplete() const {
    bool complete = false;
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { complete = core.complete; });
    return complete;
}

float Tween::Duration(bool includeLoopsAndDelay) const {
    float duration = 0.0f;
    WithCore(_pool, _index, _generation, [&](detail::TweenPool&, detail::TweenCore& core) {
        // SetDelay and SetLoops leave core.duration as it is, so the plain duration does not
        // change when they are called.
        duration = static_cast<float>(includeLoopsAndDelay ? core.FullDuration() : core.duration);
    });
    return duration;
}

// A dead handle gives 0, the same as a live core whose time is 0; IsActive tells the two apart.
float Tween::Elapsed() const {
    float elapsed = 0.0f;
    WithCore(_pool, _index, _generation,
             [&](detail::TweenPool&, detail::TweenCore& core) { elapsed = static_cast<float>(core.time); });
    return elapsed;
}

}  // namespace platform
