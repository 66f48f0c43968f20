/*
 * Checks that a line drawn in the UI follows its node and reaches the renderer as one polyline in
 * screen space. The tests set points in the node's own coordinates, run a frame and compare the
 * recorded command and its points with the expected screen positions.
 */
#include "platform/ui/UiLineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

class UiLineRendererTest : public ui_tests::UiFixture {
protected:
    std::vector<DrawCommand> Polylines() {
        std::vector<DrawCommand> found;
        const FrameCommands& frame = _draw.LastFrame();
        for (std::uint32_t index : frame.drawOrder) {
            if (frame.commands[index].kind == DrawKind::Polyline) {
                found.push_back(frame.commands[index]);
            }
        }
        return found;
    }
};

TEST_F(UiLineRendererTest, PointsFollowTheNodesPlaceAndScaleInScreenSpace) {
    GameObject& node = Node(Root(), "line", {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 50.0f});
    // The scale applies to the points and to the width: the point 10, 0 lands 20 right of the
    // node, at 120, 50 from the centre, and a width of 3 is drawn as 6.
    node.GetTransform().SetLocalScale({2.0f, 2.0f});
    auto& line = node.AddComponent<UiLineRenderer>();
    line.Points() = {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}};
    line.SetLineWidth(3.0f);
    line.SetColor(Color{200, 10, 20, 255});

    Frame();

    const std::vector<DrawCommand> lines = Polylines();
    ASSERT_EQ(lines.size(), 1u);
    const DrawCommand& drawn = lines[0];
    EXPECT_EQ(drawn.space, DrawSpace::Screen);
    EXPECT_EQ(drawn.layer, _ui.Layer());
    EXPECT_EQ(drawn.color, (Color{200, 10, 20, 255}));
    EXPECT_FLOAT_EQ(drawn.width, 6.0f);
    ASSERT_EQ(drawn.count, 3u);
    const glm::vec2 expected[] = {Screen({100.0f, 50.0f}), Screen({120.0f, 50.0f}), Screen({120.0f, 70.0f})};
    for (std::uint32_t i = 0; i < drawn.count; ++i) {
        // The command holds only a start index and a count; the points themselves lie in an array
        // belonging to the frame.
        const glm::vec2 point = _draw.LastFrame().points[drawn.first + i].position;
        EXPECT_NEAR(point.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(point.y, expected[i].y, 1e-3f) << i;
    }
}

TEST_F(UiLineRendererTest, FewerThanTwoPointsDrawNothingAndEditsShowInTheNextFrame) {
    auto& line = Node(Root(), "line").AddComponent<UiLineRenderer>();
    line.Points() = {{0.0f, 0.0f}};
    Frame();
    EXPECT_TRUE(Polylines().empty());

    // Edits the point list in place, with no call to announce it, so the next frame has to read
    // the list afresh.
    line.Points().push_back({5.0f, 5.0f});
    Frame();
    ASSERT_EQ(Polylines().size(), 1u);
    EXPECT_EQ(Polylines()[0].count, 2u);
}

}  // namespace
}  // namespace platform
