// A gold mine on a building: it stands in for the building's own picture (hidden while attached) with
// a pit of gold in the owner's colours, which it takes through a style container registered with the
// building's skin setter, and sparkles rise from it while an owner mines it. The building's counter
// and highlights still show over it. A scene component of the mine template ("GoldMineView"), made,
// attached and destroyed by the gold rush; drawn by itself on the battle's building and effect layers
// while attached. Main thread only.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "platform/render/Color.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class DrawQueue;
class FrameLoop;
class TweenManager;
}  // namespace platform

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::Gameplays {
class Building;
class BuildingStyleContainer;
class BuildingView;
class BuildingViewsRegistry;
class CameraController_v2;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class GoldMineView final : public platform::Component {
public:
    // Makes it available to templates as "GoldMineView" with Construct injection.
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    GoldMineView();
    ~GoldMineView() override;

    // draw, layers, buildingViews and camera may be null: nothing is drawn, no building look changes,
    // the mine is always in view.
    void Construct(platform::TweenManager& tweens, platform::FrameLoop& loop, platform::DrawQueue* draw,
                   platform::SortingLayers* layers, BuildingViewsRegistry* buildingViews,
                   CameraController_v2* camera);

    // Stands on the building: its style container follows the owner's palette, the building's own
    // picture hides. A view attached elsewhere is detached first.
    void Attach(Building& building);
    // Stops the mining with its particles cleared and gives the building its picture back.
    void Detach();
    // Plays the sparkles (in the owner's base colour when the template asks).
    void ActivateMining();
    // Stops the sparkles; clear removes those in the air, else they fade out.
    void DeactivateMining(bool clear);
    // Not mined for Neutral, mined for any other owner; sparkles in the air fade out.
    void ApplyMiningState(app::PlayerType owner);

    [[nodiscard]] Building* AttachedBuilding() const { return _building; }
    [[nodiscard]] bool IsMining() const { return _miningParticle->IsEmitting(); }
    [[nodiscard]] int ParticleCount() const { return _miningParticle->ParticleCount(); }
    [[nodiscard]] platform::Color ParticleStartColor() const {
        return _miningParticle->Settings().startColor;
    }
    // Null until constructed.
    [[nodiscard]] const BuildingStyleContainer* StyleContainer() const { return _styleContainer.get(); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    [[nodiscard]] BuildingView* ViewOf(const Building& building) const;
    void ColorizeParticle();
    void Draw();
    void DrawMine(const Building& building, const BuildingView* view);

    platform::FrameLoop* _loop = nullptr;
    platform::DrawQueue* _draw = nullptr;
    BuildingViewsRegistry* _buildingViews = nullptr;
    CameraController_v2* _camera = nullptr;
    platform::SortingLayerId _buildingsLayer = 0;
    platform::SortingLayerId _effectsLayer = 0;

    // Authored in the template.
    bool _colorizeParticle = true;
    float _mineSize = 1.0f;
    platform::Color _goldColor{242, 184, 46, 255};
    platform::Color _particleColor{255, 214, 90, 255};
    float _particleRate = 6.0f;
    int _particleMaxCount = 24;

    std::unique_ptr<BuildingStyleContainer> _styleContainer;
    std::unique_ptr<platform::ParticleEmitter> _miningParticle;
    Building* _building = nullptr;
};

}  // namespace brevok::Gameplays::CombatObjectives
