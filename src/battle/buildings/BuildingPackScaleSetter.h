// Level authoring aids for packs of buildings in a scene or template. The battle's Building is
// plain data built from level templates, so an authored tree marks each building's node with
// SceneBuilding ("Building" in templates); BuildingPackScaleSetter ("BuildingPackScaleSetter",
// field "_scale") gives every marked node below it one uniform local scale when asked. Main thread
// only.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::Gameplays {

class SceneBuilding final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
};

class BuildingPackScaleSetter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Every building below, inactive ones too (a pack's later stages start hidden), gets local
    // scale (_scale, _scale).
    void SetScale();

private:
    float _scale = 0.25f;
};

// Registers both for templates and scenes.
void RegisterBuildingAuthoringComponents(platform::ComponentRegistry& registry);

}  // namespace brevok::Gameplays
