// A headless UI over the economy rig for the booster slots: the rig's store counts its commits and
// its extra-items group "skins_booster" is set to [a free "booster_1", an ad "booster_1" priced 3];
// the boosters group sells "booster_1" (item "booster_blue") and "booster_2" (item "booster_gold",
// 50, configured in SOFT to show that a slot always charges gems). The game's reward button is a
// stand-in that pays with one ad per press (or fails when told), the currency route and the
// tooltips record what they are asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/store/BoosterStoreComponents.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"
#include "skins/support/GameEconomyRig.h"
#include "support/HeadlessUi.h"
#include "support/SaveCountingStore.h"

namespace booster_slots_testing {

// Pays with one ad at each press, or reports a failed ad while fails is set.
class StandInRewardButton final : public brevok::Menu::UIBaseGetRewardButtonWidget {
public:
    int presses = 0;
    int updates = 0;
    bool fails = false;
    std::string placement;
    std::string itemType;
    std::string itemId;

protected:
    // The click is connected only when a Button sits on the same object. The handler captures
    // this, so the id of the subscription is kept for OnDestroy to undo.
    void Awake() override {
        if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
            _adButton = platform::Ref<platform::Button>(button);
            _click = button->Clicked.Subscribe([this] { Press(); });
        }
    }
    // The button is reached through its Ref and may be gone by now, so it is checked first.
    // Removing the handler matters because it captures this: a click after the widget's end would
    // otherwise call into a destroyed object.
    void OnDestroy() override {
        if (platform::Button* button = _adButton.Get()) {
            button->Clicked.Unsubscribe(_click);
        }
    }
    // Raises the events in a fixed order: preparation started, issued with the outcome, and, on
    // success, requested at a cost of one ad. With fails set it stops after
    // InvokeRewardIssuedEvent(false), so no request follows. presses counts both outcomes: one
    // failed and one paid press leave it at 2.
    void OnButtonClickedInternal() override {
        ++presses;
        InvokeRewardPreparationStartedEvent();
        InvokeRewardIssuedEvent(!fails);
        if (!fails) {
            InvokeRewardRequestedEvent(app::ECostType::ADS, 1);
        }
    }
    // Counts the refreshes instead of drawing, so a test can tell that the widget was brought up
    // to date.
    void InternalUpdateState() override { ++updates; }

private:
    platform::SubscriptionId _click = 0;
};

class RecordingRoute final : public Quenby::Currencies::ICurrencyStoreRoute {
public:
    // Keeps one string for each request, in call order. Open("Hard", false) and then Open("Hard",
    // true) leave {"Hard", "Hard mini"}. The id is copied because a string_view does not own its
    // characters.
    void Open(std::string_view currencyId, bool preferMinistore) override {
        opened.push_back(std::string(currencyId) + (preferMinistore ? " mini" : ""));
    }
    [[nodiscard]] bool IsStoreUnlocked() const override { return true; }
    std::vector<std::string> opened;
};

class RecordingTooltips final : public Dravik::Tooltips::ITooltipView {
public:
    // Records the Term of each entry and ignores the params. Terms are localization keys, so
    // expectations built on them do not change with the wording of the texts.
    void ShowTooltip(const Dravik::Tooltips::TooltipParams&,
                     const std::vector<Dravik::Tooltips::TooltipData>& datas) override {
        for (const auto& data : datas) {
            shown.push_back(data.Term);
        }
    }
    void HideTooltip() override {}
    // Stays false even after ShowTooltip: the view keeps a log of terms, not an open tooltip.
    [[nodiscard]] bool IsShowingTooltip() const override { return false; }
    std::vector<std::string> shown;
};

// The order inside "skins_booster" matters: the free booster is offered first and the ad one after
// it is claimed. The last number is the cost value, 0 for the free item and 3 for the ad one, and
// a slot state reports it as Price.
inline std::vector<brevok::Store::ExtraItemsGroupConfig> FreeThenAdBoosters() {
    using brevok::Store::ExtraStoreItemData;
    const auto booster = project::Rewards::ERewardType::SKINS_BOOSTER;
    return {
        {"Hard",
         {ExtraStoreItemData{project::Rewards::ERewardType::CURRENCY, "Hard", 10, app::ECostType::FREE, 0}}},
        {"skins_booster",
         {ExtraStoreItemData{booster, "booster_1", 1, app::ECostType::FREE, 0},
          ExtraStoreItemData{booster, "booster_1", 1, app::ECostType::ADS, 3}}}};
}

class BoosterSlotsFixture : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    using EState = brevok::Boosters::BoosterStoreSlotStateService::EState;

    BoosterSlotsFixture() : HeadlessUi("store") {
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Boosters::RegisterBoosterStoreComponents(_registry, _injectors);
        Dravik::Tooltips::UITooltipParams::Register(_registry);
        _ui.GetLocalization().LoadFolder(_assets.Root() / "localization");
        _registry.Register<StandInRewardButton>("UICommonGetRewardByAdWithSkipitsButtonWidget")
            .Field("placement", &StandInRewardButton::placement)
            .Field("itemType", &StandInRewardButton::itemType)
            .Field("itemId", &StandInRewardButton::itemId);
        // The context holds plain pointers to the fixture's own objects, and the container is
        // given a pointer to the context. Both must stay alive as long as the container can create
        // objects.
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        platform::di::Container& c = _rig.Container();
        c.SetObjectContext(&_objects);
        c.BindInstance(_tweens);
        // The explicit type binds the recorder under the interface, which is what
        // CurrencyButtonClickService's side of the game knows, rather than under RecordingRoute.
        c.BindInstance<Quenby::Currencies::ICurrencyStoreRoute>(_route);
        c.Bind<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
        c.BindInstance(_tooltips);
        c.Bind<brevok::Boosters::BoosterStoreSlotStateService>().AsSingle();
        // Only the view is replaced. A recorded term has therefore passed through the real
        // TooltipSystem.
        _tooltips.SetView(&_tooltipView);

        // The group id set here is the "category" of a purchase event. A row gives the item id,
        // the booster id, the cost type and the price.
        auto& boosters = _rig.Get<brevok::Store::BoostersStoreGroupConfig>();
        boosters.SetGroupId("Boosters");
        boosters.SetBalance({{"booster_blue", "booster_1", app::ECostType::HARD, 30},
                             {"booster_gold", "booster_2", app::ECostType::SOFT, 50}});
        _rig.Get<brevok::Store::ExtraItemsConfig>().SetBalance(FreeThenAdBoosters());
        _rig.Start();
    }
    // Destroys the canvas while the members still exist, so components are torn down before the
    // rig, the recorders and the tooltip system they were bound to. Left to the HeadlessUi base,
    // this would come after the members were gone.
    ~BoosterSlotsFixture() override { platform::DestroyImmediate(_canvas.GetGameObject()); }

    // The new object is a child of the canvas, so the destructor removes it and a test does not
    // delete it. The key is printed on failure to name the template.
    platform::GameObject& Make(const char* key) {
        platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject(), &_rig.Container());
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }

    brevok::Boosters::BoosterStoreSlotStateService& Slots() {
        return _rig.Get<brevok::Boosters::BoosterStoreSlotStateService>();
    }
    brevok::Boosters::BoosterInventoryService& Inventory() {
        return _rig.Get<brevok::Boosters::BoosterInventoryService>();
    }
    brevok::Store::ExtraItemsService& ExtraItems() { return _rig.Get<brevok::Store::ExtraItemsService>(); }
    Quenby::Currencies::Currency& Hard() {
        return *_rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard");
    }
    // Loops until the group has nothing left. With the two configured items that is two claims,
    // which leave two of "booster_1" held. Each claim is passed as FREE with cost 0, so the ad
    // item needs no ad here.
    void ClaimAllExtraBoosters() {
        while (ExtraItems().IsAvailable("skins_booster")) {
            ExtraItems().Claim("skins_booster", app::ECostType::FREE, 0, "test");
        }
    }
    // Counts the events of this name since the rig was built, not since the last call.
    [[nodiscard]] std::size_t Sent(const std::string& name) const {
        return _rig.analytics.wrapper.Named(name).size();
    }

    // Members are destroyed in reverse order, so _rig goes first and the context, store, route and
    // tooltips it refers to outlive it. Keep _rig last.
    platform::di::ObjectContext _objects;
    testing_support::SaveCountingStore _store;
    RecordingRoute _route;
    RecordingTooltips _tooltipView;
    Dravik::Tooltips::TooltipSystem _tooltips;
    skins_testing::GameEconomyRig _rig{_store};
};

}  // namespace booster_slots_testing
