/*
 * Drives a scrolling view and a row-reusing list with simulated presses, moves and frames, then
 * reads where the content ends up in world units. The first fixture builds a viewport with content
 * inside it; the second puts a list on that same view, starts from content of zero height and lets
 * the list size it. A test has to call the build method before anything else, because the
 * fixture's pointers are null until then. Heights grow upwards, and the screen's centre lies at
 * 540, 960.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

using ui_tests::UiFixture;

// A 400x600 viewport at the screen's centre with a content of 400 x contentHeight pinned to its top.
class ScrollViewTest : public UiFixture {
protected:
    void Build(float contentHeight) {
        GameObject& viewport = ImageAt(Root(), "viewport", {0, 0}, {400, 600}).GetGameObject();
        viewport.AddComponent<RectMask>();
        _view = &viewport.AddComponent<ScrollView>();
        GameObject& content =
            Node(viewport, "content", {0, 1}, {1, 1}, {0, 0}, {0, contentHeight}, {0.5f, 1});
        _content = &RectTransform::Of(content);
        _view->SetContent(_content);
    }

    // The content hangs from its top edge, so this value grows by exactly the distance scrolled:
    // ViewTop means unscrolled, ViewTop + 200 means scrolled by 200.
    float ContentTop() const { return _content->WorldRect().Max().y; }
    static constexpr float ViewTop = 960.0f + 300.0f;

    // Takes offsets from the screen's centre. The last move already lands on the end point, so the
    // release adds no further movement; 200 in 4 steps gives four moves of 50.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(Screen(from));
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Screen(from + (to - from) * (static_cast<float>(i) / steps)));
        }
        Release(Screen(to));
    }

    ScrollView* _view = nullptr;
    RectTransform* _content = nullptr;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAndKeepsItInside) {
    Build(1500);
    // With inertia on, the content could keep moving after the release, and the exact positions
    // below would not hold.
    _view->SetInertia(false);

    // The scroll range is 1500 - 600 = 900, so this stays inside it. The next drag asks for 200 +
    // 1400 = 1600 and is held at 900; the last asks for 900 - 1400 and is held at 0.
    Drag({0, 0}, {0, 200}, 4);
    EXPECT_NEAR(ContentTop(), ViewTop + 200.0f, 1e-3f);

    // Past the end: the bottom edge stops at the viewport's bottom.
    Drag({0, -200}, {0, 1200}, 7);
    EXPECT_NEAR(_content->WorldRect().min.y, 960.0f - 300.0f, 1e-3f);
    // The vertical value runs from 1 at the top of the content to 0 at its bottom.
    EXPECT_NEAR(_view->NormalizedPosition().y, 0.0f, 1e-4f);

    // Back past the start: the top edge stops at the viewport's top.
    Drag({0, 200}, {0, -1200}, 7);
    EXPECT_NEAR(ContentTop(), ViewTop, 1e-3f);
    EXPECT_NEAR(_view->NormalizedPosition().y, 1.0f, 1e-4f);
}

TEST_F(ScrollViewTest, HorizontalMovementIsIgnoredByAVerticalList) {
    Build(1500);
    _view->SetInertia(false);

    Drag({0, 0}, {150, 100}, 3);

    // The content is as wide as the viewport, so its left edge has to stay at 540 - 200 = 340
    // although the pointer went 150 sideways.
    EXPECT_NEAR(_content->WorldRect().min.x, 540.0f - 200.0f, 1e-3f);
    EXPECT_NEAR(ContentTop(), ViewTop + 100.0f, 1e-3f);
}

TEST_F(ScrollViewTest, AfterReleaseTheContentCoastsSlowsAndStops) {
    // 5000 tall leaves a range of 4400, of which the drag uses only 300.
    Build(5000);

    Drag({0, -200}, {0, 100}, 3);
    const float released = ContentTop();
    Frame();
    const float firstStep = ContentTop() - released;
    // The single frame after these thirty is measured on its own, so that one frame's movement is
    // compared with one frame's movement.
    Frame(30);
    const float laterStep = ContentTop();
    Frame();
    const float lastStep = ContentTop() - laterStep;
    Frame(600);

    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(lastStep, firstStep);
    // An exact comparison: the velocity has to become zero, and a tiny remainder would fail.
    EXPECT_EQ(_view->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewportStaysAtTheTop) {
    Build(200);

    // Inertia stays on here, so the ten frames that follow also show that the release does not
    // carry the content away.
    Drag({0, 0}, {0, -150}, 3);
    Frame(10);

    EXPECT_NEAR(ContentTop(), ViewTop, 1e-3f);
    // 200 of content in 600 of viewport leaves nothing to scroll, and the position then reads as
    // the top, 1.
    EXPECT_NEAR(_view->NormalizedPosition().y, 1.0f, 1e-4f);
}

TEST_F(ScrollViewTest, NormalizedPositionMovesTheContentAndIsReported) {
    Build(1600);
    std::vector<glm::vec2> reported;
    // Subscribed after Build, so the single report expected below can only come from the call that
    // sets the position.
    _view->ValueChanged.Subscribe([&](glm::vec2 position) { reported.push_back(position); });

    _view->SetNormalizedPosition({0.0f, 0.25f});

    // Range 1000: a quarter up from the bottom end is 750 below the top.
    EXPECT_NEAR(ContentTop(), ViewTop + 750.0f, 1e-3f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-4f);
}

TEST_F(ScrollViewTest, ButtonsInsideStillClickWhenTappedAndScrollWhenDragged) {
    Build(1500);
    _view->SetInertia(false);
    // Its top 50 below the content's top: centred 200 above the screen's middle.
    GameObject& row =
        Node(_content->GetGameObject(), "row", {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100}, {0.5f, 1});
    row.AddComponent<Image>();
    int clicks = 0;
    row.AddComponent<Button>().Clicked.Subscribe([&] { ++clicks; });

    // The row spans 250 down to 150 above the centre, so 200 hits its middle. The drag starts on
    // the same spot, yet the click count must stay at 1 while the content moves by 100.
    Tap(Screen({0, 200}));
    Drag({0, 200}, {0, 300}, 2);

    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ContentTop(), ViewTop + 100.0f, 1e-3f);
}

// Counts how many rows get made and notes which indices get bound, which separates reusing a row
// from creating one.
class RecyclingListTest : public ScrollViewTest {
protected:
    void BuildList(int count) {
        Build(0);
        _view->SetInertia(false);
        _list = &_view->GetGameObject().AddComponent<RecyclingList>();
        _list->SetScrollView(_view);
        _list->SetItemSize(100.0f);
        _list->SetSpacing(10.0f);
        // The first callback makes a row and the second fills it for an index. The second needs a
        // text part called "label" in the row's prefab.
        _list->Setup(
            [this](RectTransform& content) {
                ++_made;
                return _ui.Instantiate("ui/test/row", content.GetGameObject());
            },
            [this](int index, GameObject& row) {
                _bound.push_back(index);
                FindPart<Text>(row, "label")->SetText("Row " + std::to_string(index));
            });
        _list->SetCount(count);
        // Lays the rows out at once, so tests can look at them without running a frame.
        _list->UpdateRows();
    }

    RecyclingList* _list = nullptr;
    int _made = 0;
    std::vector<int> _bound;
};

TEST_F(RecyclingListTest, OnlyTheRowsOnScreenAreMade) {
    BuildList(1000);

    // 600 tall at 110 a row: rows 0..5 show, plus one spare below.
    EXPECT_EQ(_list->FirstVisible(), 0);
    // Row 5 spans 550 to 650 and is still partly in view; row 6 starts at 660 and is the spare.
    EXPECT_EQ(_list->LastVisible(), 6);
    EXPECT_EQ(_made, 7);
    EXPECT_NEAR(_content->Size().y, 1000 * 100.0f + 999 * 10.0f, 1e-1f);
}

TEST_F(RecyclingListTest, ScrollingRebindsRowsWithoutMakingMore) {
    BuildList(1000);
    // Forgets the bindings made while building, so the count of 500 below covers this scroll
    // alone.
    _bound.clear();

    _list->ScrollTo(500);

    // Rows 500 to 505 show, with one spare at each end. That is 8 rows against the 7 at the top,
    // where no row exists above, so at most one more may be made.
    EXPECT_EQ(_list->FirstVisible(), 499);
    EXPECT_EQ(_list->LastVisible(), 506);
    EXPECT_LE(_made, 8);
    EXPECT_EQ(std::count(_bound.begin(), _bound.end(), 500), 1);
    GameObject* shown = _ui.Events().RaycastTop(Screen({0, 300 - 50}));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(FindPart<Text>(*shown, "label")->DisplayedText(), "Row 500");
}

TEST_F(RecyclingListTest, AShorterListHidesTheRowsItNoLongerNeeds) {
    // Ten items need seven rows here, so five of them have to go once only two items remain.
    BuildList(10);

    _list->SetCount(2);
    _list->UpdateRows();

    int active = 0;
    for (int i = 0; i < _content->GetGameObject().ChildCount(); ++i) {
        active += _content->GetGameObject().GetChild(i)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 2);
}

// Where item index's start edge lies below the viewport's top edge now.
float ItemTop(const RecyclingList& list, int index) {
    // The scroll position counts items, not units: at 498, item 500 lies 2 * 110 = 220 down. Holds
    // only without start padding.
    return (static_cast<float>(index) - list.ScrollPosition()) * 110.0f;
}

// The last three cases ask for places beyond the content's ends and get the nearest possible one.
// Item 1 at alignment 1 would need a scroll of -390, so it stays at 110; item 999 stops with its
// end on the viewport's bottom, at 500.
TEST_F(RecyclingListTest, JumpsPutTheItemAtTheAlignmentWithinTheContent) {
    struct Case {
        int index;
        float alignment;
        float top;  // the item's start edge below the viewport's top
    };
    // 600 tall, 100 rows at a stride of 110: 0.5 centres a row at 250, 1 puts it at 500.
    const Case cases[] = {{500, 0.0f, 0.0f}, {500, 0.5f, 250.0f}, {500, 1.0f, 500.0f},
                          {0, 0.5f, 0.0f},   {1, 1.0f, 110.0f},   {999, 0.0f, 600.0f - 100.0f}};
    BuildList(1000);
    for (const Case& c : cases) {
        // No frame runs between the jump and the checks, so the jump itself has to bind the rows.
        _list->JumpTo(c.index, c.alignment);

        EXPECT_NEAR(ItemTop(*_list, c.index), c.top, 0.05f) << c.index << " at " << c.alignment;
        GameObject* shown = _ui.Events().RaycastTop(Screen({0, 300 - c.top - 50}));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(FindPart<Text>(*shown, "label")->DisplayedText(), "Row " + std::to_string(c.index));
    }
}

TEST_F(RecyclingListTest, EndPaddingLetsTheLastRowReachTheMiddle) {
    BuildList(1000);
    // Without the 250 at the end the row could get no higher than 500 below the viewport's top.
    // With it the content is 110270 tall, and the furthest scroll, 109670, puts the row exactly at
    // 250.
    _list->SetPadding(30.0f, 250.0f);

    _list->JumpTo(999, 0.5f);

    // The row's start edge: 30 of padding, 999 strides, less what has been scrolled.
    EXPECT_NEAR(30.0f + 999 * 110.0f - _list->ScrollPosition() * 110.0f, 250.0f, 0.05f);
    EXPECT_NEAR(_list->CellOffset(), 30.0f / 600.0f, 1e-5f);
    GameObject* shown = _ui.Events().RaycastTop(Screen({0, 0}));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(FindPart<Text>(*shown, "label")->DisplayedText(), "Row 999");
}

TEST_F(RecyclingListTest, AnAnimatedScrollEasesToTheItemAndReportsEachMove) {
    BuildList(1000);
    std::vector<float> reported;
    _list->ValueChanged.Subscribe(
        [&](float position) { reported.push_back(_list->ToScrollPosition(position)); });

    _list->ScrollTo(100, 0.0f, 0.5f, Ease::Linear);
    // Fifteen frames are half of the 0.5 seconds, so a linear scroll to 100 should be near 50.
    Frame(15);
    const float halfway = _list->ScrollPosition();
    Frame(30);

    EXPECT_NEAR(halfway, 50.0f, 2.5f);
    EXPECT_FALSE(_list->IsScrolling());
    EXPECT_NEAR(_list->ScrollPosition(), 100.0f, 0.01f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 100.0f, 0.01f);
    // Sorted reports mean the scroll never stepped backwards on its way.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(_list->FirstVisible(), 99);
}

TEST_F(RecyclingListTest, AJumpEndsARunningScroll) {
    BuildList(1000);

    _list->ScrollTo(300, 0.0f, 1.0f, Ease::OutQuad);
    Frame(5);
    _list->JumpTo(10, 0.0f);
    // Long enough for the one-second scroll to have reached 300 if the jump had left it running.
    Frame(60);

    EXPECT_NEAR(_list->ScrollPosition(), 10.0f, 0.01f);
}

TEST_F(RecyclingListTest, TheGeometryQueriesFollowTheViewport) {
    BuildList(1000);
    _list->JumpTo(40, 0.0f);

    EXPECT_NEAR(_list->CellInterval(), 110.0f / 600.0f, 1e-5f);
    // 600 / 110 is about 5.45, rounded up to count the row that is cut off.
    EXPECT_EQ(_list->CellsOnScreen(), 6);
    EXPECT_NEAR(_list->CellOffset(), 0.0f, 1e-4f);
    EXPECT_NEAR(_list->ToScrollPosition(_list->ScrollerPosition()), 40.0f, 0.01f);
    // The scrolled distance over the range: 4400 / 109390, about 0.04.
    EXPECT_NEAR(_list->ScrollerPosition(), 40.0f * 110.0f / (1000 * 110.0f - 10.0f - 600.0f), 1e-5f);
}

}  // namespace
}  // namespace platform
