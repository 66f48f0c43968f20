/*
 * Moves a tween or sequence to an absolute time and brings its value, children and callbacks
 * along. Goto sends single tweens to GotoLeaf and sequences to MoveSequence, which splits the move
 * into loop passes; MoveLocal then stops at each crossed callback, and MoveChildren calls Goto
 * again for the children, so nested sequences recurse. One Operation travels down the whole
 * recursion. User callbacks may kill or redirect the root, so the code tests op.Interrupted()
 * before carrying on after them. A getter or setter that throws during a move kills the root,
 * while a callback that throws is only logged.
 */
#include "platform/tween/detail/TweenTimeline.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/detail/CatmullRom.h"
#include "platform/tween/detail/TweenPool.h"
#include "platform/tween/detail/Vibration.h"

namespace platform::detail {
namespace {

// Passes count from 0, so with Yoyo the odd ones (1, 3, ...) run from end to start.
bool BackwardPass(const TweenCore& core, int pass) {
    return core.loopType == LoopType::Yoyo && pass % 2 == 1;
}

// Maps a position within a pass through the sequence's own ease. It divides by the duration, so
// MoveSequence handles zero-length sequences without calling it.
double EasedLocal(const TweenCore& sequence, double local) {
    // The usual straight timeline stays in double, so children and callbacks land on exact times.
    if (sequence.easeSource == EaseSource::Builtin && sequence.ease == Ease::Linear) {
        return local;
    }
    return sequence.duration * sequence.EaseTime(static_cast<float>(local / sequence.duration));
}

}  // namespace

// With delay 1 and duration 2, time 6 gives local 5, hence pass 2 at position 1, provided the full
// duration has not been reached. Time 5 gives pass 2 at position 0, not pass 1 at position 2.
TweenTimeline::PassPoint TweenTimeline::PassAt(const TweenCore& core, double time) {
    const double full = core.FullDuration();
    // A zero duration cannot be divided by: the time counts as the first pass until the full
    // duration is reached, then as the last one.
    if (core.duration <= 0.0) {
        return {time >= full ? std::max(core.loops - 1, 0) : 0, 0.0};
    }
    // Without this case the end would come out as position 0 of a pass beyond the last.
    if (time >= full) {
        return {core.loops - 1, core.duration};
    }
    const double local = std::max(0.0, time - core.delay);
    const int pass = static_cast<int>(std::floor(local / core.duration));
    return {pass, std::clamp(local - pass * core.duration, 0.0, core.duration)};
}

void TweenTimeline::ReportFailure(const char* what) {
    try {
        // Rethrows the current exception to learn its type, so this must be called from inside a
        // catch block; with no exception in flight, a bare throw ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Exception(
            Log::Format("TweenManager", "Update", std::string("unknown exception in a tween ") + what));
    }
}

void TweenTimeline::Goto(TweenCore& core, double time, bool fireCallbacks, const Operation& op) {
    if (core.kind == TweenKind::Sequence) {
        MoveSequence(core, time, fireCallbacks, op);
    } else {
        GotoLeaf(core, time, op);
    }
}

// Runs onUpdate before onComplete. The complete flag limits onComplete to one call per arrival at
// the end; moving back from the end clears it, so the next arrival fires again.
void TweenTimeline::FinishPass(TweenCore& core, bool finished, const Operation& op) {
    Invoke(core, core.onUpdate);
    if (op.Interrupted()) {
        return;
    }
    if (!finished) {
        core.complete = false;
    } else if (!core.complete) {
        core.complete = true;
        Invoke(core, core.onComplete);
    }
}

void TweenTimeline::GotoLeaf(TweenCore& core, double time, const Operation& op) {
    time = std::clamp(time, 0.0, core.FullDuration());
    // A repeated move to the same time does nothing, not even onUpdate. The started test lets the
    // first visit through, since a new or reset tween may already stand at the requested time.
    if (time == core.time && core.started) {
        return;
    }
    core.time = time;
    if (time < core.delay) {
        // Moved back before its start (a sequence playing backwards): show the start value.
        if (core.started) {
            core.started = false;
            core.complete = false;
            if (core.captured) {
                Apply(core, core.EaseTime(0.0f));
            }
        }
        return;
    }
    // The start value is read on the first move past the delay and then kept. ResetChildren clears
    // started but not captured, so replays begin from the same value.
    if (!core.captured && !Capture(core)) {
        // A failed read kills the whole root, not just this leaf; callers up the stack then see
        // the operation as interrupted.
        _pool.KillCore(*op.root);
        return;
    }
    if (!core.started) {
        core.started = true;
        Invoke(core, core.onStart);
        if (op.Interrupted()) {
            return;
        }
    }
    const bool finished = time >= core.FullDuration();
    const PassPoint at = PassAt(core, time);
    // A zero-duration tween jumps straight to its end. With two Yoyo loops its last pass is 1, a
    // backward one, so the flip below turns 1 into 0 and it finishes on the start value.
    float t = core.duration > 0.0 ? static_cast<float>(at.position / core.duration) : 1.0f;
    if (BackwardPass(core, at.pass)) {
        t = 1.0f - t;
    }
    if (!Apply(core, core.EaseTime(t))) {
        _pool.KillCore(*op.root);
        return;
    }
    FinishPass(core, finished, op);
}

void TweenTimeline::MoveSequence(TweenCore& sequence, double time, bool fireCallbacks, const Operation& op) {
    time = std::clamp(time, 0.0, sequence.FullDuration());
    const double old = sequence.time;
    if (time == old && sequence.started) {
        return;
    }
    sequence.time = time;
    if (time < sequence.delay) {
        // Stepping back before the delay undoes the start, so playing forward again fires onStart
        // and counts pass 0 as newly entered.
        if (sequence.started) {
            ResetChildren(sequence);
            sequence.started = false;
            sequence.complete = false;
            sequence.lastPassEntered = -1;
        }
        return;
    }
    if (!sequence.started) {
        sequence.started = true;
        sequence.captured = true;
        Invoke(sequence, sequence.onStart);
        if (op.Interrupted()) {
            return;
        }
    }
    const double length = sequence.duration;
    if (length <= 0.0) {
        // Everything sits at time 0: visit it once.
        if (sequence.lastPassEntered < 0) {
            sequence.lastPassEntered = 0;
            MoveLocal(sequence, 0.0, 0.0, true, fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
        }
    } else if (time >= old) {
        // Walks every pass the move touches, so a long frame skips nothing. With duration 2, no
        // delay and three loops, a move from 1.5 to 4.5 becomes 1.5 to 2 in pass 0, 0 to 2 in pass
        // 1 and 0 to 0.5 in pass 2.
        const PassPoint from = PassAt(sequence, std::max(old, sequence.delay));
        const PassPoint to = PassAt(sequence, time);
        for (int pass = from.pass; pass <= to.pass; ++pass) {
            const double a = pass == from.pass ? from.position : 0.0;
            const double b = pass == to.pass ? to.position : length;
            // Each Restart pass must begin with the children back at their start values; Yoyo
            // passes carry on from where the previous one ended.
            if (pass != from.pass && sequence.loopType == LoopType::Restart) {
                ResetChildren(sequence);
            }
            // A move may end exactly on a pass boundary and the next one begin there. Recording
            // the pass keeps callbacks at position 0 from firing on both moves.
            const bool entering = pass > sequence.lastPassEntered;
            if (entering) {
                sequence.lastPassEntered = pass;
            }
            const bool backward = BackwardPass(sequence, pass);
            // Backward passes are left out because they begin at the sequence's end, where a
            // callback was already reached by the forward pass.
            const bool includeFrom = entering && a == 0.0 && !backward;
            const double la = backward ? length - a : a;
            const double lb = backward ? length - b : b;
            MoveLocal(sequence, EasedLocal(sequence, la), EasedLocal(sequence, lb), includeFrom,
                      fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
        }
    } else {
        // Only a Yoyo parent plays a sequence backwards.
        const PassPoint from = PassAt(sequence, old);
        const PassPoint to = PassAt(sequence, std::max(time, sequence.delay));
        for (int pass = from.pass; pass >= to.pass; --pass) {
            const double a = pass == from.pass ? from.position : length;
            const double b = pass == to.pass ? to.position : 0.0;
            // Going back into an earlier Restart pass, the children stand at its start but must be
            // played from its end. This brings them there first, without firing the sequence's
            // callbacks.
            if (pass != from.pass && sequence.loopType == LoopType::Restart) {
                MoveLocal(sequence, 0.0, length, false, false, op);
            }
            const bool backward = BackwardPass(sequence, pass);
            const double la = backward ? length - a : a;
            const double lb = backward ? length - b : b;
            MoveLocal(sequence, EasedLocal(sequence, la), EasedLocal(sequence, lb), false, fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
        }
    }
    FinishPass(sequence, time >= sequence.FullDuration(), op);
}

// Brings the children overlapping the range to the position to. The child's time is not limited
// here, since Goto clamps it: a child starting at 1 and moved to position 5 is asked for 4 and
// stops at its full duration, and one passed on the way back gets a negative time and stops at 0.
void TweenTimeline::MoveChildren(TweenCore& sequence, double from, double to, bool fireCallbacks,
                                 const Operation& op) {
    auto& items = sequence.items;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SequenceItem& item = items[i];
            if (item.child == NoTween || item.start > to || item.start + item.length < from) {
                continue;
            }
            Goto(_pool.At(item.child), to - item.start, fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
        }
        return;
    }
    // Backwards goes last to first, so where children write the same property the earlier one has
    // the final say.
    for (std::size_t i = items.size(); i-- > 0;) {
        const SequenceItem& item = items[i];
        if (item.child == NoTween || item.start > from || item.start + item.length < to) {
            continue;
        }
        Goto(_pool.At(item.child), to - item.start, fireCallbacks, op);
        if (op.Interrupted()) {
            return;
        }
    }
}

// Direction comes from comparing the two positions, not from the pass, so an ease that dips plays
// that stretch backwards. With callbacks at 1 and 2, a move from 0 to 3 takes the children to 1,
// fires, takes them to 2, fires, then goes to 3. This relies on items being ordered by start.
void TweenTimeline::MoveLocal(TweenCore& sequence, double from, double to, bool includeFrom,
                              bool fireCallbacks, const Operation& op) {
    // The children are brought to each crossed callback's time before it fires, so a callback
    // sees the timeline as it stands at its own time, however long the frame.
    auto& items = sequence.items;
    double cursor = from;
    if (fireCallbacks && to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SequenceItem& item = items[i];
            // Forward moves include the end and exclude the beginning, so a callback at 2 fires on
            // reaching 2 but not on leaving it. includeFrom adds the beginning for a newly entered
            // pass.
            const bool crossed =
                (item.start > from && item.start <= to) || (includeFrom && item.start == from);
            if (item.child != NoTween || !crossed) {
                continue;
            }
            MoveChildren(sequence, cursor, item.start, fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
            cursor = item.start;
            Invoke(sequence, item.callback);
            if (op.Interrupted()) {
                return;
            }
        }
    } else if (fireCallbacks) {
        for (std::size_t i = items.size(); i-- > 0;) {
            SequenceItem& item = items[i];
            // The mirrored range: to is included and from excluded, so turning round on a callback
            // does not fire it twice.
            if (item.child != NoTween || item.start < to || item.start >= from) {
                continue;
            }
            MoveChildren(sequence, cursor, item.start, fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
            cursor = item.start;
            Invoke(sequence, item.callback);
            if (op.Interrupted()) {
                return;
            }
        }
    }
    MoveChildren(sequence, cursor, to, fireCallbacks, op);
}

void TweenTimeline::ResetChildren(TweenCore& sequence) {
    // Latest first, so where two children share a property the earliest start value wins.
    for (std::size_t i = sequence.items.size(); i-- > 0;) {
        const SequenceItem& item = sequence.items[i];
        if (item.child == NoTween) {
            continue;
        }
        TweenCore& child = _pool.At(item.child);
        if (child.kind == TweenKind::Sequence) {
            // Nested sequences restore their own children first; their fields are then cleared
            // like those of any other child.
            ResetChildren(child);
        } else if (child.started && child.captured) {
            Apply(child, child.EaseTime(0.0f));
        }
        child.time = 0.0;
        child.started = false;
        child.complete = false;
        child.lastPassEntered = -1;
    }
}

// Fixes the values the tween runs between, and marks it captured only if the getter did not throw.
// A missing getter counts as zero.
bool TweenTimeline::Capture(TweenCore& core) {
    try {
        switch (core.kind) {
            case TweenKind::Value:
                if (!core.startSet) {
                    core.start = core.getter ? core.getter() : glm::vec4(0.0f);
                }
                if (!core.endSet) {
                    // Resolved only now because a relative end depends on the start just read:
                    // start 3 with endValue 2 ends at 5, or at 2 when not relative.
                    core.end = core.relative ? core.start + core.endValue : core.endValue;
                }
                break;
            case TweenKind::Punch:
            case TweenKind::Shake:
                core.start = core.getter ? core.getter() : glm::vec4(0.0f);
                break;
            case TweenKind::Path:
                core.start = core.getter ? core.getter() : glm::vec4(0.0f);
                // The first point is a slot for the start value, so points must not be empty. The
                // lengths depend on it and have to be built afterwards.
                core.points.front() = core.start;
                BuildPathLengths(core.points, core.resolution, core.lengths);
                break;
            case TweenKind::Sequence:
                break;
        }
    } catch (...) {
        ReportFailure("getter");
        return false;
    }
    core.captured = true;
    return true;
}

bool TweenTimeline::Apply(TweenCore& core, float eased) {
    glm::vec4 value{0.0f};
    switch (core.kind) {
        case TweenKind::Value:
            // eased is not clamped, so an ease that overshoots passes the end: from 2 to 6, 1.1
            // gives 6.4.
            value = core.start + (core.end - core.start) * eased;
            break;
        case TweenKind::Punch:
            value = core.start + SampleVibration(core.points, eased, true);
            break;
        case TweenKind::Shake:
            value = core.start + SampleVibration(core.points, eased, false);
            break;
        case TweenKind::Path:
            value = SamplePath(core.points, core.lengths, core.resolution, eased);
            break;
        case TweenKind::Sequence:
            return true;
    }
    // A tween without a setter still counts as applied, so its timing and callbacks keep working.
    if (!core.setter) {
        return true;
    }
    try {
        core.setter(value);
    } catch (...) {
        ReportFailure("setter");
        return false;
    }
    return true;
}

void TweenTimeline::Invoke(TweenCore& owner, std::function<void()>& slot) {
    if (!slot) {
        return;
    }
    // Moved out while it runs: the callback may replace itself (an awaiter taking over
    // OnComplete) without destroying the function that is executing.
    std::function<void()> callback = std::move(slot);
    // A moved-from std::function is not guaranteed to be empty, and the check after the call
    // relies on an empty slot meaning that nothing new was installed.
    slot = nullptr;
    const std::uint32_t generation = owner.generation;
    try {
        callback();
    } catch (...) {
        ReportFailure("callback");
    }
    // Put back so later loops or replays can fire it again, unless the callback installed a
    // replacement or the core's generation changed meanwhile.
    if (owner.generation == generation && !slot) {
        slot = std::move(callback);
    }
}

}  // namespace platform::detail
