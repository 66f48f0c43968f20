// The game's component registry reads the building-pack authoring aid from a template: a pack
// authored for the game scales its buildings.
#include <gtest/gtest.h>

#include "battle/buildings/BuildingPackScaleSetter.h"
#include "composition/support/HeadlessComposedApp.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "support/LogCapture.h"

namespace project {
namespace {

// The registry comes from the started app, so the type names in the JSON resolve through the
// game's own registrations and not through any made here.
TEST(BuildingAuthoringComposition, GameTemplatesHoldABuildingPackThatScalesItsBuildings) {
    testing_support::HeadlessComposedApp game;
    game.Start();
    // Created after Start, so the final check covers the template work and not start-up.
    testing_support::LogCapture log;
    platform::Templates templates(game.App().Registry());
    auto source = platform::Template::Parse(
        R"({"name": "pack", "components": [{"type": "BuildingPackScaleSetter", "fields": {"_scale": 0.4}}],
            "children": [{"name": "b1", "components": [{"type": "Building"}]}]})",
        "levels/pack.json");
    platform::GameObject* pack = templates.Instantiate(*source, game.App().Scenes().CreateScene("authoring"));
    ASSERT_NE(pack, nullptr);

    // The child b1 states no scale in the JSON; the 0.4 expected below is the pack's _scale field.
    pack->GetComponent<brevok::Gameplays::BuildingPackScaleSetter>()->SetScale();

    EXPECT_EQ(pack->Find("b1")->GetTransform().LocalScale(), glm::vec2(0.4f, 0.4f));
    // The streamed message is evaluated only on failure, when Errors() has a first entry to index.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
}

}  // namespace
}  // namespace project
