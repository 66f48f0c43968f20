/*
 * Checks the line-up of the unlocked cards by itself: the slots worked out for a number of cards,
 * and the moment each card reaches its slot at the line's scale. The player is taken from a full
 * unlocked stage, which prepares the cards, but PlayAsync is called on it directly, so no flight
 * to the sets follows.
 */
#include "albums/pack_opening/unlocked/UIUnlockedCardsToLinePlayer.h"

#include <vector>

#include <gtest/gtest.h>

#include "albums/pack_opening/support/PackOpeningStagesRig.h"
#include "albums/pack_opening/unlocked/UIUnlockedCardsPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace pack_opening_testing {
namespace {

using PackOpening::UIUnlockedCardsToLinePlayer;

class UIUnlockedCardsToLinePlayerTest : public PackOpeningStagesRig {
protected:
    void SetUp() override {
        BuildScreen(albums_ui_testing::MakeAlbum(4, 3));
        stage = &MakeUnlockedStage();
        line = stage->GetGameObject().GetComponent<UIUnlockedCardsToLinePlayer>();
        // A fatal failure in SetUp skips the test body, so no test runs with a null line.
        ASSERT_NE(line, nullptr);
    }

    PackOpening::UIUnlockedCardsPlayer* stage = nullptr;
    UIUnlockedCardsToLinePlayer* line = nullptr;
};

// Slots are 230 apart and centred on 0 while they fit. Six cards would span 5 * 230 = 1150, so
// they are squeezed into 820, which is a step of 164 from -410 to 410. A zero or negative count
// gives no slots.
TEST_F(UIUnlockedCardsToLinePlayerTest, SlotsAreCentredAndSqueezedIntoTheWidestLine) {
    struct Case {
        int count;
        std::vector<float> xs;
    } const cases[] = {
        {0, {}},
        {-2, {}},
        {1, {0.0f}},
        {2, {-115.0f, 115.0f}},
        {3, {-230.0f, 0.0f, 230.0f}},
        {4, {-345.0f, -115.0f, 115.0f, 345.0f}},
        {6, {-410.0f, -246.0f, -82.0f, 82.0f, 246.0f, 410.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<glm::vec2> slots = line->BuildLinePositions(c.count);
        ASSERT_EQ(slots.size(), c.xs.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NEAR(slots[i].x, c.xs[i], 1e-3f) << i;
            EXPECT_EQ(slots[i].y, 0.0f) << i;
        }
    }
}

// With three cards the last settles at 0.225 s, the middle one at 0.25 s and the first at 0.275 s.
TEST_F(UIUnlockedCardsToLinePlayerTest, TheLastCardMovesFirstAndEachEndsInItsSlotAtTheLineScale) {
    struct Case {
        int count;
    } const cases[] = {{1}, {3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        cards.clear();
        for (int i = 0; i < c.count; ++i) {
            MakeCard(i, 0, {200.0f + 150.0f * static_cast<float>(i), 300.0f});
        }
        stage->PrepareUnlocked(cards);
        const std::vector<glm::vec2> slots = line->BuildLinePositions(c.count);
        Mark();
        platform::Task<void> lineUp = line->PlayAsync(cards, {});
        std::vector<double> settled(cards.size(), -1.0);
        RunUntil([&] {
            for (std::size_t i = 0; i < cards.size(); ++i) {
                platform::RectTransform& rect = *cards[i]->RectTransform();
                const bool inSlot =
                    glm::all(glm::lessThan(glm::abs(rect.AnchoredPosition() - slots[i]), glm::vec2(0.5f)));
                const bool scaled = std::abs(rect.GetTransform().LocalScale().x - 0.8f) < 1e-3f;
                // Keeps the first frame in which both position and scale are within tolerance.
                // That can come slightly before the move ends, which the margin on the expected
                // time allows for.
                if (settled[i] < 0.0 && inSlot && scaled) {
                    settled[i] = Now();
                }
            }
            return lineUp.IsCompleted();
        });

        ASSERT_TRUE(lineUp.IsCompleted());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // 0.025 s start delay, then card i after (n - 1 - i) * 0.025 s, 0.2 s each.
            const double expected = 0.025 + static_cast<double>(cards.size() - 1 - i) * 0.025 + 0.2;
            EXPECT_NEAR(settled[i], expected, 0.008) << "card " << i;
            // The slots are relative to the line node, so comparing them with anchored positions
            // relies on the cards being its children.
            EXPECT_EQ(cards[i]->GetGameObject().Parent()->Name(), "line") << "card " << i;
        }
        // The next case uses the same stage, so it is hidden and this case's cards are removed
        // from it at once.
        stage->InstantHide();
        for (auto* card : cards) {
            platform::DestroyImmediate(card->GetGameObject());
        }
    }
}

}  // namespace
}  // namespace pack_opening_testing
