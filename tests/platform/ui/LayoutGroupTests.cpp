/*
 * Checks where layout groups, grids and size fitters put their children, and how much work a
 * layout pass does. Most tests build a group under the root, force a rebuild and compare world
 * rectangles with sums worked out by hand. Sizes are gathered from the children's layout elements
 * first, and the groups then set positions and sizes from them. Later tests count measurements and
 * laid-out nodes, to show that nested groups do not measure twice and that unchanged nodes are
 * left alone. The last one relies on an ordinary frame to do the layout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

// Counts the layout passes that reach its node and the times it is measured.
class LayoutProbe final : public Component, public ILayoutElement, public ILayoutController {
public:
    // The same answer for both axes, with 20 as the preferred size. The axis is not recorded, so
    // one measurement of each axis counts as two.
    LayoutSizes GetLayoutSizes(RectAxis) override {
        ++measures;
        return LayoutSizes{0.0f, 20.0f, 0.0f};
    }
    // Counted on the horizontal step alone, so a pass over both axes adds one and not two.
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}

    int measures = 0;
    int passes = 0;
};

// Supplies a group of known place and size, and children whose wishes are set through a
// LayoutElement. The group's bottom-left corner is at 100, 100 with y pointing up, so its left
// edge is x = 100 and its top edge y = 300. The expected numbers in the tests start from those two
// edges.
class LayoutGroupTest : public ui_tests::UiFixture {
protected:
    // A 300x200 group (bottom-left at screen 100, 100) with children of the given preferred widths.
    GameObject& Group() { return Node(Root(), "group", {0, 0}, {0, 0}, {100, 100}, {300, 200}, {0, 0}); }

    // A flexible width of -1 means that none is asked for, so such a child takes no part of the
    // spare width by itself. The size argument matters where the group does not control its
    // children; otherwise the group overwrites it.
    GameObject& Child(GameObject& group, float preferredWidth, float flexibleWidth = -1.0f,
                      glm::vec2 size = {50, 40}) {
        GameObject& child = Node(group, "child", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto& element = child.AddComponent<LayoutElement>();
        element.SetPreferredSize(RectAxis::Horizontal, preferredWidth);
        element.SetPreferredSize(RectAxis::Vertical, 40.0f);
        element.SetFlexibleSize(RectAxis::Horizontal, flexibleWidth);
        return child;
    }

    static Rect WorldOf(GameObject& node) { return RectTransform::Of(node).WorldRect(); }
};

// One row of the table below. The four lists run in parallel with one entry per child, and the
// test indexes them without a length check, so they must be equally long.
struct HorizontalCase {
    const char* name;
    // Control applies to both axes, expand to the width only.
    bool control;
    bool expand;
    TextAnchor alignment;
    std::vector<float> preferred;
    std::vector<float> flexible;
    // Expected left edges and widths (screen pixels).
    std::vector<float> lefts;
    std::vector<float> widths;
};

// Inside the padding 280 remain, less 10 of spacing: 270 for children that prefer 120. Centring
// moves the row by 150 / 2, so it starts at 110 + 75 = 185; right alignment moves it by the full
// 150, to 260. With flexible 1 and 3 a share is 150 / 4 = 37.5, giving 50 + 37.5 = 87.5 and 70 +
// 112.5 = 182.5. Force expand adds 75 to both, giving 125 and 145. Uncontrolled children keep
// their own 50, although they prefer 0.
TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenAlongTheRow) {
    // Padding 10 each side, spacing 10: the children's 120 leave 150 to spare.
    const HorizontalCase cases[] = {
        {"preferred sizes, left aligned",
         true,
         false,
         TextAnchor::UpperLeft,
         {50, 70},
         {-1, -1},
         {110, 170},
         {50, 70}},
        {"preferred sizes, centred",
         true,
         false,
         TextAnchor::UpperCenter,
         {50, 70},
         {-1, -1},
         {185, 245},
         {50, 70}},
        {"preferred sizes, right aligned",
         true,
         false,
         TextAnchor::UpperRight,
         {50, 70},
         {-1, -1},
         {260, 320},
         {50, 70}},
        {"flexible shares the rest 1:3",
         true,
         false,
         TextAnchor::UpperLeft,
         {50, 70},
         {1, 3},
         {110, 207.5f},
         {87.5f, 182.5f}},
        {"force expand shares the rest evenly",
         true,
         true,
         TextAnchor::UpperLeft,
         {50, 70},
         {-1, -1},
         {110, 245},
         {125, 145}},
        {"not controlled: own size, placed in slot",
         false,
         false,
         TextAnchor::UpperLeft,
         {0, 0},
         {-1, -1},
         {110, 170},
         {50, 50}},
    };
    for (const HorizontalCase& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& group = Group();
        auto& layout = group.AddComponent<HorizontalLayoutGroup>();
        layout.SetPadding({10, 10, 10, 10});
        layout.SetSpacing(10.0f);
        layout.SetChildAlignment(test.alignment);
        layout.SetControlChildSize(test.control, test.control);
        layout.SetChildForceExpand(test.expand, false);
        std::vector<GameObject*> children;
        for (std::size_t i = 0; i < test.preferred.size(); ++i) {
            children.push_back(&Child(group, test.preferred[i], test.flexible[i]));
        }

        // Lays the group out on the spot, so the rectangles can be read without running a frame.
        layout.RebuildImmediate();

        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_NEAR(WorldOf(*children[i]).min.x, test.lefts[i], 1e-3f) << "child " << i;
            EXPECT_NEAR(WorldOf(*children[i]).size.x, test.widths[i], 1e-3f) << "child " << i;
        }
        // Takes the children along, so the next case starts without the groups of earlier ones.
        DestroyImmediate(group);
    }
}

TEST_F(LayoutGroupTest, ShortSpaceGivesChildrenTheirMinimumFirst) {
    GameObject& group = Group();
    // The anchors coincide, so the size delta is the size itself: the group is now 100 wide, and
    // the children's preferred widths add up to 200.
    RectTransform::Of(group).SetSizeDelta({100, 200});
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetControlChildSize(true, true);
    GameObject& a = Child(group, 100);
    GameObject& b = Child(group, 100);
    a.GetComponent<LayoutElement>()->SetMinSize(RectAxis::Horizontal, 20);
    b.GetComponent<LayoutElement>()->SetMinSize(RectAxis::Horizontal, 40);

    layout.RebuildImmediate();

    // 100 wide: min 60 plus 40 of the 140 between min and preferred, shared 20:40 -> +2/7 each.
    const float t = (100.0f - 60.0f) / (200.0f - 60.0f);
    // Both children go the same fraction of the way from minimum to preferred. With 2/7 that is 20
    // + 22.86 = 42.86 and 40 + 17.14 = 57.14, which together fill the 100.
    EXPECT_NEAR(WorldOf(a).size.x, 20.0f + 80.0f * t, 1e-3f);
    EXPECT_NEAR(WorldOf(b).size.x, 40.0f + 60.0f * t, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopAndSizesAcross) {
    GameObject& group = Group();
    auto& layout = group.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({10, 10, 5, 5});
    layout.SetSpacing(4.0f);
    layout.SetControlChildSize(true, true);
    // Expands across the column but not along it: the rows take the full width instead of their
    // preferred 50, and keep their height of 40.
    layout.SetChildForceExpand(true, false);
    GameObject& a = Child(group, 50);
    GameObject& b = Child(group, 50);

    layout.RebuildImmediate();

    // Top edge at 300, padding 5: first row 295..255, second 251..211; full inner width 280.
    EXPECT_NEAR(WorldOf(a).Max().y, 295.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(b).Max().y, 251.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(a).size.x, 280.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(a).min.x, 110.0f, 1e-3f);
}

// Three equal children, two of them left out in different ways: one by being inactive, one by its
// layout element. The third has to start at the group's left edge, and the group's preferred width
// has to be 50, so the others count neither in placing nor in measuring.
TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    GameObject& group = Group();
    auto& layout = group.AddComponent<HorizontalLayoutGroup>();
    layout.SetControlChildSize(true, true);
    GameObject& hidden = Child(group, 50);
    GameObject& ignored = Child(group, 50);
    GameObject& shown = Child(group, 50);
    hidden.SetActive(false);
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);

    layout.RebuildImmediate();

    EXPECT_NEAR(WorldOf(shown).min.x, 100.0f, 1e-3f);
    EXPECT_NEAR(layout.GetLayoutSizes(RectAxis::Horizontal).preferred, 50.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumns) {
    GameObject& group = Group();
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({60, 40});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) {
        // Plain nodes without a layout element: the grid gives them the cell size.
        cells.push_back(&Node(group, "cell"));
    }

    grid.RebuildImmediate();

    // Row 0: x 100, 170, 240 at the top (300 - 40); row 1 below, 5 apart.
    EXPECT_NEAR(WorldOf(*cells[2]).min.x, 240.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(*cells[2]).min.y, 260.0f, 1e-3f);
    // Cells fill a row before starting the next, so index 3 is the first of row 1. Its bottom edge
    // is 260 - 5 - 40 = 215.
    EXPECT_NEAR(WorldOf(*cells[3]).min.x, 100.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(*cells[3]).min.y, 215.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(*cells[4]).size.x, 60.0f, 1e-3f);
    // Five cells in three columns make two rows: 2 * 40 + 5 = 85 high and 3 * 60 + 2 * 10 = 200
    // wide.
    EXPECT_NEAR(grid.GetLayoutSizes(RectAxis::Vertical).preferred, 85.0f, 1e-3f);
    EXPECT_NEAR(grid.GetLayoutSizes(RectAxis::Horizontal).preferred, 200.0f, 1e-3f);
}

// The width is chosen so that three columns fit with nothing left over. A column count that
// demanded spare room, or lost a little to rounding, would give two and move the fourth cell.
TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    GameObject& group = Group();
    auto& grid = group.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({90, 40});
    grid.SetSpacing({15, 0});
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(&Node(group, "cell"));
    }

    grid.RebuildImmediate();

    // 300 wide fits 3 columns (90 + 15 + 90 + 15 + 90 = 300); the fourth cell wraps.
    EXPECT_NEAR(WorldOf(*cells[0]).min.x, 100.0f, 1e-3f);
    // The lone cell of the second row starts at the left edge in spite of the centred alignment.
    // The alignment moves the block of cells as a whole, and that block already fills the 300.
    EXPECT_NEAR(WorldOf(*cells[3]).min.x, 100.0f, 1e-3f);
    EXPECT_NEAR(WorldOf(*cells[3]).Max().y, 260.0f, 1e-3f);
}

// Covers a fitter in two positions. The bubble sits inside a group that controls its size, so the
// fitter and the parent must agree on it; the other node has no group above it, and there the
// fitter alone sets the size.
TEST_F(LayoutGroupTest, SizeFitterTakesTheNestedGroupsPreferredSize) {
    GameObject& group = Group();
    auto& outer = group.AddComponent<VerticalLayoutGroup>();
    outer.SetControlChildSize(true, true);
    GameObject& bubble = Node(group, "bubble");
    auto& fitter = bubble.AddComponent<ContentSizeFitter>();
    fitter.SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    auto& inner = bubble.AddComponent<HorizontalLayoutGroup>();
    inner.SetPadding({5, 5, 5, 5});
    inner.SetControlChildSize(true, true);
    Child(bubble, 30);
    Child(bubble, 40);
    GameObject& free = Node(Root(), "fitted");
    free.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    auto& freeGroup = free.AddComponent<HorizontalLayoutGroup>();
    freeGroup.SetControlChildSize(true, true);
    Child(free, 30);
    Child(free, 40);

    LayoutRebuilder::Rebuild(RectTransform::Of(free));
    outer.RebuildImmediate();

    // The children prefer 30 and 40 wide and 40 high, and no padding or spacing is set, so the
    // node shrinks to 70 by 40.
    EXPECT_NEAR(RectTransform::Of(free).Size().x, 70.0f, 1e-3f);
    EXPECT_NEAR(RectTransform::Of(free).Size().y, 40.0f, 1e-3f);
    // Inside the outer group the bubble is sized by it: its preferred height is 40 + 10.
    EXPECT_NEAR(RectTransform::Of(bubble).Size().y, 50.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, EachNodeIsMeasuredOncePerAxisInNestedGroups) {
    GameObject& group = Group();
    auto& outer = group.AddComponent<VerticalLayoutGroup>();
    outer.SetControlChildSize(true, true);
    GameObject& row = Node(group, "row");
    row.AddComponent<HorizontalLayoutGroup>().SetControlChildSize(true, true);
    GameObject& cell = Node(row, "cell");
    auto& probe = cell.AddComponent<LayoutProbe>();
    // A further party that needs the probe's size, next to the row and the outer group.
    cell.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);

    outer.RebuildImmediate();

    // One measurement for the width and one for the height. If every level asked its children
    // afresh, the number would grow with the nesting.
    EXPECT_EQ(probe.measures, 2);
    EXPECT_NEAR(RectTransform::Of(cell).Size().x, 20.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, OnlyChangedNodesAreLaidOutAgain) {
    GameObject& group = Group();
    auto& row = group.AddComponent<HorizontalLayoutGroup>();
    row.SetControlChildSize(true, true);
    GameObject& first = Child(group, 50);
    GameObject& second = Child(group, 70);
    // Starts outside the group with its width already set, so joining the group later is the one
    // thing that changes.
    GameObject& spare = Node(Root(), "spare");
    spare.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 30.0f);
    Text& label = Node(Root(), "label").AddComponent<Text>();
    auto& probe = Node(Root(), "probe").AddComponent<LayoutProbe>();
    // A pass that moves something is checked by one more.
    auto settle = [&] {
        _ui.UpdateLayout();
        _ui.UpdateLayout();
    };
    settle();

    const int settled = probe.passes;
    // A running total shared by all layout, so it means something only as a difference between two
    // readings.
    const std::uint64_t settledRuns = LayoutRebuilder::NodesLaidOut();
    _ui.UpdateLayout();
    _ui.UpdateLayout();
    EXPECT_EQ(probe.passes, settled) << "nothing changed";
    EXPECT_EQ(LayoutRebuilder::NodesLaidOut(), settledRuns) << "nothing changed";

    // One step of the table: what to change, and how to see that the layout followed.
    struct Change {
        const char* name;
        std::function<void()> make;
        std::function<void()> check;
    };
    // The steps build on one another, so their order matters. First grows to 60, which puts second
    // at 100 + 60 = 160; spare then follows second's 70 at 230. Switching first off brings second
    // back to 100, and the padding of 10 moves it to 110. The text belongs to no group, so nothing
    // is placed by it and its check is empty.
    const Change changes[] = {
        {"a preferred size",
         [&] { first.GetComponent<LayoutElement>()->SetPreferredSize(RectAxis::Horizontal, 60.0f); },
         [&] { EXPECT_NEAR(WorldOf(second).min.x, 160.0f, 1e-3f); }},
        {"a move on a placed child's transform",
         [&] {
             // Writes to the transform behind the group's back. The group has to notice and put
             // the child back at 160.
             second.GetTransform().SetLocalPosition({0.0f, 0.0f});
         },
         [&] { EXPECT_NEAR(WorldOf(second).min.x, 160.0f, 1e-3f); }},
        {"a child joining the group", [&] { spare.SetParent(&group, false); },
         [&] { EXPECT_NEAR(WorldOf(spare).min.x, 230.0f, 1e-3f); }},
        {"a child switched off", [&] { first.SetActive(false); },
         [&] { EXPECT_NEAR(WorldOf(second).min.x, 100.0f, 1e-3f); }},
        {"a group setting",
         [&] {
             row.SetPadding({10, 0, 0, 0});
         },
         [&] { EXPECT_NEAR(WorldOf(second).min.x, 110.0f, 1e-3f); }},
        {"a text", [&] { label.SetText("longer"); }, [] {}},
    };
    for (const Change& change : changes) {
        const std::uint64_t before = LayoutRebuilder::NodesLaidOut();
        change.make();
        settle();
        // Shows that the change led to layout work, which the text step has no other way to prove.
        EXPECT_GT(LayoutRebuilder::NodesLaidOut(), before) << change.name;
        change.check();
        const std::uint64_t after = LayoutRebuilder::NodesLaidOut();
        // One more pass with nothing new must not add to the total, or the layout would never come
        // to rest.
        _ui.UpdateLayout();
        EXPECT_EQ(LayoutRebuilder::NodesLaidOut(), after) << change.name << ": settled";
        // The probe's node is beside the changes, under no group: it is left alone.
        EXPECT_EQ(probe.passes, settled) << change.name;
    }
}

TEST_F(LayoutGroupTest, TemplateListIsLaidOutBeforeTheFirstDraw) {
    _ui.GetLocalization().LoadFolder(Assets::DefaultRoot() / "ui/test/localization");
    GameObject* view = _ui.Instantiate("ui/test/view_main", Root());
    ASSERT_NE(view, nullptr);

    // No rebuild is asked for: this one frame has to do the layout by itself.
    Frame();

    GameObject* second = view->Find("list/second");
    ASSERT_NE(second, nullptr);
    // List: 600 wide, 400 tall, centred 300 above the middle; padding 10, rows 80 and 20 apart.
    const Rect row = RectTransform::Of(*second).WorldRect();
    // The list's 600 less the padding of 10 on both sides. For the top edge below, the middle of
    // the screen is at y = 960, so the list's top is at 1460, the first row's at 1450 and the
    // second's at 1350.
    EXPECT_NEAR(row.size.x, 580.0f, 1e-3f);
    EXPECT_NEAR(row.Max().y, 960.0f + 300.0f + 200.0f - 10.0f - 80.0f - 20.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
