#include <gtest/gtest.h>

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

    float ContentTop() const { return _content->WorldRect().Max().y; }
    static constexpr float ViewTop = 960.0f + 300.0f;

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
    _view->SetInertia(false);

    Drag({0, 0}, {0, 200}, 4);
    EXPECT_NEAR(ContentTop(), ViewTop + 200.0f, 1e-3f);

    // Past the end: the bottom edge stops at the viewport's bottom.
    Drag({0, -200}, {0, 1200}, 7);
    EXPECT_NEAR(_content->WorldRect().min.y, 960.0f - 300.0f, 1e-3f);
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

    EXPECT_NEAR(_content->WorldRect().min.x, 540.0f - 200.0f, 1e-3f);
    EXPECT_NEAR(ContentTop(), ViewTop + 100.0f, 1e-3f);
}

TEST_F(ScrollViewTest, AfterReleaseTheContentCoastsSlowsAndStops) {
    Build(5000);

    Drag({0, -200}, {0, 100}, 3);
    const float released = ContentTop();
    Frame();
    const float firstStep = ContentTop() - released;
    Frame(30);
    const float laterStep = ContentTop();
    Frame();
    const float lastStep = ContentTop() - laterStep;
    Frame(600);

    EXPECT_GT(firstStep, 0.0f);
    EXPECT_LT(lastStep, firstStep);
    EXPECT_EQ(_view->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewportStaysAtTheTop) {
    Build(200);

    Drag({0, 0}, {0, -150}, 3);
    Frame(10);

    EXPECT_NEAR(ContentTop(), ViewTop, 1e-3f);
    EXPECT_NEAR(_view->NormalizedPosition().y, 1.0f, 1e-4f);
}

TEST_F(ScrollViewTest, NormalizedPositionMovesTheContentAndIsReported) {
    Build(1600);
    std::vector<glm::vec2> reported;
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

    Tap(Screen({0, 200}));
    Drag({0, 200}, {0, 300}, 2);

    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ContentTop(), ViewTop + 100.0f, 1e-3f);
}

class RecyclingListTest : public ScrollViewTest {
protected:
    void BuildList(int count) {
        Build(0);
        _view->SetInertia(false);
        _list = &_view->GetGameObject().AddComponent<RecyclingList>();
        _list->SetScrollView(_view);
        _list->SetItemSize(100.0f);
        _list->SetSpacing(10.0f);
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
    EXPECT_EQ(_list->LastVisible(), 6);
    EXPECT_EQ(_made, 7);
    EXPECT_NEAR(_content->Size().y, 1000 * 100.0f + 999 * 10.0f, 1e-1f);
}

TEST_F(RecyclingListTest, ScrollingRebindsRowsWithoutMakingMore) {
    BuildList(1000);
    _bound.clear();

    _list->ScrollTo(500);

    EXPECT_EQ(_list->FirstVisible(), 499);
    EXPECT_EQ(_list->LastVisible(), 506);
    EXPECT_LE(_made, 8);
    EXPECT_EQ(std::count(_bound.begin(), _bound.end(), 500), 1);
    GameObject* shown = _ui.Events().RaycastTop(Screen({0, 300 - 50}));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(FindPart<Text>(*shown, "label")->DisplayedText(), "Row 500");
}

TEST_F(RecyclingListTest, AShorterListHidesTheRowsItNoLongerNeeds) {
    BuildList(10);

    _list->SetCount(2);
    _list->UpdateRows();

    int active = 0;
    for (int i = 0; i < _content->GetGameObject().ChildCount(); ++i) {
        active += _content->GetGameObject().GetChild(i)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 2);
}

}  // namespace
}  // namespace platform
