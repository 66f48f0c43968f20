// Game time for one frame loop: scaled and unscaled deltas and totals, real
// time since start, the time scale and the frame count.
//
// The frame loop advances the clock once per frame; tests advance it by hand
// (tests/support's frame stepper). Values hold for the whole frame.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    // A longer frame is cut to this, so a stall does not warp the game.
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;

    [[nodiscard]] float DeltaTime() const { return static_cast<float>(_deltaTime); }
    // The scaled delta in double precision, for accumulators.
    [[nodiscard]] double DeltaSeconds() const { return _deltaTime; }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    [[nodiscard]] double Time() const { return _time; }
    [[nodiscard]] double UnscaledTime() const { return _unscaledTime; }
    [[nodiscard]] double RealtimeSinceStartup() const { return _realtime; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }

    // Negative scales are treated as 0.
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    // Starts a new frame that lasted realSeconds of wall time.
    void Advance(double realSeconds);

private:
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    float _timeScale = 1.0f;
    std::int64_t _frameCount = 0;
};

}  // namespace platform
