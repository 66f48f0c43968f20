/*
 * Owns the tween slots and runs their life cycle: creation, per-frame advance, outside control,
 * sequencing and death. Create takes a slot from the free list and puts it on the active list;
 * Update moves active top-level tweens through the timeline, which runs their callbacks. Since a
 * callback may call back into the pool, kills only mark a core and queue its slot, and Flush
 * recycles the queue once no operation is running. Code that continues after a callback first
 * checks whether the core's revision has changed.
 */
#include "platform/tween/detail/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/detail/Vibration.h"

namespace platform::detail {

std::uint32_t TweenPool::Create(TweenSpec& spec) {
    if (_free.empty()) {
        Grow();
    }
    const std::uint32_t index = _free.back();
    _free.pop_back();
    TweenCore& core = At(index);
    core.inUse = true;
    ++_live;
    core.kind = spec.kind;
    core.duration = std::max(0.0f, spec.duration);
    core.components = spec.components;
    core.endValue = spec.endValue;
    core.getter = std::move(spec.getter);
    core.setter = std::move(spec.setter);
    switch (spec.kind) {
        case TweenKind::Sequence:
            // A sequence's timeline runs straight unless asked otherwise.
            core.ease = Ease::Linear;
            break;
        case TweenKind::Punch:
            BuildPunch(core.points, spec.endValue, spec.vibrato, spec.elasticity, core.duration);
            break;
        case TweenKind::Shake:
            BuildShake(core.points, spec.endValue, spec.components, spec.vibrato, spec.randomness,
                       spec.fadeOut, spec.seed, core.duration);
            break;
        case TweenKind::Path:
            core.resolution = std::max(1, spec.resolution);
            core.points.clear();
            core.points.reserve(spec.points.size() + 1);
            // Entry 0 is a placeholder for the start position, which is not known until the tween
            // starts.
            core.points.push_back(glm::vec4(0.0f));
            core.points.insert(core.points.end(), spec.points.begin(), spec.points.end());
            // Reserved now so the table built at the start does not allocate mid-frame.
            core.lengths.reserve((core.points.size() - 1) * core.resolution + 1);
            break;
        case TweenKind::Value:
            break;
    }
    _active.push_back(index);
    return index;
}

TweenCore* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
    // The bounds test comes first because an empty pool has no block for At to read. An empty
    // handle has index 0 and generation 0, while slots begin at generation 1.
    if (index / BlockSize >= _blocks.size()) {
        return nullptr;
    }
    TweenCore& core = At(index);
    if (!core.inUse || core.killed || core.generation != generation) {
        return nullptr;
    }
    return &core;
}

TweenCore& TweenPool::RootOf(TweenCore& core) {
    TweenCore* root = &core;
    while (root->parent != NoTween) {
        root = &At(root->parent);
    }
    return *root;
}

// Cores live in separately allocated blocks, so references to them stay valid when the pool grows
// in the middle of a callback. The index lists are reserved for every slot, so later pushes do not
// allocate.
void TweenPool::Grow() {
    auto block = std::make_unique<std::array<TweenCore, BlockSize>>();
    const auto first = static_cast<std::uint32_t>(_blocks.size() * BlockSize);
    for (std::uint32_t i = 0; i < BlockSize; ++i) {
        (*block)[i].self = first + i;
    }
    _blocks.push_back(std::move(block));
    const std::size_t total = _blocks.size() * BlockSize;
    _free.reserve(total);
    _active.reserve(total);
    _pending.reserve(total);
    // Lowest index on top, so slots fill in order.
    for (std::uint32_t i = BlockSize; i-- > 0;) {
        _free.push_back(first + i);
    }
}

void TweenPool::Reserve(int tweens) {
    // With 10 live tweens, Reserve(50) grows until 40 slots are free. Killed tweens that await
    // Flush still count as live.
    while (static_cast<int>(_free.size()) < tweens - _live) {
        Grow();
    }
}

void TweenPool::Flush() {
    // A tween taken into a sequence leaves this list as well, because its sequence drives it from
    // then on; its slot stays live until it is killed.
    std::erase_if(_active, [this](std::uint32_t index) {
        const TweenCore& core = At(index);
        return !core.inUse || core.killed || core.parent != NoTween;
    });
    for (std::uint32_t index : _pending) {
        At(index).Reset();
        _free.push_back(index);
        --_live;
    }
    _pending.clear();
}

void TweenPool::Advance(TweenCore& core, double deltaTime) {
    // Remembers the revision before moving, since a callback inside Goto may restart or kill this
    // very tween; the steps below would then act on the wrong state.
    const Operation op{&core, core.revision};
    _timeline.Goto(core, core.time + deltaTime, true, op);
    if (op.Interrupted()) {
        return;
    }
    if (core.loops < 0 && core.duration > 0.0) {
        // Endless tweens drop whole pairs of passes (keeping Yoyo direction) so time stays precise.
        const double cycle = 2.0 * core.duration;
        const double local = core.time - core.delay;
        if (local >= cycle) {
            // Example with duration 2 and no delay: at time 9.5 the cycle is 4, so two cycles go,
            // time becomes 1.5 and pass 4 becomes pass 0, at the same point and in the same
            // direction.
            const double cycles = std::floor(local / cycle);
            core.time -= cycles * cycle;
            core.lastPassEntered = std::max(-1, core.lastPassEntered - 2 * static_cast<int>(cycles));
        }
    }
    if (core.complete && core.autoKill) {
        KillCore(core);
    }
}

void TweenPool::Update(float deltaTime, float unscaledDeltaTime) {
    // While the scope is open, kills do not shrink or reorder _active, which the loop below walks
    // by index.
    Scope scope(*this);
    // Tweens made by callbacks during this pass land past count and first move next frame.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = At(_active[i]);
        // Tested at each tween's turn, because a callback of an earlier tween may have killed,
        // paused or parented this one.
        if (!core.inUse || core.killed || core.parent != NoTween || !core.playing || core.complete) {
            continue;
        }
        Advance(core, core.unscaled ? unscaledDeltaTime : deltaTime);
    }
}

void TweenPool::Play(TweenCore& core) {
    if (core.parent == NoTween) {
        // A completed tween stays at its end even so, since Update skips it; Restart clears that
        // state.
        core.playing = true;
    }
}

void TweenPool::Pause(TweenCore& core) {
    if (core.parent == NoTween) {
        core.playing = false;
    }
}

void TweenPool::Rewind(TweenCore& core) {
    if (core.parent != NoTween) {
        return;
    }
    Scope scope(*this);
    // Tells an operation further up the stack that its tween has been taken over.
    ++core.revision;
    if (core.kind == TweenKind::Sequence) {
        _timeline.ResetChildren(core);
    } else if (core.started && core.captured) {
        // Goes through the ease because a custom function or curve need not give 0 at 0. A tween
        // that has not captured its start has no value to put back.
        _timeline.Apply(core, core.EaseTime(0.0f));
    }
    // Undoes the shortening that Complete applies to an endless tween.
    core.loops = core.loopsSetting;
    core.time = 0.0;
    core.started = false;
    core.complete = false;
    core.lastPassEntered = -1;
    core.playing = false;
}

void TweenPool::Restart(TweenCore& core) {
    if (core.parent != NoTween) {
        return;
    }
    Rewind(core);
    // Must follow Rewind, which leaves the tween paused.
    core.playing = true;
}

void TweenPool::CompleteRoot(TweenCore& core) {
    if (core.complete || core.killed) {
        return;
    }
    ++core.revision;
    const Operation op{&core, core.revision};
    if (core.loops < 0) {
        // Makes the current pass the last one, so the full duration is finite. With duration 2 and
        // no delay, time 5 lies in pass 2; loops becomes 3 and the end is at 6.
        core.loops = TweenTimeline::PassAt(core, core.time).pass + 1;
    }
    _timeline.Goto(core, core.FullDuration(), true, op);
    if (op.Interrupted()) {
        return;
    }
    if (!core.complete) {
        // Set before the callback, so a Complete call made inside it returns at once.
        core.complete = true;
        _timeline.Invoke(core, core.onComplete);
        if (op.Interrupted()) {
            return;
        }
    }
    if (core.autoKill) {
        KillCore(core);
    }
}

void TweenPool::Complete(TweenCore& core) {
    if (core.parent != NoTween) {
        return;
    }
    Scope scope(*this);
    CompleteRoot(core);
}

void TweenPool::Kill(TweenCore& core, bool complete) {
    if (core.parent != NoTween) {
        return;
    }
    Scope scope(*this);
    if (complete) {
        CompleteRoot(core);
    }
    // Does nothing if completing has already killed the tween. Otherwise it kills even when
    // OnComplete restarted the tween.
    KillCore(core);
}

void TweenPool::KillCore(TweenCore& core) {
    if (core.killed) {
        return;
    }
    // Marked before any callback runs, so a nested kill of the same core returns early and the
    // slot is queued once. Children die first, last item to first, and then the sequence's own
    // OnKill fires.
    core.killed = true;
    ++core.revision;
    for (std::size_t i = core.items.size(); i-- > 0;) {
        if (core.items[i].child != NoTween) {
            KillCore(At(core.items[i].child));
        }
    }
    _timeline.Invoke(core, core.onKill);
    _pending.push_back(core.self);
    // Inside an open scope the slot waits, since callers up the stack may still hold references to
    // the core.
    if (_busy == 0) {
        Flush();
    }
}

void TweenPool::From(TweenCore& core, const glm::vec4* value, int components) {
    if (core.kind != TweenKind::Value || core.started || core.time > 0.0) {
        Log::Warning("Tween", "From",
                     "only a value tween that has not started can start from a value; ignored");
        return;
    }
    if (value && components != core.components) {
        Log::Warning("Tween", "From", "the from-value's type differs from the tweened value's; ignored");
        return;
    }
    try {
        if (value) {
            core.start = *value;
        } else {
            const glm::vec4 current = core.getter ? core.getter() : glm::vec4(0.0f);
            // With a current value of 3 and an end value of 10, the tween runs from 10 to 3, or
            // from 13 to 3 when relative. This is why SetRelative has to come before From.
            core.start = core.relative ? current + core.endValue : core.endValue;
            core.end = current;
            core.endSet = true;
        }
        core.startSet = true;
        if (core.setter) {
            core.setter(core.start);
        }
    } catch (...) {
        TweenTimeline::ReportFailure("getter or setter");
    }
}

void TweenPool::AddItem(TweenCore& sequence, TweenCore* child, SequencePlacement placement, double at,
                        std::function<void()> callback, std::string_view method) {
    if (sequence.started || sequence.time > 0.0 || sequence.parent != NoTween) {
        Log::Warning("Sequence", method, "the sequence has started or sits inside another; ignored");
        return;
    }
    if (placement == SequencePlacement::Interval) {
        // An interval adds no item; it only moves the end, where the next append begins.
        sequence.duration += std::max(0.0, at);
        return;
    }
    const bool isTween = placement == SequencePlacement::Append || placement == SequencePlacement::Join ||
                         placement == SequencePlacement::Insert;
    double length = 0.0;
    if (isTween) {
        if (!child || child == &sequence || child->parent != NoTween || child->started || child->time > 0.0) {
            Log::Warning("Sequence", method, "the tween is dead, playing or already in a sequence; ignored");
            return;
        }
        if (child->loops < 0) {
            Log::Warning("Sequence", method, "an endless tween plays one loop inside a sequence");
            // Both counts change, or a later reset from loopsSetting would make the child endless
            // again.
            child->loops = child->loopsSetting = 1;
        }
        length = child->FullDuration();
    }
    // Appended tweens and callbacks begin at the current end. After appending 2 seconds and
    // joining 3, both start at 0 and the next append starts at 3.
    double start = sequence.duration;
    switch (placement) {
        case SequencePlacement::Join:
            start = sequence.lastStart;
            break;
        case SequencePlacement::Insert:
        case SequencePlacement::InsertCallback:
            start = std::max(0.0, at);
            break;
        default:
            break;
    }
    // upper_bound places the item after those with an equal start, so items at the same time keep
    // the order they were added in.
    auto position = std::upper_bound(sequence.items.begin(), sequence.items.end(), start,
                                     [](double time, const SequenceItem& item) { return time < item.start; });
    SequenceItem item;
    item.start = start;
    item.length = length;
    item.child = isTween ? child->self : NoTween;
    item.callback = std::move(callback);
    sequence.items.insert(position, std::move(item));
    if (isTween) {
        // From here on Update passes over the child. Only tweens move lastStart, so a Join after a
        // callback still lines up with the last tween added.
        child->parent = sequence.self;
        sequence.lastStart = start;
    }
    // An item inserted within the timeline leaves the duration as it is.
    sequence.duration = std::max(sequence.duration, start + length);
}

int TweenPool::KillTagged(TweenTag tag, bool complete, bool all) {
    // Untagged tweens hold the none tag, so without this test it would match them all.
    if (!all && tag.IsNone()) {
        return 0;
    }
    Scope scope(*this);
    int killed = 0;
    // Tweens that callbacks create during the pass lie beyond count and survive, even when all are
    // being killed.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = At(_active[i]);
        if (!core.inUse || core.killed || core.parent != NoTween) {
            continue;
        }
        if (all || core.id == tag || core.target == tag) {
            if (complete) {
                CompleteRoot(core);
            }
            KillCore(core);
            // Children that die with a sequence are not counted.
            ++killed;
        }
    }
    return killed;
}

}  // namespace platform::detail
