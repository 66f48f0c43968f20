#include <gtest/gtest.h>

#include "albums/pack_opening/flow/UIOpenNextWidget.h"
#include "albums/pack_opening/support/PackOpeningRig.h"
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"
#include "platform/ui/View.h"

namespace pack_opening_testing {
namespace {

using Albums::EStickerRarity;

class UIOpenNextWidgetTest : public PackOpeningRig {};

TEST_F(UIOpenNextWidgetTest, APackPlaysThroughBothTapsAndLeavesNothingBehind) {
    BuildWith(albums_ui_testing::MakeAlbum(4, 3), {MakePack("p", {EStickerRarity::COMMON}, 3)}, {"p"});

    StartFlow();
    Frame();
    EXPECT_TRUE(IsShown(TapToUnpack));
    EXPECT_EQ(LiveCards().size(), 3u);
    ASSERT_TRUE(Tap(TapToUnpack));
    ASSERT_TRUE(StepUntil([&] { return IsShown(TapToContinue); }));
    ASSERT_TRUE(Tap(TapToContinue));
    ASSERT_TRUE(StepUntil([&] { return outcome.done; }));
    Frame(30);

    EXPECT_FALSE(outcome.canceled);
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(LiveCards().empty());
    EXPECT_FALSE(IsShown("presentation"));
    EXPECT_FALSE(IsShown("overlay"));
}

}  // namespace
}  // namespace pack_opening_testing
