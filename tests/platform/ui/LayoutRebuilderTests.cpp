/*
 * Checks that laying out just the marked parts of a screen ends in the same rectangles as laying
 * out the whole of it, and that the marked way does little work. Build makes one large screen; the
 * comparing test builds it twice, under the fixture's canvas and under a second one, gives both
 * the same changes and walks the two trees side by side. LayOut marks the second canvas dirty
 * before each update, so that tree is the yardstick. The other tests use a single tree and let the
 * layout settle over a few updates before they measure a node count or a position.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

// One copy of a screen: a header row, a list of rows with wrapped texts, a
// grid, a bubble that fits its text, a scroll content that fits its items and
// a toolbar whose group leaves its children their own sizes.
struct ScreenTree {
    GameObject* screen = nullptr;
    GameObject* header = nullptr;
    Text* title = nullptr;
    Text* coins = nullptr;
    GameObject* list = nullptr;
    // Filled in call order by Row, so rows[i] and descriptions[i] belong to the same row. A node
    // that a change moves or destroys keeps its entry, so an entry must not be used after its node
    // is destroyed.
    std::vector<GameObject*> rows;
    std::vector<Text*> descriptions;
    GameObject* grid = nullptr;
    std::vector<GameObject*> cells;
    GameObject* bubble = nullptr;
    Text* bubbleTitle = nullptr;
    Text* bubbleBody = nullptr;
    GameObject* content = nullptr;
    std::vector<GameObject*> items;
    GameObject* toolbar = nullptr;
    Text* badge = nullptr;
    GameObject* note = nullptr;
};

class LayoutRebuilderTest : public ui_tests::UiFixture {
protected:
    // With the anchors on the parent's corners the size delta is what the node is larger than its
    // parent, hence the minus sign. The inset counts both sides together: {20, 40} makes the node
    // 20 narrower and 40 lower than the parent.
    GameObject& Stretch(GameObject& parent, std::string name, glm::vec2 inset = {0, 0}) {
        return Node(parent, std::move(name), {0, 0}, {1, 1}, {0, 0}, -inset);
    }

    // The text goes on a child that fills the parent. The parents used here have no layout group,
    // so the text's own width does not travel up into the rows, the grid or the scroll content.
    Text& Label(GameObject& parent, std::string name, std::string text, float size = 28.0f) {
        Text& label = Stretch(parent, std::move(name)).AddComponent<Text>();
        label.SetText(std::move(text));
        label.SetFontSize(size);
        return label;
    }

    GameObject& Row(ScreenTree& s, int index) {
        GameObject& row = Node(*s.list, "row" + std::to_string(index));
        row.AddComponent<Image>();
        // A floor for the height. The preferred height still comes from the group below, so a row
        // grows when its texts need more than 60.
        row.AddComponent<LayoutElement>().SetMinSize(RectAxis::Vertical, 60.0f);
        auto& line = row.AddComponent<HorizontalLayoutGroup>();
        line.SetControlChildSize(true, true);
        // Without forced expansion in width the spare width is left to the flexible info column,
        // while badge and button stay at the 60 and 160 they ask for.
        line.SetChildForceExpand(false, true);
        line.SetPadding({8, 8, 4, 4});
        line.SetSpacing(6.0f);
        Node(row, "badge").AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 60.0f);
        GameObject& info = Node(row, "info");
        // The width this column is left with decides where the description wraps, so the row's
        // height depends on the result of its horizontal layout.
        info.AddComponent<LayoutElement>().SetFlexibleSize(RectAxis::Horizontal, 1.0f);
        auto& column = info.AddComponent<VerticalLayoutGroup>();
        column.SetControlChildSize(true, true);
        column.SetSpacing(2.0f);
        Text& name = Node(info, "name").AddComponent<Text>();
        name.SetText("Barracks " + std::to_string(index));
        Text& description = Node(info, "description").AddComponent<Text>();
        description.SetText("Trains fighters a little faster for every level");
        description.SetFontSize(18.0f);
        GameObject& button = Node(row, "button");
        button.AddComponent<Image>();
        button.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 160.0f);
        Label(button, "label", "Upgrade", 20.0f);
        s.rows.push_back(&row);
        s.descriptions.push_back(&description);
        return row;
    }

    // The grid gives its cells a fixed size, so the count's text has no say in the cell's
    // rectangle.
    GameObject& Cell(ScreenTree& s, int index) {
        GameObject& cell = Node(*s.grid, "cell" + std::to_string(index));
        cell.AddComponent<Image>();
        Label(cell, "count", std::to_string(index * 7));
        s.cells.push_back(&cell);
        return cell;
    }

    GameObject& Item(ScreenTree& s, int index) {
        GameObject& item = Node(*s.content, "item" + std::to_string(index));
        // Each index gives another height, so two items placed in the wrong order show up in the
        // rectangles. The four built items ask for 50, 51, 52 and 53; with three gaps of 3 the
        // content becomes 215 high.
        item.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Vertical, 50.0f + index);
        Label(item, "text", "Quest " + std::to_string(index));
        s.items.push_back(&item);
        return item;
    }

    // Both trees must come from this method with the children added in the same order, because
    // Collect pairs nodes by child index. The pointers returned belong to nodes under root and are
    // good only while those nodes live.
    ScreenTree Build(GameObject& root) {
        ScreenTree s;
        s.screen = &Stretch(root, "screen");

        // The pivot is central, so a centre 60 below the top edge and a height of 120 make a band
        // that touches the top; the width delta of -20 leaves 10 free on each side.
        s.header = &Node(*s.screen, "header", {0, 1}, {1, 1}, {0, -60}, {-20, 120});
        auto& header = s.header->AddComponent<HorizontalLayoutGroup>();
        header.SetControlChildSize(true, true);
        header.SetChildForceExpand(false, true);
        header.SetPadding({10, 10, 10, 10});
        header.SetSpacing(8.0f);
        header.SetChildAlignment(TextAnchor::MiddleLeft);
        Node(*s.header, "icon").AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 100.0f);
        GameObject& title = Node(*s.header, "title");
        s.title = &title.AddComponent<Text>();
        s.title->SetText("Level 12");
        // The title takes what the others leave, so a wider wallet makes it narrower although its
        // own text did not change.
        title.AddComponent<LayoutElement>().SetFlexibleSize(RectAxis::Horizontal, 1.0f);
        // A group inside the header's group: a change of the amount has to pass through the wallet
        // to the header before the title can be placed again.
        GameObject& wallet = Node(*s.header, "wallet");
        auto& walletLine = wallet.AddComponent<HorizontalLayoutGroup>();
        walletLine.SetControlChildSize(true, true);
        walletLine.SetSpacing(4.0f);
        Node(wallet, "coin").AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 40.0f);
        s.coins = &Node(wallet, "amount").AddComponent<Text>();
        s.coins->SetText("1500");

        // On a 1080 by 1920 screen this is 1040 by 1500. The centre sits 40 up, which leaves 170
        // free above the list and 250 below.
        s.list = &Node(*s.screen, "list", {0, 0}, {1, 1}, {0, 40}, {-40, -420});
        auto& column = s.list->AddComponent<VerticalLayoutGroup>();
        column.SetControlChildSize(true, true);
        // Rows share the full width but keep the height they ask for, so a row that grows pushes
        // down the rows after it.
        column.SetChildForceExpand(true, false);
        column.SetPadding({12, 12, 12, 12});
        column.SetSpacing(6.0f);
        for (int i = 0; i < 5; ++i) {
            Row(s, i);
        }

        s.grid = &Node(*s.screen, "grid", {0.5f, 0}, {0.5f, 0}, {0, 170}, {620, 300});
        auto& grid = s.grid->AddComponent<GridLayoutGroup>();
        grid.SetCellSize({120, 80});
        grid.SetSpacing({10, 10});
        grid.SetChildAlignment(TextAnchor::UpperCenter);
        for (int i = 0; i < 7; ++i) {
            Cell(s, i);
        }

        // The fitter replaces the size of {10, 10}. With the pivot at the top left that corner
        // stays in place, and the bubble grows to the right and downwards.
        s.bubble = &Node(*s.screen, "bubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 300}, {10, 10}, {0, 1});
        s.bubble->AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
        auto& bubble = s.bubble->AddComponent<VerticalLayoutGroup>();
        bubble.SetControlChildSize(true, true);
        bubble.SetPadding({16, 16, 12, 12});
        s.bubbleTitle = &Node(*s.bubble, "title").AddComponent<Text>();
        s.bubbleTitle->SetText("Tip");
        GameObject& body = Node(*s.bubble, "body");
        s.bubbleBody = &body.AddComponent<Text>();
        s.bubbleBody->SetText("Towers shoot the nearest enemy first");
        s.bubbleBody->SetFontSize(20.0f);
        // The element's width overrides the one the text would ask for on a single line, so the
        // body wraps and the bubble's height follows from the number of lines.
        body.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 260.0f);

        GameObject& viewport = Node(*s.screen, "viewport", {0, 0}, {0.4f, 0.3f}, {0, 0}, {0, 0}, {0, 0});
        s.content = &Node(viewport, "content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
        // The width comes from the anchors, which span the viewport, so the fitter must leave it
        // alone. The height is fitted, and the pivot on the top edge makes the content grow
        // downwards.
        s.content->AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
        auto& items = s.content->AddComponent<VerticalLayoutGroup>();
        items.SetControlChildSize(true, true);
        items.SetSpacing(3.0f);
        for (int i = 0; i < 4; ++i) {
            Item(s, i);
        }

        s.toolbar = &Node(*s.screen, "toolbar", {0.6f, 0}, {1, 0.2f}, {0, 0}, {0, 0});
        auto& tools = s.toolbar->AddComponent<HorizontalLayoutGroup>();
        tools.SetChildAlignment(TextAnchor::MiddleCenter);
        tools.SetSpacing(10.0f);
        Node(*s.toolbar, "settings", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {70, 70});
        GameObject& badge = Node(*s.toolbar, "badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, 30});
        // The toolbar's group places the badge but does not size it; the size comes from this
        // fitter. A new text therefore changes the size first, and the group has to place its
        // children again afterwards.
        badge.AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
        s.badge = &badge.AddComponent<Text>();
        s.badge->SetText("3");

        // A text as wide as its panel, as tall as its lines: the panel's width reaches it by its anchors.
        s.note = &Node(*s.screen, "note", {0, 0.5f}, {0, 0.5f}, {200, -200}, {360, 200});
        // The text is 20 narrower than its panel, 340 for a panel of 360, and the height of 40
        // gives way to the fitted one. The panel has no layout group, so its resize alone must
        // cause the text to be fitted again.
        GameObject& noteText = Node(*s.note, "text", {0, 1}, {1, 1}, {0, 0}, {-20, 40}, {0.5f, 1});
        noteText.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
        Text& note = noteText.AddComponent<Text>();
        note.SetText("Gold mines pay out every ten seconds while you hold them");
        note.SetFontSize(24.0f);
        return s;
    }

    // Every node below a and b, pairwise in tree order (inactive ones included).
    static void Collect(GameObject& a, GameObject& b, std::vector<std::pair<GameObject*, GameObject*>>& out) {
        out.emplace_back(&a, &b);
        // A failed ASSERT returns from this call only, which is why the pairs go out through a
        // parameter. The children of the differing node are then left out, while its siblings are
        // still paired and compared.
        ASSERT_EQ(a.ChildCount(), b.ChildCount()) << a.Path();
        for (int i = 0; i < a.ChildCount(); ++i) {
            Collect(*a.GetChild(i), *b.GetChild(i), out);
        }
    }

    // The world rectangles of the two trees, node by node.
    static void ExpectSameRects(GameObject& laidOut, GameObject& reference, const std::string& when) {
        // The comparison is exact, without a tolerance, so a marked layout that is off by a
        // rounding step fails as well.
        std::vector<std::pair<GameObject*, GameObject*>> nodes;
        Collect(laidOut, reference, nodes);
        for (auto [a, b] : nodes) {
            const Rect ra = RectTransform::Of(*a).WorldRect();
            const Rect rb = RectTransform::Of(*b).WorldRect();
            EXPECT_EQ(ra.min, rb.min) << when << ": " << a->Path();
            EXPECT_EQ(ra.size, rb.size) << when << ": " << a->Path();
            // Equal rectangles do not prove equal local positions, since another pivot could give
            // the same rectangle.
            EXPECT_EQ(a->GetTransform().LocalPosition(), b->GetTransform().LocalPosition())
                << when << ": " << a->Path();
        }
    }

    // Lays out a frame: the reference canvas whole, as every frame did before, the other by its marks.
    void LayOut() {
        // The mark must be set before the update. Without it both trees would be laid out by their
        // marks, and a mistake common to both would pass as agreement.
        _reference.MarkLayoutDirty();
        _ui.UpdateLayout();
    }

    // Counts the node itself too, so a leaf gives 1.
    static int CountNodes(const GameObject& node) {
        int count = 1;
        for (int i = 0; i < node.ChildCount(); ++i) {
            count += CountNodes(*node.GetChild(i));
        }
        return count;
    }

    // Set up after the base fixture, whose UI system and scene it needs. Both canvases belong to
    // the same system, so one UpdateLayout serves both trees.
    Canvas& _reference = _ui.CreateCanvas(_scene, "Reference");
};

// The changes pile up on the same two trees, so each one is tested on the state its predecessors
// left. Two layouts come first because some sizes settle only in a later frame.
TEST_F(LayoutRebuilderTest, MarkedSubtreesGiveTheRectanglesOfAWholeLayout) {
    ScreenTree a = Build(Root());
    ScreenTree b = Build(_reference.GetGameObject());
    LayOut();
    LayOut();
    ExpectSameRects(*a.screen, *b.screen, "built");

    struct Change {
        const char* name;
        std::function<void(ScreenTree&)> make;
    };
    // Captured by reference below, so a change reads the number it has when it runs, not when the
    // table is made.
    int added = 100;
    // The order matters: the row switched on is the one switched off before, and rows[4] loses its
    // badge element before the row itself is destroyed. No later change may touch rows[4].
    const Change changes[] = {
        {"a title's text", [](ScreenTree& s) { s.title->SetText("Level 12 of the long northern campaign"); }},
        {"a counter in a nested group", [](ScreenTree& s) { s.coins->SetText("1500000"); }},
        {"a wrapped text grows a line",
         [](ScreenTree& s) {
             // More lines at the same width: the new height has to travel from the description
             // through its column and row to the list, which moves the rows below.
             s.descriptions[2]->SetText(
                 "Trains fighters a little faster for every level, and the "
                 "next level trains them faster still");
         }},
        {"a preferred size",
         [](ScreenTree& s) {
             // From 60 to 90, which the flexible info column pays for with 30 of its width.
             s.rows[1]->Find("badge")->GetComponent<LayoutElement>()->SetPreferredSize(RectAxis::Horizontal,
                                                                                       90);
         }},
        {"a row switched off", [](ScreenTree& s) { s.rows[0]->SetActive(false); }},
        {"the row switched on", [](ScreenTree& s) { s.rows[0]->SetActive(true); }},
        {"a row added", [&](ScreenTree& s) { Row(s, added); }},
        {"a grid cell added", [&](ScreenTree& s) { Cell(s, added); }},
        {"an item added to the fitted content", [&](ScreenTree& s) { Item(s, added); }},
        {"a row moved into the scroll content",
         [](ScreenTree& s) { s.rows[3]->SetParent(s.content, false); }},
        {"a cell moved out of the grid", [](ScreenTree& s) { s.cells[2]->SetParent(s.screen, false); }},
        {"an item moved into the bubble", [](ScreenTree& s) { s.items[1]->SetParent(s.bubble, false); }},
        {"the list resized",
         [](ScreenTree& s) {
             // On a 1080 by 1920 screen the list shrinks from 1040 by 1500 to 880 by 1420, so the
             // rows get a new width and their texts may wrap anew.
             RectTransform::Of(*s.list).SetSizeDelta({-200, -500});
         }},
        {"a panel narrowed under its stretched wrapped text",
         [](ScreenTree& s) {
             // The panel goes from 360 to 180 and the text in it from 340 to 160, so it needs more
             // lines and a new height.
             RectTransform::Of(*s.note).SetSizeDelta({180, 200});
         }},
        {"the grid narrowed to fewer columns",
         [](ScreenTree& s) {
             // Four cells of 120 with gaps of 10 take 510 and fit into the former 620, where five
             // would take 640. In 400 three fit, with 380.
             RectTransform::Of(*s.grid).SetSizeDelta({400, 300});
         }},
        {"a row taken out of the layout",
         [](ScreenTree& s) { s.rows[2]->GetComponent<LayoutElement>()->SetIgnoreLayout(true); }},
        {"a layout element removed",
         [](ScreenTree& s) { DestroyImmediate(*s.rows[4]->Find("badge")->GetComponent<LayoutElement>()); }},
        {"a fitter added to a toolbar child",
         [](ScreenTree& s) {
             // This child had a fixed 70 by 70. The new fitter takes its size from the new text,
             // and the toolbar must then place both children again.
             GameObject* settings = s.toolbar->Find("settings");
             settings->AddComponent<Text>().SetText("Settings");
             settings->AddComponent<ContentSizeFitter>().SetFit(FitMode::PreferredSize,
                                                                FitMode::PreferredSize);
         }},
        {"a fitted child of an uncontrolling group grows", [](ScreenTree& s) { s.badge->SetText("12 new"); }},
        {"the content's group switched off",
         [](ScreenTree& s) { s.content->GetComponent<VerticalLayoutGroup>()->SetEnabled(false); }},
        {"the content's group switched on",
         [](ScreenTree& s) { s.content->GetComponent<VerticalLayoutGroup>()->SetEnabled(true); }},
        {"a group's spacing",
         [](ScreenTree& s) { s.list->GetComponent<VerticalLayoutGroup>()->SetSpacing(20.0f); }},
        {"a font size", [](ScreenTree& s) { s.bubbleTitle->SetFontSize(40.0f); }},
        {"a placed row moved on its transform",
         [](ScreenTree& s) {
             // The list has already given this row a place, so the hand-made move competes with
             // the group's. Both ways of laying out must settle it alike.
             s.rows[1]->GetTransform().SetLocalPosition({5.0f, 5.0f});
         }},
        {"a row destroyed", [](ScreenTree& s) { DestroyImmediate(*s.rows[4]); }},
        {"the bubble's body rewritten", [](ScreenTree& s) { s.bubbleBody->SetText("Short"); }},
    };
    for (const Change& change : changes) {
        change.make(a);
        change.make(b);
        // Raised after both trees took the change, so both get the same number. The three changes
        // that use it come seventh to ninth and make row106, cell107 and item108, the last asking
        // for a height of 158.
        ++added;
        // Frame by frame, including the frames in which a layout settles.
        for (int frame = 0; frame < 3; ++frame) {
            LayOut();
            ExpectSameRects(*a.screen, *b.screen,
                            std::string(change.name) + ", frame " + std::to_string(frame));
        }
    }
}

// Measures the work as a difference of the running count. The 40 extra rows make the tree large
// enough to tell a partial layout from a whole one.
TEST_F(LayoutRebuilderTest, AChangedLabelLaysOutItsRowAndTheGroupsAboveIt) {
    ScreenTree s = Build(Root());
    for (int i = 0; i < 40; ++i) {
        Row(s, 10 + i);
    }
    _ui.UpdateLayout();
    _ui.UpdateLayout();
    const std::uint64_t before = LayoutRebuilder::NodesLaidOut();

    // Index 20 is not row20: five rows come from Build and the others are numbered from 10, so
    // this is row25.
    s.rows[20]->Find("info/name")->GetComponent<Text>()->SetText("Barracks level 20 of 20");
    _ui.UpdateLayout();
    _ui.UpdateLayout();

    // The name, its column, its row and the list, on two axes, and perhaps once more to settle.
    const std::uint64_t ran = LayoutRebuilder::NodesLaidOut() - before;
    // Guards the upper bound below, which would also hold if the change had not been noticed and
    // nothing had run.
    EXPECT_GT(ran, 0u);
    // The tree has 45 rows of 7 nodes and 41 other nodes, 356 in all, so the limit is 35. Four
    // nodes on two axes make 8, or 16 when they run twice.
    EXPECT_LT(ran, static_cast<std::uint64_t>(CountNodes(*s.screen)) / 10);
}

TEST_F(LayoutRebuilderTest, AnUnchangedFrameDoesNoLayoutWork) {
    ScreenTree s = Build(Root());
    // The toolbar's fitted badge settles over three frames: fitted, placed, checked.
    for (int frame = 0; frame < 3; ++frame) {
        _ui.UpdateLayout();
    }
    const std::uint64_t before = LayoutRebuilder::NodesLaidOut();

    for (int frame = 0; frame < 3; ++frame) {
        _ui.UpdateLayout();
    }
    // Values set to what they are already mark nothing.
    s.title->SetText("Level 12");
    // The title, this size and the spacing repeat the values in Build and must be changed together
    // with them; otherwise they become real changes and the count rises.
    RectTransform::Of(*s.grid).SetSizeDelta({620, 300});
    s.list->GetComponent<VerticalLayoutGroup>()->SetSpacing(6.0f);
    _ui.UpdateLayout();

    EXPECT_EQ(LayoutRebuilder::NodesLaidOut(), before);
}

TEST_F(LayoutRebuilderTest, ComponentsAddedAndRemovedAreFoundAgain) {
    GameObject& group = Node(Root(), "group", {0, 0}, {0, 0}, {100, 100}, {900, 200}, {0, 0});
    group.AddComponent<HorizontalLayoutGroup>().SetControlChildSize(true, true);
    GameObject& first = Node(group, "first");
    first.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 50.0f);
    GameObject& second = Node(group, "second");
    second.AddComponent<LayoutElement>().SetPreferredSize(RectAxis::Horizontal, 70.0f);
    _ui.UpdateLayout();
    _ui.UpdateLayout();
    // The group starts at x = 100 and the first child is 50 wide, so the second begins at 150. An
    // ASSERT, because the rest means nothing if this start is wrong.
    ASSERT_NEAR(RectTransform::Of(second).WorldRect().min.x, 150.0f, 1e-3f);

    // The text joins while the element still sets the width. Only once the element is gone can the
    // text's width count, so both the new and the lost component must be noticed.
    auto& wider = first.AddComponent<Text>();
    wider.SetText("a label much wider than fifty");
    DestroyImmediate(*first.GetComponent<LayoutElement>());
    _ui.UpdateLayout();
    _ui.UpdateLayout();

    // The text's width now places the second child, with no element to override it.
    EXPECT_NEAR(RectTransform::Of(second).WorldRect().min.x, 100.0f + wider.Measure().x, 1e-3f);
    // Were the text exactly 50 wide, the check above would pass even with the removed element
    // still in effect.
    EXPECT_GT(wider.Measure().x, 50.0f);
}

}  // namespace
}  // namespace platform
