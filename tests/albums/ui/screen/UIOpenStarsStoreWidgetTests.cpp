/*
 * Checks that the store badge turns on at the lowest price in the list, wherever that safe stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "albums/core/config/AlbumGenData.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"

namespace {

namespace Albums = brevok::App::Albums;
using Albums::UI::UIOpenStarsStoreWidget;

TEST(UIOpenStarsStoreWidgetTest, BadgeShowsOnceTheStarsReachTheCheapestSafe) {
    std::vector<Albums::SafeData> safes(2);
    safes[0].Price = 250;
    // The cheaper safe comes second, so a check of the first one alone would wait until 250.
    safes[1].Price = 100;
    struct Case {
        double stars;
        bool shown;
    };
    // 99.9 stays false, so a fraction below the price is not rounded up.
    const Case cases[] = {{0.0, false}, {99.0, false}, {99.9, false}, {100.0, true}, {100.5, true}, {1000.0, true}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.stars);
        EXPECT_EQ(UIOpenStarsStoreWidget::IsAnySafeAffordable(safes, entry.stars), entry.shown);
    }
    EXPECT_FALSE(UIOpenStarsStoreWidget::IsAnySafeAffordable({}, 1000.0)) << "no safes, nothing to buy";
}

}  // namespace
