/*
 * Registers both authoring components under their content names, with _scale as the one exposed
 * field, and copies that field to the marked nodes on request; a new _scale moves nothing until
 * SetScale runs again.
 */
#include "battle/buildings/BuildingPackScaleSetter.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace brevok::Gameplays {

void SceneBuilding::Register(platform::ComponentRegistry& registry) {
    registry.Register<SceneBuilding>("Building");
}

void BuildingPackScaleSetter::Register(platform::ComponentRegistry& registry) {
    registry.Register<BuildingPackScaleSetter>("BuildingPackScaleSetter")
        .Field("_scale", &BuildingPackScaleSetter::_scale);
}

void BuildingPackScaleSetter::SetScale() {
    for (SceneBuilding* building : GetGameObject().GetComponentsInChildren<SceneBuilding>(true)) {
        // The local scale is overwritten, not multiplied, so repeated calls give the same result.
        building->GetTransform().SetLocalScale(glm::vec2(_scale, _scale));
    }
}

void RegisterBuildingAuthoringComponents(platform::ComponentRegistry& registry) {
    SceneBuilding::Register(registry);
    BuildingPackScaleSetter::Register(registry);
}

}  // namespace brevok::Gameplays
