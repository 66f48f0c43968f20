/*
 * Checks how a UI flow graph loaded from JSON moves between nodes when signals arrive, and how it
 * shows and hides views on the way. The fixture puts three hidden views in place before a test
 * loads the graph, then records node callbacks in a journal stamped with frame and phase. The
 * active node and the views change inside Raise, while Entered and Exited wait for the end of the
 * frame, so tests read the former at once and the journal after Frame(). The last tests cover
 * faulty documents and the component that loads a graph by key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

using ui_tests::LogCapture;

class FlowGraphTest : public ui_tests::UiFixture {
protected:
    FlowGraphTest() {
        _main = &MakeView("MENU", "MAIN");
        _shop = &MakeView("MENU", "SHOP");
        _hud = &MakeView("BATTLE", "HUD");
    }

    // The view starts hidden, so a visible or showing state seen later comes from the flow. The
    // pair given to SetId is what flow files write as "CATEGORY/NAME".
    View& MakeView(const char* category, const char* name) {
        GameObject& object = Node(Root(), name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        View& view = object.AddComponent<View>();
        view.SetId(category, name);
        view.Hide(true);
        return view;
    }

    // Subscribes before any test can call Start, so the start node's own Entered is recorded too.
    // The handlers write to the fixture, which outlives the graph.
    std::unique_ptr<FlowGraph> Load() {
        auto graph = _ui.LoadFlowGraph("ui/test/flow");
        for (const auto& node : graph->Nodes()) {
            node->Entered.Subscribe([this](FlowNode& entered) { Note("enter " + entered.Name()); });
            node->Exited.Subscribe([this](FlowNode& exited) { Note("exit " + exited.Name()); });
        }
        return graph;
    }

    // Adds the frame count, and " end" in the end-of-frame phase: Boot entered in the second frame
    // reads "enter Boot @2 end". An entry written straight from Raise would lack the suffix and
    // fail the comparison.
    void Note(std::string text) {
        _journal.push_back(std::move(text) + " @" + std::to_string(_stepper.Clock().FrameCount()) +
                           (_stepper.Loop().CurrentPhase() == FramePhase::EndOfFrame ? " end" : ""));
    }

    View* _main = nullptr;
    View* _shop = nullptr;
    View* _hud = nullptr;
    std::vector<std::string> _journal;
};

TEST_F(FlowGraphTest, StartEntersTheStartNodeAndRuns) {
    auto graph = Load();
    ASSERT_NE(graph, nullptr);
    std::vector<bool> states;
    graph->StateChanged.Subscribe([&](bool running) { states.push_back(running); });

    // One frame passes first, so the callback queued by Start is delivered in frame 2, not 1.
    Frame();
    graph->Start();

    EXPECT_TRUE(graph->IsRunning());
    ASSERT_NE(graph->ActiveNode(), nullptr);
    EXPECT_EQ(graph->ActiveNode()->Name(), "Boot");
    EXPECT_FALSE(graph->ActiveNode()->IsUiNode());
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_TRUE(_journal.empty());
    Frame();
    EXPECT_EQ(_journal, (std::vector<std::string>{"enter Boot @2 end"}));
}

TEST_F(FlowGraphTest, SignalsMoveTheFlowShowingAndHidingViewsAtOnce) {
    auto graph = Load();
    graph->Start();
    // Lets Boot's Entered through and clears it, leaving the journal to the two moves below.
    Frame();
    _journal.clear();

    _ui.Signals().Raise("Flow", "Ready");
    EXPECT_EQ(graph->ActiveNode()->Name(), "Menu");
    // Either state will do, so the check holds whether the show has finished or is still running.
    EXPECT_TRUE(_main->IsVisible() || _main->IsShowing());
    _ui.Signals().Raise("Menu", "OpenShop");
    EXPECT_EQ(graph->ActiveNode()->Name(), "Shop");
    EXPECT_TRUE(_main->IsHidden() || _main->IsHiding());
    EXPECT_TRUE(_shop->IsVisible() || _shop->IsShowing());
    EXPECT_TRUE(_journal.empty());
    Frame();

    // Delivered at the end of the frame, in the order the flow moved.
    EXPECT_EQ(_journal, (std::vector<std::string>{"exit Boot @2 end", "enter Menu @2 end", "exit Menu @2 end",
                                                  "enter Shop @2 end"}));
}

TEST_F(FlowGraphTest, OnlyTransitionsFromTheActiveNodeOrAnyNodeApply) {
    auto graph = Load();
    graph->Start();

    // Boot is active and OpenShop leads out of Menu, so nothing moves; Game/Start does apply and
    // leads to Battle.
    _ui.Signals().Raise("Menu", "OpenShop");
    EXPECT_EQ(graph->ActiveNode()->Name(), "Boot");
    _ui.Signals().Raise("Game", "Start");
    EXPECT_EQ(graph->ActiveNode()->Name(), "Battle");
    EXPECT_TRUE(_hud->IsVisible() || _hud->IsShowing());
    _ui.Signals().Raise("Menu", "Back");
    EXPECT_EQ(graph->ActiveNode()->Name(), "Menu");
    EXPECT_TRUE(_hud->IsHidden() || _hud->IsHiding());
}

TEST_F(FlowGraphTest, AStoppedGraphIgnoresSignals) {
    auto graph = Load();
    graph->Start();
    _ui.Signals().Raise("Flow", "Ready");

    graph->Stop();
    _ui.Signals().Raise("Menu", "OpenShop");

    EXPECT_FALSE(graph->IsRunning());
    EXPECT_EQ(graph->ActiveNode(), nullptr);
    EXPECT_TRUE(_main->IsHidden() || _main->IsHiding());
    // Stricter than the check on the main view: the shop must never have begun to show, so hiding
    // is not accepted here.
    EXPECT_TRUE(_shop->IsHidden());
}

TEST_F(FlowGraphTest, AMoveAskedDuringAMoveFollowsIt) {
    auto graph = Load();
    graph->Start();
    // Raises the second signal from inside the move to Menu. That move has to be completed and
    // reported before the one to Shop starts, which the recorded order shows.
    _main->ShowStarted.Subscribe([this] { _ui.Signals().Raise("Menu", "OpenShop"); });
    std::vector<std::string> order;
    graph->ActiveNodeChanged.Subscribe([&](FlowNode& node) { order.push_back(node.Name()); });

    _ui.Signals().Raise("Flow", "Ready");

    EXPECT_EQ(order, (std::vector<std::string>{"Menu", "Shop"}));
    EXPECT_EQ(graph->ActiveNode()->Name(), "Shop");
}

TEST_F(FlowGraphTest, CallbacksOfAGraphDestroyedBeforeTheFrameEndsAreDropped) {
    auto graph = Load();
    graph->Start();

    // Start has queued Boot's Entered for the end of this frame. The graph goes before that, so
    // the queued call must not run with a dead node.
    graph.reset();
    Frame();

    EXPECT_TRUE(_journal.empty());
}

TEST_F(FlowGraphTest, ProblemsInTheFileAreReportedWithTheirPlace) {
    LogCapture log;

    auto graph = _ui.LoadFlowGraph("ui/test/flow_broken");

    ASSERT_NE(graph, nullptr);
    // Loading goes on past the problems: a repeated or missing name costs the node its place,
    // while a bad type or an unknown key does not.
    EXPECT_EQ(graph->Nodes().size(), 2u);
    const char* expected[] = {
        "broken.json: unknown key 'extra' skipped",
        "broken.json: nodes[0]: type must be \"ui\" or \"plain\"",
        "broken.json: nodes[0]/onEnter/show[0]: not a \"CATEGORY/NAME\"",
        "broken.json: nodes[1]: a node named 'Menu' exists already",
        "broken.json: nodes[2]: needs a \"name\"",
        "broken.json: nodes[3]: unknown key 'colour' skipped",
        "broken.json: transitions[0]: to: no node named 'Nowhere'",
        "broken.json: transitions[1]: signal must be \"Category/Name\"",
    };
    for (const char* text : expected) {
        EXPECT_TRUE(log.AnyWarningContains(text)) << text;
    }
}

TEST_F(FlowGraphTest, UnusableDocumentsGiveNoGraph) {
    LogCapture log;

    EXPECT_EQ(_ui.LoadFlowGraph("ui/test/flow_not_json"), nullptr);
    EXPECT_EQ(_ui.LoadFlowGraph("ui/test/no_such_flow"), nullptr);
    // Parses the document in place, so the name passed beside it is what the warning has to start
    // with.
    EXPECT_EQ(FlowGraph::Load(nlohmann::json::parse(R"({"nodes": []})"), "empty.json",
                              {_stepper.Loop(), _ui.Signals(), _ui.Views()}),
              nullptr);
    EXPECT_TRUE(log.AnyWarningContains("empty.json: no usable start node"));
}

TEST_F(FlowGraphTest, AFlowControllerLoadsAndStartsItsGraphOnStart) {
    // Kept inactive until the key and the subscription are set, so the controller cannot start
    // without them.
    GameObject& holder = _scene.CreateObject("flow", &Root(), false);
    auto& controller = holder.AddComponent<FlowController>();
    controller.SetGraphKey("ui/test/flow");
    int initialized = 0;
    controller.Initialized.Subscribe([&] { ++initialized; });
    holder.SetActive(true);

    EXPECT_FALSE(controller.IsInitialized());
    Frame(2);

    ASSERT_TRUE(controller.IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(controller.Graph()->IsRunning());
    EXPECT_EQ(controller.Graph()->ActiveNode()->Name(), "Boot");
}

}  // namespace
}  // namespace platform
