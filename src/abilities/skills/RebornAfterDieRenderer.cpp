/*
 * Keeps one view per live ghost and submits the views for drawing. LateTick works out the battle
 * time to show, Update matches views to ghosts at that time, and Draw submits what Update left in
 * the active list. The view objects are owned by one list that never shrinks, while the free and
 * active lists hold plain pointers into it. Matching relies on ghosts and active views both being
 * in ascending id order.
 */
#include "abilities/skills/RebornAfterDieRenderer.h"

#include <algorithm>

#include "abilities/skills/RebornAfterDieEffectView.h"
#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "abilities/skills/RebornAfterDieFXSystem.h"
#include "battle/state/BattleClock.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Skills {

RebornAfterDieRenderer::RebornAfterDieRenderer(platform::DrawQueue& draw, platform::SortingLayers& layers,
                                               platform::FrameLoop& loop, Gameplays::BattleClock& clock,
                                               RebornAfterDieFXSystem& fxSystem, platform::UiSystem* ui)
    : _draw(draw), _loop(loop), _clock(clock), _fxSystem(fxSystem), _ui(ui) {
    // The battle defines its layers first; this finds (or makes) the same one.
    _effectsLayer = layers.Define("BattleEffects");
    _views.reserve(PrewarmedViews);
    _free.reserve(PrewarmedViews);
    _active.reserve(PrewarmedViews);
    _next.reserve(PrewarmedViews);
    for (std::size_t i = 0; i < PrewarmedViews; ++i) {
        // Each view gets a different number; Spawn continues the series from the pool's size, so
        // the first view added later gets 0x6057 + 16.
        _views.push_back(std::make_unique<RebornAfterDieEffectView>(_fxSystem.Config(), 0x6057 + i));
        _free.push_back(_views.back().get());
    }
}

// Defined here because the header only forward-declares the view class, and destroying the owning
// pointers needs its full definition.
RebornAfterDieRenderer::~RebornAfterDieRenderer() = default;

void RebornAfterDieRenderer::LateTick() {
    // Between the last two steps, as the fighters are drawn.
    const double step = _clock.StepLength();
    // With the clock at 10.0, a step of 0.02 and a fraction of 0.5, the time shown is 10.0 - 0.02
    // + 0.01 = 9.99.
    const double time = _clock.Time() - step + static_cast<double>(_loop.FixedStepFraction()) * step;
    Update(time, _loop.GetClock().DeltaTime());
    Draw();
}

void RebornAfterDieRenderer::Update(double battleTime, float dt) {
    const auto ghosts = _fxSystem.Ghosts();
    _next.clear();
    // Both lists ascend by ghost id: a view whose ghost is gone returns, a ghost without one gets one.
    std::size_t view = 0;
    // One pass over both lists. With views for ghosts 3, 5, 6 and live ghosts 3, 6, 7, view 3
    // stays, view 5 goes back to the pool, view 6 stays and ghost 7 gets a view. A view freed
    // earlier in the pass can be taken again at once.
    for (const RebornGhost& ghost : ghosts) {
        while (view < _active.size() && _active[view]->GhostId() < ghost.Id) {
            _active[view]->Despawn();
            _free.push_back(_active[view]);
            ++view;
        }
        RebornAfterDieEffectView* shown = nullptr;
        if (view < _active.size() && _active[view]->GhostId() == ghost.Id) {
            shown = _active[view];
            ++view;
        } else {
            shown = &Spawn();
            shown->Play(ghost);
        }
        // The time shown trails the clock by up to a step, so a new ghost may start after it.
        // Started at 10.0 and shown at 9.99, it is held at 10.0 rather than given a negative age.
        shown->Update(ghost, std::max(battleTime, ghost.StartTime), dt);
        _next.push_back(shown);
    }
    // Views left here have ids above the last live ghost's, or there are no ghosts at all.
    for (; view < _active.size(); ++view) {
        _active[view]->Despawn();
        _free.push_back(_active[view]);
    }
    // Swapping keeps the storage of both lists for reuse; the old pointers now in the spare list
    // are dropped at the start of the next Update.
    _active.swap(_next);
}

void RebornAfterDieRenderer::Draw() {
    if (_active.empty()) {
        return;
    }
    if (!_spriteLooked) {
        // Set before the search, so a missing UI system or sprite is not looked up again each
        // frame; the default sprite then stays in use.
        _spriteLooked = true;
        if (_ui) {
            platform::Sprite sprite;
            if (_ui->Sprites().TryFind(_fxSystem.Config().SpritePath, sprite)) {
                _sprite = sprite;
            }
        }
    }
    platform::DrawStyle style;
    style.layer = _effectsLayer;
    style.order = 10;
    for (RebornAfterDieEffectView* view : _active) {
        view->Submit(_draw, _sprite, style);
    }
}

const RebornAfterDieEffectView* RebornAfterDieRenderer::ViewOf(std::uint32_t ghostId) const {
    for (const RebornAfterDieEffectView* view : _active) {
        if (view->GhostId() == ghostId) {
            return view;
        }
    }
    return nullptr;
}

RebornAfterDieEffectView& RebornAfterDieRenderer::Spawn() {
    if (_free.empty()) {
        _views.push_back(
            std::make_unique<RebornAfterDieEffectView>(_fxSystem.Config(), 0x6057 + _views.size()));
        _free.push_back(_views.back().get());
        // Neither list can hold more views than exist, so with this room Update's appends do not
        // allocate. Update reaches the active list by index, so its storage may move here in the
        // middle of the pass.
        _active.reserve(_views.size());
        _next.reserve(_views.size());
    }
    RebornAfterDieEffectView* view = _free.back();
    _free.pop_back();
    return *view;
}

}  // namespace brevok::Skills
