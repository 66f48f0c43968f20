// Draws the battlefield each frame through the battle camera, below the UI: a soft background, the
// current stage's buildings (when the camera shows them), the fighters in flight and the effect
// bursts. Reads the battle's state and the views; allocates nothing per frame once the battle's
// buffers have grown. Main thread only.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextStyle.h"

namespace platform {
class Clock;
class DrawQueue;
class FrameLoop;
}  // namespace platform

namespace brevok::Gameplays {

class BuildingView;
class BuildingViewsRegistry;
class CapitalCrownView;
class CameraController_v2;
class FighterViewsSystem;
class FightersFXManager;
class FightersSpawner;
class ILevelController;
class ISkinsManager;

class BattleWorldRenderer final : public platform::di::ILateTickable {
public:
    using Inject =
        platform::di::Inject<platform::DrawQueue&, platform::SortingLayers&, platform::FrameLoop&,
                             ILevelController&, CameraController_v2*, FightersSpawner&, FighterViewsSystem&,
                             FightersFXManager&, ISkinsManager&, BuildingViewsRegistry&>;
    BattleWorldRenderer(platform::DrawQueue& draw, platform::SortingLayers& layers, platform::FrameLoop& loop,
                        ILevelController& levelController, CameraController_v2* camera,
                        FightersSpawner& spawner, FighterViewsSystem& fighterViews,
                        FightersFXManager& effects, ISkinsManager& skinsManager,
                        BuildingViewsRegistry& buildingViews);
    BattleWorldRenderer(const BattleWorldRenderer&) = delete;
    BattleWorldRenderer& operator=(const BattleWorldRenderer&) = delete;

    void LateTick() override;
    // Submits one frame's world draws (the late tick does this after advancing the views).
    void Draw();

private:
    void DrawBackground();
    void DrawBuilding(const BuildingView& view);
    void DrawCrown(const CapitalCrownView& crown, glm::vec2 buildingCentre, float bump);
    void DrawFighters();

    platform::DrawQueue& _draw;
    platform::FrameLoop& _loop;
    platform::Clock& _clock;
    ILevelController& _levelController;
    // Without one (benchmarks) the buildings are always drawn.
    CameraController_v2* _camera = nullptr;
    FightersSpawner& _spawner;
    FighterViewsSystem& _fighterViews;
    FightersFXManager& _effects;
    ISkinsManager& _skinsManager;
    BuildingViewsRegistry& _buildingViews;
    platform::SortingLayerId _backgroundLayer = 0;
    platform::SortingLayerId _buildingsLayer = 0;
    platform::SortingLayerId _fightersLayer = 0;
    platform::SortingLayerId _effectsLayer = 0;
    platform::TextStyle _counterStyle;
    // The frame's grid dots, fighter bodies and noses, each list drawn as one command.
    std::vector<platform::CircleDraw> _dots;
    std::vector<platform::CircleDraw> _bodies;
    std::vector<platform::CircleDraw> _noses;
    // The skill overlays' halos, under the bodies.
    std::vector<platform::CircleDraw> _halos;
};

}  // namespace brevok::Gameplays
