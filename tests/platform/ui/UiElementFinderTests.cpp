/*
 * Checks how a path of names such as "Canvas/panel/ok" is turned into a screen point that can be
 * pressed, and why an element may be refused. The finder reads the live UI tree, so tests change
 * the tree, update the layout and look again. The last two tests put the finder behind a script
 * player attached to the frame loop, where an element that is not ready makes the script wait
 * until it is or until its time runs out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiTestSupport.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiElementFinder.h"

namespace platform {
namespace {

using Status = InputTargetLookup::Status;

// A panel with an OK button, as a popup would have it.
class UiElementFinderTest : public ui_tests::UiFixture {
protected:
    UiElementFinderTest() {
        _panel = &Node(Root(), "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
        _ok = &ButtonAt(*_panel, "ok", {100, -100});
        // Places the elements now, because several tests look them up before any frame has run.
        _ui.UpdateLayout();
    }

    Button& ButtonAt(GameObject& parent, std::string name, glm::vec2 center) {
        Image& image = ImageAt(parent, std::move(name), center, {200, 100});
        return image.GetGameObject().AddComponent<Button>();
    }

    UiElementFinder _finder{_ui};
    GameObject* _panel = nullptr;
    Button* _ok = nullptr;
};

TEST_F(UiElementFinderTest, AReadyElementIsFoundAtItsCentre) {
    const InputTargetLookup found = _finder.Find("Canvas/panel/ok");
    ASSERT_EQ(found.status, Status::Ready) << found.detail;
    EXPECT_EQ(found.screenPosition, Screen({100, -100}));
}

// The cases share one tree and run in order, so each has to be undone before the next one starts.
// The expected detail is only searched for within the message, not compared as a whole.
TEST_F(UiElementFinderTest, ElementsThatAPressWouldNotReachAreNotReady) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> arrange;
        Status expected;
        const char* detail;
    };
    const Case cases[] = {
        {"no such node", "Canvas/panel/cancel", [] {}, Status::Missing, "no element"},
        {"another canvas name", "Other/panel/ok", [] {}, Status::Missing, "no element"},
        {"inactive", "Canvas/panel/ok", [this] { _panel->SetActive(false); }, Status::Hidden, "inactive"},
        {"transparent group", "Canvas/panel/ok",
         [this] { _panel->AddComponent<CanvasGroup>().SetAlpha(0.0f); }, Status::Hidden, "transparent"},
        {"its view hidden", "Canvas/panel/ok",
         [this] {
             View& view = _panel->AddComponent<View>();
             // Keeps the panel active while its view is hidden; otherwise this could not be told
             // apart from the inactive case.
             view.SetDeactivateWhenHidden(false);
             view.Hide(true);
         },
         Status::Hidden, "is hidden"},
        {"button off", "Canvas/panel/ok", [this] { _ok->SetInteractable(false); }, Status::NotInteractable,
         ""},
        {"covered by a later sibling", "Canvas/panel/ok",
         [this] {
             // Added to the root after the panel, so it lies on top and covers the whole screen.
             // The message has to name it as the thing in the way.
             ImageAt(Root(), "blocker", {0, 0}, {1080, 1920});
         },
         Status::Covered, "Canvas/blocker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        _ui.UpdateLayout();

        const InputTargetLookup found = _finder.Find(c.path);

        EXPECT_EQ(found.status, c.expected) << found.detail;
        EXPECT_NE(found.detail.find(c.detail), std::string::npos) << found.detail;
        // Undo for the next case.
        _panel->SetActive(true);
        // Components added by a case stay on the panel, so they are reset and not removed. The
        // lookup finds nothing until the case that adds them has run.
        if (auto* view = _panel->GetComponent<View>()) {
            view->Show(true);
        }
        if (auto* group = _panel->GetComponent<CanvasGroup>()) {
            group->SetAlpha(1.0f);
        }
        _ok->SetInteractable(true);
        if (GameObject* blocker = Root().Find("blocker")) {
            DestroyImmediate(*blocker);
        }
    }
}

// A layer that hands a press on to a chosen object under it, or keeps it.
class ForwardingLayer final : public Component, public IPointerForwarder {
public:
    // Gives the same answer for every point. The target is a plain pointer that this layer does
    // not own, and null means it keeps the press.
    GameObject* ForwardedTarget(glm::vec2) override { return target; }
    GameObject* target = nullptr;
};

// The gate covers the whole screen, so only what it forwards to decides the result. Forwarding to
// the panel is not enough, even though the button is its child.
TEST_F(UiElementFinderTest, AnElementUnderAGateIsReadyOnlyWhenTheGateHandsThePressToIt) {
    Image& layer = ImageAt(Root(), "gate", {0, 0}, {1080, 1920});
    auto& gate = layer.GetGameObject().AddComponent<ForwardingLayer>();
    _ui.UpdateLayout();
    const struct {
        const char* name;
        GameObject* handedTo;
        Status expected;
    } cases[] = {{"handed to the button", &_ok->GetGameObject(), Status::Ready},
                 {"handed to the panel, not the button", _panel, Status::Covered},
                 {"kept by the gate", nullptr, Status::Covered}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gate.target = c.handedTo;

        const InputTargetLookup found = _finder.Find("Canvas/panel/ok");

        EXPECT_EQ(found.status, c.expected) << found.detail;
    }
}

TEST_F(UiElementFinderTest, OfSiblingsWithOneNameTheReadyOneIsTaken) {
    GameObject& second = Node(Root(), "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
    // The two buttons do not overlap, so neither can cover the other and only the interactable
    // flag differs.
    Button& other = ButtonAt(second, "ok", {-100, 100});
    other.SetInteractable(false);
    _ui.UpdateLayout();

    EXPECT_EQ(_finder.FindObject("Canvas/panel/ok"), &_ok->GetGameObject());
    other.SetInteractable(true);
    // With both ready, the later sibling wins.
    EXPECT_EQ(_finder.FindObject("Canvas/panel/ok"), &other.GetGameObject());
}

// The whole road: a script line taps the button by name through the input queue.
TEST_F(UiElementFinderTest, AScriptTapsAButtonByNameOnceItIsReady) {
    int clicks = 0;
    _ok->Clicked.Subscribe([&] { ++clicks; });
    // Off at the start, so the tap due in frame 1 cannot happen yet and the script has to hold it
    // back.
    _ok->SetInteractable(false);
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse("frame 1 tap Canvas/panel/ok\n", errors);
    ASSERT_TRUE(errors.empty());
    InputScriptPlayer player(script, _input);
    player.SetTargetFinder(&_finder);
    player.Attach(_stepper.Loop());

    Frame(5);
    EXPECT_TRUE(player.IsWaiting());
    EXPECT_EQ(clicks, 0);
    _ok->SetInteractable(true);
    // A few frames for the waiting tap to be found, pressed and released.
    Frame(3);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(player.Finished());
    EXPECT_FALSE(player.Failed());
}

TEST_F(UiElementFinderTest, AScriptWaitingPastItsTimeOutFailsAndSaysWhy) {
    std::vector<InputScriptError> errors;
    const InputScript script = InputScript::Parse("\nframe 2 tap Canvas/panel/cancel timeout 0.5\n", errors);
    InputScriptPlayer player(script, _input);
    player.SetTargetFinder(&_finder);
    player.Attach(_stepper.Loop());

    // The tap is due in frame 2 and may wait half a second, about 30 frames: 20 frames are too few
    // to fail, 40 are enough.
    Frame(20);
    EXPECT_FALSE(player.Failed());
    Frame(20);

    ASSERT_TRUE(player.Failed());
    // A failed script also asks the loop to stop, so a run does not go on without its input.
    EXPECT_TRUE(_stepper.Loop().QuitRequested());
    EXPECT_NE(player.Failure().find("input script line 2: tap 'Canvas/panel/cancel'"), std::string::npos)
        << player.Failure();
    EXPECT_NE(player.Failure().find("not found"), std::string::npos) << player.Failure();
}

}  // namespace
}  // namespace platform
