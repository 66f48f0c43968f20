// Storage and timing of every tween of one manager. Internal to the tween module.
//
// Cores live in fixed blocks, so their addresses never move while callbacks create tweens; a
// killed core is recycled only once no pool operation is running (Scope), so code up the stack
// never sees a slot change under it. Every public operation opens a Scope.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/detail/TweenCore.h"
#include "platform/tween/detail/TweenTimeline.h"

namespace platform::detail {

enum class SequencePlacement { Append, Join, Insert, Interval, AppendCallback, InsertCallback };

class TweenPool {
public:
    // Defers recycling until the outermost scope closes.
    class Scope {
    public:
        explicit Scope(TweenPool& pool) : _pool(pool) { ++_pool._busy; }
        ~Scope() {
            if (--_pool._busy == 0) {
                _pool.Flush();
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenPool& _pool;
    };

    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A new top-level core, playing; returns its index.
    std::uint32_t Create(TweenSpec& spec);
    // The live core for a handle, or null when the handle is stale or the tween killed.
    [[nodiscard]] TweenCore* Find(std::uint32_t index, std::uint32_t generation);
    [[nodiscard]] TweenCore& At(std::uint32_t index) {
        return (*_blocks[index / BlockSize])[index % BlockSize];
    }
    // The outermost sequence holding core (core itself when top-level).
    [[nodiscard]] TweenCore& RootOf(TweenCore& core);

    void Update(float deltaTime, float unscaledDeltaTime);

    void Play(TweenCore& core);
    void Pause(TweenCore& core);
    void Restart(TweenCore& core);
    void Rewind(TweenCore& core);
    void Complete(TweenCore& core);
    void Kill(TweenCore& core, bool complete);
    // value null: swap the ends (From()); otherwise start from *value.
    void From(TweenCore& core, const glm::vec4* value, int components);
    void AddItem(TweenCore& sequence, TweenCore* child, SequencePlacement placement, double at,
                 std::function<void()> callback, std::string_view method);
    // Kills matching top-level tweens (all: every one); returns how many.
    int KillTagged(TweenTag tag, bool complete, bool all);

    // Kills core and its children now, firing their OnKill; recycling waits for the scope.
    void KillCore(TweenCore& core);

    [[nodiscard]] int LiveCount() const { return _live; }
    void Reserve(int tweens);

private:
    static constexpr std::uint32_t BlockSize = 64;

    using Operation = TweenTimeline::Operation;

    void Advance(TweenCore& core, double deltaTime);
    void CompleteRoot(TweenCore& core);
    void Grow();
    void Flush();

    std::vector<std::unique_ptr<std::array<TweenCore, BlockSize>>> _blocks;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _pending;
    TweenTimeline _timeline{*this};
    int _busy = 0;
    int _live = 0;
};

}  // namespace platform::detail
