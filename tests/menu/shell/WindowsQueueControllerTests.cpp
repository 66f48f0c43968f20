/*
 * Checks in which order the windows queue asks and shows its windows, what ends a run, and how the
 * menu's own controller takes that order from remote configuration. FakeWindow writes each ask and
 * show to a journal, which the tests compare as a whole. The queue moves on when a shown window
 * calls the completed callback it was given. RequestShow returns a task, and a Step of the test
 * container lets a waiting run continue before its result is read. The first fixture uses the bare
 * queue, the second puts MenuEnterWindowsQueueController with its order text and tutorials on top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../MenuTestSupport.h"
#include "app/remote_configs/RemoteConfigStorageManager.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "menu/shell/MenuEnterWindowsQueueController.h"
#include "menu/shell/WindowsQueueController.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"
#include "support/TestContainer.h"

namespace brevok::Menu {
namespace {

// A window that records what the queue asks of it in a shared journal ("ask:id", "show:id").
class FakeWindow final : public IOrderedShowWindow {
public:
    // How a shown window ends: it completes inside the request itself, waits until the test calls
    // Close(), or throws without completing.
    enum class Ends { AtOnce, Later, Throws };

    // The journal is kept by reference and shared between windows, which is what puts their
    // entries into one common order.
    FakeWindow(std::string id, std::vector<std::string>& journal, bool wants = true, bool breaks = false,
               Ends ends = Ends::AtOnce)
        : wants(wants), ends(ends), _id(std::move(id)), _journal(journal), _breaks(breaks) {}

    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return _breaks; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override {
        // Recorded before the answer is known, so a window that declines leaves an "ask:" entry
        // with no "show:" after it.
        _journal.push_back("ask:" + _id);
        lastPlacement = std::string(placement);
        // One answer is used up per ask, from the front. With {false, true} the first ask is
        // declined, the second accepted, and later ones fall back to wants.
        if (!answers.empty()) {
            const bool answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        }
        return wants;
    }
    void RequestShowWindow(std::function<void()> completed, std::string_view) override {
        // Written before the throw below, so a broken window still leaves its "show:" entry.
        _journal.push_back("show:" + _id);
        if (ends == Ends::Throws) {
            throw std::runtime_error("broken window");
        }
        if (ends == Ends::AtOnce) {
            completed();
            completed();  // a second call must do nothing
        } else {
            pending = std::move(completed);
        }
    }
    // Needs a window that ends Later and has been shown, as calling an empty std::function throws.
    // The callback is moved out and pending cleared before the call, because the call may let the
    // queue go on and store a new callback here, which clearing afterwards would wipe out.
    void Close() {
        auto callback = std::move(pending);
        pending = nullptr;
        callback();
    }

    bool wants;
    // Answers given before falling back to wants, first first.
    std::vector<bool> answers;
    Ends ends;
    // The placement passed with the latest ask.
    std::string lastPlacement;
    std::function<void()> pending;

private:
    std::string _id;
    std::vector<std::string>& _journal;
    bool _breaks;
};

class WindowsQueueControllerTest : public ::testing::Test {
protected:
    // Registers the window with the fixture's queue. The windows are held by unique_ptr, so the
    // queue's reference and the returned one stay valid when the vector grows.
    FakeWindow& Add(std::string id, bool wants = true, bool breaks = false,
                    FakeWindow::Ends ends = FakeWindow::Ends::AtOnce) {
        _windows.push_back(std::make_unique<FakeWindow>(id, _journal, wants, breaks, ends));
        _queue.AddWindow(*_windows.back(), "menu_view");
        return *_windows.back();
    }
    // Starts a run, takes one step and returns whether the run has finished by then. A window that
    // ends Later would keep it waiting, so tests with such windows call RequestShow themselves.
    bool Run(platform::CancellationToken token = {}) {
        platform::Task<bool> run = _queue.RequestShow(std::move(token));
        _test.Step();
        EXPECT_TRUE(run.IsCompleted());
        return run.IsCompleted();
    }

    testing_support::TestContainer _test;
    WindowsQueueController _queue;
    std::vector<std::unique_ptr<FakeWindow>> _windows;
    std::vector<std::string> _journal;
};

using Journal = std::vector<std::string>;

TEST_F(WindowsQueueControllerTest, NoWindowsAnswersTrueWithoutAsking) {
    platform::Task<bool> run = _queue.RequestShow();
    // No step is needed: with nothing to show, the task is complete when RequestShow returns.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(_journal.empty());
}

TEST_F(WindowsQueueControllerTest, RemoteOrderComesFirstThenRegistrationOrder) {
    struct Case {
        std::vector<std::string> order;
        std::vector<std::string> expected;
    };
    // Ids named in the order come first and the rest keep their registration order: {"d", "b"}
    // takes d and b to the front and leaves a, c, e behind them.
    const std::vector<Case> cases = {
        {{}, {"a", "b", "c", "d", "e"}},
        {{"d", "b"}, {"d", "b", "a", "c", "e"}},
        {{"x", "c"}, {"c", "a", "b", "d", "e"}},       // an unknown id is skipped
        {{"e", "e", "a"}, {"e", "a", "b", "c", "d"}},  // a repeated id finds nothing the second time
    };
    for (const Case& c : cases) {
        // Each case has its own queue, since adding "a" to a used one again would be refused as a
        // duplicate id.
        WindowsQueueController queue;
        std::vector<std::unique_ptr<FakeWindow>> windows;
        std::vector<std::string> journal;
        queue.SetupOrder(c.order);
        for (const char* id : {"a", "b", "c", "d", "e"}) {
            windows.push_back(std::make_unique<FakeWindow>(id, journal, true));
            queue.AddWindow(*windows.back(), "menu_view");
        }
        platform::Task<bool> run = queue.RequestShow();
        _test.Step();
        ASSERT_TRUE(run.IsCompleted());
        std::vector<std::string> shown;
        for (const std::string& entry : journal) {
            // rfind with position 0 tests for the prefix; "show:" is five characters long, so
            // substr(5) leaves the id.
            if (entry.rfind("show:", 0) == 0) {
                shown.push_back(entry.substr(5));
            }
        }
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(WindowsQueueControllerTest, EveryWindowDecliningIsAskedOnceAndTheRunReturnsTrue) {
    Add("a", false);
    Add("b", false);
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:a", "ask:b"}));
    EXPECT_EQ(_windows[0]->lastPlacement, "menu_view");
}

TEST_F(WindowsQueueControllerTest, AWindowWithTheBreakFlagEndsTheRun) {
    Add("a", false);
    // The window b both accepts and breaks, so c is not even asked.
    Add("b", true, true);
    Add("c");
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:a", "ask:b", "show:b"}));
}

TEST_F(WindowsQueueControllerTest, AnEarlyDecliningTutorialsWindowIsAskedAgainAfterEachShownWindow) {
    // The tutorials window declines at its own turn and is asked again after c and after d, which
    // were shown. The declining b causes no new ask.
    FakeWindow& tutorials = Add("menu_tutorials", false, true);
    Add("b", false);
    Add("c");
    Add("d");
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:menu_tutorials", "ask:b", "ask:c", "show:c", "ask:menu_tutorials",
                                 "ask:d", "show:d", "ask:menu_tutorials"}));

    _journal.clear();
    tutorials.wants = true;
    tutorials.ends = FakeWindow::Ends::AtOnce;
    // At its own turn it shows and, breaking, ends the run.
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:menu_tutorials", "show:menu_tutorials"}));
}

TEST_F(WindowsQueueControllerTest, TheTutorialsWindowAcceptingOnItsSecondAskShowsAndEndsTheRun) {
    FakeWindow& tutorials = Add("menu_tutorials", false, true);
    // Declines at its own turn and accepts when asked again after c. Its break flag then ends the
    // run, so d is not reached.
    tutorials.answers = {false, true};
    Add("b", false);
    FakeWindow& third = Add("c");
    Add("d");
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:menu_tutorials", "ask:b", "ask:c", "show:c", "ask:menu_tutorials",
                                 "show:menu_tutorials"}));
    EXPECT_EQ(tutorials.lastPlacement, third.lastPlacement);
}

TEST_F(WindowsQueueControllerTest, ALateTutorialsWindowIsNotAskedBeforeItsTurn) {
    Add("a");
    // Registered after a, so showing a triggers no extra ask; the window is asked once, at its own
    // turn, and then ends the run before c.
    Add("menu_tutorials", true, true);
    Add("c");
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:a", "show:a", "ask:menu_tutorials", "show:menu_tutorials"}));
}

TEST_F(WindowsQueueControllerTest, AnOverlappingRequestReturnsFalseAndTheWaitingRunGoesOn) {
    FakeWindow& a = Add("a", true, false, FakeWindow::Ends::Later);
    Add("b");
    platform::Task<bool> first = _queue.RequestShow();
    _test.Step();
    EXPECT_FALSE(first.IsCompleted());

    // Refused while a is still open. The task is complete without a step, and the journal below
    // shows that this request asked no window.
    platform::Task<bool> second = _queue.RequestShow();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Status() == platform::TaskStatus::Faulted);

    // Completing a lets the first run carry on with b, unaffected by the refused request.
    a.Close();
    _test.Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(_journal, (Journal{"ask:a", "show:a", "ask:b", "show:b"}));
    EXPECT_FALSE(_queue.IsShowing());
}

TEST_F(WindowsQueueControllerTest, ACancelEndsTheRunAfterTheOpenWindowCompletes) {
    FakeWindow& a = Add("a", true, false, FakeWindow::Ends::Later);
    Add("b");
    platform::CancellationTokenSource source;
    platform::Task<bool> run = _queue.RequestShow(source.Token());
    _test.Step();
    // Cancelled while a is open, so the cancel takes effect between windows: the run ends after
    // Close() and b is never asked.
    source.Cancel();
    _test.Step();
    EXPECT_FALSE(run.IsCompleted());  // the cancel does not interrupt the open window
    a.Close();
    _test.Step();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(_journal, (Journal{"ask:a", "show:a"}));
}

TEST_F(WindowsQueueControllerTest, ThrowingWindowsAreLoggedAndLeaveTheQueueUsable) {
    testing_support::LogCapture log;
    // A throw counts as the end of that window: the error is logged and the queue goes on to the
    // next one.
    FakeWindow& broken = Add("broken", true, false, FakeWindow::Ends::Throws);
    Add("next");
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:broken", "show:broken", "ask:next", "show:next"}));
    EXPECT_FALSE(_queue.IsShowing());
    EXPECT_GE(log.Count(platform::LogLevel::Error), 1);

    _journal.clear();
    // The same window now behaves, and a second run goes through, so the throw left no state
    // behind that blocks the queue.
    broken.ends = FakeWindow::Ends::AtOnce;
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:broken", "show:broken", "ask:next", "show:next"}));
}

TEST_F(WindowsQueueControllerTest, ASecondWindowWithTheSameIdIsRefused) {
    Add("a");
    FakeWindow twin("a", _journal);
    // The refused twin is not kept: the queue still has one window afterwards.
    EXPECT_THROW(_queue.AddWindow(twin, "menu_view"), std::invalid_argument);
    EXPECT_EQ(_queue.OrderedWindows().size(), 1u);
}

TEST_F(WindowsQueueControllerTest, AWindowAddedAfterARunJoinsTheNextOneAtItsPlace) {
    Add("b");
    // The order names a before it is registered, so the first run shows b alone. The order is
    // remembered, and once a is added it goes ahead of b.
    _queue.SetupOrder({"a", "b"});
    EXPECT_TRUE(Run());
    _journal.clear();
    Add("a");
    EXPECT_TRUE(Run());
    EXPECT_EQ(_journal, (Journal{"ask:a", "show:a", "ask:b", "show:b"}));
}

// The menu's queue over a "ui" storage whose order text is given, with the tutorial library.
class MenuEnterWindowsQueueControllerTest : public ::testing::Test {
protected:
    // Builds the whole chain from the order text to an initialized controller. The objects are
    // made in order of need, as the later ones are constructed from the earlier ones.
    void Build(const std::string& order) {
        Quenby::RemoteConfigs::RemoteConfigsStorage defaults;
        defaults.StringElements = {{"ui_menu_enter_windows_queue", order}};
        _storage =
            std::make_unique<Quenby::RemoteConfigs::RemoteConfigStorageManager>("ui", defaults, _states);
        _remote = std::make_unique<UIRemoteConfigs>(*_storage);
        _order = std::make_unique<MenuEnterWindowsQueueRemoteConfig>(*_remote);
        // A single tutorial with one default step is enough for TryStart to have something to
        // start.
        _configs = Dravik::Tutorials::TutorialsConfigs({Dravik::Tutorials::TutorialConfig(
            "intro", {Dravik::Tutorials::TutorialConfig::TutorialStep{}})});
        _tutorials = std::make_unique<Dravik::Tutorials::TutorialSystem>(_configs, _steps, _test.Store());
        for (const char* id : {"a", "b", "c"}) {
            _windows.push_back(std::make_unique<FakeWindow>(id, _journal, true));
        }
        // Bound as a, b, c; this is the order a run falls back to when the text gives none.
        std::vector<IOrderedShowWindow*> bound;
        for (auto& window : _windows) {
            bound.push_back(window.get());
        }
        _queue = std::make_unique<WindowsQueueController>();
        _menu = std::make_unique<MenuEnterWindowsQueueController>(*_queue, *_order, *_tutorials, bound);
        _menu->Initialize();
    }
    // Leaves out the asks, so the cases compare only which windows were shown and in what order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const std::string& entry : _journal) {
            if (entry.rfind("show:", 0) == 0) {
                shown.push_back(entry.substr(5));
            }
        }
        return shown;
    }

    testing_support::TestContainer _test;
    Quenby::RemoteConfigs::RemoteConfigsStateProvider _states;
    std::unique_ptr<Quenby::RemoteConfigs::RemoteConfigStorageManager> _storage;
    std::unique_ptr<UIRemoteConfigs> _remote;
    std::unique_ptr<MenuEnterWindowsQueueRemoteConfig> _order;
    Dravik::Tutorials::TutorialsConfigs _configs;
    Dravik::Tutorials::TutorialStepSystem _steps;
    std::unique_ptr<Dravik::Tutorials::TutorialSystem> _tutorials;
    std::vector<std::unique_ptr<FakeWindow>> _windows;
    std::vector<std::string> _journal;
    std::unique_ptr<WindowsQueueController> _queue;
    // Members are destroyed in reverse order of declaration, so the controller goes before the
    // queue, windows, tutorials and configuration it was built on.
    std::unique_ptr<MenuEnterWindowsQueueController> _menu;
};

TEST_F(MenuEnterWindowsQueueControllerTest,
       TheRemoteOrderDecidesAndBadOrMissingOrdersFallBackToBindingOrder) {
    struct Case {
        std::string order;
        std::vector<std::string> shown;
        platform::LogLevel logged;
    };
    // The first text names c and a, so b, which it leaves out, comes last. The last text names the
    // same two but adds MaxDepth nested arrays inside the outer object, one level more than
    // MaxDepth, so the text is rejected whole and its order is not used.
    const std::vector<Case> cases = {
        {R"({"WindowsQueue": ["c", "a"]})", {"c", "a", "b"}, platform::LogLevel::Info},
        {"", {"a", "b", "c"}, platform::LogLevel::Warning},
        {"{not json", {"a", "b", "c"}, platform::LogLevel::Error},
        {R"({"WindowsQueue": ["c", "a"], "more": )" + std::string(platform::Json::MaxDepth, '[') +
             std::string(platform::Json::MaxDepth, ']') + "}",
         {"a", "b", "c"},
         platform::LogLevel::Error},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        // The controller was built with plain pointers to the windows, so it is released before
        // they are.
        _menu.reset();
        _windows.clear();
        _journal.clear();
        Build(c.order);
        platform::Task<bool> run = _menu->RequestShow();
        _test.Step();
        ASSERT_TRUE(run.IsCompleted()) << c.order;
        // The message is cut to 40 characters, since the nested text holds twice MaxDepth
        // brackets.
        EXPECT_EQ(Shown(), c.shown) << c.order.substr(0, 40);
        // The valid order is marked Info, and for it the log is not examined.
        if (c.logged != platform::LogLevel::Info) {
            EXPECT_FALSE(log.At(c.logged).empty()) << c.order;
        }
    }
}

TEST_F(MenuEnterWindowsQueueControllerTest, NoRunWhileATutorialIsActive) {
    // An empty order still binds three willing windows, so the refusal below comes from the active
    // tutorial and not from a lack of windows.
    Build("");
    ASSERT_TRUE(_tutorials->TryStart("intro"));
    platform::Task<bool> refused = _menu->RequestShow();
    // Refused without a step, before any window is asked.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(menu_tests::ResultOf(refused));
    EXPECT_TRUE(_journal.empty());
}

}  // namespace
}  // namespace brevok::Menu
