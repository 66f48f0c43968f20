// The frame loop: one call to Step is one frame.
//
// Phase order inside a frame: the clock advances; FixedUpdate runs once per
// fixed step of scaled time accumulated (a setting, 0.02 s by default), at
// most maxFixedStepsPerFrame times, so a slow frame cannot snowball; then
// Update, Late and EndOfFrame. Time past that catch-up limit is not run: it is
// counted (DroppedFixedSeconds) and a warning says how much, at most once a
// second of real time. Within a phase, callbacks run by ascending order value, then in
// the order they were added. Standard order values (LoopOrder) place the input,
// the task scheduler and the routines around ordinary services.
//
// A callback may add or remove callbacks while the loop runs: an added one
// first runs in its phase's next occurrence, a removed one never runs again.
// A callback that throws is logged; the frame goes on. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"

namespace platform {

enum class FramePhase { FixedUpdate = 0, Update = 1, Late = 2, EndOfFrame = 3 };

namespace LoopOrder {
inline constexpr int Input = -2000;      // fingers and back key for this frame
inline constexpr int Tasks = -1000;      // coroutine tasks resume before services tick
inline constexpr int Default = 0;        // services' tick hooks
inline constexpr int Routines = 1000;    // component routines resume after Update
inline constexpr int Render = 2000;      // drawing, in EndOfFrame
inline constexpr int EndOfFrame = 2100;  // WaitEndOfFrame resumes, after drawing
}  // namespace LoopOrder

using LoopCallbackId = std::uint64_t;

struct FrameLoopSettings {
    // Seconds of scaled time per FixedUpdate; must be above 0.
    double fixedDeltaTime = 0.02;
    // FixedUpdates one frame may run to catch up; at least 1.
    int maxFixedStepsPerFrame = 8;
};

class FrameLoop {
public:
    using Callback = std::function<void()>;

    explicit FrameLoop(Clock& clock, FrameLoopSettings settings = {});
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Adds a repeating callback; the id removes it.
    LoopCallbackId Add(FramePhase phase, Callback callback, int order = LoopOrder::Default);
    // Removes a callback; unknown ids do nothing.
    void Remove(LoopCallbackId id);
    // Runs a callback once, at the next occurrence of the phase (this frame's if
    // that phase has not started yet).
    void Post(FramePhase phase, Callback callback, int order = LoopOrder::Default);

    // Runs one frame that lasted realSeconds.
    void Step(double realSeconds);
    // Drops the time gathered toward the next fixed step, so the next one runs a whole step from
    // now: a run that restarts them at a moment of its own has its fixed steps on the same frames
    // after it, however many frames came before.
    void RestartFixedSteps() { _fixedAccumulator = 0.0; }

    [[nodiscard]] Clock& GetClock() { return _clock; }
    [[nodiscard]] const FrameLoopSettings& Settings() const { return _settings; }
    // Seconds of one FixedUpdate.
    [[nodiscard]] double FixedDeltaTime() const { return _settings.fixedDeltaTime; }
    // How much of the next fixed step has already elapsed, in [0, 1): what drawing after this frame's
    // fixed steps blends the last two steps' states by.
    [[nodiscard]] float FixedStepFraction() const;
    // Scaled seconds that were past the catch-up limit and never ran as fixed steps.
    [[nodiscard]] double DroppedFixedSeconds() const { return _droppedSeconds; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] bool HasFocus() const { return _focus; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    // True while a frame's phase is running.
    [[nodiscard]] bool InFrame() const { return _inFrame; }
    [[nodiscard]] FramePhase CurrentPhase() const { return _phase; }

    // Platform signals; each raises its event only when the state changes.
    void SetPaused(bool paused);
    void SetFocus(bool hasFocus);
    // Raises Quitting once; the runner ends after the current frame.
    void RequestQuit();

    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

private:
    struct Entry {
        LoopCallbackId id;
        int order;
        bool once;
        // Shared so a running phase can hold it without copying the function.
        std::shared_ptr<Callback> callback;
    };

    LoopCallbackId AddEntry(FramePhase phase, Callback callback, int order, bool once);

    void RunPhase(FramePhase phase);
    void RunFixedSteps();
    void ReportDroppedTime();
    void Compact(std::vector<Entry>& entries);

    Clock& _clock;
    FrameLoopSettings _settings;
    std::vector<Entry> _phases[4];
    LoopCallbackId _nextId = 0;
    double _fixedAccumulator = 0.0;
    double _droppedSeconds = 0.0;
    double _droppedUnreported = 0.0;
    int _framesOverLimitUnreported = 0;
    double _lastDropReport = -1.0e9;
    int _running = 0;
    bool _dirty = false;
    bool _paused = false;
    bool _focus = true;
    bool _quitRequested = false;
    bool _inFrame = false;
    FramePhase _phase = FramePhase::Update;
};

}  // namespace platform
