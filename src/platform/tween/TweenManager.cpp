/*
 * Connects a tween pool to a frame loop: a registered callback passes the loop's scaled and
 * unscaled deltas to the pool until the destructor removes it. Creating a tween hands a spec to
 * the pool and wraps the returned slot index and generation in a weak handle, so the pool alone
 * keeps the state alive.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/detail/TweenPool.h"

namespace platform {

TweenManager::TweenManager(FrameLoop& loop, int order)
    : _pool(std::make_shared<detail::TweenPool>()), _loop(loop) {
    _callback = _loop.Add(
        FramePhase::Update,
        [this] {
            const Clock& clock = _loop.GetClock();
            Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
        },
        order);
}

TweenManager::~TweenManager() {
    // The callback captures this, so it must leave the loop before the members go.
    _loop.Remove(_callback);
}

Tween TweenManager::Create(detail::TweenSpec& spec) {
    const std::uint32_t index = _pool->Create(spec);
    return Tween(_pool, index, _pool->At(index).generation);
}

Sequence TweenManager::NewSequence() {
    detail::TweenSpec spec;
    spec.kind = detail::TweenKind::Sequence;
    const std::uint32_t index = _pool->Create(spec);
    return Sequence(_pool, index, _pool->At(index).generation);
}

std::uint64_t TweenManager::DrawSeed() {
    return Random::ForThisThread().NextU64();
}

int TweenManager::Kill(TweenTag tag, bool complete) {
    return _pool->KillTagged(tag, complete, false);
}

int TweenManager::KillAll(bool complete) {
    // The none tag selects nothing by itself; the last argument makes the pool skip the tag test.
    return _pool->KillTagged(TweenTag(), complete, true);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    _pool->Update(deltaTime, unscaledDeltaTime);
}

int TweenManager::ActiveCount() const {
    return _pool->LiveCount();
}

void TweenManager::Reserve(int tweens) {
    _pool->Reserve(tweens);
}

}  // namespace platform
