/*
 * Checks the geometry of a connection line and the commands it submits, with no battle or tween
 * around it. A test sets points, colour and active state, then draws the line once into a local
 * queue with a phase it chooses itself. The flushed frame is kept by the fixture so that the
 * points behind each command can be looked up afterwards.
 */
#include "battle_rules/mechanics/propaganda/PropagandaConnectionView.h"

#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "battle_rules/mechanics/common/MechanicView.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/NullRenderer.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

constexpr platform::SortingLayerId Under = 3;
constexpr platform::Color Owner{200, 40, 40, 255};

class PropagandaConnectionViewTest : public ::testing::Test {
protected:
    // The commands one draw of the line submits, in submission order.
    std::vector<platform::DrawCommand> DrawOnce(const PropagandaConnectionView& line, float phase) {
        platform::DrawQueue queue;
        line.Draw(MechanicsCanvas{queue, Under, 4, 5, 1.0f}, phase, 1.0f);
        platform::NullRenderer renderer;
        queue.Flush(renderer);
        // The queue ends with this call, so the frame is copied. Each draw replaces the copy, and
        // points may only be looked up for commands of the latest one.
        _frame = queue.LastFrame();
        return _frame.commands;
    }
    [[nodiscard]] glm::vec2 PointOf(const platform::DrawCommand& command, int i) const {
        // All commands share one point array, and each holds the offset of its first point in it.
        return _frame.points[command.first + static_cast<std::uint32_t>(i)].position;
    }

    platform::FrameCommands _frame;
};

TEST_F(PropagandaConnectionViewTest, PointsSetTheScaledWidthsAndHowManyDashRepeatsTheLineHolds) {
    struct Case {
        glm::vec2 End;
        float Scale;
        float Length;
        float BackWidth;
        float ActiveWidth;
        float Repeats;
    };
    // Scale multiplies both widths and the 0.5 unit dash period but not the length. A line of 6
    // units therefore holds 6 / 0.5 = 12 repeats at scale 1 and 6 / 1 = 6 at scale 2. Coinciding
    // end points give 0 repeats.
    const Case cases[] = {
        {{6.0f, 0.0f}, 1.0f, 6.0f, 0.16f, 0.08f, 12.0f},
        {{6.0f, 0.0f}, 2.0f, 6.0f, 0.32f, 0.16f, 6.0f},
        {{3.0f, 4.0f}, 1.0f, 5.0f, 0.16f, 0.08f, 10.0f},
        {{0.0f, 0.0f}, 1.0f, 0.0f, 0.16f, 0.08f, 0.0f},
    };
    for (const Case& c : cases) {
        PropagandaConnectionView line(0.16f, 0.08f, 0.5f);

        line.SetPoints({0.0f, 0.0f}, c.End, c.Scale);

        EXPECT_FLOAT_EQ(line.Length(), c.Length) << c.End.x << "," << c.End.y << " x" << c.Scale;
        EXPECT_FLOAT_EQ(line.BackLineWidth(), c.BackWidth) << c.Scale;
        EXPECT_FLOAT_EQ(line.ActiveLineWidth(), c.ActiveWidth) << c.Scale;
        EXPECT_FLOAT_EQ(line.TextureRepeats(), c.Repeats) << c.End.x << "," << c.End.y << " x" << c.Scale;
    }
}

TEST_F(PropagandaConnectionViewTest, TheLengthSumsTheSegmentsAndIsZeroForFewerThanTwoPoints) {
    const std::vector<glm::vec2> none;
    const std::vector<glm::vec2> one{{2.0f, 2.0f}};
    // The segments measure 5 and 6, which gives 11; the straight distance between the ends would
    // be shorter.
    const std::vector<glm::vec2> three{{0.0f, 0.0f}, {3.0f, 4.0f}, {3.0f, 10.0f}};

    EXPECT_FLOAT_EQ(PropagandaConnectionView::Length(none), 0.0f);
    EXPECT_FLOAT_EQ(PropagandaConnectionView::Length(one), 0.0f);
    EXPECT_FLOAT_EQ(PropagandaConnectionView::Length(three), 11.0f);
}

TEST_F(PropagandaConnectionViewTest, AnInactiveLineIsOneGreyLineAndAnActiveOneAddsRunningDashesInTheOwnersColour) {
    PropagandaConnectionView line(0.16f, 0.08f, 0.5f);
    line.SetPoints({0.0f, 0.0f}, {6.0f, 0.0f}, 1.0f);
    line.SetActiveLineColor(Owner);

    const std::vector<platform::DrawCommand> inactive = DrawOnce(line, 0.0f);
    // The count must hold before the first command is indexed.
    ASSERT_EQ(inactive.size(), 1u);
    EXPECT_EQ(inactive[0].color, PropagandaConnectionView::InactiveBackColor);
    EXPECT_EQ(inactive[0].layer, Under);
    EXPECT_FLOAT_EQ(inactive[0].width, 0.16f);

    line.SetActive(true);
    // Where the first dash that starts inside the line begins: the dashes run on with the phase.
    const float expectedStart[2] = {0.5f, 0.25f};
    for (int i = 0; i < 2; ++i) {
        const float phase = i == 0 ? 0.0f : 0.5f;
        const std::vector<platform::DrawCommand> active = DrawOnce(line, phase);
        // Six units at a period of 0.5 hold 12 dashes, so more than ten commands shows that they
        // fill the whole line and not just a part of it.
        ASSERT_GT(active.size(), 10u) << phase;
        EXPECT_EQ(active[0].color, PropagandaConnectionView::ActiveBackColor) << phase;
        // Command 0 is the back line, so the dashes begin at 1.
        for (std::size_t d = 1; d < active.size(); ++d) {
            EXPECT_EQ(active[d].color, Owner) << phase;
            EXPECT_FLOAT_EQ(active[d].width, 0.08f) << phase;
            for (int p = 0; p < 2; ++p) {
                const glm::vec2 point = PointOf(active[d], p);
                // A dash that runs over either end must be cut there and not stick out of the
                // line.
                EXPECT_GE(point.x, 0.0f) << phase;
                EXPECT_LE(point.x, 6.0f) << phase;
                EXPECT_FLOAT_EQ(point.y, 0.0f) << phase;
            }
        }
        // Stays at -1 if no dash starts inside the line, which makes the comparison after the loop
        // fail.
        float start = -1.0f;
        for (std::size_t d = 1; d < active.size() && start < 0.0f; ++d) {
            // Skips a dash that begins at the line's very start, since a dash cut off there would
            // hide the shift made by the phase.
            if (PointOf(active[d], 0).x > 1e-4f) {
                start = PointOf(active[d], 0).x;
            }
        }
        EXPECT_NEAR(start, expectedStart[i], 1e-4f) << phase;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
