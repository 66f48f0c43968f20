/*
 * Turns a building's owner, fullness, activity and stage into a body colour, and passes the
 * owner's palette on to the registered style containers. Events from the building, its population
 * and the skins manager all lead here. UpdateColor fetches the palette, ApplyPalette derives the
 * base colour from it and TargetColor works out the final tint. UpdateColor must run before
 * UpdateAdditionalStyle, which hands out the palette that UpdateColor stored.
 */
#include "battle/views/BuildingSkinSetter.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/views/BuildingStyleContainer.h"
#include "battle/views/LinearColor.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

BuildingSkinSetter::BuildingSkinSetter(GameplayStateController& gameplayState, ISkinsManager& skinsManager,
                                       platform::TweenManager& tweens, IBattleSkinsSource* skins,
                                       BuildingSkinSettings settings)
    : _gameplayStateController(gameplayState),
      _skinsManager(skinsManager),
      _tweens(tweens),
      _skins(skins),
      _settings(settings) {
    // This subscription lasts as long as the object, while the building's own come and go with
    // Setup and Detach. The event can therefore arrive with no building bound, hence the null
    // check.
    _skinsSubscription = _skinsManager.SkinsChanged.Subscribe([this](app::PlayerType owner) {
        if (_building && owner == _building->Owner()) {
            SelectSkin();
            const bool active = IsBuildingActive();
            UpdateColor(false, false, active);
            UpdateAdditionalStyle(false, active);
        }
    });
}

BuildingSkinSetter::~BuildingSkinSetter() {
    _tweens.Kill(platform::TweenTag(this));
    _changeColorTween.Kill(false);
    _skinsManager.SkinsChanged.Unsubscribe(_skinsSubscription);
    // Detach reaches into the building and its population, so if they are destroyed first, Abandon
    // must have been called before this point.
    Detach();
}

// For example, a limit of 10 gives a cap of 8, so a population of 4 fills 0.5. A base channel of
// 0.5 has a light value of (0.5 - 1) x 0.4 + 1 = 0.8, and the result is 0.8 + 0.5 x (0.5 - 0.8) =
// 0.65. Alpha takes the same path, so an alpha of 1 stays 1.
glm::vec4 BuildingSkinSetter::ColorOfPopulation(const glm::vec4& baseColor, int population, int limit) {
    const float cap = static_cast<float>(limit) * MAX_COLOR_CAP_MULTIPLIER;
    const float fill = cap == 0.0f ? 0.0f : std::clamp(static_cast<float>(population) / cap, 0.0f, 1.0f);
    const glm::vec4 light = (baseColor - 1.0f) * BASE_FACTOR + 1.0f;
    return light + fill * (baseColor - light);
}

void BuildingSkinSetter::Setup(Building& building, Population& population) {
    // Drops the previous building's subscriptions, so that binding again neither doubles the
    // handlers nor leaves an old building driving this look.
    Detach();
    _building = &building;
    _population = &population;
    _ownerSubscription = building.OwnerChanged.Subscribe([this](Building&, app::PlayerType, app::PlayerType) {
        SelectSkin();
        const bool active = IsBuildingActive();
        UpdateColor(true, false, active);
        UpdateAdditionalStyle(false, active);
    });
    _activeSubscription = building.ActiveStateChanged.Subscribe([this](Building&, bool isActive) {
        UpdateColor(false, true, isActive);
        UpdateAdditionalStyle(true, isActive);
    });
    _stageSubscription = building.StageStateChanged.Subscribe([this](Building&, StageState) {
        const bool active = IsBuildingActive();
        UpdateColor(false, false, active);
        UpdateAdditionalStyle(false, active);
    });
    _populationSubscription = population.PopulationUpdated.Subscribe(
        [this](int amount) { ColorByPopulation(amount, IsBuildingActive()); });
    SelectSkin();
    UpdateColor(false, false, true);
    UpdateAdditionalStyle(false, true);
    // From here on, RegisterStyleContainer colours newcomers at once; those registered earlier got
    // their colours from the call above.
    _isVisualStateInitialized = true;
}

// Can be called repeatedly or after Abandon: null pointers skip the unsubscribing, and the ids are
// reset either way.
void BuildingSkinSetter::Detach() {
    if (_building) {
        _building->OwnerChanged.Unsubscribe(_ownerSubscription);
        _building->ActiveStateChanged.Unsubscribe(_activeSubscription);
        _building->StageStateChanged.Unsubscribe(_stageSubscription);
    }
    if (_population) {
        _population->PopulationUpdated.Unsubscribe(_populationSubscription);
    }
    _ownerSubscription = _activeSubscription = _stageSubscription = _populationSubscription = 0;
    _building = nullptr;
    _population = nullptr;
}

void BuildingSkinSetter::SelectSkin() {
    _currentBuildingSkin = _skins ? _skins->GetSkinLook(_building->Owner()).BuildingSkin : std::string();
}

// The checks run in order of priority: no building or IsLockedActive gives false whatever the game
// state. Before the start, a pre-started game counts only the current stage as active, and
// otherwise every building is active. Once the game has started, the building's own state decides.
bool BuildingSkinSetter::IsBuildingActive() const {
    if (!_building || _building->IsLockedActive()) {
        return false;
    }
    if (_gameplayStateController.IsGamePreStarted()) {
        return _building->CurrentStageState() == StageState::Current;
    }
    if (!_gameplayStateController.IsGameStarted()) {
        return true;
    }
    return _building->IsActive();
}

// Needs a bound building, because UpdateColor reads its owner.
void BuildingSkinSetter::RefreshVisualState() {
    const bool active = IsBuildingActive();
    UpdateColor(false, false, active);
    UpdateAdditionalStyle(false, active);
}

void BuildingSkinSetter::UpdateColor(bool bumpEffect, bool animated, bool isActive) {
    _tweens.Kill(platform::TweenTag(this));
    _changeColorTween.Kill();
    _currentColorPalette = _skinsManager.GetColorDataByPlayer(_building->Owner()).ColorPalette;
    if (!bumpEffect) {
        // A bump stopped halfway would leave the building enlarged, so the scale is set back here.
        _scale = 1.0f;
        ApplyPalette(animated, isActive);
        return;
    }
    auto getter = [this] { return _scale; };
    auto setter = [this](float value) { _scale = value; };
    platform::Sequence bump = _tweens.NewSequence();
    bump.SetTarget(platform::TweenTag(this));
    // The palette is applied between the two halves, 0.15 s in, so the colour changes at the peak
    // of 1.3. Until then _baseColor still holds the previous owner's colour, and population
    // changes during the rise are tinted with it.
    bump.Append(_tweens.To(getter, setter, BUMP_SCALE, BUMP_HALF_DURATION))
        .AppendCallback([this, animated, isActive] { ApplyPalette(animated, isActive); })
        .Append(_tweens.To(getter, setter, 1.0f, BUMP_HALF_DURATION));
}

void BuildingSkinSetter::ColorByPopulation(int population, bool isActive) {
    // A running colour change is finished first; left alive, it would go on writing over the
    // colour set below.
    _changeColorTween.Kill(true);
    _changeColorTween = {};
    _buildingColorGroup.SetColor(TargetColor(population, isActive));
}

void BuildingSkinSetter::ApplyPalette(bool animated, bool isActive) {
    _changeColorTween.Kill(true);
    _changeColorTween = {};
    _baseColor = ToLinear(_currentColorPalette.Area.Color);
    const int population = _population ? _population->CurrentPopulation() : 0;
    if (!animated) {
        ColorByPopulation(population, isActive);
        return;
    }
    _changeColorTween = _buildingColorGroup.TweenColor(TargetColor(population, isActive), 0.5f);
}

// Starts from the fullness colour and adjusts it by activity and stage. Without a population the
// limit is 0, which gives the palest colour; without a building the stage counts as current.
glm::vec4 BuildingSkinSetter::TargetColor(int population, bool isActive) const {
    const int limit = _population ? _population->BasePopulationLimit() : 0;
    glm::vec4 color = ColorOfPopulation(_baseColor, population, limit);
    if (_settings.FadeInactiveStage && !isActive) {
        color.a = _settings.FadeInactivePercentage;
    }
    const bool inBattle = _gameplayStateController.IsBattleRunning();
    const StageState stage = _building ? _building->CurrentStageState() : StageState::Current;
    if (_settings.LightenPreviousStages && !inBattle && stage == StageState::Captured) {
        // Multiplies whatever alpha the fade left: with the default settings, an inactive captured
        // building outside a battle ends at 0.35 x 0.5 = 0.175.
        color.a *= _settings.LightenPreviousStagesPercentage;
    } else if (_settings.DarkenCurrentStage && !inBattle && stage == StageState::Current &&
               (!_settings.DarkenOnlyNeutrals ||
                (_building && _building->Owner() == app::PlayerType::Neutral))) {
        color.r *= _settings.DarkenCurrentPercentage;
        color.g *= _settings.DarkenCurrentPercentage;
        color.b *= _settings.DarkenCurrentPercentage;
    }
    return color;
}

void BuildingSkinSetter::UpdateAdditionalStyle(bool animated, bool isActive) {
    for (BuildingStyleContainer* container : _runtimeStyleContainers) {
        container->SetAdditionalStyle(_currentColorPalette, animated, isActive);
    }
}

// Keeps a plain pointer without owning the container, so the container must be unregistered before
// it is destroyed.
void BuildingSkinSetter::RegisterStyleContainer(BuildingStyleContainer& container) {
    if (std::find(_runtimeStyleContainers.begin(), _runtimeStyleContainers.end(), &container) !=
        _runtimeStyleContainers.end()) {
        return;
    }
    _runtimeStyleContainers.push_back(&container);
    if (_isVisualStateInitialized) {
        container.SetAdditionalStyle(_currentColorPalette, false, IsBuildingActive());
    }
}

void BuildingSkinSetter::UnregisterStyleContainer(BuildingStyleContainer& container) {
    std::erase(_runtimeStyleContainers, &container);
}

}  // namespace brevok::Gameplays
