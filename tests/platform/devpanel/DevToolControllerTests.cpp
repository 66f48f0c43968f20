/*
 * Drives the developer panel without a real screen. A test starts a controller over a view and a
 * hand-moved clock, raises a GUI pass on the view, and reads back from a recording GUI what the
 * controller and its pages drew. Clicks are set on the recorder before the pass and take effect
 * during it, so their result is mostly read from the model or from a further pass. The last tests
 * build the panel through the installer and a container instead of by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/devpanel/BaseDevToolModuleInstaller.h"
#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolController.h"
#include "platform/devpanel/DevToolPages.h"
#include "platform/devpanel/DevToolView.h"
#include "platform/devpanel/IDevToolGui.h"
#include "platform/devpanel/RunInfoDevTool.h"
#include "support/TestContainer.h"

namespace platform {
namespace {

// Records what a pass draws, one word per call ("button:DEBUG"), and clicks
// the buttons, toggles and tabs it is told to.
class RecordingGui final : public IDevToolGui {
public:
    std::vector<std::string> calls;
    // Matched by the exact text of a button or toggle and not used up, so one entry clicks each
    // match in the pass.
    std::set<std::string> clicks;
    // A negative value leaves each grid on the index it was given.
    int selectTab = -1;
    bool invisibleClicked = false;

    void SetScale(glm::vec2) override { calls.push_back("scale"); }
    void BeginArea(const DevToolRect&) override { calls.push_back("area"); }
    void EndArea() override { calls.push_back("/area"); }
    void BeginVertical(std::string_view style) override { calls.push_back("vertical:" + std::string(style)); }
    void EndVertical() override { calls.push_back("/vertical"); }
    void BeginHorizontal(std::string_view style) override {
        calls.push_back("horizontal:" + std::string(style));
    }
    void EndHorizontal() override { calls.push_back("/horizontal"); }
    bool Button(std::string_view text, bool enabled, bool invisible) override {
        // Recorded without a colon, so Named() leaves it out and a test has to look for it with
        // Drew().
        if (invisible) {
            calls.push_back("invisible-button");
            return invisibleClicked;
        }
        calls.push_back(std::string(enabled ? "button:" : "disabled:") + std::string(text));
        // A disabled button ignores its click, so a test that presses too early sees no effect.
        return enabled && clicks.count(std::string(text)) > 0;
    }
    bool Toggle(bool value, std::string_view text) override {
        calls.push_back("toggle:" + std::string(text));
        // Returns the new value, not whether a click happened: a click on false gives true, and no
        // click gives false back.
        return clicks.count(std::string(text)) > 0 ? !value : value;
    }
    int SelectionGrid(int selected, std::span<const std::string> texts, int columns) override {
        std::string joined;
        for (const std::string& text : texts) {
            // The separator goes before each text but the first, so APP and VISUAL in three
            // columns are recorded as "grid3:APP|VISUAL".
            joined += (joined.empty() ? "" : "|") + text;
        }
        calls.push_back("grid" + std::to_string(columns) + ":" + joined);
        return selectTab >= 0 ? selectTab : selected;
    }
    glm::vec2 BeginScrollView(glm::vec2 position) override {
        calls.push_back("scroll");
        return position;
    }
    void EndScrollView() override { calls.push_back("/scroll"); }
    void Label(std::string_view text) override { calls.push_back("label:" + std::string(text)); }

    // Compares the whole recorded word, prefix included, so "button:X" does not match
    // "disabled:X".
    [[nodiscard]] bool Drew(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The calls that name something (buttons, labels, toggles, grids), in order.
    [[nodiscard]] std::vector<std::string> Named() const {
        std::vector<std::string> named;
        for (const std::string& call : calls) {
            // Vertical and horizontal groups carry a colon even when their style is empty, so they
            // are dropped by prefix; calls such as "area" or "scroll" have no colon and fall out
            // by the first condition.
            if (call.find(':') != std::string::npos && call.rfind("vertical", 0) != 0 &&
                call.rfind("horizontal", 0) != 0) {
                named.push_back(call);
            }
        }
        return named;
    }
};

// A page that draws one label.
class LabelPage final : public BaseDevToolHandler {
public:
    // The title is handed to the base without a move because _text still reads it afterwards.
    LabelPage(DevToolController* controller, std::string tab, std::string title, bool toggle = false,
              bool visible = true)
        : BaseDevToolHandler(controller, std::move(tab), title, toggle, visible), _text(title + " body") {}
    using BaseDevToolHandler::Dispose;
    using BaseDevToolHandler::Initialize;

protected:
    void DrawGUI(IDevToolGui& gui) override { gui.Label(_text); }

private:
    std::string _text;
};

// The page a feature would add, bound through the container.
class FeaturePage final : public BaseDevToolHandler {
public:
    static constexpr const char* Tab = "GAME";
    using Inject = di::Inject<DevToolController*>;
    // The toggle argument is false and the visible argument true, so the page has no tick box in
    // front of its body.
    explicit FeaturePage(DevToolController* controller)
        : BaseDevToolHandler(controller, Tab, "Feature", false, true) {}

protected:
    void DrawGUI(IDevToolGui& gui) override { gui.Label("feature body"); }
};

// Notes its name in a shared journal when installed.
class NamedModule final : public BaseDevToolModuleInstaller {
public:
    NamedModule(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void Install(di::Container&) override { _journal.push_back(_name); }

private:
    std::string _name;
    // Held by reference, so the journal must outlive the module; the tests declare it first.
    std::vector<std::string>& _journal;
};

// Builds flag combinations other than the default and Development() ones; the arguments keep the
// order of the DevToolVisibleConfig constructor.
DevToolConfig ConfigWith(bool active, bool visible, bool guiActive, bool topBar) {
    DevToolConfig config;
    config._visibleConfig = DevToolVisibleConfig(active, visible, guiActive, topBar);
    return config;
}

class DevToolControllerTest : public ::testing::Test {
protected:
    DevToolController& Start(const DevToolConfig& config) {
        // Copied into the fixture first, so the controller is built from an object that lives as
        // long as it does, even when the caller passes a temporary.
        _config = config;
        _controller = std::make_unique<DevToolController>(_config, _view, _screen, _clock);
        _controller->Initialize();
        return *_controller;
    }

    // Works on a copy of the recorder and returns it. The caller's own object keeps its clicks but
    // records nothing, so a test that wants the drawing must use the return value.
    RecordingGui Pass(RecordingGui gui = {}) {
        _view.RaiseGUI(gui);
        return gui;
    }

    void Advance(double seconds) { _clock.Advance(seconds); }

    void TearDown() override {
        // Empty when a test never called Start() or has reset the controller itself.
        if (_controller) {
            _controller->Dispose();
        }
    }

    DevToolConfig _config;
    DevToolView _view;
    DevToolScreen _screen{{540.0f, 960.0f}, {}};
    Clock _clock;
    // Declared last and therefore destroyed first, while the config, view, screen and clock it was
    // built from still exist.
    std::unique_ptr<DevToolController> _controller;
};

TEST_F(DevToolControllerTest, StartStatesFollowTheConfigFlags) {
    struct Case {
        const char* name;
        DevToolConfig config;
        bool active, visible, guiActive, topBar, canvas;
    };
    // The flags depend on each other: without active, visible and GUI go off, and without visible
    // the GUI goes off. The top bar flag is kept as configured even when the panel is inactive,
    // and the canvas is on only where the GUI ends up active.
    const Case cases[] = {
        {"shipped: all off", DevToolConfig{}, false, false, false, false, false},
        {"development", DevToolConfig::Development(), true, true, true, true, true},
        {"visible without its GUI", ConfigWith(true, true, false, true), true, true, false, true, false},
        {"inactive turns everything off", ConfigWith(false, true, true, true), false, false, false, true,
         false},
        {"hidden keeps the GUI off", ConfigWith(true, false, true, false), true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view and clock for each row keep the canvas state of one case out of the next.
        DevToolView view;
        Clock clock;
        DevToolController controller(c.config, view, _screen, clock);
        controller.Initialize();
        const DevToolModel& model = controller.Model();
        EXPECT_EQ(model.IsActive, c.active);
        EXPECT_EQ(model.IsVisible, c.visible);
        EXPECT_EQ(model.IsGuiActive, c.guiActive);
        EXPECT_EQ(model.IsShowTopBar, c.topBar);
        EXPECT_FALSE(model.IsGuiShown);
        // No page has registered a tab yet, so none is selected.
        EXPECT_EQ(model.CurrentTabIndex, -1);
        EXPECT_EQ(view.IsCanvasEnabled(), c.canvas);
        controller.Dispose();
    }
}

TEST_F(DevToolControllerTest, ClosedPanelShowsDebugAndItsButtonOpensThePanel) {
    Start(DevToolConfig::Development());
    RecordingGui closed = Pass();
    EXPECT_TRUE(closed.Drew("button:DEBUG"));
    EXPECT_FALSE(_view.IsMainContainerActive());

    // The click arrives in the middle of a pass, so the missing DEBUG button is checked in the
    // pass after it.
    RecordingGui click;
    click.clicks = {"DEBUG"};
    Pass(click);

    EXPECT_TRUE(_controller->Model().IsGuiShown);
    EXPECT_TRUE(_view.IsMainContainerActive());
    EXPECT_FALSE(Pass().Drew("button:DEBUG"));
}

// No pages: only the row of close buttons, disabled for a quarter second after opening.
TEST_F(DevToolControllerTest, OpenPanelWithoutPagesShowsOnlyCloseButtonsDisabledAtFirst) {
    Start(DevToolConfig::Development());
    _controller->SetShownState(true);

    EXPECT_EQ(Pass().Named(), (std::vector<std::string>{"disabled:X", "disabled:HIDE", "disabled:DISABLE"}));
    // Just past the quarter second; the clock is moved by hand, so the test does not have to
    // sleep.
    Advance(0.26);
    EXPECT_EQ(Pass().Named(), (std::vector<std::string>{"button:X", "button:HIDE", "button:DISABLE"}));
}

TEST_F(DevToolControllerTest, TabsInRegistrationOrderAndPagesOfATabNewestFirst) {
    Start(DevToolConfig::Development());
    LabelPage first(_controller.get(), "APP", "First");
    LabelPage second(_controller.get(), "APP", "Second");
    LabelPage visual(_controller.get(), "VISUAL", "Canvases");
    // The order of these calls counts, not the order of construction. APP registers first and
    // becomes tab 0, VISUAL follows, and the second APP page joins the existing tab, where it is
    // drawn ahead of the first.
    first.Initialize();
    visual.Initialize();
    second.Initialize();
    _controller->SetShownState(true);

    const std::vector<std::string> named = Pass().Named();

    EXPECT_EQ(_controller->Model().TabsTexts, (std::vector<std::string>{"APP", "VISUAL"}));
    EXPECT_EQ(_controller->Model().CurrentTabIndex, 0);
    // Only the pages of the current tab are drawn, so nothing of the Canvases page appears. Each
    // title gets a colon and comes before its body.
    const std::vector<std::string> expected = {"disabled:X",       "disabled:HIDE",   "disabled:DISABLE",
                                               "grid3:APP|VISUAL", "label:Second:",   "label:Second body",
                                               "label:First:",     "label:First body"};
    EXPECT_EQ(named, expected);
}

TEST_F(DevToolControllerTest, RemovingTheSelectedLastTabFallsToTheNewLastTab) {
    Start(DevToolConfig::Development());
    LabelPage app(_controller.get(), "APP", "App");
    LabelPage game(_controller.get(), "GAME", "Game");
    LabelPage events(_controller.get(), "EVENTS", "Events");
    app.Initialize();
    game.Initialize();
    events.Initialize();
    _controller->SetShownState(true);
    RecordingGui select;
    // Only this recorder forces tab 2. The later pass uses a plain one that returns the index it
    // is given, so the move from 2 to 1 must come from the controller.
    select.selectTab = 2;
    Pass(select);
    ASSERT_EQ(_controller->Model().CurrentTabIndex, 2);

    events.Dispose();
    const RecordingGui after = Pass();

    EXPECT_EQ(_controller->Model().TabsTexts, (std::vector<std::string>{"APP", "GAME"}));
    EXPECT_EQ(_controller->Model().CurrentTabIndex, 1);
    EXPECT_TRUE(after.Drew("label:Game body"));
    EXPECT_FALSE(events.IsRegistered());
}

TEST_F(DevToolControllerTest, RemovingFromAnUnknownTabIsIgnored) {
    Start(DevToolConfig::Development());
    const DevToolCallbackId id = _controller->AddHandler("APP", [](IDevToolGui&) {});
    // The id is a registered one and only the tab is wrong, so the call must not fall back to
    // finding the handler by id.
    _controller->RemoveHandler("NOPE", id);
    EXPECT_EQ(_controller->Model().TabsTexts, (std::vector<std::string>{"APP"}));
}

TEST_F(DevToolControllerTest, AVisualToggleSkipsThePageBodyWhenUnticked) {
    Start(DevToolConfig::Development());
    // The last two arguments give the page a toggle and start it unticked.
    LabelPage page(_controller.get(), "VISUAL", "Arrows", true, false);
    page.Initialize();
    _controller->SetShownState(true);
    RecordingGui unticked = Pass();
    EXPECT_TRUE(unticked.Drew("toggle:Arrows:"));
    EXPECT_FALSE(unticked.Drew("label:Arrows body"));

    RecordingGui tick;
    // The toggle's text carries the colon added to the title, so the click must include it.
    tick.clicks = {"Arrows:"};
    Pass(tick);

    EXPECT_TRUE(page.IsVisible());
    EXPECT_TRUE(Pass().Drew("label:Arrows body"));
}

TEST_F(DevToolControllerTest, VisibleWithoutGuiDrawsTheTopBarButNoDebugButton) {
    Start(ConfigWith(true, true, false, true));
    _controller->AddTopHandler([](IDevToolGui& gui) { gui.Label("fps"); });
    _controller->AddTopHandler([](IDevToolGui& gui) { gui.Label("memory"); });

    const RecordingGui gui = Pass();

    // Top handlers run newest first, so memory comes before fps although it was added second.
    // Comparing the full list also shows that no button was drawn.
    EXPECT_EQ(gui.Named(), (std::vector<std::string>{"label:memory", "label:fps"}));
}

TEST_F(DevToolControllerTest, HideLeavesAnInvisibleButtonThatBringsThePanelBack) {
    Start(DevToolConfig::Development());
    _controller->SetShownState(true);
    // Goes past the quarter second in which the close buttons are disabled; without it the click
    // on HIDE would be ignored.
    Advance(1.0);
    RecordingGui hide;
    hide.clicks = {"HIDE"};
    Pass(hide);
    ASSERT_FALSE(_controller->Model().IsVisible);
    EXPECT_FALSE(_view.IsCanvasEnabled());
    const RecordingGui hidden = Pass();
    // The way back must not show by name: the list is empty because the invisible button is
    // recorded without a colon.
    EXPECT_EQ(hidden.Named(), std::vector<std::string>{});
    EXPECT_TRUE(hidden.Drew("invisible-button"));

    RecordingGui reshow;
    reshow.invisibleClicked = true;
    Pass(reshow);

    EXPECT_TRUE(_controller->Model().IsVisible);
    EXPECT_TRUE(_controller->Model().IsGuiActive);
    EXPECT_TRUE(_view.IsCanvasEnabled());
    // The panel comes back closed, with its DEBUG button, and not opened as it was before HIDE.
    EXPECT_TRUE(Pass().Drew("button:DEBUG"));
}

TEST_F(DevToolControllerTest, DisableStopsAllDrawingForGood) {
    Start(DevToolConfig::Development());
    _controller->SetShownState(true);
    Advance(1.0);
    RecordingGui disable;
    disable.clicks = {"DISABLE"};
    Pass(disable);

    RecordingGui anything;
    // Tries both ways back at once, the invisible button and DEBUG. An empty call list means that
    // not even an area or a scale was set.
    anything.invisibleClicked = true;
    anything.clicks = {"DEBUG"};
    EXPECT_TRUE(Pass(anything).calls.empty());
    EXPECT_FALSE(_controller->Model().IsActive);
    EXPECT_FALSE(_view.IsCanvasEnabled());
}

TEST_F(DevToolControllerTest, DisposeUnsubscribesFromTheView) {
    Start(DevToolConfig::Development());
    _controller->Dispose();
    EXPECT_TRUE(Pass().calls.empty());
    // Leaves TearDown nothing to dispose a second time.
    _controller.reset();
}

TEST(BaseDevToolHandlerTest, APageWithoutAControllerIsUnavailableAndRegistersNothing) {
    // Both calls below must do nothing harmful with a null controller, and the page still builds
    // its title with the colon.
    LabelPage page(nullptr, "APP", "Lonely");
    page.Initialize();
    page.Dispose();
    EXPECT_FALSE(page.IsAvailable());
    EXPECT_FALSE(page.IsRegistered());
    EXPECT_EQ(page.DevTool(), "Lonely:");
}

// A page with two buttons, one of them disabled; counts the presses of each.
class ButtonsPage final : public BaseDevToolHandler {
public:
    ButtonsPage(DevToolController* controller, std::string tab, std::string title, bool toggle)
        : BaseDevToolHandler(controller, std::move(tab), title, toggle, false) {}
    using BaseDevToolHandler::Initialize;

    int pressedGo = 0;
    int pressedOff = 0;
    bool isFast = false;
    int speed = 0;

protected:
    void DrawGUI(IDevToolGui& gui) override {
        gui.BeginHorizontal();
        // Button reports true only in a pass that presses it, so the sum counts presses and not
        // passes.
        pressedGo += gui.Button("GO FAST") ? 1 : 0;
        pressedOff += gui.Button("OFF", false) ? 1 : 0;
        gui.EndHorizontal();
        isFast = gui.Toggle(isFast, "Fast");
        const std::string speeds[] = {"slow", "normal", "quick"};
        // The grid returns an index into speeds, so choosing "quick" gives 2.
        speed = gui.SelectionGrid(speed, speeds, 3);
    }
};

// Scripted presses reach a page's button whatever the panel shows (closed, another tab current),
// open a folded page as a developer would, and say why when nothing could be pressed.
TEST_F(DevToolControllerTest, PressButtonPressesAPageButtonByTabPageAndLabel) {
    DevToolController& controller = Start(DevToolConfig::Development());
    ButtonsPage folded(&controller, "GAME", "Levels", true);
    ButtonsPage plain(&controller, "APP", "Run", false);
    folded.Initialize();
    plain.Initialize();
    // Guards the later check that the page was opened: it has to start folded for that to mean
    // anything.
    ASSERT_FALSE(folded.IsVisible());
    struct Case {
        const char* tab;
        const char* page;
        const char* label;
        DevToolPressStatus status;
    };
    // The rows run in order on the same two pages. Labels match in full, so "GO" does not find "GO
    // FAST", and page names are given without the colon. "Run" exists, but under APP, so asking
    // for it in GAME gives NoPage, while EVENTS has no pages and gives NoTab. Toggles and grid
    // cells can be pressed like buttons.
    const Case cases[] = {
        {"GAME", "Levels", "GO FAST", DevToolPressStatus::Pressed},
        {"APP", "Run", "GO FAST", DevToolPressStatus::Pressed},
        {"GAME", "Levels", "OFF", DevToolPressStatus::ButtonDisabled},
        {"GAME", "Levels", "GO", DevToolPressStatus::NoButton},
        {"GAME", "Levels", "Fast", DevToolPressStatus::Pressed},
        {"GAME", "Levels", "quick", DevToolPressStatus::Pressed},
        {"GAME", "Run", "GO FAST", DevToolPressStatus::NoPage},
        {"EVENTS", "Levels", "GO FAST", DevToolPressStatus::NoTab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + "/" + c.page + "/" + c.label);
        EXPECT_EQ(controller.PressButton(c.tab, c.page, c.label), c.status);
    }

    // Five other rows also name the Levels page or its tab, yet the count stays at 1, so a press
    // reaches its target alone.
    EXPECT_EQ(folded.pressedGo, 1);
    EXPECT_EQ(plain.pressedGo, 1);
    EXPECT_EQ(folded.pressedOff + plain.pressedOff, 0);
    EXPECT_TRUE(folded.IsVisible()) << "the folded page was opened to reach its button";
    EXPECT_TRUE(folded.isFast) << "a toggle flips";
    EXPECT_EQ(folded.speed, 2) << "a grid cell is chosen";
    EXPECT_FALSE(plain.isFast);
    EXPECT_FALSE(controller.Model().IsGuiShown);
    RecordingGui drawn = Pass();
    EXPECT_TRUE(drawn.Drew("button:DEBUG")) << "the scripted pass drew nothing of its own";

    controller.SetActiveState(false);
    // The same names were pressed with success above, so the refusal comes from the inactive panel
    // and not from the lookup.
    EXPECT_EQ(controller.PressButton("APP", "Run", "GO FAST"), DevToolPressStatus::PanelDisabled);
    EXPECT_EQ(plain.pressedGo, 1);
}

TEST(DevToolAssetInstallerTest, TheShippedInstallerBindsNothing) {
    testing_support::TestContainer test;
    std::vector<std::string> journal;
    NamedModule logLevel("log level", journal);
    DevToolAssetInstaller shipped;
    shipped.AddModuleInstaller(logLevel);
    shipped.InstallBindings(test.Container());
    // The feature's binding stays in place although the controller its page asks for is not bound;
    // the container must still start.
    test.Container().Bind<BaseDevToolHandler>().To<FeaturePage>().AsSingle();

    di::Container& container = test.Start();

    EXPECT_EQ(container.TryResolve<DevToolController>(), nullptr);
    EXPECT_EQ(container.TryResolve<DevToolPages>(), nullptr);
    EXPECT_TRUE(journal.empty());
}

// A feature adds its page with one binding; the panel's own "Run" page is there too, and the modules run in
// order.
TEST(DevToolAssetInstallerTest, ADevelopmentInstallerRegistersEveryBoundPage) {
    // The view outlives the container, as the runner's overlay does.
    DevToolView view;
    testing_support::TestContainer test;
    // The run info is a list of name and value pairs; Seed and 7 come out below as the label
    // "Seed: 7".
    DevToolAssetInstaller installer(DevToolConfig::Development(), view, DevToolScreen{{540.0f, 960.0f}, {}},
                                    DevToolRunInfo{{{"Seed", "7"}}});
    std::vector<std::string> journal;
    NamedModule console("console", journal);
    NamedModule logLevel("log level", journal);
    installer.AddModuleInstaller(console);
    installer.AddModuleInstaller(logLevel);
    installer.InstallBindings(test.Container());
    test.Container().Bind<BaseDevToolHandler>().To<FeaturePage>().AsSingle();

    di::Container& container = test.Start();
    DevToolController& controller = container.Resolve<DevToolController>();
    controller.SetShownState(true);
    RecordingGui gui;
    view.RaiseGUI(gui);

    // APP comes from the panel's own Run page and GAME from the feature. With APP first it is the
    // current tab, so the Run labels show without choosing a tab.
    EXPECT_EQ(controller.Model().TabsTexts, (std::vector<std::string>{"APP", "GAME"}));
    EXPECT_TRUE(gui.Drew("toggle:Run:"));
    EXPECT_TRUE(gui.Drew("label:Seed: 7"));
    EXPECT_TRUE(gui.Drew("label:Screen: 540 x 960 px"));
    // The feature page sits on a tab that was not drawn, so its registration is checked instead of
    // its label.
    for (BaseDevToolHandler* page : container.Resolve<DevToolPages>().Pages()) {
        EXPECT_TRUE(page->IsRegistered()) << page->DevTool();
    }
    // Modules run in the order they were added, each of them once.
    EXPECT_EQ(journal, (std::vector<std::string>{"console", "log level"}));
}

}  // namespace
}  // namespace platform
