/*
 * Checks the flight of a collected sticker pack, from the point where it was earned to the bottom
 * of the screen. The controller spawns a popup, plays a sound and returns a task that completes
 * when the popup starts to hide, while its objects still exist. The same flight is also reached
 * through the rewards interface, which gives the caller no task to wait for.
 */
#include "albums/ui/collect/StickerPackCollectController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/ui/collect/UIStickerPackCollectPopup.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "economy/rewards/RewardSeams.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::StickerPackCollectController;
using brevok::App::Albums::UI::UIStickerPackCollectPopup;

class StickerPackCollectControllerTest : public AlbumsWidgetsRig {
protected:
    // The pack is put into the configs before Build, so it is already known when the rig creates
    // its services.
    void SetUp() override {
        configs.StickersPacksDataContainers().SetBalance({{"pack", "style", {1, 1}, {}}});
        Build();
    }
    // Searches the canvas children from the last to the first and returns the first popup found,
    // or null when there is none.
    UIStickerPackCollectPopup* Popup() const {
        for (int i = _canvas.GetGameObject().ChildCount() - 1; i >= 0; --i) {
            if (auto* popup =
                    _canvas.GetGameObject().GetChild(i)->GetComponent<UIStickerPackCollectPopup>()) {
                return popup;
            }
        }
        return nullptr;
    }
};

TEST_F(StickerPackCollectControllerTest, ThePackFliesFromWhereItWasEarnedWithItsAmountThenTheFlightEnds) {
    const glm::vec2 spawn{300.0f, 1200.0f};
    platform::Task<void> flight = Get<StickerPackCollectController>().ShowAsync("pack", 3, spawn);
    Frame();

    EXPECT_EQ(sounds.played, (std::vector<std::string>{"album_new_card"}));
    EXPECT_EQ(popups.spawned, (std::vector<std::string>{"UIStickerPackCollectPopup"}));
    UIStickerPackCollectPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    platform::GameObject* pack = popup->GetGameObject().Find("pack");
    EXPECT_EQ(pack->Find("counter")->GetComponent<platform::Text>()->DisplayedText(), "x3");
    EXPECT_EQ(pack->GetComponent<platform::Image>()->SpriteName(), "images/ui/gift_closed.png");
    const glm::vec2 start = platform::RectTransform::Of(*pack).WorldRect().Center();
    EXPECT_NEAR(start.x, spawn.x, 0.5f);
    EXPECT_NEAR(start.y, spawn.y, 0.5f);

    // This reference turns null once the object is destroyed, which lets the test check the pack
    // before it uses the raw pointer again.
    platform::Ref<platform::GameObject> alive(pack);
    // Stops at the first frame in which the task is complete, because the end position must be
    // read before the hiding popup disappears.
    for (int frame = 0; frame < 150 && !flight.IsCompleted(); ++frame) {
        Frame();
    }

    ASSERT_TRUE(flight.IsCompleted());
    ASSERT_NE(alive.Get(), nullptr) << "still hiding";
    EXPECT_TRUE(popup->GetGameObject().GetComponent<platform::Popup>()->IsHiding());
    // No bottom bar here: it lands at the screen's bottom centre.
    const glm::vec2 end = platform::RectTransform::Of(*pack).WorldRect().Center();
    EXPECT_NEAR(end.x, 540.0f, 0.5f);
    EXPECT_NEAR(end.y, 0.0f, 0.5f);
    EXPECT_NEAR(pack->GetTransform().LocalScale().x, 0.3f, 1e-3f);
    // Thirty frames are enough for the hide animation to finish and the popup to be destroyed.
    Frame(30);
    EXPECT_EQ(alive.Get(), nullptr) << "the popup is gone once hidden";
}

TEST_F(StickerPackCollectControllerTest, TheCounterFormatFillsTheAmount) {
    platform::Task<void> flight = Get<StickerPackCollectController>().ShowAsync("pack", 1, {100.0f, 100.0f});
    Frame();
    UIStickerPackCollectPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);

    // The formatter is called directly with an amount other than the one in flight, so the result
    // cannot come from the text already on display.
    EXPECT_EQ(popup->FormatCounter(12), "x12");
    // The flight is played to its end so that its task does not leave scope halfway.
    Frame(150);
    EXPECT_TRUE(flight.IsCompleted());
}

TEST_F(StickerPackCollectControllerTest, TheRewardsFlightOfAnEarnedPackIsThisFlight) {
    Get<project::Rewards::IStickerPackCollectFx>().PlayCollect("pack", 2, {200.0f, 900.0f});
    Frame();

    EXPECT_EQ(popups.spawned, (std::vector<std::string>{"UIStickerPackCollectPopup"}));
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->GetGameObject().Find("pack/counter")->GetComponent<platform::Text>()->DisplayedText(),
              "x2");
    Frame(150);
}

}  // namespace
}  // namespace albums_ui_testing
