// The tutorial overlay over the composed game's main menu: a test tutorial's one step highlights
// the play button, and taps go through the real input path. In mode NONE only play reacts (and its
// countdown ends the step); in ONLY_TUTORIAL_BUTTON another button works and cancels the tutorial,
// empty background does not; in ANY_BUTTON another button works and the tutorial goes on; a drag
// never clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "composition/harness/HumanFinger.h"
#include "menu/shell/IUINodeHandler.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/view/UITutorialHighlightElement.h"
#include "menu/tutorials/view/UITutorialView.h"
#include "platform/assets/Assets.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FlowNode.h"
#include "platform/ui/RectTransform.h"

namespace project {
namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* PlayPath = "MenuCanvas/MainMenu/play";
constexpr const char* StoreTabPath = "MenuCanvas/BottomMenu/bar/tabs/store";

// The shipped assets, with three test tutorials added to the tutorials asset: one step on play in
// each mode, ended by the countdown's node, and the game's own starters off. The game starts at
// level 4, where the store tab opens.
fs::path AssetsWithTestTutorials(const fs::path& root) {
    const fs::path shipped = platform::Assets::DefaultRoot();
    // A copy: the asset loader refuses files that resolve outside its folder.
    fs::copy(shipped, root, fs::copy_options::recursive);
    nlohmann::json tutorials =
        nlohmann::json::parse(std::ifstream(shipped / "ui" / "menu" / "tutorials.json"), nullptr, true, true);
    // The game's own starters stay out of the way.
    for (auto& [id, starter] : tutorials["starters"].items()) {
        starter["is_enabled"] = false;
    }
    for (const auto& [id, mode] :
         {std::pair{"test_play_none", 0}, {"test_play_only", 1}, {"test_play_any", 2}}) {
        tutorials["tutorials"].push_back(
            {{"id", id},
             {"steps",
              {{{"id", "play"},
                {"softStepMode", mode},
                {"fade", {{"showFade", true}, {"showDelay", 0.0}, {"hideFade", true}, {"duration", 0.2}}},
                {"elements", {{{"id", "main_menu_play"}, {"animations", {1, 2}}}}},
                {"endTrigger", {{"id", "ui_node"}, {"parameter", "UICountdownNode"}}}}}}});
    }
    fs::remove(root / "ui" / "menu" / "tutorials.json");
    std::ofstream(root / "ui" / "menu" / "tutorials.json") << tutorials.dump(1);
    return root;
}

class TutorialOverlayScenarioTest : public harness::FingerScenarioTest {
protected:
    void SetUp() override {
        // The copied asset has the game's starters off, so its tutorials need not count as finished.
        Start(harness::ComposedGame::Settings{3, FrameSeconds, 4,
                                              AssetsWithTestTutorials(_folder.Path() / "assets"), true});
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        ASSERT_TRUE(StepUntil([this] { return Ready(PlayPath); }, 60.0));
        auto& nodes = _game->Container().Resolve<brevok::Menu::IUINodeHandler>();
        _entered =
            nodes.NodeEntered.Subscribe([this](platform::FlowNode& node) { _nodes.push_back(node.Name()); });
        _tutorials = &_game->Container().Resolve<Dravik::Tutorials::TutorialSystem>();
    }
    void TearDown() override {
        if (_game != nullptr) {
            _game->Container().Resolve<brevok::Menu::IUINodeHandler>().NodeEntered.Unsubscribe(_entered);
        }
    }

    void StartTutorial(const char* id) {
        ASSERT_TRUE(_tutorials->TryStart(id));
        StepUntil([] { return false; }, 0.5);
        ASSERT_NE(_game->Container()
                      .Resolve<Dravik::Tutorials::UITutorialView>()
                      .HighlightElement()
                      ->ActiveAnimator("main_menu_play"),
                  nullptr);
    }

    [[nodiscard]] glm::vec2 CentreOf(const char* path) const {
        platform::GameObject* object = _game->Finder().FindObject(path);
        return object != nullptr ? platform::RectTransform::Of(*object).WorldRect().Center()
                                 : glm::vec2(-1.0f);
    }
    void TapAt(glm::vec2 point) {
        _finger->Tap(point);
        StepUntil([this] { return !_finger->IsBusy(); }, 1.0);
        StepUntil([] { return false; }, 0.5);
    }
    void DragTo(glm::vec2 from, glm::vec2 to) {
        platform::InputSystem& input = _game->Input();
        input.Push({platform::InputEventKind::Down, 0, from});
        _game->Step();
        for (int i = 1; i <= 8; ++i) {
            input.Push({platform::InputEventKind::Move, 0, from + (to - from) * (i / 8.0f)});
            _game->Step();
        }
        input.Push({platform::InputEventKind::Up, 0, to});
        StepUntil([] { return false; }, 0.5);
    }
    [[nodiscard]] int Entered(const std::string& name) const {
        return static_cast<int>(std::count(_nodes.begin(), _nodes.end(), name));
    }

    Dravik::Tutorials::TutorialSystem* _tutorials = nullptr;
    std::vector<std::string> _nodes;
    platform::SubscriptionId _entered = 0;
};

TEST_F(TutorialOverlayScenarioTest, ModeNoneSwallowsATabAndPlayStartsOneCountdownThatEndsTheStep) {
    StartTutorial("test_play_none");
    EXPECT_TRUE(Ready(PlayPath)) << "the highlighted play is reachable through the overlay";

    TapAt(CentreOf(StoreTabPath));
    EXPECT_EQ(Entered("UIStoreNode"), 0);
    EXPECT_TRUE(_tutorials->IsTutorialActive());

    TapAt(CentreOf(PlayPath));
    StepUntil([this] { return Entered("UICountdownNode") > 0; }, 10.0);

    EXPECT_EQ(Entered("UICountdownNode"), 1);
    EXPECT_FALSE(_tutorials->IsTutorialActive());
    EXPECT_TRUE(_tutorials->IsTutorialFinished("test_play_none"));
}

TEST_F(TutorialOverlayScenarioTest, OnlyTutorialButtonOpensTheStoreAndCancelsButBackgroundDoesNot) {
    StartTutorial("test_play_only");

    TapAt({540.0f, 1150.0f});
    EXPECT_TRUE(_tutorials->IsTutorialActive()) << "nothing there takes a click";

    TapAt(CentreOf(StoreTabPath));
    StepUntil([this] { return Entered("UIStoreNode") > 0; }, 3.0);

    EXPECT_EQ(Entered("UIStoreNode"), 1);
    EXPECT_FALSE(_tutorials->IsTutorialActive());
    EXPECT_FALSE(_tutorials->IsTutorialFinished("test_play_only"));
}

TEST_F(TutorialOverlayScenarioTest, AnyButtonOpensTheStoreAndTheTutorialGoesOnButADragClicksNothing) {
    StartTutorial("test_play_any");

    DragTo(CentreOf(PlayPath) + glm::vec2(0.0f, 300.0f), CentreOf(PlayPath));
    StepUntil([] { return false; }, 2.0);
    EXPECT_EQ(Entered("UICountdownNode"), 0);

    TapAt(CentreOf(StoreTabPath));
    StepUntil([this] { return Entered("UIStoreNode") > 0; }, 3.0);

    EXPECT_EQ(Entered("UIStoreNode"), 1);
    EXPECT_TRUE(_tutorials->IsTutorialActive());
}

}  // namespace
}  // namespace project
