// Draws one building in its owner's skin and palette: the body colour tells how full the building
// is (pale when nearly empty, the owner's full area colour from 80 % of its limit), inactive
// buildings fade during a battle, and on the menu map captured stages lighten while the current
// stage darkens. A capture bumps the building to 1.3x and switches the colour at the peak.
// Decorations register a style container to follow the palette. Lives as long as its view; Setup
// binds it to a building, Detach lets the building go first. Main thread only.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "app/tweens/SpriteColorChangerByPropertyBlock.h"
#include "app/types/PlayerType.h"
#include "battle/stats/ColorPalette.h"
#include "platform/core/Event.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class Building;
class BuildingStyleContainer;
class GameplayStateController;
class IBattleSkinsSource;
class ISkinsManager;
class Population;

// The building template's look switches.
struct BuildingSkinSettings {
    bool FadeInactiveStage = true;
    float FadeInactivePercentage = 0.35f;
    bool LightenPreviousStages = true;
    float LightenPreviousStagesPercentage = 0.5f;
    bool DarkenCurrentStage = true;
    bool DarkenOnlyNeutrals = true;
    float DarkenCurrentPercentage = 0.8f;
};

class BuildingSkinSetter final {
public:
    static constexpr float BASE_FACTOR = 0.4f;
    static constexpr float MAX_COLOR_CAP_MULTIPLIER = 0.8f;
    static constexpr float BUMP_SCALE = 1.3f;
    static constexpr float BUMP_HALF_DURATION = 0.15f;

    BuildingSkinSetter(GameplayStateController& gameplayState, ISkinsManager& skinsManager,
                       platform::TweenManager& tweens, IBattleSkinsSource* skins,
                       BuildingSkinSettings settings = {});
    ~BuildingSkinSetter();
    BuildingSkinSetter(const BuildingSkinSetter&) = delete;
    BuildingSkinSetter& operator=(const BuildingSkinSetter&) = delete;

    // The owner's area colour mixed with white by fullness: fill = p / (L x 0.8) in 0..1 (0 when
    // the limit is 0), light = white with 40 % of the colour, result = light + fill x (colour - light).
    [[nodiscard]] static glm::vec4 ColorOfPopulation(const glm::vec4& baseColor, int population, int limit);

    // Subscribes to the building, the population and the skins manager and applies the look.
    void Setup(Building& building, Population& population);
    // Drops every subscription to the building (it is about to go).
    void Detach();
    // Forgets the building without touching it (it may be gone already).
    void Abandon() {
        _building = nullptr;
        _population = nullptr;
    }

    [[nodiscard]] const std::string& CurrentBuildingSkin() const { return _currentBuildingSkin; }
    [[nodiscard]] const ColorPalette& CurrentColorPalette() const { return _currentColorPalette; }
    // The body colour now.
    [[nodiscard]] const glm::vec4& CurrentColor() const { return _buildingColorGroup.CurrentColor(); }
    // The body, tinted in that colour.
    [[nodiscard]] const platform::SpriteRenderer& BackRenderer() const { return _backRenderer; }
    // The bump's scale over the start scale (1 at rest).
    [[nodiscard]] float CurrentScale() const { return _scale; }
    [[nodiscard]] bool IsVisualStateInitialized() const { return _isVisualStateInitialized; }
    [[nodiscard]] std::size_t StyleContainersCount() const { return _runtimeStyleContainers.size(); }

    // Ignored when already registered; coloured at once once the look is set up.
    void RegisterStyleContainer(BuildingStyleContainer& container);
    void UnregisterStyleContainer(BuildingStyleContainer& container);
    // Re-applies colour and style for the current activity, without animation.
    void RefreshVisualState();
    // Shows or hides the building's own picture (a decoration that replaces it, such as a gold mine,
    // hides it); the counter and the highlights stay.
    void SetBuildingSpriteVisible(bool isVisible) { _isBuildingSpriteVisible = isVisible; }
    [[nodiscard]] bool IsBuildingSpriteVisible() const { return _isBuildingSpriteVisible; }
    [[nodiscard]] bool IsBuildingActive() const;

private:
    void SelectSkin();
    void UpdateColor(bool bumpEffect, bool animated, bool isActive);
    void ColorByPopulation(int population, bool isActive);
    void ApplyPalette(bool animated, bool isActive);
    void UpdateAdditionalStyle(bool animated, bool isActive);
    [[nodiscard]] glm::vec4 TargetColor(int population, bool isActive) const;

    GameplayStateController& _gameplayStateController;
    ISkinsManager& _skinsManager;
    platform::TweenManager& _tweens;
    IBattleSkinsSource* _skins = nullptr;
    BuildingSkinSettings _settings;
    Building* _building = nullptr;
    Population* _population = nullptr;
    std::string _currentBuildingSkin;
    ColorPalette _currentColorPalette;
    glm::vec4 _baseColor{1.0f};
    platform::SpriteRenderer _backRenderer;
    app::SpriteColorChangerByPropertyBlock _buildingColorGroup{_tweens, {&_backRenderer}};
    float _scale = 1.0f;
    platform::Tween _changeColorTween;
    std::vector<BuildingStyleContainer*> _runtimeStyleContainers;
    bool _isVisualStateInitialized = false;
    bool _isBuildingSpriteVisible = true;
    platform::SubscriptionId _ownerSubscription = 0;
    platform::SubscriptionId _activeSubscription = 0;
    platform::SubscriptionId _stageSubscription = 0;
    platform::SubscriptionId _populationSubscription = 0;
    platform::SubscriptionId _skinsSubscription = 0;
};

}  // namespace brevok::Gameplays
