/*
 * Builds a view-test rig in two steps: the constructor registers components and prepares the
 * container, then Make and MakeAsset instantiate templates through it. Both hand an injection
 * callback to the instantiation, so components get their dependencies from the rig's container,
 * and both record the result in one list. The destructor walks that list and destroys the objects
 * while the members are still alive.
 */
#include "quests/trophy_road/support/TrophyRoadViewRig.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiComponents.h"
#include "quests/trophy_road/view/TrophyRoadComponents.h"

namespace quests_tests {

TrophyRoadViewRig::TrophyRoadViewRig(std::vector<Dravik::Quests::QuestsCollectionConfig> collections,
                                     std::vector<Dravik::Quests::TrophyRoad::TrophyRoadConfig> roads,
                                     const std::string& panelCollectionId)
    : rig(std::move(collections), std::move(roads)),
      assets(rig.Loop(), registry, platform::Assets::DefaultRoot(), "manifest.json"),
      panel(panelCollectionId) {
    // Registration comes before Make or MakeAsset can run, since templates name their components
    // by type string and look them up in this registry.
    platform::RegisterUiComponents(registry, injectors);
    Dravik::Quests::TrophyRoad::RegisterTrophyRoadComponents(registry, injectors);
    objects.scene = &rig.ViewScene();
    objects.assets = &assets;
    objects.injectors = &injectors;
    rig.Container().SetObjectContext(&objects);
    rig.Container().BindInstance(panel);
}

TrophyRoadViewRig::~TrophyRoadViewRig() {
    for (platform::GameObject* made : _made) {
        platform::DestroyImmediate(*made);
    }
}

platform::GameObject& TrophyRoadViewRig::Make(std::string_view templateText) {
    auto parsed = platform::Template::Parse(templateText, "test/trophy_road");
    EXPECT_NE(parsed, nullptr);
    platform::Templates templates(registry);
    platform::GameObject* made = templates.Instantiate(
        *parsed, rig.ViewScene(), nullptr,
        [this](platform::Component& component) { injectors.Inject(component, rig.Container()); });
    EXPECT_NE(made, nullptr);
    _made.push_back(made);
    return *made;
}

platform::GameObject& TrophyRoadViewRig::MakeAsset(std::string_view key) {
    platform::GameObject* made = assets.Instantiate(
        key, rig.ViewScene(), nullptr,
        [this](platform::Component& component) { injectors.Inject(component, rig.Container()); });
    EXPECT_NE(made, nullptr) << key;
    _made.push_back(made);
    return *made;
}

}  // namespace quests_tests
