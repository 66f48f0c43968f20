/*
 * Checks the sticker preview popup, whose Show task lasts for as long as the popup is open, and
 * the card slot that switches between a sticker's card and its locked look. Both take a sticker's
 * config together with its runtime data, in which the last two flags are unlocked and viewed. The
 * tests step frames so that the showing and hiding can play, then read the sounds, badges, alphas
 * and task state.
 */
#include "albums/ui/stickers/UIStickerPreviewPopup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/config/AlbumsConfig.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "albums/ui/stickers/UIStickerCardSlot.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "albums/ui/widgets/UINotifierWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::EStickerRarity;
using brevok::App::Albums::StickerRuntimeData;
using brevok::App::Albums::UI::UIStickerCardSlot;
using brevok::App::Albums::UI::UIStickerPreviewPopup;

class UIStickerPreviewPopupTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override { Build(); }
    UIStickerPreviewPopup* Spawn() {
        return popups.SpawnPopup<UIStickerPreviewPopup>(UIStickerPreviewPopup::POPUP_NAME, true);
    }
    // The second sticker of the first set, which matches the id "set_0_1" in the runtime data the
    // tests pass along with it.
    const brevok::App::Albums::StickerConfig& Config() const {
        return config.StickersSets()[0].StickerConfigs()[1];
    }
};

TEST_F(UIStickerPreviewPopupTest, ANewStickerPlaysItsSoundAndEffectsAViewedOneNeither) {
    struct {
        bool viewed;
        std::vector<std::string> sounds;
        bool effects;
        bool badge;
    } const cases[] = {{false, {"album_new_card"}, true, true}, {true, {}, false, false}};
    for (const auto& c : cases) {
        // The list keeps the sounds of earlier cases, so the viewed sticker's empty expectation
        // needs a fresh start.
        sounds.played.clear();
        UIStickerPreviewPopup* popup = Spawn();
        ASSERT_NE(popup, nullptr);

        // The task is held and not awaited, so the test can look at it both while the popup is
        // open and after the close click.
        platform::Task<void> shown =
            popup->Show(Config(), {"set_0", "set_0_1", EStickerRarity::RARE, true, c.viewed});
        Frame(30);

        EXPECT_EQ(sounds.played, c.sounds) << c.viewed;
        EXPECT_EQ(popup->AreNewStickerEffectsShown(), c.effects) << c.viewed;
        EXPECT_EQ(popup->StickerCard()->NewBadge()->IsVisible(), c.badge) << c.viewed;
        EXPECT_EQ(popup->StickerCard()
                      ->GetGameObject()
                      .Find("info/icon")
                      ->GetComponent<platform::Image>()
                      ->SpriteName(),
                  Config().IconSprite());
        EXPECT_FALSE(shown.IsCompleted()) << "open until it starts hiding";

        popup->GetGameObject().Find("panel/close")->GetComponent<platform::Button>()->Clicked.Invoke();
        // A single frame is enough, because the task ends when the hiding starts and does not wait
        // for it to finish.
        Frame();
        EXPECT_TRUE(shown.IsCompleted()) << "done as soon as it starts hiding";
        // Lets the hiding play to its end before the next case spawns the same popup again.
        Frame(30);
    }
}

TEST_F(UIStickerPreviewPopupTest, DisablingThePopupWhileShownEndsTheWaitAsCancelled) {
    UIStickerPreviewPopup* popup = Spawn();
    ASSERT_NE(popup, nullptr);
    platform::Task<void> shown =
        popup->Show(Config(), {"set_0", "set_0_1", EStickerRarity::COMMON, true, true});
    Frame(30);

    // Deactivating the object skips the close button. The wait still has to end, but as cancelled,
    // so a caller can tell it from a normal close.
    popup->GetGameObject().SetActive(false);
    Frame();

    EXPECT_TRUE(shown.IsCanceled());
}

TEST_F(UIStickerPreviewPopupTest, ASlotShowsTheCardThatFitsAndStaysClickableWhileLocked) {
    auto* slot = Make<UIStickerCardSlot>("ui/albums/sticker_card_slot");
    ASSERT_NE(slot, nullptr);
    Frame();
    int clicks = 0;
    slot->Clicked.Subscribe([&clicks](UIStickerCardSlot&) { ++clicks; });
    auto alpha = [slot](const char* path) {
        return slot->GetGameObject().Find(path)->GetComponent<platform::CanvasGroup>()->Alpha();
    };

    // Locked: the card is transparent and the locked look opaque. The slot still counts as active
    // and passes its click on.
    slot->SetData(Config(), {"set_0", "set_0_1", EStickerRarity::EPIC, false, false});
    EXPECT_EQ(alpha("card"), 0.0f);
    EXPECT_EQ(alpha("locked"), 1.0f);
    EXPECT_TRUE(slot->IsSlotActive());
    slot->GetGameObject().GetComponent<platform::Button>()->Clicked.Invoke();
    EXPECT_EQ(clicks, 1);

    // No config is passed this time, as the sticker is the same and only its unlocked flag has
    // changed. The two alphas swap.
    slot->UpdateData({"set_0", "set_0_1", EStickerRarity::EPIC, true, false});
    EXPECT_EQ(alpha("card"), 1.0f);
    EXPECT_EQ(alpha("locked"), 0.0f);
    EXPECT_TRUE(slot->Card()->NewBadge()->IsVisible()) << "found, not viewed yet";
    EXPECT_EQ(slot->StickerId(), "set_0_1");

    // The badge goes out on the card's own call, with no new runtime data given to the slot.
    slot->Card()->OnStickerViewed();
    EXPECT_FALSE(slot->Card()->NewBadge()->IsVisible());

    // A cleared slot is inactive and gives an empty id in place of the last sticker's.
    slot->ClearData();
    EXPECT_FALSE(slot->IsSlotActive());
    EXPECT_EQ(slot->StickerId(), "");
}

}  // namespace
}  // namespace albums_ui_testing
