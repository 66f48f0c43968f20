/*
 * Checks the rarity stars, first the pure position calculation with plain numbers and then the
 * widget on a real card slot. SetRarity picks the number of stars, and the nodes star0 to star4
 * are shown or hidden through their alpha, never more of them than there are.
 */
#include "albums/ui/stickers/UIStickerRarityWidget.h"

#include <vector>

#include <gtest/gtest.h>

#include "albums/ui/stickers/UIStickerCardSlot.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::EStickerRarity;
using brevok::App::Albums::UI::UIStickerRarityWidget;

// Star widths from left to right, the gap between them, and the centre x expected for each star.
struct StarsCase {
    std::vector<float> sizes;
    float spacing;
    std::vector<float> expected;
};

TEST(UIStickerRarityWidgetLayoutTest, TheMiddleStarOrPairStaysCentredWhateverTheSizes) {
    // With an odd count the middle star sits at 0 and each neighbour is half of both widths plus
    // the gap away: for {40, 60, 40} that is 30 + 10 + 20 = 60. With an even count the midpoint
    // between the middle pair's centres is 0, even if their widths differ: {30, 50} lie 15 + 25 =
    // 40 apart, so they stand at -20 and 20.
    const StarsCase cases[] = {
        {{40, 60, 40}, 10, {-60, 0, 60}}, {{40, 40, 40, 40}, 10, {-75, -25, 25, 75}},       {{40}, 10, {0}},
        {{30, 50}, 0, {-20, 20}},         {{20, 30, 40, 30, 20}, 5, {-70, -40, 0, 40, 70}},
    };
    for (const StarsCase& c : cases) {
        // Filled with 99, a value no case expects, so a position that was not written fails the
        // comparison.
        std::vector<float> positions(c.sizes.size(), 99.0f);
        UIStickerRarityWidget::ComputeStarPositions(c.sizes, c.spacing, positions);
        EXPECT_EQ(positions, c.expected) << testing::PrintToString(c.sizes);
    }
}

class UIStickerRarityWidgetTest : public AlbumsWidgetsRig {};

TEST_F(UIStickerRarityWidgetTest, AShippedCardShowsItsRaritysStarsAndHidesTheRest) {
    Build();
    auto* slot = Make<brevok::App::Albums::UI::UIStickerCardSlot>("ui/albums/sticker_card_slot");
    ASSERT_NE(slot, nullptr);
    auto* rarity = slot->GetGameObject().Find("locked/rarity")->GetComponent<UIStickerRarityWidget>();
    ASSERT_NE(rarity, nullptr);
    Frame();

    // The same widget takes the cases in turn and the count goes 1, 3, 5, 0, 4, so stars left over
    // from a larger rarity must be hidden again.
    struct {
        EStickerRarity rarity;
        int stars;
    } const cases[] = {{EStickerRarity::COMMON, 1},
                       {EStickerRarity::RARE, 3},
                       {EStickerRarity::LEGENDARY, 5},
                       {EStickerRarity::NONE, 0},
                       {EStickerRarity::EPIC, 4}};
    for (const auto& c : cases) {
        rarity->SetRarity(c.rarity);

        EXPECT_EQ(rarity->ShownStarsCount(), c.stars);
        // All five nodes are checked, not just the shown ones.
        for (int i = 0; i < 5; ++i) {
            platform::GameObject* star = rarity->GetGameObject().Find("star" + std::to_string(i));
            EXPECT_EQ(star->GetComponent<platform::CanvasGroup>()->Alpha(), i < c.stars ? 1.0f : 0.0f)
                << static_cast<int>(c.rarity) << " star " << i;
        }
    }
    // Three stars, the middle one larger, stand symmetric about 0.
    rarity->SetRarity(EStickerRarity::RARE);
    auto x = [&](int i) {
        return platform::RectTransform::Of(*rarity->GetGameObject().Find("star" + std::to_string(i)))
            .AnchoredPosition()
            .x;
    };
    EXPECT_FLOAT_EQ(x(1), 0.0f);
    EXPECT_FLOAT_EQ(x(0), -x(2));
}

TEST_F(UIStickerRarityWidgetTest, ACountAboveTheStarNodesShowsOnlyTheNodesThereAre) {
    Build();
    auto* slot = Make<brevok::App::Albums::UI::UIStickerCardSlot>("ui/albums/sticker_card_slot");
    auto* rarity = slot->GetGameObject().Find("locked/rarity")->GetComponent<UIStickerRarityWidget>();
    Frame();
    UIStickerRarityWidget::RarityConfig many;
    many.Rarity = EStickerRarity::EPIC;
    // EPIC showed 4 stars with the shipped configs, so the 5 expected below proves both that the
    // new config is used and that its 9 is cut to the nodes there are.
    many.StarsCount = 9;
    rarity->SetRarityConfigs({many});

    rarity->SetRarity(EStickerRarity::EPIC);

    EXPECT_EQ(rarity->ShownStarsCount(), 5);
}

}  // namespace
}  // namespace albums_ui_testing
