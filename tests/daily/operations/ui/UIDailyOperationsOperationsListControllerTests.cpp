// The mission list's plan (each card's state and the card to scroll to), what each state layer of a
// card does in each card state, and the scroll position that centres a card.
#include <gtest/gtest.h>

#include <vector>

#include "app/components/UIScrollRectExtensions.h"
#include "daily/operations/ui/UIDailyOperationsOperationsListController.h"

namespace {

using brevok::App::DailyOperations::Queries::DailyOperationsMissionStateData;
using brevok::App::DailyOperations::UI::EOperationItemState;
using brevok::App::DailyOperations::UI::OperationLayerLook;
using brevok::App::DailyOperations::UI::OperationListPlan;

constexpr auto CURRENT = EOperationItemState::CURRENT;
constexpr auto COMPLETED = EOperationItemState::COMPLETED;
constexpr auto LOCKED = EOperationItemState::LOCKED;

// States follow the order of the given missions: a finished one is COMPLETED wherever it stands,
// the first unfinished one is CURRENT and later unfinished ones are LOCKED. In "second done first"
// mission 1 therefore stays current although mission 2 is done.
TEST(UIDailyOperationsOperationsListControllerTest, TheFirstUnfinishedMissionIsCurrentAndTheListScrollsToIt) {
    struct Case {
        const char* name;
        std::vector<DailyOperationsMissionStateData> missions;
        std::vector<EOperationItemState> states;
        // A mission number, not an index: for the order 3, 1, 2 with only 1 done it is 3. It is -1
        // when no mission is left unfinished.
        int current;
        // Equals current while there is one. With all missions done it falls back to the last
        // mission, 3, and with an empty list to -1.
        int target;
    };
    const std::vector<Case> cases{
        {"first done", {{1, true}, {2, false}, {3, false}}, {COMPLETED, CURRENT, LOCKED}, 2, 2},
        {"none done", {{1, false}, {2, false}, {3, false}}, {CURRENT, LOCKED, LOCKED}, 1, 1},
        {"second done first", {{1, false}, {2, true}, {3, false}}, {CURRENT, COMPLETED, LOCKED}, 1, 1},
        {"all done: the last, replayable", {{1, true}, {2, true}, {3, true}}, {COMPLETED, COMPLETED, COMPLETED}, -1, 3},
        {"the day's order, not the numbers'", {{3, false}, {1, true}, {2, false}}, {CURRENT, COMPLETED, LOCKED}, 3, 3},
        {"no missions", {}, {}, -1, -1},
    };
    for (const Case& c : cases) {
        const OperationListPlan plan = OperationListPlan::For(c.missions);
        EXPECT_EQ(plan.States, c.states) << c.name;
        EXPECT_EQ(plan.CurrentMissionNumber, c.current) << c.name;
        EXPECT_EQ(plan.TargetMissionNumber, c.target) << c.name;
    }
}

// The table holds all nine pairs of layer and card state. A layer is visible only where the two
// are equal, and its play button works there too, except for LOCKED on LOCKED, which shows without
// a working button.
TEST(UIDailyOperationsOperationsListControllerTest, OnlyTheMatchingLayerShowsAndNoPlayButtonWorksOnALockedCard) {
    struct Case {
        EOperationItemState layer;
        EOperationItemState item;
        bool visible;
        bool playInteractable;
    };
    const std::vector<Case> cases{
        {CURRENT, CURRENT, true, true},     {COMPLETED, CURRENT, false, false}, {LOCKED, CURRENT, false, false},
        {CURRENT, COMPLETED, false, false}, {COMPLETED, COMPLETED, true, true}, {LOCKED, COMPLETED, false, false},
        {CURRENT, LOCKED, false, false},    {COMPLETED, LOCKED, false, false},  {LOCKED, LOCKED, true, false},
    };
    for (const Case& c : cases) {
        const OperationLayerLook look = OperationLayerLook::For(c.layer, c.item);
        EXPECT_EQ(look.Visible, c.visible) << static_cast<int>(c.layer) << " on " << static_cast<int>(c.item);
        EXPECT_EQ(look.PlayInteractable, c.playInteractable)
            << static_cast<int>(c.layer) << " on " << static_cast<int>(c.item);
    }
}

// Worked row: y = -1300, H = 2000, V = 1000 gives 1 - (1300 - 500) / 1000 = 0.2. For y = -1900 the
// formula gives -0.4, clamped to 0, and for y = -100 it gives 1.4, clamped to 1. The last row is a
// case of its own: H - V is negative there and the formula would give 0, while the expected
// position is 1, the top.
TEST(UIDailyOperationsOperationsListControllerTest, TheScrollPositionCentresTheCardAndStaysWithinTheContent) {
    struct Case {
        // Measured from the top of the content and growing more negative downwards, while the
        // scroll position runs from 1 at the top to 0 at the bottom.
        float childY;
        float content;
        float viewport;
        float position;
    };
    // 1 - (-0.5 V - y) / (H - V), clamped to [0, 1].
    const std::vector<Case> cases{
        {-500.0f, 2000.0f, 1000.0f, 1.0f},    // the first cards: the top
        {-1000.0f, 2000.0f, 1000.0f, 0.5f},   // the middle
        {-1300.0f, 2000.0f, 1000.0f, 0.2f},
        {-1900.0f, 2000.0f, 1000.0f, 0.0f},   // the last card: the bottom, not below it
        {-100.0f, 2000.0f, 1000.0f, 1.0f},    // would be above the top
        {-300.0f, 800.0f, 1000.0f, 1.0f},     // content shorter than the viewport
    };
    for (const Case& c : cases) {
        // Compared with a tolerance, because float results such as 1 - 0.8 need not equal the
        // literal 0.2 exactly.
        EXPECT_NEAR(app::UIScrollRectExtensions::GetSnapToVerticalPositionToBringChildIntoView(c.childY, c.content,
                                                                                              c.viewport),
                    c.position, 1e-5f)
            << c.childY << " in " << c.content << " / " << c.viewport;
    }
}

}  // namespace
