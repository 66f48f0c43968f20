/*
 * Ties the crown to one building at a time and slides it between a resting place and two raised
 * ones. The view is looked up afresh on attach and on detach and is not stored, so only the
 * building is remembered. The state setters record a flag, TargetPosition turns both flags into a
 * place, and Move goes there at once or by tween.
 */
#include "battle/views/CapitalCrownView.h"

#include "battle/buildings/Building.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

CapitalCrownView::CapitalCrownView(platform::TweenManager& tweens, glm::vec2 defaultLocalPosition,
                                   const BuildingViewsRegistry* buildingViews)
    : _tweens(tweens),
      _buildingViews(buildingViews),
      _styleContainer(tweens),
      _defaultLocalPosition(defaultLocalPosition),
      _localPosition(defaultLocalPosition) {}

CapitalCrownView::~CapitalCrownView() {
    // The tween's callbacks capture this, and the view holds a pointer to the crown and its style
    // container, so both ties are cut before the members go.
    _moveTween.Kill(false);
    Detach();
}

BuildingView* CapitalCrownView::ViewOf(Building& building) const {
    return _buildingViews ? _buildingViews->ViewOf(building) : nullptr;
}

void CapitalCrownView::Attach(Building& building) {
    if (_building == &building) {
        return;
    }
    Detach();
    _building = &building;
    if (BuildingView* view = ViewOf(building)) {
        view->SkinSetter().RegisterStyleContainer(_styleContainer);
        view->SetCrown(this);
    }
}

void CapitalCrownView::Detach() {
    if (_building) {
        if (BuildingView* view = ViewOf(*_building)) {
            view->SkinSetter().UnregisterStyleContainer(_styleContainer);
            view->SetCrown(nullptr);
        }
    }
    _building = nullptr;
}

glm::vec2 CapitalCrownView::TargetPosition() const {
    // With the default offsets and a resting height of 0.95, the shield gives 1.45 and iron
    // defence 1.25; both together give 1.45.
    if (_isShieldActive) {
        return _defaultLocalPosition + ShieldLocalOffset;
    }
    if (_isIronDefenceActive) {
        return _defaultLocalPosition + IronDefenceLocalOffset;
    }
    return _defaultLocalPosition;
}

void CapitalCrownView::SetShieldState(bool isShieldActive, bool isImmediate) {
    if (isShieldActive != _isShieldActive) {
        _isShieldActive = isShieldActive;
        // An immediate call snaps even when the flag is unchanged, which cuts short a slide still
        // under way.
        Move(isImmediate);
    } else if (isImmediate) {
        Move(true);
    }
}

void CapitalCrownView::SetIronDefenceState(bool isIronDefenceActive, bool isImmediate) {
    if (isIronDefenceActive != _isIronDefenceActive) {
        _isIronDefenceActive = isIronDefenceActive;
        Move(isImmediate);
    } else if (isImmediate) {
        Move(true);
    }
}

void CapitalCrownView::Move(bool immediate) {
    // Only one tween may write _localPosition. The target is fixed when the tween starts, so a
    // flag change needs a new Move, which sets out from the current position.
    _moveTween.Kill(false);
    _moveTween = {};
    if (immediate) {
        _localPosition = TargetPosition();
        return;
    }
    _moveTween = _tweens.To([this] { return _localPosition; },
                            [this](const glm::vec2& value) { _localPosition = value; }, TargetPosition(),
                            MoveDuration);
    _moveTween.SetEase(MoveEase);
    _moveTween.OnComplete([this] { _moveTween = {}; });
}

}  // namespace brevok::Gameplays
