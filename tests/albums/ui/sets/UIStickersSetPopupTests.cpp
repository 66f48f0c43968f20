/*
 * Checks two static helpers behind the sticker set popup, the clamp of the set index and the cap
 * on the collected count, without building any popup.
 */
#include <gtest/gtest.h>

#include "albums/ui/sets/UIStickersSetPopup.h"
#include "albums/ui/sets/UIStickersSetTitleItem.h"

namespace {

using brevok::App::Albums::UI::UIStickersSetPopup;
using brevok::App::Albums::UI::UIStickersSetTitleItem;

TEST(UIStickersSetPopupTest, ClampsTheSetIndexAndSaysWhichWayItCanStep) {
    struct Case {
        int index;
        int count;
        int shown;
        bool previous;
        bool next;
    };
    const Case cases[] = {
        {-1, 6, 0, false, true},  {0, 6, 0, false, true}, {3, 6, 3, true, true},
        {5, 6, 5, true, false},   {9, 6, 5, true, false}, {0, 1, 0, false, false},
        {2, 1, 0, false, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::Message() << "index " << entry.index << " of " << entry.count);
        const int shown = UIStickersSetPopup::ClampSetIndex(entry.index, entry.count);
        EXPECT_EQ(shown, entry.shown);
        // The step directions follow from the clamped index: index 9 of 6 becomes 5, and 5 > 0 but
        // not 5 < 5, so only previous is open. With a single set both are closed.
        EXPECT_EQ(shown > 0, entry.previous);
        EXPECT_EQ(shown < entry.count - 1, entry.next);
        // A step from the shown set lands on its neighbour, or stays at the end.
        EXPECT_EQ(UIStickersSetPopup::ClampSetIndex(shown - 1, entry.count), entry.previous ? shown - 1 : shown);
        EXPECT_EQ(UIStickersSetPopup::ClampSetIndex(shown + 1, entry.count), entry.next ? shown + 1 : shown);
    }
}

TEST(UIStickersSetPopupTest, TitleCapsTheCollectedCountAtTheConfiguredStickers) {
    EXPECT_EQ(UIStickersSetTitleItem::CollectedCount(9, 8), 8);
    EXPECT_EQ(UIStickersSetTitleItem::CollectedCount(3, 8), 3);
    // A configured count of 0 means no cap, so the collected 2 stays 2 and does not drop to 0.
    EXPECT_EQ(UIStickersSetTitleItem::CollectedCount(2, 0), 2);
}

}  // namespace
