/*
 * Checks how a notification badge switches between shown and hidden, at once or by a fade. The
 * badge is taken from a sticker card in a slot, and its canvas group's alpha is compared with the
 * state the badge reports.
 */
#include "albums/ui/widgets/UINotifierWidget.h"

#include <gtest/gtest.h>

#include "albums/ui/stickers/UIStickerCard.h"
#include "albums/ui/stickers/UIStickerCardSlot.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::UI::UINotifierWidget;

class UINotifierWidgetTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override {
        Build();
        auto* slot = Make<brevok::App::Albums::UI::UIStickerCardSlot>("ui/albums/sticker_card_slot");
        ASSERT_NE(slot, nullptr);
        _badge = slot->Card()->NewBadge();
        ASSERT_NE(_badge, nullptr);
        Frame();
    }
    float Alpha() const { return _badge->GetGameObject().GetComponent<platform::CanvasGroup>()->Alpha(); }

    UINotifierWidget* _badge = nullptr;
};

TEST_F(UINotifierWidgetTest, AFadeRunsOnlyOnAChangeAndSetVisibleStopsItWhereItIs) {
    // Starts from a known state, so the animated call that follows asks for no change and must not
    // start a fade.
    _badge->SetVisible(true);
    _badge->SetVisibleAnimated(true);
    EXPECT_FALSE(_badge->IsFading()) << "already visible";
    EXPECT_EQ(Alpha(), 1.0f);

    _badge->SetVisibleAnimated(false);
    EXPECT_FALSE(_badge->IsVisible()) << "the state changes at once";
    // Three frames leave the fade partway, which the strict bounds on the alpha confirm.
    Frame(3);
    EXPECT_TRUE(_badge->IsFading());
    const float midway = Alpha();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);

    _badge->SetVisible(true);
    EXPECT_FALSE(_badge->IsFading());
    EXPECT_EQ(Alpha(), 1.0f);
    Frame(30);
    EXPECT_EQ(Alpha(), 1.0f) << "the stopped fade never comes back";
}

TEST_F(UINotifierWidgetTest, DisablingCompletesARunningFade) {
    _badge->SetVisible(true);
    _badge->SetVisibleAnimated(false);
    Frame(2);

    // No frame runs after this call, so the fade must jump to its end value while the object is
    // being disabled.
    _badge->GetGameObject().SetActive(false);

    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(_badge->IsFading());
}

}  // namespace
}  // namespace albums_ui_testing
