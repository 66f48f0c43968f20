// The pooled state of one tween or sequence. Internal to the tween module: handles reach it
// through TweenPool, which owns every core and reuses them.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenTag.h"

namespace platform::detail {

inline constexpr std::uint32_t NoTween = std::numeric_limits<std::uint32_t>::max();

enum class EaseSource : std::uint8_t { Builtin, Function, Curve };

// One entry of a sequence's timeline: a child tween or a callback.
struct SequenceItem {
    double start = 0.0;
    double length = 0.0;
    std::uint32_t child = NoTween;
    std::function<void()> callback;
};

struct TweenCore {
    // The slot: a generation bump on reuse turns old handles dead.
    std::uint32_t generation = 1;
    std::uint32_t self = NoTween;
    bool inUse = false;
    bool killed = false;
    // Bumped by every outside control (Restart, Complete, Kill...), so an operation that ran a
    // callback can tell the callback took over and stop.
    std::uint32_t revision = 0;

    TweenKind kind = TweenKind::Value;
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    // Loops as set; Complete on an endless tween shortens loops to end the current pass.
    int loopsSetting = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    bool playing = true;

    EaseSource easeSource = EaseSource::Builtin;
    Ease ease = Ease::OutQuad;
    float overshoot = -1.0f;
    float period = 0.0f;
    EaseFunction easeFunction;
    Curve easeCurve;

    // Seconds since the tween began, delay included, in [0, FullDuration()].
    double time = 0.0;
    bool started = false;
    bool captured = false;
    bool complete = false;
    // Highest loop pass whose start has been processed (sequences fire start-time callbacks once).
    int lastPassEntered = -1;
    std::uint32_t parent = NoTween;
    TweenTag id;
    TweenTag target;

    int components = 1;
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::vec4 endValue{0.0f};
    bool startSet = false;
    bool endSet = false;
    bool relative = false;
    std::function<glm::vec4()> getter;
    std::function<void(const glm::vec4&)> setter;

    // Punch and shake: offsets from the start at evenly spaced times. Path: the waypoints, the
    // first being the start, plus the cumulative length table.
    std::vector<glm::vec4> points;
    std::vector<float> lengths;
    int resolution = 10;

    std::vector<SequenceItem> items;
    double lastStart = 0.0;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    [[nodiscard]] double FullDuration() const {
        if (loops < 0) {
            return std::numeric_limits<double>::infinity();
        }
        return delay + duration * loops;
    }

    [[nodiscard]] float EaseTime(float t) const;
    // Back to a fresh slot; keeps vector capacity so reuse does not allocate.
    void Reset();
};

}  // namespace platform::detail
