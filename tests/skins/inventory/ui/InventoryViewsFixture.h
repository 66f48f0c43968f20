// The inventory views' tests: the inventory rig's services, a scene on a manual frame stepper with
// the UI and inventory components registered, a card template "test/card" (a TestInventoryCard) in
// an assets folder of the test's own, and views built from template texts, injected as the game's
// templates are.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/UiComponents.h"
#include "skins/inventory/BaseUIInventoryItem.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/support/InventoryRig.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace inventory_views_tests {

// A card that keeps what it was given and counts how many were made.
class TestInventoryCard final : public brevok::Inventory::BaseUIInventoryItem {
public:
    TestInventoryCard() { ++made; }
    [[nodiscard]] const brevok::Inventory::SkinData& SkinData() const override { return data; }
    void SetSkinData(const brevok::Inventory::SkinData& value) override { data = value; }
    void Setup(const brevok::Inventory::SkinData& value, const brevok::Gameplays::ColorPalette&) override {
        data = value;
        ++setups;
    }
    brevok::Inventory::SkinData data;
    int setups = 0;
    static inline int made = 0;
};

class InventoryViewsFixture : public ::testing::Test {
protected:
    InventoryViewsFixture() {
        platform::RegisterUiComponents(_registry, _injectors);
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        _registry.Register<TestInventoryCard>("TestInventoryCard");
        TestInventoryCard::made = 0;
        WriteAssets();
        _objects.assets = _assets.get();
        _objects.injectors = &_injectors;
        Fresh();
    }
    ~InventoryViewsFixture() override {
        _scenes.reset();
        _assets.reset();
    }

    // A new game: an empty store, a new rig (not started) and an empty scene.
    void Fresh() {
        _scenes.reset();
        _rig.reset();
        _store = std::make_unique<platform::InMemorySettingsStore>();
        _rig = std::make_unique<skins_testing::InventoryRig>(*_store);
        _scenes = std::make_unique<platform::SceneManager>(_stepper.Loop());
        _scene = &_scenes->CreateScene("inventory");
        _objects.scene = _scene;
        _rig->economy.Container().SetObjectContext(&_objects);
    }

    platform::GameObject& Make(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test/inventory_view");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, *_scene, nullptr,
            [this](platform::Component& c) { _injectors.Inject(c, _rig->economy.Container()); });
        EXPECT_NE(made, nullptr);
        return *made;
    }
    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    std::unique_ptr<platform::InMemorySettingsStore> _store;
    std::unique_ptr<skins_testing::InventoryRig> _rig;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    testing_support::TempFolder _folder;
    std::filesystem::path _root;
    std::unique_ptr<platform::Assets> _assets;
    std::unique_ptr<platform::SceneManager> _scenes;
    platform::Scene* _scene = nullptr;
    platform::di::ObjectContext _objects;

private:
    void WriteAssets() {
        // A folder of its own: parallel test processes may hold the same addresses.
        _root = _folder.Path();
        std::ofstream(_root / "manifest.json")
            << R"({"assets": {"test/card": {"path": "card.json", "type": "template"}}})";
        std::ofstream(_root / "card.json")
            << R"({"name": "card", "components": [{"type": "RectTransform"}, {"type": "TestInventoryCard"}]})";
        _assets = std::make_unique<platform::Assets>(_stepper.Loop(), _registry, _root);
    }
};

}  // namespace inventory_views_tests
