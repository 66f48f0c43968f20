/*
 * Turns each sequence build call into one request to the tween pool. The public methods only
 * choose a placement, a time and either a child tween or a callback; the shared helper resolves
 * the handles and passes the result to TweenPool::AddItem. If the sequence handle is dead or its
 * core is not a sequence, the call does nothing. Each method returns *this, so calls chain either
 * way.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/detail/TweenPool.h"

namespace platform {
namespace {

// For intervals and callbacks tween is null, and the other tween arguments are then not read.
void Add(const std::weak_ptr<detail::TweenPool>& weak, std::uint32_t index, std::uint32_t generation,
         const Tween* tween, const std::weak_ptr<detail::TweenPool>* tweenPool, std::uint32_t tweenIndex,
         std::uint32_t tweenGeneration, detail::SequencePlacement placement, double at,
         Tween::Callback callback, std::string_view method) {
    auto pool = weak.lock();
    if (!pool) {
        return;
    }
    detail::TweenCore* sequence = pool->Find(index, generation);
    if (!sequence || sequence->kind != detail::TweenKind::Sequence) {
        return;
    }
    detail::TweenCore* child = nullptr;
    if (tween) {
        // A tween of another manager cannot join; it reads as dead here.
        if (tweenPool->lock() == pool) {
            child = pool->Find(tweenIndex, tweenGeneration);
        }
    }
    // A dead or foreign tween arrives at AddItem as a null child, just as intervals and callbacks
    // do, so only placement tells them apart. The scope ends before the local pool pointer is
    // released.
    detail::TweenPool::Scope scope(*pool);
    pool->AddItem(*sequence, child, placement, at, std::move(callback), method);
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
    Add(_pool, _index, _generation, &tween, &tween._pool, tween._index, tween._generation,
        detail::SequencePlacement::Append, 0.0, nullptr, "Append");
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Add(_pool, _index, _generation, &tween, &tween._pool, tween._index, tween._generation,
        detail::SequencePlacement::Join, 0.0, nullptr, "Join");
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    Add(_pool, _index, _generation, &tween, &tween._pool, tween._index, tween._generation,
        detail::SequencePlacement::Insert, atTime, nullptr, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Here the time argument carries the length of the gap, not a position.
    Add(_pool, _index, _generation, nullptr, nullptr, 0, 0, detail::SequencePlacement::Interval, seconds,
        nullptr, "AppendInterval");
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    Add(_pool, _index, _generation, nullptr, nullptr, 0, 0, detail::SequencePlacement::AppendCallback, 0.0,
        std::move(callback), "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    Add(_pool, _index, _generation, nullptr, nullptr, 0, 0, detail::SequencePlacement::InsertCallback, atTime,
        std::move(callback), "InsertCallback");
    return *this;
}

}  // namespace platform
