// The info popup's upgrade panel: when it shows, which payment it offers, and its fade at the last
// level, on the shipped popup's panel.
#include <gtest/gtest.h>

#include "InfoPopupFixture.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/info/UIInventoryItemInfoWidgets.h"
#include "skins/inventory/ui/UIUpgradePriceWidget.h"

namespace brevok::Inventory {
namespace {

// Opens the scout's info popup under different holdings and checks what its upgrade panel shows.
// Panel opens the popup and remembers it in _popup, which Active reads, so Panel has to come
// first. One test compares the panel, price, ad button and progress bar across a table; the other
// upgrades to the last level and follows the panel's fade.
class UIUpgradeInventoryItemInfoWidgetTest : public inventory_info_testing::InfoPopupFixture {
protected:
    UIUpgradeInventoryItemInfoWidget& Panel(const char* skinId) {
        Popups().ShowSkinInfoPopup(_rig.Skin(skinId));
        // Enough frames for the popup to finish showing, so the alphas read afterwards are settled
        // values.
        Frame(30);
        _popup = _spawner.spawned.back().Get();
        return *Part<UIUpgradeInventoryItemInfoWidget>(*_popup, "panel/bottom/upgrade");
    }
    // Looks at the whole chain of parents: an active button inside a hidden panel counts as not
    // active.
    bool Active(const char* path) { return Node(*_popup, path)->ActiveInHierarchy(); }
    platform::Popup* _popup = nullptr;
};

TEST_F(UIUpgradeInventoryItemInfoWidgetTest,
       ThePanelShowsWithFragmentsAndOffersThePriceOrTheAdAsTheTableSays) {
    struct Case {
        const char* name;
        int fragments;
        double soft;
        bool adsPath;
        bool panel, price, ad;
    };
    // The scout's next level costs 10 fragments and 100 Soft, so 3 is short, 12 is enough, and a
    // Soft of exactly 100 still pays.
    const Case cases[] = {
        {"short fragments hide it whatever the currency", 3, 1000, true, false, false, false},
        {"enough of both: the price", 12, 100, true, true, true, false},
        {"short Soft with an ad path: the ad button", 12, 0, true, true, false, true},
        {"short Soft without an ad path: the price in its not-enough text", 12, 0, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFragments("scout", c.fragments);
        _rig.SetAmount("Soft", c.soft);
        // The ad path needs both the ad service and the ads mode, so they are switched together,
        // before the popup opens and takes its snapshot.
        _rig.ads.enabled = c.adsPath;
        SetMiniShop(false, c.adsPath ? EInventoryAdsMode::ALWAYS : EInventoryAdsMode::NEVER);
        UIUpgradeInventoryItemInfoWidget& panel = Panel("scout");

        EXPECT_EQ(Active("panel/bottom/upgrade"), c.panel);
        EXPECT_EQ(Part<platform::CanvasGroup>(*_popup, "panel/bottom/upgrade")->Alpha(),
                  c.panel ? 1.0f : 0.0f);
        EXPECT_EQ(Active("panel/bottom/upgrade/adsButton"), c.panel && c.ad);
        // The price is hidden by its alpha, so its active state would not tell.
        EXPECT_EQ(panel._priceWidget->_canvasGroup->Alpha() == 1.0f, c.price);
        if (c.price) {
            const bool enough = c.soft >= 100;
            // In the last row the price widget shows, but its normal price text must be off,
            // because 0 Soft is below 100.
            EXPECT_EQ(Active("panel/bottom/upgrade/button/price/soft/price") &&
                          panel._priceWidget->_panelsData[0]->_priceText->IsEnabled(),
                      enough);
        }
        EXPECT_EQ(Active("panel/bottom/progress") &&
                      Part<platform::CanvasGroup>(*_popup, "panel/bottom/progress")->Alpha() == 1.0f,
                  c.fragments < 10)
            << "short fragments show the progress and its upgrade button instead";
        // Closes this row's popup before the next row opens its own.
        _popup->Hide(true);
        Frame(2);
    }
}

TEST_F(UIUpgradeInventoryItemInfoWidgetTest, AnUpgradeToTheLastLevelFadesThePanelOutInsteadOfHidingItAtOnce) {
    // The three upgrades cost 10, 10 and 20 fragments, so 20 of the 60 remain and appear in the
    // last check. Their 500 Soft is well within the 1000 set below.
    GiveFragments("scout", 60);
    _rig.SetAmount("Soft", 1000);
    UIUpgradeInventoryItemInfoWidget& panel = Panel("scout");
    platform::Button* upgrade = Part<platform::Button>(*_popup, "panel/bottom/upgrade/button");
    upgrade->Clicked.Invoke();
    // Lets the first upgrade's animation end before the next click.
    Frame(120);
    upgrade->Clicked.Invoke();
    Frame(120);
    ASSERT_EQ(Level("scout"), 3);
    ASSERT_TRUE(Active("panel/bottom/upgrade"));

    upgrade->Clicked.Invoke();
    ASSERT_EQ(Level("scout"), 4);
    EXPECT_TRUE(Active("panel/bottom/upgrade")) << "the panel stays for its fade";
    EXPECT_EQ(Part<platform::CanvasGroup>(*_popup, "panel/bottom/upgrade")->Alpha(), 1.0f);
    // The level is already the last while the panel is still visible, so it stops taking input for
    // the length of the fade.
    EXPECT_FALSE(Part<platform::CanvasGroup>(*_popup, "panel/bottom/upgrade")->Interactable());
    Frame(120);
    EXPECT_FALSE(Active("panel/bottom/upgrade"));
    EXPECT_EQ(Part<platform::CanvasGroup>(*_popup, "panel/bottom/upgrade")->Alpha(), 0.0f);
    EXPECT_EQ(panel._progressCurrentText->DisplayedText(), "20");
}

}  // namespace
}  // namespace brevok::Inventory
