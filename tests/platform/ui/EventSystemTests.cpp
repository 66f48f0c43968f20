/*
 * Checks how pointer input finds its target and which handlers then hear of it. Touches from the
 * fixture helpers pass through the raycast to a graphic, then up the object chain to a handler,
 * which writes "name.Event" into a shared journal. Comparing the whole journal proves both the
 * order and the absence of extra events. The later tests stack a closing popup over a button to
 * show that taps don't fall through while it hides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

// Records the pointer events it gets as "name.Event".
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Recorders hold a reference to one journal, so events from several objects keep their common
    // order.
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerDown(const PointerEvent&) override { Note("Down"); }
    void OnPointerUp(const PointerEvent&) override { Note("Up"); }
    void OnPointerClick(const PointerEvent&) override { Note("Click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("BeginDrag"); }
    void OnDrag(const PointerEvent& event) override {
        Note("Drag");
        // Adds up the deltas, so the sum can be compared with the full distance moved.
        dragged += event.delta;
    }
    void OnEndDrag(const PointerEvent&) override { Note("EndDrag"); }

    glm::vec2 dragged{0.0f};

private:
    void Note(const char* what) { _journal.push_back(GetGameObject().Name() + "." + what); }
    std::vector<std::string>& _journal;
};

// Only takes clicks.
class ClickOnly final : public Component, public IPointerClickHandler {
public:
    // Handles neither down nor up, so those events go on to an ancestor while clicks stop here.
    explicit ClickOnly(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerClick(const PointerEvent&) override {
        _journal.push_back(GetGameObject().Name() + ".Click");
    }

private:
    std::vector<std::string>& _journal;
};

class EventSystemTest : public ui_tests::UiFixture {
protected:
    std::vector<std::string> _journal;
};

using ui_tests::UiFixture;

TEST_F(EventSystemTest, RaycastPutsTheLastDrawnFirstAndHigherCanvasesAboveLower) {
    Image& back = ImageAt(Root(), "back", {0, 0}, {400, 400});
    Image& front = ImageAt(Root(), "front", {0, 0}, {200, 200});
    Canvas& overlay = _ui.CreateCanvas(_scene, "Overlay", 10);
    Image& top = ImageAt(overlay.GetGameObject(), "top", {0, 0}, {50, 50});
    _ui.UpdateLayout();

    std::vector<RaycastHit> hits;
    _ui.Events().Raycast(UiFixture::Screen({0, 0}), hits);

    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic, &top);
    EXPECT_EQ(hits[1].graphic, &front);
    EXPECT_EQ(hits[2].graphic, &back);
    // At x = 150 the point is past front, which reaches 100, but within back, which reaches 200.
    // At 300 it is past both.
    EXPECT_EQ(_ui.Events().RaycastTop(UiFixture::Screen({150, 0})), &back.GetGameObject());
    EXPECT_EQ(_ui.Events().RaycastTop(UiFixture::Screen({300, 0})), nullptr);
}

// The inner image is 200 wide and its parent 100, so the mask cuts it at 50 from the centre. The
// point {80, 80} lies on the image but outside the mask. The outer group's blocking flag reaches
// the image unless an inner group ignores its parents.
TEST_F(EventSystemTest, GroupsMasksAndTargetFlagsDecideWhatIsHit) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool ignoreParentGroups;
        bool raycastTarget;
        bool masked;
        glm::vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {"plain target", true, false, true, false, {0, 0}, true},
        {"not a raycast target", true, false, false, false, {0, 0}, false},
        {"group does not block", false, false, true, false, {0, 0}, false},
        {"inner group ignores the outer one", false, true, true, false, {0, 0}, true},
        {"inside the mask", true, false, true, true, {10, 10}, true},
        {"outside the mask", true, false, true, true, {80, 80}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& outer = Node(Root(), "outer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        outer.AddComponent<CanvasGroup>().SetBlocksRaycasts(test.blocksRaycasts);
        if (test.masked) {
            outer.AddComponent<RectMask>();
        }
        GameObject& inner = Node(outer, "inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
        if (test.ignoreParentGroups) {
            auto& group = inner.AddComponent<CanvasGroup>();
            group.SetIgnoreParentGroups(true);
        }
        inner.AddComponent<Image>().SetRaycastTarget(test.raycastTarget);

        // A miss may be null or another object; either makes the comparison false.
        EXPECT_EQ(_ui.Events().RaycastTop(UiFixture::Screen(test.point)) == &inner, test.hit);
        // Takes the inner object along, so nothing from this case lies under the next one.
        DestroyImmediate(outer);
    }
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheChain) {
    GameObject& panel = Node(Root(), "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    panel.AddComponent<Recorder>(_journal);
    GameObject& card = Node(panel, "card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    card.AddComponent<ClickOnly>(_journal);
    // Only the icon has a graphic to hit. It handles nothing itself, so each event starts its
    // climb here.
    ImageAt(card, "icon", {0, 0}, {100, 100});

    Tap(UiFixture::Screen({0, 0}));

    // Down and up find the panel; the click stops at the card, the nearest click handler.
    EXPECT_EQ(_journal, (std::vector<std::string>{"panel.Down", "panel.Up", "card.Click"}));
}

// The threshold itself already counts as a drag: 9 is still a click, 10 is not. A single move
// raises both BeginDrag and Drag, EndDrag comes before Up, and no click follows.
TEST_F(EventSystemTest, MovingPastTheThresholdDragsInsteadOfClicking) {
    struct Case {
        float distance;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {0.0f, {"pad.Down", "pad.Up", "pad.Click"}},
        {9.0f, {"pad.Down", "pad.Up", "pad.Click"}},
        {10.0f, {"pad.Down", "pad.BeginDrag", "pad.Drag", "pad.EndDrag", "pad.Up"}},
        {60.0f, {"pad.Down", "pad.BeginDrag", "pad.Drag", "pad.EndDrag", "pad.Up"}},
    };
    GameObject& pad = ImageAt(Root(), "pad", {0, 0}, {300, 300}).GetGameObject();
    auto& recorder = pad.AddComponent<Recorder>(_journal);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.distance);
        _journal.clear();
        // The recorder serves all cases, so its sum is cleared along with the journal.
        recorder.dragged = glm::vec2(0.0f);

        Press(UiFixture::Screen({0, 0}));
        MoveTo(UiFixture::Screen({test.distance, 0}));
        Release(UiFixture::Screen({test.distance, 0}));

        EXPECT_EQ(_journal, test.journal);
        if (test.distance >= 10.0f) {
            // The first Drag carries the whole way from the press, including the part below the
            // threshold.
            EXPECT_EQ(recorder.dragged, glm::vec2(test.distance, 0.0f));
        }
    }
}

// A click needs press and release on the same handler. The first gesture starts on one object and
// ends on the other, so neither gets it; the second stays on b and shows that the failed gesture
// left nothing behind.
TEST_F(EventSystemTest, ReleasingAwayFromThePressedHandlerIsNoClick) {
    GameObject& a = ImageAt(Root(), "a", {-200, 0}, {100, 100}).GetGameObject();
    a.AddComponent<ClickOnly>(_journal);
    GameObject& b = ImageAt(Root(), "b", {200, 0}, {100, 100}).GetGameObject();
    b.AddComponent<ClickOnly>(_journal);

    Press(UiFixture::Screen({-200, 0}));
    Release(UiFixture::Screen({200, 0}));
    Press(UiFixture::Screen({200, 0}));
    Release(UiFixture::Screen({200, 0}));

    EXPECT_EQ(_journal, (std::vector<std::string>{"b.Click"}));
}

TEST_F(EventSystemTest, ATargetDestroyedMidGestureIsSkipped) {
    GameObject& pad = ImageAt(Root(), "pad", {0, 0}, {300, 300}).GetGameObject();
    pad.AddComponent<Recorder>(_journal);
    Press(UiFixture::Screen({0, 0}));
    MoveTo(UiFixture::Screen({50, 0}));

    // The drag is under way here. The later move and release must not call the destroyed recorder,
    // so the journal ends without a second Drag, EndDrag or Up.
    DestroyImmediate(pad);
    MoveTo(UiFixture::Screen({80, 0}));
    Release(UiFixture::Screen({80, 0}));

    EXPECT_EQ(_journal, (std::vector<std::string>{"pad.Down", "pad.BeginDrag", "pad.Drag"}));
}

// The second finger is pressed and released while the first is held. Each release must find the
// handler its own finger pressed; one shared press state would lose the click on the left.
TEST_F(EventSystemTest, FingersAreTrackedApart) {
    GameObject& left = ImageAt(Root(), "left", {-200, 0}, {100, 100}).GetGameObject();
    left.AddComponent<Recorder>(_journal);
    GameObject& right = ImageAt(Root(), "right", {200, 0}, {100, 100}).GetGameObject();
    right.AddComponent<Recorder>(_journal);

    Press(UiFixture::Screen({-200, 0}), 0);
    Press(UiFixture::Screen({200, 0}), 1);
    Release(UiFixture::Screen({200, 0}), 1);
    Release(UiFixture::Screen({-200, 0}), 0);

    EXPECT_EQ(_journal, (std::vector<std::string>{"left.Down", "right.Down", "right.Up", "right.Click",
                                                  "left.Up", "left.Click"}));
}

TEST_F(EventSystemTest, TheInputAsksTheUiWhetherAFingerIsOverIt) {
    ImageAt(Root(), "button", {0, 0}, {100, 100});
    _ui.UpdateLayout();

    _input.Push({InputEventKind::Down, 0, UiFixture::Screen({0, 0})});
    // Lies well outside the 100 by 100 button, so this finger is the counterexample for the same
    // frame.
    _input.Push({InputEventKind::Down, 1, UiFixture::Screen({300, 300})});
    Frame();

    Finger over;
    Finger away;
    ASSERT_TRUE(_input.TryGetFinger(0, over));
    ASSERT_TRUE(_input.TryGetFinger(1, away));
    EXPECT_TRUE(over.isOverUI);
    EXPECT_TRUE(over.startedOverUI);
    EXPECT_FALSE(away.isOverUI);
    EXPECT_TRUE(_ui.Events().IsFingerOverUi(_input, 0));
    EXPECT_FALSE(_ui.Events().IsFingerOverUi(_input, 1));
}

// The target reaches 50 from the centre and the padding widens the hole to 60. A tap at 45 passes
// through to the target, one at 200 stops at the overlay, and 55 lies in the hole but beside the
// target.
TEST_F(EventSystemTest, AHoleLetsPressesThroughToWhatItShows) {
    Image& target = ImageAt(Root(), "target", {0, 0}, {100, 100});
    target.GetGameObject().AddComponent<ClickOnly>(_journal);
    GameObject& overlay = Node(Root(), "overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& hole = overlay.AddComponent<HoleMask>();
    hole.SetTarget(&target.GetRectTransform());
    hole.SetPadding(10.0f);

    Tap(UiFixture::Screen({45, 0}));
    Tap(UiFixture::Screen({200, 0}));

    EXPECT_EQ(_journal, (std::vector<std::string>{"target.Click"}));
    EXPECT_EQ(_ui.Events().RaycastTop(UiFixture::Screen({200, 0})), &overlay);
    // In the hole's padding nothing is hit: the press reaches the world below.
    EXPECT_EQ(_ui.Events().RaycastTop(UiFixture::Screen({55, 0})), nullptr);
}

// A menu's play button, and over it a popup whose claim button sits on the same spot: the shape of
// a double tap that closes a popup and would press what lies beneath it.
class ClosingPopupTest : public EventSystemTest {
protected:
    // The ways a claim can close its popup: hiding straight from the click, turning off input with
    // the hide left to the test, and the first way on a plain View.
    enum class Closing { HidesAtOnce, TurnsItsInputOffThenHides, PlainViewHides };

    void SetUp() override {
        Image& play = ImageAt(Root(), "play", {0, 0}, {300, 120});
        // Lies beneath the popup and is larger than its claim button, so "play" in the journal
        // means a tap got through.
        play.GetGameObject().AddComponent<Button>().Clicked.Subscribe([this] { _journal.push_back("play"); });
    }

    // The popup (or view) shown and settled, with its claim wired the way the case closes it.
    View& Open(Closing closing) {
        // Stays inactive while the components are added and set up; SetActive below switches it
        // on.
        GameObject& object = _scene.CreateObject("popup", &Root(), false);
        RectTransform::Of(object).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(object).SetSizeDelta({0, 0});
        object.AddComponent<Image>().SetColor(Color{0, 0, 0, 160});
        View* view = nullptr;
        if (closing == Closing::PlainViewHides) {
            view = &object.AddComponent<View>();
        } else {
            Popup& popup = object.AddComponent<Popup>();
            // Kept after it hides, so the case can look at it.
            popup.SetDestroyAfterHide(false);
            view = &popup;
        }
        object.SetActive(true);
        // After Awake, which sets the animations from the template fields.
        view->HideAnimation().fade = true;
        // Tests that wait for the hide step 0.3 s, just past this duration. A longer fade would
        // make their IsHidden checks fail.
        view->HideAnimation().duration = 0.25f;
        Image& claim = ImageAt(object, "claim", {0, 0}, {200, 100});
        Button& button = claim.GetGameObject().AddComponent<Button>();
        // Copies the view pointer and the case because the handler runs long after Open has
        // returned.
        button.Clicked.Subscribe([this, view, closing] {
            _journal.push_back("claim");
            if (closing == Closing::TurnsItsInputOffThenHides) {
                // Input off now, the hide only once an effect has played.
                CanvasGroup& group = *view->GetComponent<CanvasGroup>();
                // The view must already carry a CanvasGroup, since the pointer is used unchecked.
                // Both flags go off, yet the popup stays on screen until the test calls Hide.
                group.SetInteractable(false);
                group.SetBlocksRaycasts(false);
                return;
            }
            view->Hide();
        });
        view->Show(true);
        _ui.UpdateLayout();
        Frame();
        return *view;
    }

    void Seconds(double seconds) { _stepper.StepSeconds(seconds, 1.0 / 60.0); }
};

// The first tap claims and the second must press nothing, neither claim again nor play beneath. In
// the case that only turns its input off, the popup isn't hiding yet, so the test also taps before
// and after calling Hide itself.
TEST_F(ClosingPopupTest, TheSecondTapOfADoubleTapOnAClosingPopupPressesNothing) {
    struct Case {
        const char* name;
        Closing closing;
    };
    const Case cases[] = {
        {"a popup that hides", Closing::HidesAtOnce},
        {"a popup that turns its input off, then hides", Closing::TurnsItsInputOffThenHides},
        {"a view that hides", Closing::PlainViewHides},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _journal.clear();
        View& view = Open(test.closing);
        const glm::vec2 spot = UiFixture::Screen({0, 0});

        Tap(spot);
        Tap(spot);
        if (test.closing == Closing::TurnsItsInputOffThenHides) {
            // Longer than the hide animation, to show that the cover doesn't run out while the
            // popup is still shown.
            Seconds(0.5);
            Tap(spot);
            view.Hide();
            Tap(spot);
        }

        EXPECT_EQ(_journal, (std::vector<std::string>{"claim"}));
        EXPECT_TRUE(view.IsHiding());
        EXPECT_TRUE(_ui.Events().IsPointerOverUi(spot)) << "the world beneath is not pressed either";
        // Once it is gone, the same tap reaches the button beneath.
        Seconds(0.3);
        ASSERT_TRUE(view.IsHidden());
        Tap(spot);
        EXPECT_EQ(_journal, (std::vector<std::string>{"claim", "play"}));
        // The popup is set to survive its hide, so the test removes it before the next case opens
        // another.
        DestroyImmediate(view.GetGameObject());
    }
}

TEST_F(ClosingPopupTest, APressOnAHidingPopupReachesNoHandlerForItsWholeGesture) {
    View& view = Open(Closing::HidesAtOnce);
    const glm::vec2 spot = UiFixture::Screen({0, 0});
    Button& claim = *view.GetGameObject().Find("claim")->GetComponent<Button>();
    Tap(spot);
    ASSERT_TRUE(view.IsHiding());
    // Subscribed after the first tap, so these entries could only come from the press made during
    // the hide.
    claim.PointerDown.Subscribe([this] { _journal.push_back("claim pressed"); });
    claim.PointerUp.Subscribe([this] { _journal.push_back("claim released"); });

    // Pressed while the popup hides, released after it has gone, over the play button.
    Press(spot);
    Seconds(0.3);
    ASSERT_TRUE(view.IsHidden());
    // The popup is gone and the play button lies under the finger, but it never got the press, so
    // the release is no click there.
    Release(spot);

    EXPECT_EQ(_journal, (std::vector<std::string>{"claim"}));
}

// With the backdrop out of raycasts, the claim image, 100 to each side, is what still covers. A
// tap at 0 is held back; one at 130 misses the claim but is within play, which reaches 150.
TEST_F(ClosingPopupTest, APopupOnScreenWithItsInputOffCoversOnlyWhereItHasRaycastTargets) {
    View& view = Open(Closing::TurnsItsInputOffThenHides);
    Tap(UiFixture::Screen({0, 0}));
    ASSERT_EQ(_journal, (std::vector<std::string>{"claim"}));
    // Its backdrop no longer takes raycasts of its own: without one, the popup covers nothing.
    view.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);

    Tap(UiFixture::Screen({0, 0}));
    Tap(UiFixture::Screen({130, 0}));

    EXPECT_EQ(_journal, (std::vector<std::string>{"claim", "play"}));
    // At the covered spot the hit is the popup's own object, not the claim button or the play
    // button.
    EXPECT_EQ(_ui.Events().RaycastTop(UiFixture::Screen({0, 0})), &view.GetGameObject());
}

// The counterpart to the tests above: with input on and no hide begun, the claim button gets the
// tap and play beneath it doesn't.
TEST_F(ClosingPopupTest, AVisiblePopupStillTakesTapsOnItsButtons) {
    Open(Closing::HidesAtOnce);

    Tap(UiFixture::Screen({0, 0}));

    EXPECT_EQ(_journal, (std::vector<std::string>{"claim"}));
}

}  // namespace
}  // namespace platform
