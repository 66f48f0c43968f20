/*
 * Opens the stars store popup on shipped-style data and checks its safe buttons, its amount texts
 * and its duplicates panel. SetUp configures three safes and an album of two sets, Open spawns the
 * popup and steps it until it is shown, and Buttons sums up the item views as strings to compare.
 * The stars are changed while the popup stays open, so the tests cover the refresh as well as the
 * first drawing.
 */
#include "albums/ui/stars_store/UIAlbumStarsStorePopup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/ui/stars_store/UIAlbumStarsStoreDuplicateInfo.h"
#include "albums/ui/stars_store/UIAlbumStarsStoreItemsWidget.h"
#include "albums/ui/stars_store/UIBuySafeStoreItem.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "battle/rewards/BaseRewardData.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::SafeData;
using brevok::App::Albums::UI::UIAlbumStarsStorePopup;
using brevok::App::Albums::UI::UIBuySafeStoreItem;

class UIAlbumStarsStorePopupTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override {
        std::vector<SafeData> safes;
        // Three safes for a popup with four item views, so the last view stays unused and has to
        // be inactive. Each pays a tenth of its price, 10, 20 and 150 Soft.
        for (int price : {100, 200, 1500}) {
            safes.push_back(
                {"vault_" + std::to_string(price), "safe_style", price,
                 project::Rewards::RewardsCollectionData(
                     {std::make_shared<project::Rewards::CurrencyRewardData>("Soft", price / 10)})});
        }
        configs.SafesDataContainer().SetBalance(std::move(safes));
        Build();
        SetCurrentAlbum(MakeAlbum(2, 3, {1, 0}));
    }
    // Returns null when the spawn fails, so callers assert on the result before they use it. The
    // 30 frames give the popup time to finish showing.
    UIAlbumStarsStorePopup* Open() {
        auto* popup = popups.SpawnPopup<UIAlbumStarsStorePopup>(UIAlbumStarsStorePopup::POPUP_NAME, true);
        if (popup != nullptr) {
            popup->Show();
            Frame(30);
        }
        return popup;
    }
    // Per item view: inactive, or which button it shows.
    std::vector<std::string> Buttons(UIAlbumStarsStorePopup& popup) const {
        std::vector<std::string> shown;
        for (const auto& ref : popup.ItemsWidget()->Items()) {
            UIBuySafeStoreItem* item = ref.Get();
            // An inactive view is recorded without a look at its buttons, since neither of them
            // can be seen.
            if (!item->GetGameObject().ActiveSelf()) {
                shown.push_back("inactive");
                continue;
            }
            const bool buy = item->GetGameObject().Find("buy")->ActiveSelf();
            const bool unavailable = item->GetGameObject().Find("unavailable")->ActiveSelf();
            // Exactly one of the two buttons may be active. "both?" also stands for neither being
            // active, and as no expected list holds it, either state fails the test.
            shown.push_back(buy && !unavailable ? "buy" : (!buy && unavailable ? "unavailable" : "both?"));
        }
        return shown;
    }
};

TEST_F(UIAlbumStarsStorePopupTest, EachSafeShowsItsBuyButtonExactlyWhileTheStarsHoldItsPrice) {
    UIAlbumStarsStorePopup* popup = Open();
    ASSERT_NE(popup, nullptr);

    // The rows run in this order on one popup. The last one falls from 1500 to 150, so buttons
    // that had turned to "buy" must turn back too, and 150 is the amount the text check after the
    // loop reads.
    struct {
        double stars;
        std::vector<std::string> buttons;
    } const cases[] = {
        {0, {"unavailable", "unavailable", "unavailable", "inactive"}},
        {99.9, {"unavailable", "unavailable", "unavailable", "inactive"}},
        {100, {"buy", "unavailable", "unavailable", "inactive"}},
        {1499, {"buy", "buy", "unavailable", "inactive"}},
        {1500, {"buy", "buy", "buy", "inactive"}},
        {150, {"buy", "unavailable", "unavailable", "inactive"}},
    };
    for (const auto& c : cases) {
        // Earned or spent while the popup is open: the views follow at once.
        SetStars(c.stars);
        EXPECT_EQ(Buttons(*popup), c.buttons) << c.stars << " stars";
    }
    EXPECT_EQ(
        popup->GetGameObject().Find("panel/stars/amount")->GetComponent<platform::Text>()->DisplayedText(),
        "150");
    // safe2 is the third safe, counted from 0, with the price 1500 shown with a thousands
    // separator.
    EXPECT_EQ(popup->GetGameObject()
                  .Find("panel/safes/safe2/buy/price")
                  ->GetComponent<platform::Text>()
                  ->DisplayedText(),
              "1,500");
}

TEST_F(UIAlbumStarsStorePopupTest, TheBuyButtonBuysTheSafeAndTheViewsFollowTheNewAmount) {
    // Enough for the safes at 100 and 200. Buying the second leaves 50, less than the lowest
    // price, so the first safe's button has to change as well as the one clicked.
    SetStars(250);
    UIAlbumStarsStorePopup* popup = Open();
    ASSERT_NE(popup, nullptr);

    // No frame is stepped after the click, so the purchase, its commit and the refresh of the
    // views must all be done by the time Invoke returns.
    popup->GetGameObject().Find("panel/safes/safe1/buy")->GetComponent<platform::Button>()->Clicked.Invoke();

    EXPECT_EQ(Stars(), 50);
    EXPECT_EQ(store.committed.GetString("Currency_album_stars"), "50");
    EXPECT_EQ(Buttons(*popup),
              (std::vector<std::string>{"unavailable", "unavailable", "unavailable", "inactive"}));
}

TEST_F(UIAlbumStarsStorePopupTest, TheDuplicatesInformationShowsTheFirstStickerOfEachSetAndClearsTheRest) {
    UIAlbumStarsStorePopup* popup = Open();
    ASSERT_NE(popup, nullptr);

    // Four cards for two sets: the first two take sticker 0 of their set, and the other two are
    // cleared and made invisible through alpha 0.
    const auto& cards = popup->DuplicateInfo()->Cards();
    ASSERT_EQ(cards.size(), 4u);
    std::vector<float> alphas;
    std::vector<std::string> ids;
    for (const auto& card : cards) {
        alphas.push_back(card.Get()->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha());
        // A cleared card has no runtime data, so the test guards the access and records an empty
        // id for it.
        ids.push_back(card.Get()->GetStickerRuntimeData() ? card.Get()->GetStickerRuntimeData()->Id : "");
    }
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 0, 0}));
    EXPECT_EQ(ids, (std::vector<std::string>{"set_0_0", "set_1_0", "", ""}));
}

}  // namespace
}  // namespace albums_ui_testing
