/*
 * Keeps the text, fill and visibility of one building's population counter. Start attaches it to a
 * building, whose events then drive Write for the number and ApplyModifierVisibility for the fade
 * between text and fog. Visibility combines the modifier's flag with an optional rule, and nothing
 * is shown or faded while the building is inactive.
 */
#include "battle/views/PopulationCounterView.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "battle/views/PopulationTextFormatter.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

PopulationCounterView::PopulationCounterView(platform::TweenManager& tweens,
                                             const IPopulationVisibilityRule* visibility, float fadeDuration,
                                             bool showMaxValue, std::unique_ptr<IPopulationFogView> fog)
    : _tweens(tweens),
      _visibility(visibility),
      _fadeDuration(fadeDuration),
      _showMaxValue(showMaxValue),
      _fogOfWarPopulationView(std::move(fog)) {}

// The fade's callbacks and the building's handlers capture this, so all are stopped before the
// members go. An attached building must still be alive here.
PopulationCounterView::~PopulationCounterView() {
    _populationTextFadeTween.Kill(false);
    if (_fogOfWarPopulationView) {
        _fogOfWarPopulationView->StopFade();
    }
    Detach();
}

void PopulationCounterView::Start(Building& building) {
    // Lets Start be called again for another building without leaving handlers on the first.
    Detach();
    _building = &building;
    _populationSubscription =
        building.GetPopulation().PopulationUpdated.Subscribe([this](int amount) { Write(amount); });
    _activeSubscription = building.ActiveStateChanged.Subscribe([this](Building&, bool isActive) {
        _isBuildingActive = isActive;
        // On activation the current visibility is applied at once, which also catches up with
        // modifier changes made while inactive.
        if (isActive) {
            ApplyModifierVisibility(false);
        } else {
            _populationTextFadeTween.Kill(false);
            if (_fogOfWarPopulationView) {
                _fogOfWarPopulationView->StopFade();
            }
        }
    });
    _modifierSubscription = building.PopulationCounterVisibleByModifierChanged.Subscribe(
        [this](Building&, bool isVisible) { SetVisibleByModifier(isVisible); });
    // Both flags must be read before the call below, which returns early for an inactive building
    // and takes its target from the modifier flag.
    _isVisibleByModifier = building.IsPopulationCounterVisibleByModifier();
    _isBuildingActive = building.IsActive();
    ApplyModifierVisibility(false);
    Write(building.CurrentPopulation());
}

void PopulationCounterView::Detach() {
    if (_building) {
        _building->GetPopulation().PopulationUpdated.Unsubscribe(_populationSubscription);
        _building->ActiveStateChanged.Unsubscribe(_activeSubscription);
        _building->PopulationCounterVisibleByModifierChanged.Unsubscribe(_modifierSubscription);
    }
    _populationSubscription = _activeSubscription = _modifierSubscription = 0;
    _building = nullptr;
}

void PopulationCounterView::Write(int amount) {
    _text = PopulationTextFormatter::FormatAbbreviated(amount);
    if (!_showMaxValue || !_building) {
        return;
    }
    const int limit = _building->GetPopulation().CurrentPopulationLimit();
    if (amount < limit) {
        // 15 of 60 gives a fill of 0.25. The limit check avoids a division by zero, and the clamp
        // turns a negative amount into 0.
        _fill =
            limit > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(limit), 0.0f, 1.0f) : 0.0f;
    }
}

bool PopulationCounterView::IsVisible() const {
    // A missing rule or building counts as visible, so the modifier alone decides then.
    return _isVisibleByModifier &&
           (!_visibility || !_building || _visibility->IsPopulationVisible(*_building));
}

bool PopulationCounterView::IsFogPlaceholderShown() const {
    if (!_isBuildingActive) {
        return false;
    }
    // Without a fog view the placeholder follows the text's alpha and switches halfway through the
    // fade, since it has no fade of its own.
    return _fogOfWarPopulationView ? _fogOfWarPopulationView->IsShown() : _textAlpha < 0.5f;
}

float PopulationCounterView::FogAlpha() const {
    if (!IsFogPlaceholderShown()) {
        return 0.0f;
    }
    return _fogOfWarPopulationView ? _fogOfWarPopulationView->Alpha() : 1.0f;
}

void PopulationCounterView::SetVisibleByModifier(bool isVisible) {
    // Stored even while the building is inactive, when the call below does nothing.
    _isVisibleByModifier = isVisible;
    ApplyModifierVisibility(_isBuildingActive);
}

void PopulationCounterView::ApplyModifierVisibility(bool animated) {
    if (!_isBuildingActive) {
        return;
    }
    const bool isVisible = IsVisible();
    const float target = isVisible ? 1.0f : 0.0f;
    if (_fogOfWarPopulationView) {
        _fogOfWarPopulationView->SetVisible(!isVisible, animated);
    }
    // Comes before both paths: a fade left running would overwrite an alpha set at once, or
    // compete with the new fade.
    _populationTextFadeTween.Kill(false);
    _populationTextFadeTween = {};
    if (!animated) {
        _textAlpha = target;
        return;
    }
    // Starts from the present alpha, so a fade reversed at 0.4 goes on from 0.4 without a jump.
    _populationTextFadeTween = _tweens.To([this] { return _textAlpha; },
                                          [this](float value) { _textAlpha = value; }, target, _fadeDuration);
}

}  // namespace brevok::Gameplays
