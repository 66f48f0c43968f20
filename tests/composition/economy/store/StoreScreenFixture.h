// The store screen's tests: the menu's headless UI (its container injects the templates) over the
// game's economy rig, whose extra items the badges read. Held boosters are a number the test sets.
// Test group views (TestStoreGroupView) say whether they are active and badged by their fields and
// log each set-up; the ad button of extra item views is a stand-in that pays with one ad.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "economy/store/screen/IStoreBoosterInventory.h"
#include "economy/store/screen/StoreBadgesService.h"
#include "economy/store/screen/StoreScreenComponents.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "menu/MenuUiFixture.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/InMemorySettingsStore.h"
#include "skins/support/GameEconomyRig.h"

namespace store_screen_tests {

class FakeStoreBoosters final : public brevok::Store::IStoreBoosterInventory {
public:
    [[nodiscard]] bool HasAny() const override { return total > 0; }
    [[nodiscard]] int TotalAmount() const override { return total; }
    [[nodiscard]] platform::Event<const std::string&, int>& AmountChanged() override { return changed; }
    void Set(int amount) {
        total = amount;
        changed.Invoke("booster_1", amount);
    }
    int total = 0;
    platform::Event<const std::string&, int> changed;
};

class TestStoreGroupView final : public brevok::Store::BaseUIStoreGroupView {
public:
    static void Register(platform::ComponentRegistry& registry) {
        auto registration = registry.Register<TestStoreGroupView>("TestStoreGroupView");
        RegisterFields(registration);
        registration.Field("active", &TestStoreGroupView::_active)
            .Field("badge", &TestStoreGroupView::_badge);
    }
    [[nodiscard]] bool IsActive() const override { return _active; }
    void SetupBeforeShow(const std::string& placement, bool isMiniStore) override {
        BaseUIStoreGroupView::SetupBeforeShow(placement, isMiniStore);
        if (log != nullptr) {
            log->push_back("show " + GroupId() + " " + placement + (isMiniStore ? " mini" : ""));
        }
    }
    void SetupBeforeHide() override {
        BaseUIStoreGroupView::SetupBeforeHide();
        if (log != nullptr) {
            log->push_back("hide " + GroupId());
        }
    }
    [[nodiscard]] bool HasBadge(const brevok::Store::StoreBadgesService& badges) const override {
        return _badge || BaseUIStoreGroupView::HasBadge(badges);
    }
    void SetActive(bool active) { _active = active; }

    std::vector<std::string>* log = nullptr;

private:
    bool _active = true;
    bool _badge = false;
};

// Pays with one ad at each press.
class FakeAdButton final : public brevok::Menu::UIBaseGetRewardButtonWidget {
public:
    static void Register(platform::ComponentRegistry& registry) {
        registry.Register<FakeAdButton>("FakeAdButton");
    }
    int updates = 0;

protected:
    void OnButtonClickedInternal() override { InvokeRewardRequestedEvent(app::ECostType::ADS, 1); }
    void InternalUpdateState() override { ++updates; }
};

// Built before the UI and gone after it, since the UI's objects and services hold the economy's.
struct StoreEconomy {
    platform::InMemorySettingsStore economyStore;
    skins_testing::GameEconomyRig rig{economyStore};
    FakeStoreBoosters boosters;
};

class StoreScreenFixture : protected StoreEconomy, public menu_tests::MenuUiFixture {
protected:
    StoreScreenFixture() {
        rig.Start();
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Store::RegisterStoreScreenComponents(_registry, _injectors);
        TestStoreGroupView::Register(_registry);
        FakeAdButton::Register(_registry);
        _container.BindInstance(rig.Get<brevok::Store::ExtraItemsService>());
        _container.BindInstance(rig.Get<brevok::Store::ExtraItemsConfig>());
        _container.BindInstance<brevok::Store::IStoreBoosterInventory>(boosters);
        _container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(rig.dateTime);
        _container.BindInterfacesAndSelfTo<brevok::Store::StoreBadgesService>().AsSingle();
    }

    // Builds a template text under the canvas, injected from the UI's container.
    platform::GameObject& Make(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test/store_screen");
        EXPECT_NE(parsed, nullptr);
        platform::Templates templates(_registry);
        platform::GameObject* made = templates.Instantiate(
            *parsed, _scene, &_canvas.GetGameObject(),
            [this](platform::Component& component) { _injectors.Inject(component, _container); });
        EXPECT_NE(made, nullptr);
        return *made;
    }

    brevok::Store::StoreBadgesService& Badges() {
        return _container.Resolve<brevok::Store::StoreBadgesService>();
    }
};

}  // namespace store_screen_tests
