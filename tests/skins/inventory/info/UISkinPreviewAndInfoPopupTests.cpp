// The shipped skin info popup and the routing of its upgrade over the inventory rig: which popup a
// skin opens, an upgrade that goes through, where a missing resource leads, and which events redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoPopupFixture.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/info/UINotEnoughResourcesPopup.h"
#include "skins/inventory/info/UISkinPreviewAndInfoPopup.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {
namespace {

using app::EUIFlowExitReason;

// Follows an upgrade tapped in the shipped info popup to wherever it leads: a new level, the mini
// shop, or the not-enough popup and from there the store. Tests set the holdings and the doubles'
// answers, open a skin, tap a button by path and read both the popup's snapshot and the names the
// spawner recorded. The snapshot is taken when the popup opens and rebuilt only on certain events,
// and the later tests pin down which ones.
constexpr const char* UPGRADE_BUTTON = "panel/bottom/upgrade/button";
// Sits in the progress block, which replaces the upgrade panel while fragments are short.
constexpr const char* SHORT_FRAGMENTS_BUTTON = "panel/bottom/progress/button";

class UISkinPreviewAndInfoPopupTest : public inventory_info_testing::InfoPopupFixture {
protected:
    // Opens the skin's popup and lets it show.
    platform::Popup& Open(const char* skinId) {
        Popups().ShowSkinInfoPopup(_rig.Skin(skinId));
        // Lets the show animation finish, so visibility checks and taps meet a settled popup.
        Frame(30);
        platform::Popup* popup = _spawner.spawned.empty() ? nullptr : _spawner.spawned.back().Get();
        EXPECT_NE(popup, nullptr) << skinId;
        return *popup;
    }
    UISkinPreviewAndInfoPopup& Info(platform::Popup& popup) {
        return *popup.GetGameObject().GetComponent<UISkinPreviewAndInfoPopup>();
    }
    // Counts requests since names was last cleared, including popups that have closed since.
    [[nodiscard]] int Spawned(const char* name) const {
        int count = 0;
        for (const std::string& spawned : _spawner.names) {
            count += spawned == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UISkinPreviewAndInfoPopupTest, ALeaderOpensTheLeaderTemplateAndEveryOtherSkinTheSkinTemplate) {
    Open("chief");
    Open("scout");
    Open("hut");
    EXPECT_EQ(_spawner.names,
              (std::vector<std::string>{"UILeaderSkinPreviewAndInfoPopup", "UISkinPreviewAndInfoPopup",
                                        "UISkinPreviewAndInfoPopup"}));
    // The scout's popup has the same name; the hut's is returned because it was opened later.
    platform::Popup& hut = *_spawner.Last("UISkinPreviewAndInfoPopup");
    EXPECT_EQ(Info(hut).CurrentSkinData().Skin, &_rig.Skin("hut"));
    EXPECT_TRUE(hut.IsVisible());
}

TEST_F(UISkinPreviewAndInfoPopupTest,
       AnUpgradeWithFragmentsAndSoftRaisesTheLevelOnceAndRedrawsWithTheUpgradeAnimation) {
    // The upgrade takes 10 of the 12, which leaves the 2 read at the end.
    GiveFragments("scout", 12);
    platform::Popup& popup = Open("scout");
    ASSERT_TRUE(Info(popup).CurrentSkinData().IsUpgradeAvailable);
    // Taken before the tap, so tweens already running are not mistaken for the upgrade's
    // animation.
    const int tweensBefore = _tweens.ActiveCount();

    Tap(popup, UPGRADE_BUTTON);
    EXPECT_EQ(Level("scout"), 2);
    EXPECT_EQ(Info(popup).CurrentSkinData().LevelNumber, 2) << "the snapshot is rebuilt";
    EXPECT_GT(_tweens.ActiveCount(), tweensBefore) << "the redraw plays the upgrade's sequence";
    EXPECT_EQ(Part<platform::Text>(popup, "panel/level/text")->DisplayedText(), "2");
    // The level changes at once, but the fragment count runs down over time, so its text is read
    // only after these frames.
    Frame(120);
    EXPECT_EQ(Part<platform::Text>(popup, "panel/bottom/upgrade/progress/current")->DisplayedText(), "2")
        << "the held count counted down to what is left";
    // The info popup is the only one requested: a paid upgrade is not routed anywhere else.
    EXPECT_TRUE(_spawner.names.size() == 1u && _miniShopPopups.currencyPopups.empty());
}

struct RoutingCase {
    const char* name;
    int fragments;
    double soft;
    bool miniShop;
    bool adsPath;
    bool shardAvailable;
    const char* soldCurrency;
    // The answer the mini shop double gives when its popup ends. NAVIGATE hides the info popup and
    // CANCEL leaves it open.
    EUIFlowExitReason reason;
    std::vector<std::string> shardPopups;
    std::vector<std::string> currencyPopups;
    // From here on the outcome: how many not-enough popups were requested and whether the info
    // popup went away.
    int notEnoughPopups;
    bool infoHidden;
};

TEST_F(UISkinPreviewAndInfoPopupTest, AMissingResourceLeadsToTheMiniShopOrTheNotEnoughPopupAsTheTableSays) {
    // Short fragments lead to the shard popup only if the mini shop is on and has one for the
    // skin; otherwise the not-enough popup opens. Short Soft leads to the currency popup only if
    // the ad path is closed and Soft is what the shop sells; otherwise nothing opens and the info
    // popup stays.
    const RoutingCase cases[] = {
        {"fragments short, mini shop off",
         3,
         100,
         false,
         false,
         true,
         "Soft",
         EUIFlowExitReason::NAVIGATE,
         {},
         {},
         1,
         false},
        {"fragments short, shard popup navigates",
         3,
         100,
         true,
         false,
         true,
         "Soft",
         EUIFlowExitReason::NAVIGATE,
         {"scout"},
         {},
         0,
         true},
        {"fragments short, shard popup closed",
         3,
         100,
         true,
         false,
         true,
         "Soft",
         EUIFlowExitReason::CANCEL,
         {"scout"},
         {},
         0,
         false},
        {"fragments short, no shard popup",
         3,
         100,
         true,
         false,
         false,
         "Soft",
         EUIFlowExitReason::NAVIGATE,
         {},
         {},
         1,
         false},
        {"soft short, ad path open",
         12,
         0,
         true,
         true,
         true,
         "Soft",
         EUIFlowExitReason::NAVIGATE,
         {},
         {},
         0,
         false},
        {"soft short, ad path closed",
         12,
         0,
         true,
         false,
         true,
         "Soft",
         EUIFlowExitReason::NAVIGATE,
         {},
         {"Soft"},
         0,
         true},
        {"soft short, currency popup closed",
         12,
         0,
         true,
         false,
         true,
         "Soft",
         EUIFlowExitReason::CANCEL,
         {},
         {"Soft"},
         0,
         false},
        {"soft short, Soft not sold",
         12,
         0,
         true,
         false,
         true,
         "Hard",
         EUIFlowExitReason::NAVIGATE,
         {},
         {},
         0,
         false},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders add up across rows, so they are emptied before each one.
        _spawner.names.clear();
        _miniShopPopups.shardPopups.clear();
        _miniShopPopups.currencyPopups.clear();
        _miniShopPopups.shardAvailable = c.shardAvailable;
        _miniShopPopups.reason = c.reason;
        _rig.miniShop.soldCurrency = c.soldCurrency;
        _rig.ads.enabled = c.adsPath;
        // Shop, ads and holdings are all in place before Open, because the popup decides what to
        // show from its state at that moment.
        SetMiniShop(c.miniShop, c.adsPath ? EInventoryAdsMode::ALWAYS : EInventoryAdsMode::NEVER);
        SetFragments("scout", c.fragments);
        _rig.SetAmount("Soft", c.soft);
        platform::Popup& popup = Open("scout");

        // The scout needs 10 fragments: with 3 only the progress button is on show, with 12 the
        // upgrade button is.
        Tap(popup, c.fragments < 10 ? SHORT_FRAGMENTS_BUTTON : UPGRADE_BUTTON);
        Frame(3);
        EXPECT_EQ(_miniShopPopups.shardPopups, c.shardPopups);
        EXPECT_EQ(_miniShopPopups.currencyPopups, c.currencyPopups);
        EXPECT_EQ(Spawned("UINotEnoughResourcesPopup"), c.notEnoughPopups);
        // Only three frames have passed, so a popup still on its way out counts as hidden.
        EXPECT_EQ(popup.IsHiding() || popup.IsHidden(), c.infoHidden);
        // No row may raise the level, whichever popup it leads to.
        EXPECT_EQ(Level("scout"), 1);
        popup.Hide(true);
        // Last returns null when this row left no such popup alive. One that is open is closed
        // here, so that it does not stay over the next row's popup.
        if (platform::Popup* notEnough = _spawner.Last("UINotEnoughResourcesPopup")) {
            notEnough->Hide(true);
        }
        Frame(3);
    }
}

TEST_F(UISkinPreviewAndInfoPopupTest,
       TheNotEnoughPopupsStoreButtonSwitchesToTheStoreAndHidesTheInfoPopupClosingItKeepsBoth) {
    SetMiniShop(false);
    // Three of the ten needed, so the progress button is the one to tap.
    GiveFragments("scout", 3);
    platform::Popup& info = Open("scout");

    Tap(info, SHORT_FRAGMENTS_BUTTON);
    Frame(30);
    platform::Popup* notEnough = _spawner.Last("UINotEnoughResourcesPopup");
    ASSERT_NE(notEnough, nullptr);
    EXPECT_TRUE(notEnough->IsVisible());
    // Closed as a player would, without the store button, to show that closing alone navigates
    // nowhere.
    notEnough->Hide();
    Frame(30);
    EXPECT_EQ(_bottomMenu.storeSwitches, 0) << "closing leaves the bottom menu as it was";
    EXPECT_TRUE(info.IsVisible());

    Tap(info, SHORT_FRAGMENTS_BUTTON);
    Frame(30);
    // Looked up again because the second tap opens a new popup, and the earlier pointer belongs to
    // the one already closed.
    notEnough = _spawner.Last("UINotEnoughResourcesPopup");
    ASSERT_NE(notEnough, nullptr);
    Tap(*notEnough, "panel/store");
    Frame(3);
    EXPECT_EQ(_bottomMenu.storeSwitches, 1);
    EXPECT_FALSE(info.IsVisible());
}

TEST_F(UISkinPreviewAndInfoPopupTest, OnlyTheShownSkinsEventsRedrawThePopup) {
    platform::Popup& popup = Open("scout");
    ASSERT_EQ(Info(popup).CurrentSkinData().CurrentFragments, 0);
    auto& upgrades = _rig.Get<InventoryItemUpgradeController>();
    // Earned after the popup opened, so the snapshot still says 0. That makes the count a marker:
    // it turns to 4 only when the snapshot is rebuilt.
    GiveFragments("scout", 4);

    upgrades.UpgradeCompleted.Invoke(_rig.Skin("knight"), true);
    // A selection of another skin is ignored just like another skin's upgrade.
    _rig.Get<Quenby::SkinSystem::SkinSystem>().SelectSkin(_rig.Skin("hut"), false);
    EXPECT_EQ(Info(popup).CurrentSkinData().CurrentFragments, 0) << "another skin's events change nothing";
    upgrades.UpgradeCompleted.Invoke(_rig.Skin("scout"), false);
    EXPECT_EQ(Info(popup).CurrentSkinData().CurrentFragments, 0)
        << "a failed upgrade redraws the kept snapshot";
    // Skin and success both match now, so the snapshot is rebuilt and picks up the 4 fragments.
    upgrades.UpgradeCompleted.Invoke(_rig.Skin("scout"), true);
    EXPECT_EQ(Info(popup).CurrentSkinData().CurrentFragments, 4);
}

TEST_F(UISkinPreviewAndInfoPopupTest, EquipMakesTheShownSkinCurrentAndTheUpgradeCurrencyRedrawsThePrice) {
    GiveFragments("scout", 12);
    platform::Popup& popup = Open("scout");
    EXPECT_TRUE(Info(popup).CurrentSkinData().IsUpgradeBySoftAvailable);
    // Read back without running a frame: the currency change rebuilds the snapshot at once, and
    // the not-enough text shows the price of 100.
    _rig.SetAmount("Soft", 0);
    EXPECT_FALSE(Info(popup).CurrentSkinData().IsUpgradeBySoftAvailable);
    EXPECT_EQ(
        Part<platform::Text>(popup, "panel/bottom/upgrade/button/price/soft/notEnough")->DisplayedText(),
        "100");

    // One fragment is enough to unlock the fort, and it is given before Open so that the first
    // snapshot already offers the equip button.
    GiveFragments("fort", 1);
    platform::Popup& fort = Open("fort");
    ASSERT_TRUE(Info(fort).CurrentSkinData().IsUnlocked);
    ASSERT_FALSE(Info(fort).CurrentSkinData().IsCurrent);
    EXPECT_TRUE(Node(fort, "panel/bottom/equip/panel/button")->ActiveSelf());
    Tap(fort, "panel/bottom/equip/panel/button");
    // Checked in the skin system first, so the popup's own flag below is compared with a selection
    // that really happened.
    EXPECT_TRUE(_rig.Get<Quenby::SkinSystem::SkinSystem>().IsSelected(_rig.Skin("fort")));
    EXPECT_TRUE(Info(fort).CurrentSkinData().IsCurrent) << "the equip redraws the popup";
    // Button and equipped mark swap places, so a skin already in use cannot be equipped again from
    // here.
    EXPECT_FALSE(Node(fort, "panel/bottom/equip/panel/button")->ActiveSelf());
    EXPECT_TRUE(Node(fort, "panel/bottom/equip/panel/equipped")->ActiveSelf());
}

}  // namespace
}  // namespace brevok::Inventory
