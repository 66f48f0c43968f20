/*
 * Earns, spends and resets stars through the provider of a started rig, then compares the balance
 * and the analytics events that result.
 */
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"

#include <gtest/gtest.h>

#include "albums/core/support/AlbumsCoreRig.h"
#include "economy/currencies/Currency.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;

// Turns each event into "item value", so amount, sign and order can be compared in one go;
// spending shows as a negative value.
std::vector<std::string> StarsEvents(const AlbumsCoreRig& rig) {
    std::vector<std::string> lines;
    for (const auto& event : rig.analytics.wrapper.Named("stars_currency")) {
        lines.push_back(event.parameters.at("item_id") + " " + event.parameters.at("value"));
    }
    return lines;
}

TEST(AlbumStarsCurrencyProvider, SpendsOnlyWhatItHasAndReportsEachChange) {
    AlbumsCoreRig rig;
    rig.Start();
    auto& stars = rig.Get<AlbumStarsCurrencyProvider>();
    stars.Earn("duplicate", 150);

    // One star more than the balance is refused and leaves no event; the exact balance of 150 may
    // be spent.
    EXPECT_FALSE(stars.TrySpend("safe_big", 151));
    EXPECT_EQ(rig.Stars(), 150.0);
    EXPECT_TRUE(stars.TrySpend("safe_1", 150));
    EXPECT_EQ(rig.Stars(), 0.0);

    EXPECT_EQ(StarsEvents(rig), (std::vector<std::string>{"duplicate 150", "safe_1 -150"}));
}

TEST(AlbumStarsCurrencyProvider, ResetGoesBackToTheConfiguredDefault) {
    AlbumsCoreRig rig;
    rig.Start();
    auto& stars = rig.Get<AlbumStarsCurrencyProvider>();
    stars.Earn("duplicate", 37);

    stars.Reset();

    // The configured default is 0 here, so the 37 earned stars must be gone.
    EXPECT_EQ(rig.Stars(), 0.0);
    EXPECT_EQ(stars.Currency().Id(), "album_stars");
}

}  // namespace
