// The shipped inventory screen over the real inventory services: what a showing fills, what a card's
// taps do, the pulse and the "upgrade" sound of an upgrade or an unlock, and the colour popup.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "InventoryUiFixture.h"
#include "battle/support/RecordingAudio.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"
#include "skins/inventory/InventoryItemUnlockController.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/InventoryItemsController.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ads/InventoryAdsAccessService.h"
#include "skins/inventory/ui/UIGridInventoryItemsView.h"
#include "skins/inventory/ui/UIInventoryColorPanelController.h"
#include "skins/inventory/ui/UIInventoryColorPanelPopup.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/inventory/ui/UIInventoryItemStatusWidget.h"
#include "skins/inventory/ui/UIInventoryTabView.h"
#include "skins/inventory/ui/UIInventoryTabsView.h"
#include "skins/inventory/ui/UIInventoryView.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {
namespace {

// Opens the shipped colour popup under the test's canvas, as the menu's spawner would.
class TemplatePopupSpawner final : public IInventoryPopupSpawnService {
public:
    // Keeps references, so the UI system, the parent and the container must outlive the spawner.
    TemplatePopupSpawner(platform::UiSystem& ui, platform::GameObject& parent, platform::di::Container& container)
        : _ui(ui), _parent(parent), _container(container) {}
    // Records the name before anything is made, so a failed spawn is listed too. The name does not
    // choose the template: the colour popup is made whatever is asked for. The result is null when
    // nothing could be instantiated or the made object has no Popup.
    platform::Popup* SpawnPopup(std::string_view popupName) override {
        names.emplace_back(popupName);
        platform::GameObject* made = _ui.Instantiate("ui/inventory/color_panel_popup", _parent, &_container);
        return made != nullptr ? made->GetComponent<platform::Popup>() : nullptr;
    }
    // One entry per request, in order; its size tells how often the screen asked for a popup.
    std::vector<std::string> names;

private:
    platform::UiSystem& _ui;
    platform::GameObject& _parent;
    platform::di::Container& _container;
};

// What the screen template holds of the menu's and the counters' parts.
class InertPart final : public platform::Component {
public:
    // These fields give the template's values a place to go; nothing in the tests reads them.
    std::string currency;
    std::vector<std::string> backButtons;
};

class UIInventoryViewTest : public inventory_ui_testing::InventoryUiFixture {
protected:
    // The component names must be registered before SetUp makes the screen from its template, and
    // GoogleTest runs the constructor first. The members are already built when this body runs, so
    // the spawner can be bound here.
    UIInventoryViewTest() {
        _registry.Register<InertPart>("UICurrencyUpdater").Field("currency", &InertPart::currency);
        _registry.Register<InertPart>("UICurrencyView");
        _registry.Register<InertPart>("UIHideByBackButton").Field("backButtons", &InertPart::backButtons);
        _sounds.emplace(_recording);
        _sounds->Initialize();
        _rig.economy.Container().BindInstance<IInventoryPopupSpawnService>(_spawner);
    }
    // Disposes the audio wrapper while the recording it was given still exists.
    ~UIInventoryViewTest() override { _sounds->Dispose(); }

    // Makes the screen but does not show it, so a test can set fragments and currency first and
    // have the first showing fill from them.
    void SetUp() override {
        platform::GameObject& root = Make("ui/inventory/inventory_screen");
        _screen = root.GetComponent<UIInventoryView>();
        ASSERT_NE(_screen, nullptr);
        // The info popup and the mini shop answer to the test.
        _screen->Construct(_rig.ads, _rig.Get<InventoryAdsAccessService>(), Seen(),
                           _rig.Get<InventoryItemUpgradeController>(), _rig.Get<InventoryItemUnlockController>(),
                           Items(), _popups, _spawner, Skins(), _tweens);
        _view = root.GetComponent<platform::View>();
    }

    void Show() {
        _view->Show(true);
        Frame(2);
    }
    void Hide() {
        _view->Hide(true);
        Frame();
    }
    InventorySeenStateController& Seen() { return _rig.Get<InventorySeenStateController>(); }
    InventoryItemsController& Items() { return _rig.Get<InventoryItemsController>(); }
    Quenby::SkinSystem::SkinSystem& Skins() { return _rig.Get<Quenby::SkinSystem::SkinSystem>(); }
    UIGridInventoryItemsView& Grid() { return *_screen->GridView(); }
    UIInventoryTabsView& Tabs() { return *_screen->TabsView(); }
    // Searches the item views the screen currently holds in its group, so the skin's tab must be
    // open, or the colour popup for a colour. "fort", for instance, is asked for only after a
    // switch to the second tab.
    BaseUIInventoryItem& Card(const char* skinId) {
        BaseUIInventoryItem* card = nullptr;
        EXPECT_TRUE(_screen->ItemsViewGroup().TryGetItemBySkin(_rig.Skin(skinId), card)) << skinId;
        return *card;
    }
    // The cast is to a reference and throws std::bad_cast when the card is of another kind; the
    // colour test therefore uses Card for "blue".
    UIInventoryItem& ItemCard(const char* skinId) { return dynamic_cast<UIInventoryItem&>(Card(skinId)); }
    void GiveFragments(const char* skinId, int amount) {
        _rig.Get<Skins::FragmentsController>().TryEarnFor(_rig.Skin(skinId), amount, "test", 0, "test");
    }
    int Level(const char* skinId) {
        return _rig.Get<Skins::PlayerSkinsUpgradesController>().GetLevel(_rig.Skin(skinId));
    }
    // rfind with position 0 is a prefix test. The space after the name keeps a longer name out of
    // the count: looking for "upgrade" does not match "play upgrade_big ".
    [[nodiscard]] int Sounds(const std::string& name) const {
        int count = 0;
        for (const std::string& line : _recording.log) {
            count += line.rfind("play " + name + " ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Declared before _sounds, which is built on it, so it is also destroyed after it.
    battle_testing::RecordingAudio _recording;
    std::optional<Dravik::Audio::AudioWrapper> _sounds;
    // Built from members of the base fixture, which exist before this class's own members are
    // initialised.
    TemplatePopupSpawner _spawner{_ui, _canvas.GetGameObject(), _rig.economy.Container()};
    UIInventoryView* _screen = nullptr;
    platform::View* _view = nullptr;
};

TEST_F(UIInventoryViewTest, EveryShowingStartsOnTheFirstTabRefilledAndScrolledToTheTop) {
    Show();
    // The test goes on to use the second tab, so fewer than two must stop it here.
    ASSERT_GE(Tabs().TabCount(), 2);
    EXPECT_EQ(Tabs().CurrentTab(), Tabs().Tab(0));
    // An empty grid would let the loop below pass without checking anything and would leave
    // front() without an element.
    ASSERT_FALSE(Grid().Items().empty());
    for (const SkinData& data : Grid().Items()) {
        EXPECT_EQ(data.Skin->GetSkinType(), Quenby::SkinSystem::SkinType::Fighter) << data.Skin->Id();
    }

    UIInventoryTabView& second = *Tabs().Tab(1);
    // Raises the tab's event directly, skipping the button, so this checks the path from the event
    // through the strip to the screen's grid.
    second.Clicked.Invoke(second);
    EXPECT_EQ(Tabs().CurrentTab(), &second);
    EXPECT_EQ(Grid().Items().front().Skin->GetSkinType(), Quenby::SkinSystem::SkinType::Building);
    EXPECT_TRUE(Seen().IsTabSeen(second.Id()));
    auto* scroll = platform::FindPart<platform::ScrollView>(Grid().GetGameObject(), "view");
    ASSERT_NE(scroll, nullptr);
    // Moves the scroll off the top, so that the final check can fail if a new showing does not
    // reset it.
    scroll->SetNormalizedPosition({0.0f, 0.3f});

    // The second tab is still current at this point, so coming back on the first tab shows that
    // the screen does not remember the last one.
    Hide();
    Show();
    EXPECT_EQ(Tabs().CurrentTab(), Tabs().Tab(0));
    EXPECT_EQ(Grid().Items().front().Skin->GetSkinType(), Quenby::SkinSystem::SkinType::Fighter);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, UIGridInventoryItemsView::TopScrollPosition);
}

// The numbers: 130 "Soft" before and 30 after, so the step from level 1 to 2 costs 100 here. The
// ten fragments cover the other half of the price.
TEST_F(UIInventoryViewTest, AnUpgradeCommitsPulsesTheCardOncePlaysOneSoundAndHidingCompletesThePulse) {
    GiveFragments("scout", 10);
    _rig.SetAmount("Soft", 130);
    Show();
    UIInventoryItem& card = ItemCard("scout");
    // The card template pulses the whole card.
    platform::Transform& status = card.GetGameObject().GetTransform();
    // A copy taken before the upgrade, as the scale itself changes during the pulse.
    const glm::vec2 rest = status.LocalScale();

    card.UpgradeClicked.Invoke(card);
    EXPECT_EQ(Level("scout"), 2);
    EXPECT_EQ(_rig.Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount(), 30.0);
    EXPECT_EQ(Sounds(UIInventoryView::UpgradeSound), 1);
    EXPECT_TRUE(_popups.miniShops.empty());
    // The card is looked up anew, so the check holds whichever card object shows the skin after
    // the upgrade.
    EXPECT_EQ(ItemCard("scout").SkinData().LevelNumber, 2) << "the card shows the new level";
    // Twelve frames must land inside the pulse: if it were made shorter than that, the scale would
    // be back at rest and the next check would fail.
    Frame(12);
    EXPECT_NE(status.LocalScale(), rest) << "the status pulses";

    // Hide runs a single frame, too few to play out the rest of the pulse, so an exact match with
    // the resting scale means it was completed at once.
    Hide();
    EXPECT_EQ(status.LocalScale(), rest) << "hiding completes the pulse";
    // Completing the pulse early must not play the sound a second time.
    EXPECT_EQ(Sounds(UIInventoryView::UpgradeSound), 1);
}

// Has the same ten fragments as the paid upgrade and differs only in currency: 10 "Soft" against a
// price of 100. The refusal therefore comes from the currency alone.
TEST_F(UIInventoryViewTest, AnUpgradeThatCannotBePaidOffersTheMiniShopAndChangesNothing) {
    GiveFragments("scout", 10);
    _rig.SetAmount("Soft", 10);
    Show();
    UIInventoryItem& card = ItemCard("scout");

    card.UpgradeClicked.Invoke(card);
    EXPECT_EQ(Level("scout"), 1);
    // Comparing the whole list checks both that the shop was offered once and that it was offered
    // for this skin.
    EXPECT_EQ(_popups.miniShops, std::vector<std::string>{"scout"});
    EXPECT_EQ(Sounds(UIInventoryView::UpgradeSound), 0);
}

TEST_F(UIInventoryViewTest, ATapEquipsASilentCardAndOpensTheInfoPopupOtherwiseMarkingOnlyUnlockedSkinsSeen) {
    // One fragment is enough to unlock "fort", which the second half of the test needs; "knight"
    // gets none and stays locked.
    GiveFragments("fort", 1);
    Show();
    UIInventoryItem& knight = ItemCard("knight");
    ASSERT_FALSE(knight.SkinData().IsUnlocked);
    ASSERT_FALSE(knight.SilentSelect()) << "the main tabs' cards open the info popup on a tap";
    knight.Clicked.Invoke(knight);
    EXPECT_EQ(_popups.shown, std::vector<std::string>{"knight"});
    EXPECT_FALSE(Seen().IsSkinSeen(_rig.Skin("knight")));
    // "scout" is the fighter equipped from the start, so its still being selected shows that the
    // tap on "knight" did not replace it.
    EXPECT_TRUE(Skins().IsSelected(_rig.Skin("scout"))) << "a locked card is never equipped";

    UIInventoryTabView& buildings = *Tabs().Tab(1);
    buildings.Clicked.Invoke(buildings);
    UIInventoryItem& fort = ItemCard("fort");
    ASSERT_TRUE(fort.SkinData().IsUnlocked);
    // Set by hand because the cards of the main tabs come with the flag off, as checked on
    // "knight" above.
    fort._silentSelect = true;
    fort.Clicked.Invoke(fort);
    fort._silentSelect = false;  // the card goes back to the pool as the template made it
    EXPECT_TRUE(Skins().IsSelected(_rig.Skin("fort")));
    EXPECT_TRUE(Seen().IsSkinSeen(_rig.Skin("fort")));
    // The one entry is still the popup of "knight": the silent tap equipped without opening
    // another.
    EXPECT_EQ(_popups.shown.size(), 1u);
}

TEST_F(UIInventoryViewTest, AnUnlockFromACardUnlocksPulsesThenEquipsAndMarksTheSkinSeen) {
    Show();
    UIInventoryItem& knight = ItemCard("knight");
    ASSERT_FALSE(knight.SkinData().IsUnlocked);

    // The checks follow without a frame in between, so the unlock, the sound, the equipping and
    // the seen mark must all be done when Invoke returns, without waiting for the pulse to end.
    knight.UnlockRequested.Invoke(knight, app::ECostType::ADS, 1);
    EXPECT_TRUE(Card("knight").SkinData().IsUnlocked);
    EXPECT_EQ(Sounds(UIInventoryView::UpgradeSound), 1);
    EXPECT_TRUE(Skins().IsSelected(_rig.Skin("knight")));
    EXPECT_TRUE(Seen().IsSkinSeen(_rig.Skin("knight")));
    // Compares addresses: the selected item must be the very card that now shows the skin, not one
    // that showed it before a refill.
    EXPECT_EQ(Items().SelectedItem(), &Card("knight"));
}

TEST_F(UIInventoryViewTest, TheColourButtonOpensOnePopupWhoseCardsReachTheScreenUntilItCloses) {
    Show();
    auto* colors = platform::FindPart<UIInventoryColorPanelController>(_screen->GetGameObject(), "colors");
    ASSERT_NE(colors, nullptr);
    // Two clicks in a row must give one spawn request, as the popup of the first is still open at
    // the second.
    colors->Clicked.Invoke();
    colors->Clicked.Invoke();
    EXPECT_EQ(_spawner.names, std::vector<std::string>{UIInventoryColorPanelPopup::POPUP_NAME});
    ASSERT_NE(_screen->ColorPanelPopup(), nullptr);
    EXPECT_FALSE(colors->IsShown());
    // The screen's own grid and the popup's grid; closing the popup takes the count back to 1.
    EXPECT_EQ(_screen->ItemsViewGroup().Count(), 2);
    Frame(30);

    // A colour card's unlock reaches the screen, and its card is found in the popup's grid: one
    // pulse, one sound.
    BaseUIInventoryItem& blue = Card("blue");
    blue.UnlockRequested.Invoke(blue, app::ECostType::ADS, 1);
    EXPECT_EQ(Sounds(UIInventoryView::UpgradeSound), 1);
    // A weak check on purpose of the scale: it says that the card has not collapsed to zero, not
    // how far the pulse has come.
    EXPECT_NE(blue.GetGameObject().GetTransform().LocalScale(), glm::vec2(0.0f));

    // The button, the popup pointer and the group are checked right after Hide, before another
    // frame, so the screen must let go of the popup at once. ColorPanelPopup() is null from here
    // on and must be asked again after the next opening.
    _screen->ColorPanelPopup()->Hide();
    EXPECT_TRUE(colors->IsShown());
    EXPECT_EQ(_screen->ColorPanelPopup(), nullptr);
    EXPECT_EQ(_screen->ItemsViewGroup().Count(), 1);
    Frame(30);
    colors->Clicked.Invoke();
    EXPECT_EQ(_spawner.names.size(), 2u) << "a closed popup can be opened again";
}

}  // namespace
}  // namespace brevok::Inventory
