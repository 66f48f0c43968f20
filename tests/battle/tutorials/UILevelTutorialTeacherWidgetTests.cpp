// Where the teacher's panel goes: the first place that covers none of the step's buildings, the one
// covering fewest when each covers some, and the place it holds kept while that stays clear.
#include "battle/tutorials/UILevelTutorialTeacherWidget.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Rect.h"

namespace brevok::Gameplays {
namespace {

using Disc = UILevelTutorialTeacherWidget::ScreenDisc;

// A portrait screen of 540 x 960 pixels: a panel place at the top and one at the bottom.
const platform::Rect Top{{15.0f, 635.0f}, {510.0f, 145.0f}};
const platform::Rect Bottom{{15.0f, 15.0f}, {510.0f, 145.0f}};

TEST(UILevelTutorialTeacherWidgetTest, ThePanelTakesThePlaceThatCoversFewestOfTheStepsBuildings) {
    const Disc underTop{{150.0f, 700.0f}, 50.0f};
    const Disc underBottom{{240.0f, 100.0f}, 50.0f};
    const Disc alsoUnderBottom{{420.0f, 120.0f}, 40.0f};
    const Disc middle{{270.0f, 480.0f}, 50.0f};
    // Its edge reaches 10 px into the top place; a disc by the corner but outside it does not count.
    const Disc touchingTop{{300.0f, 585.0f}, 60.0f};
    const Disc byTheCorner{{560.0f, 610.0f}, 40.0f};
    struct Case {
        const char* name;
        std::vector<Disc> discs;
        int current;
        int expected;
    };
    const Case cases[] = {
        {"nothing named: the first place", {}, -1, 0},
        {"only the middle: the first place", {middle}, -1, 0},
        {"a building under the top", {underTop, middle}, -1, 1},
        {"a disc reaching into the top", {touchingTop}, -1, 1},
        {"a disc beside the top's corner", {byTheCorner}, -1, 0},
        {"both covered: the one covering fewer", {underTop, underBottom, alsoUnderBottom}, -1, 0},
        {"both covered as much: the first", {underTop, underBottom}, -1, 0},
        {"the bottom held and clear is kept", {middle}, 1, 1},
        {"the held place covers one and the other is clear", {underBottom}, 1, 0},
        {"the held place covers as many as the other: kept", {underTop, underBottom}, 1, 1},
        {"a held place out of range counts as none", {underTop}, 5, 1},
    };
    const std::vector<platform::Rect> slots{Top, Bottom};
    for (const Case& c : cases) {
        EXPECT_EQ(UILevelTutorialTeacherWidget::ChooseSlot(slots, c.discs, c.current), c.expected) << c.name;
    }
}

TEST(UILevelTutorialTeacherWidgetTest, WithoutPlacesThereIsNoChoice) {
    const std::vector<Disc> discs{{{100.0f, 100.0f}, 10.0f}};
    EXPECT_EQ(UILevelTutorialTeacherWidget::ChooseSlot({}, discs, -1), -1);
    EXPECT_EQ(UILevelTutorialTeacherWidget::ChooseSlot({}, discs, 0), -1);
}

}  // namespace
}  // namespace brevok::Gameplays
