/*
 * Sets one local scale on the buildings below a pack and leaves other nodes alone. The test builds
 * a level from JSON text, calls SetScale on two packs by hand and compares the local scale of
 * nodes inside and outside them. One pack gives its own _scale and the other relies on the default
 * of 0.25.
 */
#include "battle/buildings/BuildingPackScaleSetter.h"

#include <gtest/gtest.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

// A pack with a direct building, one nested under a plain group, a hidden one and a plain node; a
// building beside the pack, not below it.
constexpr const char* LevelText = R"({"name": "level", "children": [
    {"name": "pack", "components": [{"type": "BuildingPackScaleSetter", "fields": {"_scale": 0.5}}],
     "children": [
        {"name": "b1", "scale": [2, 3], "components": [{"type": "Building"}]},
        {"name": "group", "scale": [2, 2], "children": [{"name": "b2", "components": [{"type": "Building"}]}]},
        {"name": "hidden", "active": false, "components": [{"type": "Building"}]},
        {"name": "decor", "scale": [2, 2]}]},
    {"name": "outside", "scale": [2, 2], "components": [{"type": "Building"}]},
    {"name": "defaultPack", "components": [{"type": "BuildingPackScaleSetter"}],
     "children": [{"name": "b3", "components": [{"type": "Building"}]}]}]})";

TEST(BuildingPackScaleSetter, BuildingsBelowGetTheScaleOthersKeepTheirs) {
    testing_support::FrameStepper stepper;
    platform::SceneManager scenes{stepper.Loop()};
    platform::Scene& scene = scenes.CreateScene("authoring");
    platform::ComponentRegistry registry;
    // The component types must be registered before the level is instantiated, because the JSON
    // refers to them by name.
    RegisterBuildingAuthoringComponents(registry);
    platform::Templates templates(registry);
    auto source = platform::Template::Parse(LevelText, "level.json");
    platform::GameObject* level = templates.Instantiate(*source, scene);
    ASSERT_NE(level, nullptr);

    // SetScale overwrites the local scale and does not multiply it: b1 goes from (2, 3) to (0.5,
    // 0.5). The search reaches through plain groups and inactive nodes. For b2 the group's scale
    // of 2 is not compensated, so its local scale is 0.5 as well.
    level->Find("pack")->GetComponent<BuildingPackScaleSetter>()->SetScale();
    level->Find("defaultPack")->GetComponent<BuildingPackScaleSetter>()->SetScale();

    const struct {
        const char* path;
        glm::vec2 scale;
    } expected[] = {
        {"pack/b1", {0.5f, 0.5f}},    {"pack/group/b2", {0.5f, 0.5f}},    {"pack/hidden", {0.5f, 0.5f}},
        {"pack/group", {2.0f, 2.0f}}, {"pack/decor", {2.0f, 2.0f}},       {"pack", {1.0f, 1.0f}},
        {"outside", {2.0f, 2.0f}},    {"defaultPack/b3", {0.25f, 0.25f}},
    };
    for (const auto& e : expected) {
        // Paths are relative to the level root, and a missing node stops the test before it is
        // dereferenced.
        const platform::GameObject* node = level->Find(e.path);
        ASSERT_NE(node, nullptr) << e.path;
        EXPECT_EQ(node->GetTransform().LocalScale(), e.scale) << e.path;
    }
}

}  // namespace
}  // namespace brevok::Gameplays
