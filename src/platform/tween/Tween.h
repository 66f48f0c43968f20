// Tweens: values moved over time through getter/setter functions, and sequences of them.
//
// A TweenManager (TweenManager.h) belongs to one FrameLoop and advances every tween in the
// Update phase, by scaled or unscaled time per tween. It creates tweens of floats, glm vectors,
// colours (glm::vec4, or any type with TweenTraits), punches, shakes and Catmull-Rom paths,
// and sequences (Sequence.h) that own the tweens put into them.
//
// A Tween is a weak handle: copying it is cheap, and once the tween is killed (or its manager
// destroyed) every call on the handle is safe and does nothing; queries answer "not active".
// Settings chain (manager.To(...).SetEase(Ease::OutBack).SetDelay(0.2f)) and are meant for the
// frame the tween is made; a tween first moves at the manager's next update. Callbacks
// (OnStart, OnUpdate, OnComplete, OnKill) each hold one function; setting one replaces the old.
// Completing fires OnComplete; unless SetAutoKill(false) the tween is then killed, which fires
// OnKill. Killing without completing fires only OnKill. A callback may create, kill or
// control tweens, its own included; a callback that throws is logged and the tween goes on.
// A getter or setter that throws is logged and kills its tween (its target is likely gone).
// Tweens inside a sequence are driven by it: their Play/Pause/Restart/Rewind/Complete/Kill do
// nothing, and they die with the sequence. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTag.h"
#include "platform/tween/TweenTraits.h"

namespace platform {

namespace detail {
class TweenPool;
}

enum class LoopType {
    Restart,  // every loop runs from start to end
    Yoyo,     // loops alternate forwards and backwards
};

class Tween {
public:
    using Callback = std::function<void()>;

    // An empty handle: every call does nothing.
    Tween() = default;

    // The default ease is OutQuad; overshoot and period as in EaseValue.
    Tween& SetEase(Ease ease, float overshoot = -1.0f, float period = 0.0f);
    Tween& SetEase(EaseFunction ease);
    // The curve is copied; it maps progress in [0, 1] to eased progress.
    Tween& SetEase(const Curve& curve);
    // Seconds before the tween starts; applies once, not per loop. Negative reads as 0.
    Tween& SetDelay(float seconds);
    // loops: 1 plays once, -1 (any negative) repeats forever, 0 reads as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value becomes an offset from the value the tween starts with. Set before From.
    Tween& SetRelative(bool relative = true);
    // Swaps the ends: the property jumps to the end value now and tweens back to its current value.
    Tween& From();
    // The property jumps to value now and tweens from it to the end value.
    template <Tweenable T>
    Tween& From(const T& value) {
        return FromVector(TweenTraits<T>::ToVector(value), TweenTraits<T>::Components);
    }
    // true: advance by unscaled time (ignores the clock's time scale).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(TweenTag id);
    Tween& SetTarget(TweenTag target);
    // false: the tween stays alive (paused at its end) after completing, for Restart and reuse.
    Tween& SetAutoKill(bool autoKill);
    // Runs when the tween leaves its delay: once, and again after each Restart or Rewind.
    Tween& OnStart(Callback callback);
    // Runs after every change of the value.
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    // Back to the start values (the delay runs again) and playing.
    void Restart();
    // Back to the start values (the delay runs again) and paused.
    void Rewind();
    // Jumps to the end (an endless tween: to the end of its current loop), fires OnComplete.
    void Complete();
    // complete: jump to the end and fire OnComplete first. OnKill fires either way.
    void Kill(bool complete = false);

    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    // Seconds of one loop, or with loops and delay (infinity for endless tweens); 0 when dead.
    [[nodiscard]] float Duration(bool includeLoopsAndDelay = false) const;
    // Seconds played, delay included.
    [[nodiscard]] float Elapsed() const;

    // Same tween of the same manager (all empty handles are equal).
    bool operator==(const Tween& other) const {
        return _index == other._index && _generation == other._generation &&
               !_pool.owner_before(other._pool) && !other._pool.owner_before(_pool);
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
        : _pool(std::move(pool)), _index(index), _generation(generation) {}

    Tween& FromVector(const glm::vec4& value, int components);

    std::weak_ptr<detail::TweenPool> _pool;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

}  // namespace platform

// The rest of the module's surface.
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
