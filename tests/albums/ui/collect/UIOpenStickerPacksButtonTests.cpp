/*
 * Checks when the button for opening sticker packs is visible, what it counts and how often it
 * asks for the open flow. A tap raises the request, hides the panel and locks it; from then on
 * queue changes are ignored until the flow is reported as finished. At that point the panel reads
 * the queue again and shows itself if packs are left. The main test runs these sequences as a
 * table of steps, each row with a new button and an emptied queue.
 */
#include "albums/ui/collect/UIOpenStickerPacksButton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::AlbumsStickerPackQueueStorage;
using brevok::App::Albums::UI::UIOpenStickerPacksButton;

enum class Step { Tap, Opened, Earned, FlowEnded };

struct Expected {
    // The panel can be hidden for two reasons, an empty queue or a running flow; the locked field
    // tells them apart.
    bool shown;
    int raised;
    bool locked;
    std::string count;
};

class UIOpenStickerPacksButtonTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override {
        configs.StickersPacksDataContainers().SetBalance({{"pack", "style", {1, 1}, {}}});
        Build();
    }
    // Packs are queued before the button is made, so it meets them at start and not as a change.
    // The request counter restarts here because it belongs to the fixture and the table builds
    // several buttons in one test.
    UIOpenStickerPacksButton* MakeButton(int queued) {
        for (int i = 0; i < queued; ++i) {
            Queue().Add("pack", true, false);
        }
        UIOpenStickerPacksButton* button = Make<UIOpenStickerPacksButton>("ui/albums/open_packs_button");
        if (button != nullptr) {
            _raised = 0;
            button->OpenButtonClicked.Subscribe([this] { ++_raised; });
        }
        return button;
    }
    AlbumsStickerPackQueueStorage& Queue() { return Get<AlbumsStickerPackQueueStorage>(); }
    Expected Read(UIOpenStickerPacksButton& button) const {
        return {
            button.IsPanelShown(), _raised, button.IsPanelHiddenByOpenFlow(),
            button.GetGameObject().Find("panel/count/text")->GetComponent<platform::Text>()->DisplayedText()};
    }
    void Run(UIOpenStickerPacksButton& button, Step step) {
        switch (step) {
            case Step::Tap:
                // Raises the click event directly instead of going through input, so the tap
                // arrives even when the panel is hidden. The row with a second tap relies on that.
                button.GetGameObject()
                    .Find("panel/button")
                    ->GetComponent<platform::Button>()
                    ->Clicked.Invoke();
                break;
            case Step::Opened:
                Queue().RemoveFirst("pack", true, false);
                break;
            case Step::Earned:
                Queue().Add("pack", true, false);
                break;
            case Step::FlowEnded:
                button.NotifyOpenFlowCompleted();
                break;
        }
        // Lets the show or hide animation finish before the next step or the final reading.
        Frame(30);
    }

    int _raised = 0;
};

// In the row with queue changes the queue goes from 2 to 1 and then up to 3, yet the text stays at
// 2 because the panel is locked. In the last-pack row the lock is released but the panel remains
// hidden, since the count is 0. The row that unlocks and taps again starts with 3, opens one and
// raises a second request with 2 left.
TEST_F(UIOpenStickerPacksButtonTest, ATapLocksThePanelUntilTheOpenFlowEnds) {
    struct {
        const char* name;
        int queued;
        std::vector<Step> steps;
        Expected expected;
    } const cases[] = {
        {"idle with packs", 2, {}, {true, 0, false, "2"}},
        {"a tap hides it and asks once", 2, {Step::Tap}, {false, 1, true, "2"}},
        {"a second tap during the flow is ignored", 2, {Step::Tap, Step::Tap}, {false, 1, true, "2"}},
        {"queue changes during the flow leave it alone",
         2,
         {Step::Tap, Step::Opened, Step::Earned, Step::Earned},
         {false, 1, true, "2"}},
        {"the flow's end shows it with the new count",
         2,
         {Step::Tap, Step::Opened, Step::FlowEnded},
         {true, 1, false, "1"}},
        {"the last pack opened keeps it hidden for good",
         1,
         {Step::Tap, Step::Opened, Step::FlowEnded},
         {false, 1, false, "0"}},
        {"unlocked again it can be tapped again",
         3,
         {Step::Tap, Step::Opened, Step::FlowEnded, Step::Tap},
         {false, 2, true, "2"}},
        {"a pack earned while idle shows it", 0, {Step::Earned}, {true, 0, false, "1"}},
    };
    for (const auto& c : cases) {
        // The queue storage is shared by all rows, so packs left from the previous one would
        // change the count.
        Queue().Clear(true, true);
        UIOpenStickerPacksButton* button = MakeButton(c.queued);
        ASSERT_NE(button, nullptr);
        Frame(30);
        for (Step step : c.steps) {
            Run(*button, step);
        }
        const Expected got = Read(*button);
        EXPECT_EQ(got.shown, c.expected.shown) << c.name;
        EXPECT_EQ(got.raised, c.expected.raised) << c.name;
        EXPECT_EQ(got.locked, c.expected.locked) << c.name;
        EXPECT_EQ(got.count, c.expected.count) << c.name;
        // The old button is removed at once; otherwise it would still be there to react to the
        // next row's queue changes.
        platform::DestroyImmediate(button->GetGameObject());
    }
}

// No frame runs between making the button and reading the panel, so a hide that needed an
// animation would fail here.
TEST_F(UIOpenStickerPacksButtonTest, AnEmptyQueueAtStartHidesThePanelAtOnceWithNoIcon) {
    UIOpenStickerPacksButton* button = MakeButton(0);
    ASSERT_NE(button, nullptr);

    platform::View* panel = button->GetGameObject().Find("panel")->GetComponent<platform::View>();
    EXPECT_TRUE(panel->IsHidden()) << "hidden in the same frame, without its animation";
    EXPECT_TRUE(button->GetGameObject()
                    .Find("panel/button/icon")
                    ->GetComponent<platform::Image>()
                    ->SpriteName()
                    .empty());
}

TEST_F(UIOpenStickerPacksButtonTest, ThePackIconIsTheHeadPacksStyle) {
    UIOpenStickerPacksButton* button = MakeButton(1);
    ASSERT_NE(button, nullptr);
    Frame(30);

    // The queued pack has the style set up in the configs, and this is the sprite expected for it.
    EXPECT_EQ(
        button->GetGameObject().Find("panel/button/icon")->GetComponent<platform::Image>()->SpriteName(),
        "images/ui/gift_closed.png");
}

}  // namespace
}  // namespace albums_ui_testing
