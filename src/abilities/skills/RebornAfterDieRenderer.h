// Draws the rebirth ghosts each frame on the battle's effects layer: one pooled view per live ghost
// of RebornAfterDieFXSystem, moved by the battle time blended between the last two steps as the
// fighters are, taken from the pool when its ghost appears and returned when the ghost leaves the
// list (arrival played out, vanished, or cleared with the battle). The pool starts with a few views
// and grows only past the most ghosts ever shown at once. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace platform {
class DrawQueue;
class FrameLoop;
class UiSystem;
}  // namespace platform

namespace brevok::Gameplays {
class BattleClock;
}  // namespace brevok::Gameplays

namespace brevok::Skills {

class RebornAfterDieEffectView;
class RebornAfterDieFXSystem;

class RebornAfterDieRenderer final : public platform::di::ILateTickable {
public:
    static constexpr std::size_t PrewarmedViews = 16;

    using Inject =
        platform::di::Inject<platform::DrawQueue&, platform::SortingLayers&, platform::FrameLoop&,
                             Gameplays::BattleClock&, RebornAfterDieFXSystem&, platform::UiSystem*>;
    // Without the UI system (its sprite library) the ghosts are drawn as soft circles.
    RebornAfterDieRenderer(platform::DrawQueue& draw, platform::SortingLayers& layers,
                           platform::FrameLoop& loop, Gameplays::BattleClock& clock,
                           RebornAfterDieFXSystem& fxSystem, platform::UiSystem* ui);
    ~RebornAfterDieRenderer() override;
    RebornAfterDieRenderer(const RebornAfterDieRenderer&) = delete;
    RebornAfterDieRenderer& operator=(const RebornAfterDieRenderer&) = delete;

    // Follows the ghosts by this frame's time, then draws them.
    void LateTick() override;
    // Takes and returns views for the live ghosts and moves them to battleTime, aging by dt.
    void Update(double battleTime, float dt);
    void Draw();

    // The view showing the ghost; null when none does.
    [[nodiscard]] const RebornAfterDieEffectView* ViewOf(std::uint32_t ghostId) const;
    [[nodiscard]] std::size_t ActiveViewsCount() const { return _active.size(); }
    [[nodiscard]] std::size_t PoolSize() const { return _views.size(); }

private:
    RebornAfterDieEffectView& Spawn();

    platform::DrawQueue& _draw;
    platform::FrameLoop& _loop;
    Gameplays::BattleClock& _clock;
    RebornAfterDieFXSystem& _fxSystem;
    platform::UiSystem* _ui = nullptr;
    platform::SortingLayerId _effectsLayer = 0;
    platform::Sprite _sprite;
    bool _spriteLooked = false;
    std::vector<std::unique_ptr<RebornAfterDieEffectView>> _views;
    std::vector<RebornAfterDieEffectView*> _free;
    // By ghost id, as the ghosts are.
    std::vector<RebornAfterDieEffectView*> _active;
    std::vector<RebornAfterDieEffectView*> _next;
};

}  // namespace brevok::Skills
