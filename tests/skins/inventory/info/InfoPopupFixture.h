// The shipped info popups over the inventory rig: the popups open from their registry names as the
// menu's spawner would (under the test canvas, injected from the rig's container), the bottom menu
// and the mini shop's popups are doubles the test reads and answers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../ui/InventoryUiFixture.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Popup.h"
#include "skins/inventory/IInventoryBottomMenu.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/InventoryPopupsController.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace inventory_info_testing {

// Lets popup tests run the shipped templates while recording where the inventory tries to go. The
// spawner builds popups by registry name under the test canvas and the bottom menu counts its
// switches; the fixture binds both into the rig's container, so the popups controller reaches them
// through their interfaces. Tests set fragments, ads and the mini shop first, open a popup through
// Popups(), then read or tap its parts by path. The spawner's lists grow across opens, so a test
// that counts requests clears them itself.
class RegistryPopupSpawner final : public brevok::Inventory::IInventoryPopupSpawnService {
public:
    RegistryPopupSpawner(platform::UiSystem& ui, platform::GameObject& parent,
                         platform::di::Container& container)
        : _ui(ui), _parent(parent), _container(container) {}
    platform::Popup* SpawnPopup(std::string_view popupName) override {
        // The transparent comparator lets find take the string_view without building a string.
        static const std::map<std::string, std::string, std::less<>> templates{
            {"UISkinPreviewAndInfoPopup", "ui/inventory/skin_info_popup"},
            {"UILeaderSkinPreviewAndInfoPopup", "ui/inventory/leader_skin_info_popup"},
            {"UINotEnoughResourcesPopup", "ui/inventory/not_enough_resources_popup"}};
        // Recorded before the lookup, so names also holds requests that produce no popup, while
        // spawned holds only popups that were made. The two lists can therefore differ in length.
        names.emplace_back(popupName);
        const auto found = templates.find(popupName);
        platform::GameObject* made =
            found != templates.end() ? _ui.Instantiate(found->second, _parent, &_container) : nullptr;
        // An unknown name, a failed instantiate or a root without a Popup component all end in a
        // null result.
        platform::Popup* popup = made != nullptr ? made->GetComponent<platform::Popup>() : nullptr;
        if (popup != nullptr) {
            spawned.emplace_back(*popup);
        }
        return popup;
    }
    // The last popup spawned under the name, while it lives.
    platform::Popup* Last(std::string_view popupName) {
        // Searches from the newest, so of two popups opened under one name the later one is
        // returned. A popup that is gone gives null from its Ref and is passed over.
        for (auto it = spawned.rbegin(); it != spawned.rend(); ++it) {
            if (platform::Popup* popup = it->Get(); popup != nullptr && NameOf(*popup) == popupName) {
                return popup;
            }
        }
        return nullptr;
    }
    std::vector<std::string> names;
    std::vector<platform::Ref<platform::Popup>> spawned;

private:
    // Works back from the template's root object name to the registry name. Any root other than
    // the two skin popups counts as the not-enough popup, so a new template needs its own branch
    // here as well as an entry in the map.
    static std::string NameOf(platform::Popup& popup) {
        const std::string& root = popup.GetGameObject().Name();
        if (root == "LeaderSkinInfoPopup") {
            return "UILeaderSkinPreviewAndInfoPopup";
        }
        return root == "SkinInfoPopup" ? "UISkinPreviewAndInfoPopup" : "UINotEnoughResourcesPopup";
    }
    platform::UiSystem& _ui;
    platform::GameObject& _parent;
    platform::di::Container& _container;
};

// Counts the requests to open the store and switches nothing.
class RecordingBottomMenu final : public brevok::Inventory::IInventoryBottomMenu {
public:
    void SwitchToStore() override { ++storeSwitches; }
    int storeSwitches = 0;
};

// Holds the data of a component the templates name, without any behaviour behind it.
class InertPart final : public platform::Component {
public:
    std::vector<std::string> backButtons;
};

class InfoPopupFixture : public inventory_ui_testing::InventoryUiFixture {
protected:
    InfoPopupFixture() {
        // Registered under the name and field the templates use, so its data has somewhere to go
        // when a popup is built.
        _registry.Register<InertPart>("UIHideByBackButton").Field("backButtons", &InertPart::backButtons);
        // The members below are already constructed when this body runs, and the bindings are in
        // place before any test body opens a popup.
        platform::di::Container& c = _rig.economy.Container();
        c.BindInstance<brevok::Inventory::IInventoryPopupSpawnService>(_spawner);
        c.BindInstance<brevok::Inventory::IInventoryBottomMenu>(_bottomMenu);
    }

    brevok::Inventory::InventoryPopupsController& Popups() {
        return _rig.Get<brevok::Inventory::InventoryPopupsController>();
    }
    // The mini shop switch, with the ad mode the rig runs.
    void SetMiniShop(bool enabled,
                     brevok::Inventory::EInventoryAdsMode ads = brevok::Inventory::EInventoryAdsMode::NEVER) {
        // Mini shop and ad mode are written in one call, so SetMiniShop(true) alone also puts the
        // ads back to NEVER.
        _rig.Get<brevok::Inventory::InventoryConfig>().SetConfigBalance(false, ads, enabled, false);
    }
    // Adds to what is held; SetFragments is the one that reaches an exact count.
    void GiveFragments(const char* skinId, int amount) {
        _rig.Get<brevok::Skins::FragmentsController>().TryEarnFor(_rig.Skin(skinId), amount, "test", 0,
                                                                  "test");
    }
    void SetFragments(const char* skinId, int amount) {
        auto& fragments = _rig.Get<brevok::Skins::FragmentsController>();
        // Moves by the difference: with 12 held and 3 wanted it spends 9, with 3 held and 12
        // wanted it earns 9, and with equal counts it does nothing.
        const int held = fragments.GetFragmentsAmountFor(skinId);
        if (held > amount) {
            fragments.TrySpendFor(_rig.Skin(skinId), held - amount, "test", "test");
        } else if (held < amount) {
            GiveFragments(skinId, amount - held);
        }
    }
    int Level(const char* skinId) {
        return _rig.Get<brevok::Skins::PlayerSkinsUpgradesController>().GetLevel(_rig.Skin(skinId));
    }
    template <class T>
    T* Part(platform::Popup& popup, std::string_view path) {
        return platform::FindPart<T>(popup.GetGameObject(), path);
    }
    platform::GameObject* Node(platform::Popup& popup, std::string_view path) {
        return popup.GetGameObject().Find(path);
    }
    // Raises Clicked directly, without pointer input, so it does not prove that a player could
    // reach the button. A wrong path fails the test with the path in the message, but returns only
    // from this helper.
    void Tap(platform::Popup& popup, std::string_view path) {
        platform::Button* button = Part<platform::Button>(popup, path);
        ASSERT_NE(button, nullptr) << path;
        button->Clicked.Invoke();
    }

    // The base class is built first, so its UI, canvas and rig are ready for this initializer.
    RegistryPopupSpawner _spawner{_ui, _canvas.GetGameObject(), _rig.economy.Container()};
    RecordingBottomMenu _bottomMenu;
    // An alias to the rig's own double: what a test sets here is what the inventory sees.
    skins_testing::FakeMiniShopPopups& _miniShopPopups = _rig.miniShopPopups;
};

}  // namespace inventory_info_testing
