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

    [[nodiscard]] int LiveCount() const { return _live; }
    void Reserve(int tweens);

private:
    static constexpr std::uint32_t BlockSize = 64;

    // The operation in progress: it stops once a callback kills or takes control of its root.
    struct Operation {
        TweenCore* root;
        std::uint32_t revision;
        [[nodiscard]] bool Interrupted() const { return root->killed || root->revision != revision; }
    };

    void Advance(TweenCore& core, double deltaTime);
    void Goto(TweenCore& core, double time, bool fireCallbacks, const Operation& op);
    void GotoLeaf(TweenCore& core, double time, const Operation& op);
    void MoveSequence(TweenCore& sequence, double time, bool fireCallbacks, const Operation& op);
    void MoveChildren(TweenCore& sequence, double from, double to, bool fireCallbacks, const Operation& op);
    void MoveLocal(TweenCore& sequence, double from, double to, bool includeFrom, bool fireCallbacks,
                   const Operation& op);
    void ResetChildren(TweenCore& sequence);
    void FinishPass(TweenCore& core, bool finished, const Operation& op);
    void CompleteRoot(TweenCore& core);
    void KillCore(TweenCore& core);
    bool Capture(TweenCore& core);
    bool Apply(TweenCore& core, float eased);
    void Invoke(TweenCore& owner, std::function<void()>& slot);
    void Grow();
    void Flush();

    std::vector<std::unique_ptr<std::array<TweenCore, BlockSize>>> _blocks;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _pending;
    int _busy = 0;
    int _live = 0;
};

}  // namespace platform::detail
