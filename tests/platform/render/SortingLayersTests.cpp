/*
 * Checks that sorting layers get rising ids in definition order and that unknown names fall back
 * to the default layer.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"

namespace platform {
namespace {

TEST(SortingLayersTest, DefinesInOrderAndFindsByName) {
    SortingLayers layers;
    EXPECT_EQ(layers.Name(SortingLayers::DefaultLayer), "Default");
    const SortingLayerId background = layers.Define("Background");
    const SortingLayerId ui = layers.Define("UI");
    EXPECT_LT(background, ui);
    EXPECT_EQ(layers.Define("Background"), background);
    EXPECT_EQ(layers.Define(""), SortingLayers::DefaultLayer);
    // The default layer counts too, while the repeated and the empty name added nothing.
    EXPECT_EQ(layers.Count(), 3u);

    SortingLayerId found = 0;
    EXPECT_TRUE(layers.TryFind("UI", found));
    EXPECT_EQ(found, ui);
    EXPECT_FALSE(layers.TryFind("Missing", found));
    // The quiet switch is shared state, so it is turned back off after the lookup.
    Log::SetQuiet(true);
    EXPECT_EQ(layers.Find("Missing"), SortingLayers::DefaultLayer);
    Log::SetQuiet(false);
    EXPECT_EQ(layers.Name(99), "");
}

}  // namespace
}  // namespace platform
