#include "platform/tween/detail/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/detail/CatmullRom.h"
#include "platform/tween/detail/Vibration.h"

namespace platform::detail {
namespace {

struct PassPoint {
    int pass;
    double position;
};

// Which loop pass a time falls in, and how far into it. A time on a boundary between passes
// belongs to the later pass, except at the very end.
PassPoint PassAt(const TweenCore& core, double time) {
    const double full = core.FullDuration();
    if (core.duration <= 0.0) {
        return {time >= full ? std::max(core.loops - 1, 0) : 0, 0.0};
    }
    if (time >= full) {
        return {core.loops - 1, core.duration};
    }
    const double local = std::max(0.0, time - core.delay);
    const int pass = static_cast<int>(std::floor(local / core.duration));
    return {pass, std::clamp(local - pass * core.duration, 0.0, core.duration)};
}

bool BackwardPass(const TweenCore& core, int pass) {
    return core.loopType == LoopType::Yoyo && pass % 2 == 1;
}

double EasedLocal(const TweenCore& sequence, double local) {
    // The usual straight timeline stays in double, so children and callbacks land on exact times.
    if (sequence.easeSource == EaseSource::Builtin && sequence.ease == Ease::Linear) {
        return local;
    }
    return sequence.duration * sequence.EaseTime(static_cast<float>(local / sequence.duration));
}

void LogCallbackFailure(const char* what) {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Exception(
            Log::Format("TweenManager", "Update", std::string("unknown exception in a tween ") + what));
    }
}

}  // namespace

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
    while (static_cast<int>(_free.size()) < tweens - _live) {
        Grow();
    }
}

void TweenPool::Flush() {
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

void TweenPool::Invoke(TweenCore& owner, std::function<void()>& slot) {
    if (!slot) {
        return;
    }
    // Moved out while it runs: the callback may replace itself (an awaiter taking over
    // OnComplete) without destroying the function that is executing.
    std::function<void()> callback = std::move(slot);
    slot = nullptr;
    const std::uint32_t generation = owner.generation;
    try {
        callback();
    } catch (...) {
        LogCallbackFailure("callback");
    }
    if (owner.generation == generation && !slot) {
        slot = std::move(callback);
    }
}

bool TweenPool::Capture(TweenCore& core) {
    try {
        switch (core.kind) {
            case TweenKind::Value:
                if (!core.startSet) {
                    core.start = core.getter ? core.getter() : glm::vec4(0.0f);
                }
                if (!core.endSet) {
                    core.end = core.relative ? core.start + core.endValue : core.endValue;
                }
                break;
            case TweenKind::Punch:
            case TweenKind::Shake:
                core.start = core.getter ? core.getter() : glm::vec4(0.0f);
                break;
            case TweenKind::Path:
                core.start = core.getter ? core.getter() : glm::vec4(0.0f);
                core.points.front() = core.start;
                BuildPathLengths(core.points, core.resolution, core.lengths);
                break;
            case TweenKind::Sequence:
                break;
        }
    } catch (...) {
        LogCallbackFailure("getter");
        return false;
    }
    core.captured = true;
    return true;
}

bool TweenPool::Apply(TweenCore& core, float eased) {
    glm::vec4 value{0.0f};
    switch (core.kind) {
        case TweenKind::Value:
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
    if (!core.setter) {
        return true;
    }
    try {
        core.setter(value);
    } catch (...) {
        LogCallbackFailure("setter");
        return false;
    }
    return true;
}

void TweenPool::Goto(TweenCore& core, double time, bool fireCallbacks, const Operation& op) {
    if (core.kind == TweenKind::Sequence) {
        MoveSequence(core, time, fireCallbacks, op);
    } else {
        GotoLeaf(core, time, op);
    }
}

void TweenPool::FinishPass(TweenCore& core, bool finished, const Operation& op) {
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

void TweenPool::GotoLeaf(TweenCore& core, double time, const Operation& op) {
    time = std::clamp(time, 0.0, core.FullDuration());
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
    if (!core.captured && !Capture(core)) {
        KillCore(*op.root);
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
    float t = core.duration > 0.0 ? static_cast<float>(at.position / core.duration) : 1.0f;
    if (BackwardPass(core, at.pass)) {
        t = 1.0f - t;
    }
    if (!Apply(core, core.EaseTime(t))) {
        KillCore(*op.root);
        return;
    }
    FinishPass(core, finished, op);
}

void TweenPool::MoveSequence(TweenCore& sequence, double time, bool fireCallbacks, const Operation& op) {
    time = std::clamp(time, 0.0, sequence.FullDuration());
    const double old = sequence.time;
    if (time == old && sequence.started) {
        return;
    }
    sequence.time = time;
    if (time < sequence.delay) {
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
        const PassPoint from = PassAt(sequence, std::max(old, sequence.delay));
        const PassPoint to = PassAt(sequence, time);
        for (int pass = from.pass; pass <= to.pass; ++pass) {
            const double a = pass == from.pass ? from.position : 0.0;
            const double b = pass == to.pass ? to.position : length;
            if (pass != from.pass && sequence.loopType == LoopType::Restart) {
                ResetChildren(sequence);
            }
            const bool entering = pass > sequence.lastPassEntered;
            if (entering) {
                sequence.lastPassEntered = pass;
            }
            const bool backward = BackwardPass(sequence, pass);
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

void TweenPool::MoveChildren(TweenCore& sequence, double from, double to, bool fireCallbacks,
                             const Operation& op) {
    auto& items = sequence.items;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SequenceItem& item = items[i];
            if (item.child == NoTween || item.start > to || item.start + item.length < from) {
                continue;
            }
            Goto(At(item.child), to - item.start, fireCallbacks, op);
            if (op.Interrupted()) {
                return;
            }
        }
        return;
    }
    for (std::size_t i = items.size(); i-- > 0;) {
        const SequenceItem& item = items[i];
        if (item.child == NoTween || item.start > from || item.start + item.length < to) {
            continue;
        }
        Goto(At(item.child), to - item.start, fireCallbacks, op);
        if (op.Interrupted()) {
            return;
        }
    }
}

void TweenPool::MoveLocal(TweenCore& sequence, double from, double to, bool includeFrom, bool fireCallbacks,
                          const Operation& op) {
    // The children are brought to each crossed callback's time before it fires, so a callback
    // sees the timeline as it stands at its own time, however long the frame.
    auto& items = sequence.items;
    double cursor = from;
    if (fireCallbacks && to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            SequenceItem& item = items[i];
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

void TweenPool::ResetChildren(TweenCore& sequence) {
    // Latest first, so where two children share a property the earliest start value wins.
    for (std::size_t i = sequence.items.size(); i-- > 0;) {
        const SequenceItem& item = sequence.items[i];
        if (item.child == NoTween) {
            continue;
        }
        TweenCore& child = At(item.child);
        if (child.kind == TweenKind::Sequence) {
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

void TweenPool::Advance(TweenCore& core, double deltaTime) {
    const Operation op{&core, core.revision};
    Goto(core, core.time + deltaTime, true, op);
    if (op.Interrupted()) {
        return;
    }
    if (core.loops < 0 && core.duration > 0.0) {
        // Endless tweens drop whole pairs of passes (keeping Yoyo direction) so time stays precise.
        const double cycle = 2.0 * core.duration;
        const double local = core.time - core.delay;
        if (local >= cycle) {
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
    Scope scope(*this);
    // Tweens made by callbacks during this pass land past count and first move next frame.
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& core = At(_active[i]);
        if (!core.inUse || core.killed || core.parent != NoTween || !core.playing || core.complete) {
            continue;
        }
        Advance(core, core.unscaled ? unscaledDeltaTime : deltaTime);
    }
}

void TweenPool::Play(TweenCore& core) {
    if (core.parent == NoTween) {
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
    ++core.revision;
    if (core.kind == TweenKind::Sequence) {
        ResetChildren(core);
    } else if (core.started && core.captured) {
        Apply(core, core.EaseTime(0.0f));
    }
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
    core.playing = true;
}

void TweenPool::CompleteRoot(TweenCore& core) {
    if (core.complete || core.killed) {
        return;
    }
    ++core.revision;
    const Operation op{&core, core.revision};
    if (core.loops < 0) {
        core.loops = PassAt(core, core.time).pass + 1;
    }
    Goto(core, core.FullDuration(), true, op);
    if (op.Interrupted()) {
        return;
    }
    if (!core.complete) {
        core.complete = true;
        Invoke(core, core.onComplete);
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
    KillCore(core);
}

void TweenPool::KillCore(TweenCore& core) {
    if (core.killed) {
        return;
    }
    core.killed = true;
    ++core.revision;
    for (std::size_t i = core.items.size(); i-- > 0;) {
        if (core.items[i].child != NoTween) {
            KillCore(At(core.items[i].child));
        }
    }
    Invoke(core, core.onKill);
    _pending.push_back(core.self);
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
            core.start = core.relative ? current + core.endValue : core.endValue;
            core.end = current;
            core.endSet = true;
        }
        core.startSet = true;
        if (core.setter) {
            core.setter(core.start);
        }
    } catch (...) {
        LogCallbackFailure("getter or setter");
    }
}

void TweenPool::AddItem(TweenCore& sequence, TweenCore* child, SequencePlacement placement, double at,
                        std::function<void()> callback, std::string_view method) {
    if (sequence.started || sequence.time > 0.0 || sequence.parent != NoTween) {
        Log::Warning("Sequence", method, "the sequence has started or sits inside another; ignored");
        return;
    }
    if (placement == SequencePlacement::Interval) {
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
            child->loops = child->loopsSetting = 1;
        }
        length = child->FullDuration();
    }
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
    auto position = std::upper_bound(sequence.items.begin(), sequence.items.end(), start,
                                     [](double time, const SequenceItem& item) { return time < item.start; });
    SequenceItem item;
    item.start = start;
    item.length = length;
    item.child = isTween ? child->self : NoTween;
    item.callback = std::move(callback);
    sequence.items.insert(position, std::move(item));
    if (isTween) {
        child->parent = sequence.self;
        sequence.lastStart = start;
    }
    sequence.duration = std::max(sequence.duration, start + length);
}

int TweenPool::KillTagged(TweenTag tag, bool complete, bool all) {
    if (!all && tag.IsNone()) {
        return 0;
    }
    Scope scope(*this);
    int killed = 0;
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
            ++killed;
        }
    }
    return killed;
}

}  // namespace platform::detail
