// The arrow's multiplier: the first section whose [x, y) holds the progress, the last section's
// when none does, 1 without sections; and the sweep there and back.
#include <gtest/gtest.h>

#include "pvp/matches/ui/UIPvpWinMultiplierWidget.h"

namespace brevok::Pvp::UI {
namespace {

TEST(UIPvpWinMultiplierWidgetTest, TheSectionUnderTheArrowGivesTheMultiplier) {
    const std::vector<MultiplierSection> sections{{{0.0f, 0.3f}, 2}, {{0.3f, 0.7f}, 3}, {{0.7f, 1.0f}, 2}};
    struct Case {
        float progress;
        int mult;
    };
    const Case cases[] = {{0.0f, 2}, {0.29f, 2}, {0.3f, 3}, {0.69f, 3}, {0.7f, 2}, {1.0f, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIPvpWinMultiplierWidget::GetMult(sections, c.progress), c.mult) << c.progress;
    }
    EXPECT_EQ(UIPvpWinMultiplierWidget::GetMult({{{0.0f, 0.5f}, 5}, {{0.5f, 0.9f}, 4}}, 0.95f), 4);
    EXPECT_EQ(UIPvpWinMultiplierWidget::GetMult({}, 0.5f), 1);
}

TEST(UIPvpWinMultiplierWidgetTest, TheArrowSweepsThereAndBackOncePerRun) {
    struct Case {
        float time;
        float progress;
    };
    const Case cases[] = {{0.0f, 0.0f},  {0.25f, 0.5f}, {0.5f, 1.0f},
                          {0.75f, 0.5f}, {1.0f, 0.0f},  {1.25f, 0.5f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(UIPvpWinMultiplierWidget::ProgressAt(c.time), c.progress, 1e-6f) << c.time;
    }
}

}  // namespace
}  // namespace brevok::Pvp::UI
