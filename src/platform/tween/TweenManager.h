// The tween manager: creates tweens and advances them once per frame.
//
// It adds itself to the FrameLoop's Update phase (order UpdateOrder unless given) and removes
// itself when destroyed; the loop must outlive it. Destroying the manager drops its tweens
// without running their callbacks (kill them first with KillAll when the callbacks matter);
// handles to them go dead. Tween objects are pooled and reused, so advancing warmed-up tweens
// does not allocate. Getters run when a tween starts (after its delay), setters on every update.
// To tween a plain number, give a getter that returns the start value:
//   manager.To([] { return 0.0f; }, [&](float v) { label.Show(v); }, 100.0f, 1.5f);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/tween/Tween.h"

namespace platform {

class Sequence;

struct PunchOptions {
    int vibrato = 10;         // swings per second
    float elasticity = 1.0f;  // 0: never passes back over the start; 1: swings as far back as out
};

struct ShakeOptions {
    int vibrato = 10;                   // direction changes per second
    float randomness = 90.0f;           // degrees each change may stray from straight back
    bool fadeOut = true;                // the strength decays to 0 over the shake
    std::optional<std::uint64_t> seed;  // none: drawn from Random::ForThisThread (the run's seed)
};

namespace detail {
enum class TweenKind : std::uint8_t { Value, Punch, Shake, Path, Sequence };

struct TweenSpec {
    TweenKind kind = TweenKind::Value;
    int components = 1;
    float duration = 0.0f;
    glm::vec4 endValue{0.0f};
    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;
    std::span<const glm::vec4> points;
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;
    bool fadeOut = true;
    std::uint64_t seed = 0;
    int resolution = 10;
};

template <class Getter>
using TweenValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
}  // namespace detail

class TweenManager {
public:
    static constexpr int UpdateOrder = LoopOrder::Default + 500;

    explicit TweenManager(FrameLoop& loop, int order = UpdateOrder);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the property from its value at the start to endValue over duration seconds.
    template <class Getter, class Setter>
    Tween To(Getter&& getter, Setter&& setter, const detail::TweenValueOf<Getter>& endValue, float duration) {
        using T = detail::TweenValueOf<Getter>;
        auto spec = MakeSpec<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), duration);
        spec.endValue = TweenTraits<T>::ToVector(endValue);
        return Create(spec);
    }

    // Swings the property out by punch and back in shrinking waves; it ends where it began.
    template <class Getter, class Setter>
    Tween Punch(Getter&& getter, Setter&& setter, const detail::TweenValueOf<Getter>& punch, float duration,
                PunchOptions options = {}) {
        using T = detail::TweenValueOf<Getter>;
        static_assert(TweenTraits<T>::Components <= 3, "punch a float, glm::vec2 or glm::vec3");
        auto spec = MakeSpec<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), duration);
        spec.kind = detail::TweenKind::Punch;
        spec.endValue = TweenTraits<T>::ToVector(punch);
        spec.vibrato = options.vibrato;
        spec.elasticity = options.elasticity;
        return Create(spec);
    }

    // Jolts the property around its start by up to strength (per axis); it ends where it began.
    template <class Getter, class Setter>
    Tween Shake(Getter&& getter, Setter&& setter, float duration,
                const detail::TweenValueOf<Getter>& strength, ShakeOptions options = {}) {
        using T = detail::TweenValueOf<Getter>;
        static_assert(TweenTraits<T>::Components <= 2, "shake a float or a glm::vec2");
        auto spec = MakeSpec<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), duration);
        spec.kind = detail::TweenKind::Shake;
        spec.endValue = TweenTraits<T>::ToVector(strength);
        spec.vibrato = options.vibrato;
        spec.randomness = options.randomness;
        spec.fadeOut = options.fadeOut;
        spec.seed = options.seed ? *options.seed : DrawSeed();
        return Create(spec);
    }

    // Moves a glm::vec2 or glm::vec3 position from its start through points on a Catmull-Rom
    // curve at even speed; the setter receives each position. resolution: samples per segment
    // for the length table (at least 1).
    template <class Getter, class Setter>
    Tween Path(Getter&& getter, Setter&& setter, std::span<const detail::TweenValueOf<Getter>> points,
               float duration, int resolution = 10) {
        using T = detail::TweenValueOf<Getter>;
        static_assert(TweenTraits<T>::Components >= 2, "a path moves a glm::vec2 or glm::vec3");
        auto spec = MakeSpec<T>(std::forward<Getter>(getter), std::forward<Setter>(setter), duration);
        spec.kind = detail::TweenKind::Path;
        _pathScratch.clear();
        for (const T& point : points) {
            _pathScratch.push_back(TweenTraits<T>::ToVector(point));
        }
        spec.points = _pathScratch;
        spec.resolution = resolution;
        return Create(spec);
    }

    // An empty sequence, playing: fill it this frame (Sequence.h).
    Sequence NewSequence();

    // Kills every top-level tween whose id or target is tag; complete: complete each first.
    // Returns how many were killed.
    int Kill(TweenTag tag, bool complete = false);
    int KillAll(bool complete = false);

    // Advances every playing tween; the loop calls this. Tests may drive it directly.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Live tweens, those inside sequences included.
    [[nodiscard]] int ActiveCount() const;
    // Makes room for this many live tweens, so creating them later grows nothing.
    void Reserve(int tweens);

private:
    template <class T, class Getter, class Setter>
    static detail::TweenSpec MakeSpec(Getter&& getter, Setter&& setter, float duration) {
        static_assert(Tweenable<T>,
                      "the getter must return a type with TweenTraits (float, glm vectors, ...)");
        static_assert(std::is_invocable_v<Setter&, const T&>, "the setter must accept the getter's type");
        detail::TweenSpec spec;
        spec.components = TweenTraits<T>::Components;
        spec.duration = duration;
        spec.getter = [get = std::forward<Getter>(getter)]() mutable {
            return TweenTraits<T>::ToVector(get());
        };
        spec.setter = [set = std::forward<Setter>(setter)](const glm::vec4& v) mutable {
            set(TweenTraits<T>::FromVector(v));
        };
        return spec;
    }

    static std::uint64_t DrawSeed();
    Tween Create(detail::TweenSpec& spec);

    std::shared_ptr<detail::TweenPool> _pool;
    FrameLoop& _loop;
    LoopCallbackId _callback = 0;
    std::vector<glm::vec4> _pathScratch;
};

}  // namespace platform
