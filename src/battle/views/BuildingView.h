// A building on screen: a shaded disc in the fullness colour of its owner's palette with an
// owner-coloured ring, the population number in the middle and a fill bar below, the growth
// marker, the selection and aim highlights, the shakes and bumps, and the skill decorations (rings
// that last while an effect is on, or spread once). Reads its building when drawn; told of changes
// through IBuildingView. Outlives its building only after Detach. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "battle/views/BuildingAnimationsPlayer.h"
#include "battle/views/BuildingSkinSetter.h"
#include "battle/views/IBuildingView.h"
#include "battle/views/PopulationCounterView.h"
#include "battle/views/PopulationStatusView.h"

namespace brevok::Gameplays {

class CapitalCrownView;

class BuildingView final : public IBuildingView {
public:
    // A skill decoration alive on the building.
    struct LiveEffect {
        EBuildingEffectType Type = EBuildingEffectType::NONE;
        bool IsOneShot = false;
        int ActiveActionsCounter = 0;
        bool IsHiding = false;
        float Age = 0.0f;
        float Alpha = 0.0f;
    };
    static constexpr float EffectFadeSeconds = 0.25f;
    static constexpr float OneShotSeconds = 0.6f;

    // fog: the counter's fog while its number is hidden; null for the plain placeholder.
    BuildingView(GameplayStateController& gameplayState, ISkinsManager& skinsManager,
                 platform::TweenManager& tweens, IBattleSkinsSource* skins,
                 const IPopulationVisibilityRule* visibility,
                 std::unique_ptr<IPopulationFogView> fog = nullptr);
    ~BuildingView() override;
    BuildingView(const BuildingView&) = delete;
    BuildingView& operator=(const BuildingView&) = delete;

    void SetupSkin(Building& building) override;
    void SetVisible(bool isVisible) override;
    void ShowSelection() override;
    void ShowAim(bool allied) override;
    void HideHighlights() override;
    void ShakeContainers() override { _animations.ShakeContainers(); }
    void SetMiniShakeActive(bool isActive) override { _animations.SetMiniShakeActive(isActive); }
    void SetProductionBoostLoopBumpActive(bool isActive) override {
        _animations.SetProductionBoostLoopBumpActive(isActive);
    }
    void PlayDurationEffect(EBuildingEffectType type) override;
    void StopDurationEffect(EBuildingEffectType type, bool force) override;
    void PlayOneShotEffect(EBuildingEffectType type) override;

    // Lets the building go (its level is unloading).
    void Detach();
    // Forgets the building without touching it (it may be gone already).
    void Abandon();
    // Ages the decorations and highlights by dt seconds; finished ones go.
    void Update(float dt);

    [[nodiscard]] Building* GetBuilding() const { return _building; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] BuildingSkinSetter& SkinSetter() { return _skinSetter; }
    [[nodiscard]] const BuildingSkinSetter& SkinSetter() const { return _skinSetter; }
    [[nodiscard]] const BuildingAnimationsPlayer& Animations() const { return _animations; }
    [[nodiscard]] const PopulationCounterView& Counter() const { return _counter; }
    [[nodiscard]] PopulationStatusView& Status() { return _status; }
    [[nodiscard]] const PopulationStatusView& Status() const { return _status; }
    [[nodiscard]] const std::vector<LiveEffect>& Effects() const { return _effects; }
    // 0 hidden, 1 shown; the highlight fades out over 0.2 s.
    [[nodiscard]] float SelectionAlpha() const { return _selectionAlpha; }
    [[nodiscard]] float AimAlpha() const { return _aimAlpha; }
    [[nodiscard]] bool IsAimAllied() const { return _aimAllied; }
    // The crown drawn over the building (the capital objective's), or null.
    [[nodiscard]] const CapitalCrownView* Crown() const { return _crown; }
    void SetCrown(const CapitalCrownView* crown) { _crown = crown; }
    // The pop-in scale (0 to 1) of SetVisible.
    [[nodiscard]] float AppearScale() const { return _appearScale; }

private:
    LiveEffect* FindEffect(EBuildingEffectType type, bool oneShot);

    platform::TweenManager& _tweens;
    BuildingSkinSetter _skinSetter;
    BuildingAnimationsPlayer _animations;
    PopulationCounterView _counter;
    PopulationStatusView _status;
    Building* _building = nullptr;
    std::vector<LiveEffect> _effects;
    const CapitalCrownView* _crown = nullptr;
    platform::Tween _appearTween;
    float _appearScale = 1.0f;
    float _selectionAlpha = 0.0f;
    float _aimAlpha = 0.0f;
    bool _selectionShown = false;
    bool _aimShown = false;
    bool _aimAllied = true;
    bool _isVisible = true;
};

}  // namespace brevok::Gameplays
