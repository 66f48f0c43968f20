// Moves tweens and sequences to a point in time: capturing start values, applying eased values,
// walking a sequence's children and callbacks in time order, and running callbacks safely.
// Internal to the tween module; the pool owns one and opens a Scope around every use.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/detail/TweenCore.h"

namespace platform::detail {

class TweenPool;

class TweenTimeline {
public:
    // The operation in progress: it stops once a callback kills or takes control of its root.
    struct Operation {
        TweenCore* root;
        std::uint32_t revision;
        [[nodiscard]] bool Interrupted() const { return root->killed || root->revision != revision; }
    };

    struct PassPoint {
        int pass;
        double position;
    };

    explicit TweenTimeline(TweenPool& pool) : _pool(pool) {}

    // Which loop pass a time falls in, and how far into it. A time on a boundary between passes
    // belongs to the later pass, except at the very end.
    [[nodiscard]] static PassPoint PassAt(const TweenCore& core, double time);
    // Logs the exception being handled as a failure of a tween's callback, getter or setter.
    static void ReportFailure(const char* what);

    // Sets core to time (delay included), firing callbacks on the way when asked.
    void Goto(TweenCore& core, double time, bool fireCallbacks, const Operation& op);
    // Puts every child of a sequence back to its start value, latest first.
    void ResetChildren(TweenCore& sequence);
    // Writes the value at eased progress; false when the setter threw.
    bool Apply(TweenCore& core, float eased);
    // Runs a callback held in owner (or in one of its sequence items); it may replace itself.
    void Invoke(TweenCore& owner, std::function<void()>& slot);

private:
    void GotoLeaf(TweenCore& core, double time, const Operation& op);
    void MoveSequence(TweenCore& sequence, double time, bool fireCallbacks, const Operation& op);
    void MoveLocal(TweenCore& sequence, double from, double to, bool includeFrom, bool fireCallbacks,
                   const Operation& op);
    void MoveChildren(TweenCore& sequence, double from, double to, bool fireCallbacks, const Operation& op);
    void FinishPass(TweenCore& core, bool finished, const Operation& op);
    bool Capture(TweenCore& core);

    TweenPool& _pool;
};

}  // namespace platform::detail
