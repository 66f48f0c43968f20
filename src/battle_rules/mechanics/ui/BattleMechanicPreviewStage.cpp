/*
 * Works out once, at construction, the world point a stage's group belongs to, and later moves the
 * group's rectangle to whatever screen point the caller has projected from it.
 */
#include "battle_rules/mechanics/ui/BattleMechanicPreviewStage.h"

#include "battle/buildings/Building.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Gameplays::BattleMechanics::UI {

BattleMechanicPreviewStage::BattleMechanicPreviewStage(const Stage& stage, UIBattleMechanicPreviewGroup& group)
    : _stage(&stage), _uiPreviewGroup(&group) {
    const auto buildings = stage.Buildings();
    // Without buildings the centre stays at the origin and the division by the count is avoided.
    if (buildings.empty()) {
        return;
    }
    glm::vec2 sum{0.0f};
    for (const Building* building : buildings) {
        sum += building->Position2D();
    }
    // Buildings at (0, 0) and (4, 2) give (2, 1).
    CenterPosition = sum / static_cast<float>(buildings.size());
}

void BattleMechanicPreviewStage::SetScreenPosition(glm::vec2 point) {
    if (auto* rect = _uiPreviewGroup->GetGameObject().GetComponent<platform::RectTransform>()) {
        rect->SetPosition(point);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics::UI
