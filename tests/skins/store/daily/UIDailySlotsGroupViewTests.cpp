// The daily slots group on a scene: the first show after a saved renewal of yesterday renews the
// slots once and unlocks them, a second show the same day keeps draws and locks; a tap sells the
// slot once and locks only it, a second tap spends nothing; too little Hard leads to the Hard
// group; a slot with nothing to draw shows locked.
#include <gtest/gtest.h>

#include "app/prefs/PrefsExtensions.h"
#include "economy/currencies/Currency.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/store/daily/DailySlotsStoreGroupDataProvider.h"
#include "economy/store/daily/DailySlotsStoreGroupTimer.h"
#include "economy/store/daily/ui/DailySlotsUiComponents.h"
#include "economy/store/daily/ui/UIDailySlotStoreItem.h"
#include "economy/store/daily/ui/UIDailySlotsGroupView.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiComponents.h"
#include "skins/store/UIDailySlotSkinRewardWidget.h"
#include "skins/store/daily/DailySlotsRig.h"
#include "support/LogCapture.h"

namespace brevok::Store {
namespace {

using daily_slots_testing::DailySlotsJson;
using daily_slots_testing::DailySlotsRig;
using project::Rewards::ERewardType;

const std::string Slots = R"([
  {"item_id": "daily_slot_1", "cost_type": "HARD", "price": 10, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "COMMON", "weight": 1, "amount": 10}]},
  {"item_id": "daily_slot_2", "cost_type": "HARD", "price": 4, "rewards": [
    {"reward_type": "SKIN_FRAGMENTS", "target": "EPIC", "weight": 1, "amount": 4}]},
  {"item_id": "daily_slot_3", "cost_type": "HARD", "price": 1, "rewards": [
    {"reward_type": "CONSUMABLE", "target": "PRODUCE_SPEED", "weight": 1, "amount": 2}]}])";

// Builds the JSON of one slot. The paths in its fields begin with the slot's id because they are
// looked up from the group's root, as the plain "timer" of the group is; a path such as "buy"
// alone would not say which slot is meant. The sold element starts at alpha 0 and is listed as a
// locked state element, which is what Locked reads.
std::string SlotNode(const std::string& id) {
    return R"({"name": ")" + id + R"(", "components": [
        {"type": "UIStoreItemStateWidget", "fields": {"button": ")" + id + R"(/buy", "lockedStateElements": [")" + id + R"(/sold"]}},
        {"type": "UIDailySlotStoreItem", "fields": {"id": ")" + id + R"(", "button": ")" + id + R"(/buy", "stateWidget": ")" + id + R"(",
          "skinRewardWidget": ")" + id + R"(/skin", "consumableRewardWidget": ")" + id + R"(/consumable"}}],
      "children": [
        {"name": "buy", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "sold", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}}]},
        {"name": "skin", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}},
          {"type": "UIDailySlotSkinRewardWidget", "fields": {"container": ")" + id + R"(/skin"}}]},
        {"name": "consumable", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}},
          {"type": "UIDailySlotConsumableRewardWidget", "fields": {"container": ")" + id + R"(/consumable"}}]}]})";
}

// The ids in storeItems must match both the child node names and the item_id values in Slots,
// since the same id finds the node and its config.
const std::string GroupTemplate = R"({"name": "DailySlots", "components": [
    {"type": "UIDailySlotsGroupView", "fields": {"groupId": "DailySlots", "timerWidget": "timer",
      "storeItems": ["daily_slot_1", "daily_slot_2", "daily_slot_3"]}}],
  "children": [{"name": "timer", "components": [{"type": "UIDailySlotsTimerWidget"}]}, )" +
                                  SlotNode("daily_slot_1") + ", " + SlotNode("daily_slot_2") + ", " +
                                  SlotNode("daily_slot_3") + "]}";

// Stands in for opening the store and keeps each request in order, so a test can check the
// currency, the flag and the number of requests. It reports the store as unlocked, so a lock
// cannot be the reason for a missing request.
class RecordingRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    void Open(std::string_view currencyId, bool preferMinistore) override {
        opened.emplace_back(std::string(currencyId), preferMinistore);
    }
    [[nodiscard]] bool IsStoreUnlocked() const override { return true; }
    std::vector<std::pair<std::string, bool>> opened;
};

// Gives an empty icon name for every skin, as these tests do not look at pictures.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

class UIDailySlotsGroupViewTest : public ::testing::Test {
protected:
    // Adds the UI services that the rig does not bind itself. The component types are registered
    // here too, since the template refers to them by name and must find them when it is
    // instantiated.
    UIDailySlotsGroupViewTest() {
        auto& c = _rig.economy->Container();
        c.Bind<Quenby::Currencies::ICurrencyStoreRoute>().FromInstance(_route);
        c.Bind<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
        c.Bind<project::Rewards::ISkinRewardIcons>().FromInstance(_skinIcons);
        c.Bind<project::Rewards::RewardsIconsConfig>().FromInstance(_icons);
        c.Bind<project::Rewards::RewardsIconsProvider>().AsSingle();
        _rig.economy->dateTime.now = app::DateTime::FromParts(2026, 3, 5, 10, 0, 0);
        platform::RegisterUiComponents(_registry, _injectors);
        RegisterStoreUiComponents(_registry, _injectors);
        RegisterDailySlotsUiComponents(_registry, _injectors);
        Skins::UIDailySlotSkinRewardWidget::Register(_registry, _injectors);
    }

    UIDailySlotsGroupView& Show() {
        if (_view == nullptr) {
            auto parsed = platform::Template::Parse(GroupTemplate, "test/daily_slots_group");
            platform::Templates templates(_registry);
            // The callback hands each component its services as it is made, from the same
            // container the test reads, so view and test share one data provider and one currency
            // manager.
            platform::GameObject* made = templates.Instantiate(*parsed, _scene, nullptr, [this](platform::Component& component) {
                _injectors.Inject(component, _rig.economy->Container());
            });
            _view = made->GetComponent<UIDailySlotsGroupView>();
            // One frame passes before the first SetupBeforeShow, so the view is prepared on
            // components that have already been through a frame.
            _rig.stepper.Step();
        }
        _view->SetupBeforeShow("store", false);
        return *_view;
    }
    // Slot, Locked and Tap all go through _view, so they may be used only after the first Show.
    UIDailySlotStoreItem& Slot(const std::string& id) {
        return *_view->GetGameObject().Find(id)->GetComponent<UIDailySlotStoreItem>();
    }
    bool Locked(const std::string& id) {
        return _view->GetGameObject().Find(id + "/sold")->GetComponent<platform::CanvasGroup>()->Alpha() == 1.0f;
    }
    // Returns what the click reports: false means the button did not take it, which is how a
    // locked slot answers.
    bool Tap(const std::string& id) {
        return _view->GetGameObject().Find(id + "/buy")->GetComponent<platform::Button>()->Click();
    }
    double Hard() { return _rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard")->Amount(); }
    DailySlotsStoreGroupDataProvider& Data() { return _rig.Get<DailySlotsStoreGroupDataProvider>(); }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    DailySlotsRig _rig{_store, DailySlotsJson(Slots)};
    RecordingRoute _route;
    NoSkinIcons _skinIcons;
    project::Rewards::RewardsIconsConfig _icons;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    // Created from the rig's scene manager, so it has to be declared after _rig.
    platform::Scene& _scene = _rig.scenes->CreateScene("store");
    // Borrowed from the instantiated object and null until the first Show, which is how Show knows
    // whether to build.
    UIDailySlotsGroupView* _view = nullptr;
};

// An amount of 99 is in no slot's config, and both slots start as purchased, so the first show has
// to change both the draw and the lock.
TEST_F(UIDailySlotsGroupViewTest, ARenewalOfYesterdayRedrawsOnceAndUnlocksAndTheSameDayKeepsBoth) {
    _rig.Start();
    for (const char* id : {"daily_slot_1", "daily_slot_2"}) {
        Data().SetRoll(id, {ERewardType::SKIN_FRAGMENTS, "hut", 99, nullptr});
        Data().SetPurchased(id, true);
    }
    // Midnight at the start of 5 March is ten hours behind the rig's clock, so this renewal is
    // already due when the view is shown.
    app::PrefsExtensions::SetDateTime(_store, DailySlotsStoreGroupTimer::TIMEOUT_KEY,
                                      app::DateTime::FromParts(2026, 3, 5, 0, 0, 0, 0, app::DateTimeKind::Local));
    int renewals = 0;
    // Counting starts after the rolls and marks are written, so only renewals caused by showing
    // the view are seen.
    _rig.Get<DailySlotsStoreGroupService>().StateChanged.Subscribe([&] { ++renewals; });

    Show();

    EXPECT_EQ(renewals, 1);
    EXPECT_NE(Slot("daily_slot_1").Reward().RewardAmount, 99);
    EXPECT_FALSE(Locked("daily_slot_1"));
    EXPECT_FALSE(Locked("daily_slot_2"));
    // The slot costs 10, all the Hard there is. Buying it gives the second show a lock to keep.
    ASSERT_TRUE(Tap("daily_slot_1"));
    const std::string roll = _store.GetString(DailySlotsStoreGroupDataProvider::GetRollKey("daily_slot_1"));
    // Hiding and showing again reuses the same view, so this covers a reopened store tab and not a
    // restarted game.
    _view->SetupBeforeHide();
    Show();
    EXPECT_EQ(renewals, 1);
    EXPECT_TRUE(Locked("daily_slot_1"));
    EXPECT_EQ(_store.GetString(DailySlotsStoreGroupDataProvider::GetRollKey("daily_slot_1")), roll);
}

TEST_F(UIDailySlotsGroupViewTest, ATapSellsTheSlotOnceAndLocksOnlyItAndTooLittleHardLeadsToHard) {
    _rig.Start();
    Show();
    // The skin depends on the draw, so the key is built from the slot's reward and the fragments
    // are compared with the count before the purchase.
    const int before = _store.GetInt("skin_fragments_" + Slot("daily_slot_1").Reward().RewardId, 0);

    EXPECT_TRUE(Tap("daily_slot_1"));
    EXPECT_FALSE(Tap("daily_slot_1"));
    // Raises the slot's event directly, past the locked button, so the code behind the event has
    // to refuse a sold slot on its own.
    Slot("daily_slot_1").ButtonClicked.Invoke(Slot("daily_slot_1"));
    // The tap is accepted although the 4 Hard are lacking: a slot that cannot be afforded stays
    // clickable, so that the tap can lead to the Hard group.
    EXPECT_TRUE(Tap("daily_slot_2"));

    EXPECT_DOUBLE_EQ(Hard(), 0.0);
    EXPECT_EQ(_store.GetInt("skin_fragments_" + Slot("daily_slot_1").Reward().RewardId, 0), before + 10);
    EXPECT_TRUE(Locked("daily_slot_1"));
    EXPECT_FALSE(Locked("daily_slot_2"));
    // Exactly one request, from the second slot. Hard was already 0 when the first slot's event
    // was repeated, so a missing sold check there would have added another entry.
    EXPECT_EQ(_route.opened, (std::vector<std::pair<std::string, bool>>{{"Hard", false}}));
    // Neither the repeated clicks nor the unaffordable one may be reported as a purchase.
    EXPECT_EQ(_rig.economy->analytics.wrapper.Named("shop_buy").size(), 1u);
}

// The third slot offers only PRODUCE_SPEED, which opens at level 8, and this test leaves the level
// as it is.
TEST_F(UIDailySlotsGroupViewTest, ASlotWithNothingToDrawShowsLockedAndSellsNothing) {
    _rig.Start();

    Show();

    EXPECT_EQ(Slot("daily_slot_3").Reward().RewardType, ERewardType::NONE);
    EXPECT_TRUE(Locked("daily_slot_3"));
    EXPECT_FALSE(Tap("daily_slot_3"));
    // The price is 1 and 10 Hard are there, so it is the lock and not the balance that stops the
    // sale.
    EXPECT_DOUBLE_EQ(Hard(), 10.0);
    // The quotes in the searched text tie the match to the slot's message. One error for the whole
    // show means that the failed draw is not reported again while the view is set up.
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "'daily_slot_3'"), 1);
}

}  // namespace
}  // namespace brevok::Store
