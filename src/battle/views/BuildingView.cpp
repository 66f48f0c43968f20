/*
 * Joins a building's skin, animations, counter and status in one view, and keeps the state of its
 * highlights and effects. The Show, Play and Stop calls mostly set flags and counters; Update then
 * moves the alphas towards them and removes finished effects. It must therefore run each frame for
 * fades to progress. Detach or Abandon releases the building, depending on whether it still
 * exists.
 */
#include "battle/views/BuildingView.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {
namespace {

constexpr float HighlightFadeSeconds = 0.2f;

// Moves towards the target by at most one step and never past it: from 0.9 to 1 with a step of
// 0.25 gives 1.
float Approach(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

BuildingView::BuildingView(GameplayStateController& gameplayState, ISkinsManager& skinsManager,
                           platform::TweenManager& tweens, IBattleSkinsSource* skins,
                           const IPopulationVisibilityRule* visibility,
                           std::unique_ptr<IPopulationFogView> fog)
    : _tweens(tweens),
      _skinSetter(gameplayState, skinsManager, tweens, skins),
      _animations(tweens),
      _counter(tweens, visibility, 0.2f, true, std::move(fog)),
      _status(tweens) {
    _effects.reserve(8);
}

BuildingView::~BuildingView() {
    _appearTween.Kill(false);
    // Unsubscribes from the building, so the building must still exist here unless Abandon has
    // already let it go.
    Detach();
}

void BuildingView::SetupSkin(Building& building) {
    _building = &building;
    _skinSetter.Setup(building, building.GetPopulation());
    _counter.Start(building);
}

void BuildingView::Detach() {
    _skinSetter.Detach();
    _counter.Detach();
    _building = nullptr;
}

void BuildingView::Abandon() {
    _skinSetter.Abandon();
    _counter.Abandon();
    _building = nullptr;
}

void BuildingView::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    _appearTween.Kill(false);
    _appearTween = {};
    if (!isVisible) {
        _animations.Disable();
        // Dropping the effects also drops their counts, so a later StopDurationEffect for one of
        // them finds nothing and returns.
        _effects.clear();
        _appearScale = 0.0f;
        return;
    }
    _appearScale = 0.0f;
    _appearTween = _tweens.To([this] { return _appearScale; }, [this](float value) { _appearScale = value; },
                              1.0f, 0.3f);
    // OutBack overshoots, so the scale rises briefly above 1 before settling.
    _appearTween.SetEase(platform::Ease::OutBack);
}

void BuildingView::ShowSelection() {
    _selectionShown = true;
    _aimShown = false;
}

void BuildingView::ShowAim(bool allied) {
    _aimShown = true;
    _aimAllied = allied;
}

void BuildingView::HideHighlights() {
    _selectionShown = false;
    _aimShown = false;
}

// Skips effects that are fading out, so playing a type again during its fade adds a fresh entry
// beside the old one. The pointer is good only until _effects next changes.
BuildingView::LiveEffect* BuildingView::FindEffect(EBuildingEffectType type, bool oneShot) {
    for (LiveEffect& effect : _effects) {
        if (effect.Type == type && effect.IsOneShot == oneShot && !effect.IsHiding) {
            return &effect;
        }
    }
    return nullptr;
}

void BuildingView::PlayDurationEffect(EBuildingEffectType type) {
    LiveEffect* effect = FindEffect(type, false);
    if (!effect) {
        effect = &_effects.emplace_back();
        effect->Type = type;
    }
    // Plays are counted: after two plays, the first stop leaves the effect running and the second
    // starts its fade.
    ++effect->ActiveActionsCounter;
}

void BuildingView::StopDurationEffect(EBuildingEffectType type, bool force) {
    LiveEffect* effect = FindEffect(type, false);
    if (!effect) {
        return;
    }
    if (force) {
        effect->ActiveActionsCounter = 0;
        effect->IsHiding = true;
        // With alpha already at 0, the next Update removes the effect without a fade.
        effect->Alpha = 0.0f;
        return;
    }
    if (--effect->ActiveActionsCounter > 0) {
        return;
    }
    effect->ActiveActionsCounter = 0;
    effect->IsHiding = true;
}

void BuildingView::PlayOneShotEffect(EBuildingEffectType type) {
    // Each call adds its own entry, so one-shots of the same type can overlap.
    LiveEffect& effect = _effects.emplace_back();
    effect.Type = type;
    effect.IsOneShot = true;
    effect.Alpha = 1.0f;
}

void BuildingView::Update(float dt) {
    const float step = dt / HighlightFadeSeconds;
    _selectionAlpha = Approach(_selectionAlpha, _selectionShown ? 1.0f : 0.0f, step);
    _aimAlpha = Approach(_aimAlpha, _aimShown ? 1.0f : 0.0f, step);
    for (LiveEffect& effect : _effects) {
        effect.Age += dt;
        if (effect.IsOneShot) {
            effect.Alpha = std::max(0.0f, 1.0f - effect.Age / OneShotSeconds);
        } else {
            effect.Alpha = Approach(effect.Alpha, effect.IsHiding ? 0.0f : 1.0f, dt / EffectFadeSeconds);
        }
    }
    // Runs after the alphas are updated, so an effect goes in the same tick its fade ends. Zero
    // alpha alone is not enough: a duration effect that is still fading in must stay.
    std::erase_if(_effects, [](const LiveEffect& effect) {
        return (effect.IsOneShot && effect.Age >= OneShotSeconds) ||
               (effect.IsHiding && effect.Alpha <= 0.0f);
    });
}

}  // namespace brevok::Gameplays
