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
#include "support/HeadlessUi.h"

namespace inventory_ui_testing {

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
        miniShops.push_back(data.Skin != nullptr ? data.Skin->Id() : std::string());
    }
    std::vector<std::string> shown;
    std::vector<std::string> miniShops;
};

class InventoryUiFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    InventoryUiFixture() : HeadlessUi("inventory") {
        brevok::Inventory::RegisterInventoryUiComponents(_registry, _injectors);
        _registry.Register<RecordingRewardButton>("UIInventoryRewardButton");
        _registry.Register<MenuRewardButtonStandIn>("UICommonGetRewardByAdWithSkipitsButtonWidget")
            .Field("placement", &MenuRewardButtonStandIn::placement);

        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        platform::di::Container& c = _rig.economy.Container();
        c.SetObjectContext(&_objects);
        c.BindInstance(_tweens);
        _rig.Start();
    }
    ~InventoryUiFixture() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    platform::GameObject& Make(const char* key) {
        platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject(), &_rig.economy.Container());
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }
    brevok::Inventory::SkinData DataFor(const char* skinId) {
        return _rig.Get<brevok::Inventory::SkinDataProvider>().CreateDataFor(_rig.Skin(skinId));
    }

    platform::di::ObjectContext _objects;
    platform::InMemorySettingsStore _store;
    RecordingPopups _popups;
    skins_testing::InventoryRig _rig{_store};
};

}  // namespace inventory_ui_testing
