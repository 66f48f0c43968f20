// Draws the mechanics of the stage on screen each frame, on the battlefield's layers: zones and links
// under the buildings, turrets, shields and numbers over them, rays over the fighters. Only active
// views are drawn, and a building's only while its own view shows. Main thread only.
#pragma once

#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/render/SortingLayers.h"

namespace platform {
class DrawQueue;
}  // namespace platform

namespace brevok::Gameplays {
class BuildingViewsRegistry;
class CameraController_v2;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;
class MechanicView;

class BattleMechanicsRenderer final : public platform::di::ILateTickable {
public:
    using Inject = platform::di::Inject<platform::DrawQueue&, platform::SortingLayers&, ILevelController&,
                                        BattleMechanicViews&, BuildingViewsRegistry*, CameraController_v2*>;
    BattleMechanicsRenderer(platform::DrawQueue& draw, platform::SortingLayers& layers,
                            ILevelController& levelController, BattleMechanicViews& views,
                            BuildingViewsRegistry* buildingViews, CameraController_v2* camera);

    void LateTick() override;
    void Draw();

private:
    platform::DrawQueue& _draw;
    ILevelController& _levelController;
    BattleMechanicViews& _views;
    BuildingViewsRegistry* _buildingViews = nullptr;
    CameraController_v2* _camera = nullptr;
    platform::SortingLayerId _under = 0;
    platform::SortingLayerId _over = 0;
    platform::SortingLayerId _top = 0;
    std::vector<MechanicView*> _buildingMechanics;
};

}  // namespace brevok::Gameplays::BattleMechanics
