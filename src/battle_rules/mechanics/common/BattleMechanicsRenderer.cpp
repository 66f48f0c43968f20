/*
 * Each LateTick makes one canvas from the draw queue and three layer ids and lets the current
 * stage's views draw themselves on it, zones first, then building by building. The views are asked
 * for anew every frame, so a change of stage needs no notice here. The building views registry and
 * the camera may be null; their visibility checks are then left out.
 */
#include "battle_rules/mechanics/common/BattleMechanicsRenderer.h"

#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/views/BuildingView.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"
#include "platform/render/DrawQueue.h"

namespace brevok::Gameplays::BattleMechanics {

BattleMechanicsRenderer::BattleMechanicsRenderer(platform::DrawQueue& draw, platform::SortingLayers& layers,
                                                 ILevelController& levelController, BattleMechanicViews& views,
                                                 BuildingViewsRegistry* buildingViews, CameraController_v2* camera)
    : _draw(draw),
      _levelController(levelController),
      _views(views),
      _buildingViews(buildingViews),
      _camera(camera) {
    // The battlefield's own layers (the world renderer defines them first, under the interface).
    _under = layers.Define("BattleBackground");
    _over = layers.Define("BattleBuildings");
    _top = layers.Define("BattleEffects");
    // ViewsOf adds at most four views per building, so the list does not grow past this.
    _buildingMechanics.reserve(8);
}

void BattleMechanicsRenderer::LateTick() { Draw(); }

void BattleMechanicsRenderer::Draw() {
    LevelInfo* level = _levelController.CurrentLevel();
    // A camera that hides the buildings stops the whole pass, zones included.
    if (!level || !level->CurrentStage() || (_camera && !_camera->AreBuildingsVisible())) {
        return;
    }
    MechanicsCanvas canvas{_draw, _under, _over, _top, 1.0f};
    for (const std::unique_ptr<MovementSpeedZoneView>& zone : _views.Zones(*level->CurrentStage())) {
        if (zone->IsActive()) {
            zone->Draw(canvas);
        }
    }
    for (Building* building : level->CurrentBuildings()) {
        canvas.BuildingScale = 1.0f;
        if (_buildingViews) {
            const BuildingView* view = _buildingViews->ViewOf(*building);
            if (view && !view->IsVisible()) {
                continue;
            }
            // A building without a view of its own still draws its mechanics, at full scale.
            canvas.BuildingScale = view ? view->AppearScale() : 1.0f;
        }
        // ViewsOf only appends; without this the previous buildings' mechanics would be drawn
        // again at this building's scale.
        _buildingMechanics.clear();
        _views.ViewsOf(*building, _buildingMechanics);
        for (const MechanicView* mechanic : _buildingMechanics) {
            if (mechanic->IsActive()) {
                mechanic->Draw(canvas);
            }
        }
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
