// A headless UI over the inventory rig's container: the shipped card templates instantiate with the
// inventory's components registered. The game's reward button stays in the menu, so a stand-in
// takes its name (with its one template field) and a recording double answers for
// "UIInventoryRewardButton".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Ui.h"
#include "skins/inventory/IInventoryPopupsController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/InventoryUiComponents.h"
#include "skins/support/InventoryRig.h"
#include "support/FrameStepper.h"

namespace inventory_ui_testing {

// Stands in for the game's reward button and keeps the latest values it was given, so a second
// SetItemData replaces the first. The RewardRequested event comes from the interface, which lets a
// test raise it here as if the player had paid.
class RecordingRewardButton final : public brevok::Inventory::IInventoryRewardButton {
public:
    void ChangeState(bool active) override { isActive = active; }
    void SetItemData(std::string type, std::string id) override {
        itemType = std::move(type);
        itemId = std::move(id);
    }
    bool isActive = false;
    std::string itemType;
    std::string itemId;
};

class MenuRewardButtonStandIn final : public platform::Component {
public:
    std::string placement;
};

class RecordingPopups final : public brevok::Inventory::IInventoryPopupsController {
public:
    void ShowSkinInfoPopup(const brevok::Skins::BrevokSkin& skin) override { shown.push_back(skin.Id()); }
    void TryShowMiniShopForUpgrade(const brevok::Inventory::SkinData& data) override {
        // A missing skin is recorded as an empty string, so the call still counts as one entry in
        // the list.
        miniShops.push_back(data.Skin != nullptr ? data.Skin->Id() : std::string());
    }
    std::vector<std::string> shown;
    std::vector<std::string> miniShops;
};

class InventoryUiFixture : public ::testing::Test {
protected:
    InventoryUiFixture() {
        // The camera, the input system and the null renderer are all given 1080 by 1920. Change
        // the three together, or layout and touch positions would refer to different screens.
        _draw.MainCamera().SetScreenSize({1080.0f, 1920.0f});
        _input.SetScreenSize({1080.0f, 1920.0f});
        _input.Attach(_stepper.Loop());
        _draw.Attach(_stepper.Loop(), _renderer);
        // Component types have to be registered before Make, since a template names its components
        // by these strings.
        platform::RegisterUiComponents(_registry, _injectors);
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        _registry.Register<RecordingRewardButton>("UIInventoryRewardButton");
        _registry.Register<MenuRewardButtonStandIn>("UICommonGetRewardByAdWithSkipitsButtonWidget")
            .Field("placement", &MenuRewardButtonStandIn::placement);
        _ui.UpdateLayout();

        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        platform::di::Container& c = _rig.economy.Container();
        c.SetObjectContext(&_objects);
        // The tweens and the object context go into the container before the rig starts, so that
        // services created by the start can already have them injected.
        c.BindInstance(_tweens);
        _rig.Start();
    }
    // The canvas goes in the destructor's body, while every member is still alive. Left to the
    // members, the rig and its container, declared last, would be destroyed before the cards that
    // were injected from them.
    ~InventoryUiFixture() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    platform::GameObject& Make(const char* key) {
        platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject(), &_rig.economy.Container());
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }
    // Builds the data from the rig's current state through the real provider, for tests that want
    // it consistent with the services rather than filled in by hand.
    brevok::Inventory::SkinData DataFor(const char* skinId) {
        return _rig.Get<brevok::Inventory::SkinDataProvider>().CreateDataFor(_rig.Skin(skinId));
    }
    // Advances the loop by hand in steps of a sixtieth of a second: Frame(30) is half a second of
    // game time, however long the test really takes.
    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    // Declaration order matters from here down: members are built in this order and destroyed in
    // reverse. The stepper comes first because the tweens, assets, UI and scenes take its loop in
    // their initialisers.
    testing_support::FrameStepper _stepper;
    platform::InputSystem _input;
    platform::NullRenderer _renderer{{1080, 1920}};
    platform::DrawQueue _draw;
    platform::SortingLayers _layers;
    platform::TextureCache _textures;
    platform::TextSystem _text;
    platform::TweenManager _tweens{_stepper.Loop()};
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets{_stepper.Loop(), _registry, platform::Assets::DefaultRoot()};
    // Takes the services declared above it, so none of them may move below this line.
    platform::UiSystem _ui{
        platform::UiServices{_stepper.Loop(), _input, _draw, _layers, _text, _textures, _tweens, &_assets}};
    platform::SceneManager _scenes{_stepper.Loop()};
    // A reference to a scene made by _scenes, on which the canvas is then created, so these three
    // lines must keep their order.
    platform::Scene& _scene = _scenes.CreateScene("inventory");
    platform::Canvas& _canvas = _ui.CreateCanvas(_scene, "Canvas");
    platform::di::ObjectContext _objects;
    platform::InMemorySettingsStore _store;
    RecordingPopups _popups;
    skins_testing::InventoryRig _rig{_store};
};

}  // namespace inventory_ui_testing
