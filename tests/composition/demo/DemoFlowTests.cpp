/*
 * Drives the demo's Home and Shop screens and its info popup in a headless app, pushing input
 * events into a queue, stepping the loop by hand and then asking the flow which screen or popup is
 * current. Frames go to a null renderer while the tests step; a screenshot draws the last recorded
 * frame again on an offscreen display, saves it as a PNG and compares single pixels with expected
 * colours. Flow state is checked right after a tap, but visibility only after enough frames for
 * the animations to end. The last test uses none of this fixture: it launches the built game twice
 * as a separate process and looks at the PNGs it leaves.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "composition/demo/DemoFlow.h"
#include "platform/render/Display.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FlowController.h"
#include "platform/ui/FlowGraph.h"
#include "platform/ui/Popup.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewRegistry.h"
#include "support/TempFolder.h"

namespace project {
namespace {

using namespace platform;

// Camera, input, null renderer and offscreen display must agree on this size, because taps and
// pixel checks use the same coordinates.
constexpr glm::vec2 ScreenSize{540.0f, 960.0f};
// Longer than any show or hide animation of the demo.
constexpr int SettleFrames = 30;

// SDL surfaces must be released with SDL_FreeSurface, not delete. unique_ptr skips the deleter
// when it holds null.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The pixel under a screen position (bottom-left origin, y up).
Color PixelAt(const SDL_Surface& png, glm::vec2 screen) {
    // Fractions are cut off, and nothing is clamped, so the point must lie inside the image.
    const int x = static_cast<int>(screen.x);
    // PNG rows count from the top, so y is flipped: in a 960 high image, y 10 reads row 949 and y
    // 0 reads row 959.
    const int y = png.h - 1 - static_cast<int>(screen.y);
    // The pitch is in bytes and may include padding, so the row offset is added to a byte pointer
    // before the cast to 32-bit pixels.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(png.pixels) + y * png.pitch);
    const std::uint32_t p = row[x];
    // The surface must be ARGB8888, as ReadArgb delivers it: 0xFF1B2440 gives red 0x1B, green
    // 0x24, blue 0x40. Alpha is dropped and reported as 255.
    return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                 static_cast<std::uint8_t>(p), 255};
}

::testing::AssertionResult Near(Color a, Color b) {
    // Each channel may differ by up to 4, so an expected 27 accepts 23 to 31. Alpha is not
    // compared.
    if (std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4) {
        return ::testing::AssertionSuccess();
    }
    // The int casts print channels as numbers, since byte-sized values would be streamed as
    // characters.
    return ::testing::AssertionFailure() << "pixel is " << int(a.r) << "," << int(a.g) << "," << int(a.b)
                                         << ", expected " << int(b.r) << "," << int(b.g) << "," << int(b.b);
}

// Loads an image and converts it to the one pixel layout PixelAt can decode. Returns null when
// either the load or the conversion fails, so callers assert on the result before dereferencing
// it.
Surface ReadArgb(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The demo on a headless app, stepped at 60 frames a second on a 540x960 screen.
class DemoFlowTest : public ::testing::Test {
protected:
    // Leaves the demo built but no frame stepped, which the first test relies on to see the state
    // before Home opens. The app is started before DemoFlow is constructed on it.
    void SetUp() override {
        _services.draw.MainCamera().SetScreenSize(ScreenSize);
        _services.input.SetScreenSize(ScreenSize);
        _services.input.Attach(_services.loop);
        _services.draw.Attach(_services.loop, _null);
        _app = std::make_unique<App>(_services, Options{}, std::filesystem::path(), Assets::DefaultRoot());
        _app->Start();
        _demo = std::make_unique<DemoFlow>(*_app);
    }

    // The demo was built on a reference to the app, so it has to go first.
    void TearDown() override {
        _demo.reset();
        _app.reset();
    }

    // Time moves only through this call: 30 frames are half a second for the demo, however long
    // they really take.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            _services.loop.Step(1.0 / 60.0);
        }
    }

    // The screen centre of a named node under root.
    static glm::vec2 CenterOf(GameObject& root, std::string_view path) {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. A missing
        // node is recorded as a failure and yields (-1, -1), a point off the screen, so the test
        // goes on without a null dereference.
        GameObject* node = root.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node == nullptr ? glm::vec2(-1.0f) : RectTransform::Of(*node).WorldRect().Center();
    }

    // A press and release at the centre of that node, through the input queue.
    void Tap(GameObject& root, std::string_view path) {
        // The centre is taken once, so press and release hit the same point even if the node moves
        // in between. Each event gets its own frame, so a tap advances the demo by two frames.
        const glm::vec2 at = CenterOf(root, path);
        _services.input.Push({InputEventKind::Down, 0, at});
        Step();
        _services.input.Push({InputEventKind::Up, 0, at});
        Step();
    }

    void PressBack() {
        _services.input.Push({InputEventKind::Back, 0, {}});
        Step();
    }

    GameObject& HomeRoot() { return _demo->Home()->GetGameObject(); }
    GameObject& ShopRoot() { return _demo->Shop()->GetGameObject(); }

    // Draws what the latest Step recorded, so a test must step to the state it wants to see first.
    // Returns null if the display cannot be opened or the PNG cannot be saved or read.
    Surface Screenshot() {
        auto display = Display::OpenOffscreen({540, 960});
        if (!display) {
            return nullptr;
        }
        SdlRenderer renderer(display->Renderer(), _services.textures, _services.text);
        renderer.RenderFrame(_services.draw.LastFrame());
        const std::string path = _folder.File("demo.png");
        if (!display->SavePng(path)) {
            return nullptr;
        }
        return ReadArgb(path);
    }

    // Members are destroyed in reverse order, so the services and the null renderer outlive the
    // app and the demo that use them.
    testing_support::TempFolder _folder;
    PlatformServices _services;
    NullRenderer _null{{540, 960}};
    std::unique_ptr<App> _app;
    std::unique_ptr<DemoFlow> _demo;
};

// Both screens exist and Home is hidden before any frame. The first step makes Home active with
// its show animation still running, and only the settle frames bring it to fully visible.
TEST_F(DemoFlowTest, StartsOnHomeOnceTheFirstFrameRunsAndHomeEndsVisible) {
    ASSERT_NE(_demo->Home(), nullptr);
    ASSERT_NE(_demo->Shop(), nullptr);
    EXPECT_TRUE(_demo->ActiveScreen().empty());
    EXPECT_TRUE(_demo->Home()->IsHidden());

    Step();
    EXPECT_EQ(_demo->ActiveScreen(), "Home");
    EXPECT_TRUE(_demo->Home()->IsShowing());

    Step(SettleFrames);
    EXPECT_TRUE(_demo->Home()->IsVisible());
    EXPECT_TRUE(_demo->Shop()->IsHidden());
    EXPECT_EQ(_demo->NewestPopup(), nullptr);
}

TEST_F(DemoFlowTest, TappingShopShowsTheShopAndItsBackButtonReturnsHome) {
    Step(SettleFrames);

    Tap(HomeRoot(), "buttons/shop");
    // The active screen changes with the tap itself, while the visibility checks have to wait for
    // both animations.
    EXPECT_EQ(_demo->ActiveScreen(), "Shop");
    Step(SettleFrames);
    EXPECT_TRUE(_demo->Shop()->IsVisible());
    EXPECT_TRUE(_demo->Home()->IsHidden());

    Tap(ShopRoot(), "back");
    EXPECT_EQ(_demo->ActiveScreen(), "Home");
    Step(SettleFrames);
    EXPECT_TRUE(_demo->Home()->IsVisible());
    EXPECT_TRUE(_demo->Shop()->IsHidden());
}

TEST_F(DemoFlowTest, TheBackKeyOnTheShopReturnsHomeAndOnHomeStaysThere) {
    Step(SettleFrames);
    Tap(HomeRoot(), "buttons/shop");
    Step(SettleFrames);

    PressBack();
    EXPECT_EQ(_demo->ActiveScreen(), "Home");
    Step(SettleFrames);
    // With Home already active, this second press must change nothing.
    PressBack();
    Step(SettleFrames);

    EXPECT_EQ(_demo->ActiveScreen(), "Home");
    EXPECT_TRUE(_demo->Home()->IsVisible());
}

// Either way of closing the info popup hides and destroys it and leaves the flow on Home.
TEST_F(DemoFlowTest, InfoOpensThePopupAndCloseOrTheBackKeyClosesIt) {
    struct Case {
        const char* name;
        bool useBackKey;
    };
    // Both cases run on the same demo, so the second pass also proves that the popup can be opened
    // again after it was closed.
    for (const Case& c : {Case{"close button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        Step(SettleFrames);
        Tap(HomeRoot(), "buttons/info");
        Popup* popup = _demo->NewestPopup();
        ASSERT_NE(popup, nullptr);
        Step(SettleFrames);
        ASSERT_TRUE(popup->IsVisible());
        // Taken while the popup is alive, this reference is how the test sees the destruction
        // later: Get() turns null. The raw pointer must not be used after the popup has settled
        // away.
        Ref<Popup> shown(popup);

        if (c.useBackKey) {
            PressBack();
        } else {
            Tap(popup->GetGameObject(), "card/close");
        }
        // The flow forgets the popup as soon as it starts to close, before the hide animation and
        // the destruction are over.
        EXPECT_EQ(_demo->NewestPopup(), nullptr);
        Step(SettleFrames);

        EXPECT_EQ(shown.Get(), nullptr);
        EXPECT_EQ(_demo->ActiveScreen(), "Home");
        EXPECT_TRUE(_demo->Home()->IsVisible());
    }
}

TEST_F(DemoFlowTest, TheBackKeyClosesTheNewestPopupFirst) {
    Step(SettleFrames);
    // Opened by direct calls, because the first popup would block a tap on the Info button.
    Ref<Popup> first(_demo->OpenInfo());
    Ref<Popup> second(_demo->OpenInfo());
    Step(SettleFrames);

    PressBack();
    EXPECT_TRUE(second->IsHiding());
    EXPECT_TRUE(first->IsVisible());
    // This press comes one frame after the first, while the second popup is still hiding, and has
    // to reach the first popup instead.
    PressBack();
    Step(SettleFrames);

    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(_demo->ActiveScreen(), "Home");
}

// A press on the popup's backdrop must not reach the Info button under it.
TEST_F(DemoFlowTest, AnOpenPopupTakesThePressesBehindIt) {
    Step(SettleFrames);
    Tap(HomeRoot(), "buttons/info");
    Popup* popup = _demo->NewestPopup();
    Step(SettleFrames);

    // Taps where the Info button lies under the popup. If the press got through, another popup
    // would open, and the newest popup or the child count of 1 would change.
    Tap(HomeRoot(), "buttons/info");

    EXPECT_EQ(_demo->NewestPopup(), popup);
    EXPECT_EQ(_app->Ui().Popups().Root()->ChildCount(), 1);
    EXPECT_EQ(_demo->ActiveScreen(), "Home");
}

TEST_F(DemoFlowTest, ScreenshotsShowHomeThenShop) {
    Step(SettleFrames);
    // The button colours are sampled 100 to the left of and 25 above these centres, still on the
    // button but away from its middle.
    const glm::vec2 homeShopButton = CenterOf(HomeRoot(), "buttons/shop");
    const glm::vec2 homeInfoButton = CenterOf(HomeRoot(), "buttons/info");
    const glm::vec2 corner{10.0f, 10.0f};
    Surface home = Screenshot();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Near(PixelAt(*home, corner), Color{0x1B, 0x24, 0x40, 255}));
    EXPECT_TRUE(
        Near(PixelAt(*home, homeShopButton + glm::vec2(-100.0f, 25.0f)), Color{0x3F, 0xA3, 0x4D, 255}));
    EXPECT_TRUE(
        Near(PixelAt(*home, homeInfoButton + glm::vec2(-100.0f, 25.0f)), Color{0x3A, 0x6F, 0xD8, 255}));

    Tap(HomeRoot(), "buttons/shop");
    Step(SettleFrames);
    Surface shop = Screenshot();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Near(PixelAt(*shop, corner), Color{0x20, 0x20, 0x3A, 255}));
    EXPECT_TRUE(Near(PixelAt(*shop, CenterOf(ShopRoot(), "back") + glm::vec2(-100.0f, 25.0f)),
                     Color{0xC2, 0x45, 0x5A, 255}));
}

// The built game, headless, past the start-up road (the GDPR window and the consent form accepted by
// name) onto the main menu, which replaced the demo screens in the running game; a script that then
// taps Play leaves the menu for the battle. The first level's auto-start is off here.
TEST(MainMenuSmokeTest, TheRoadEndsOnTheMainMenuAndAScriptedTapOnPlayStartsTheBattle) {
    // With the error code overload a failed lookup gives an empty path instead of throwing. The
    // name is then relative to the working directory, and the existence check below decides
    // whether to skip.
    std::error_code error;
    const std::filesystem::path binary =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "brevok";
    // The variable overrides the binary beside the tests; an empty value counts as not set.
    const char* fromEnvironment = std::getenv("BREVOK_BIN");
    const std::string path =
        fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : binary.string();
    if (!std::filesystem::exists(path)) {
        GTEST_SKIP() << "no brevok binary at " << path << " (set BREVOK_BIN)";
    }
    testing_support::TempFolder folder;
    const std::string consent = folder.File("consent.txt");
    // Headless frames are fixed steps while the start-up's worker tasks take wall time, so the waits
    // and the runs are long enough for a loaded machine; a step plays as soon as its element is ready.
    std::ofstream(consent) << "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 60\n"
                              "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 60\n";
    const std::string script = folder.File("play.txt");
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before the game starts.
    std::ofstream(script) << "frame 1 tap MenuCanvas/MainMenu/play timeout 60\n";
    const std::string remote = folder.File("remote.json");
    std::ofstream(remote) << R"({"levels": {"levels_auto_start_first_level": false}})";
    const std::string first = folder.File("first.png");
    const std::string second = folder.File("second.png");
    // Both runs share one data folder. The second script has no consent steps and relies on the
    // state the first run saved there. Quotes keep paths with spaces in one piece for the shell.
    const std::string common = "ASAN_OPTIONS=detect_leaks=0 '" + path + "' --headless --dt 0.02 --data-dir '" +
                               folder.File("data") + "' --remote-config '" + remote + "'";

    // At 0.02 per frame, 4000 frames make 80 seconds of game time. A failed first run ends the
    // test, as the second one builds on its data.
    ASSERT_EQ(std::system((common + " --frames 4000 --input-script '" + consent + "' --screenshot '" + first +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);
    ASSERT_EQ(std::system((common + " --frames 3000 --input-script '" + script + "' --screenshot '" + second +
                           "' >/dev/null 2>&1")
                              .c_str()),
              0);

    Surface menu = ReadArgb(first);
    ASSERT_NE(menu, nullptr);
    // The top bar's place, the menu's background and the play button (y up).
    EXPECT_TRUE(Near(PixelAt(*menu, {10.0f, 950.0f}), Color{0x14, 0x1B, 0x33, 255}));
    EXPECT_TRUE(Near(PixelAt(*menu, {10.0f, 480.0f}), Color{0x1B, 0x24, 0x40, 255}));
    EXPECT_TRUE(Near(PixelAt(*menu, {270.0f, 370.0f}), Color{0x3F, 0xA3, 0x4D, 255}));
    Surface battle = ReadArgb(second);
    ASSERT_NE(battle, nullptr);
    // The same point that showed the play button in the first picture must have another colour
    // now.
    EXPECT_FALSE(Near(PixelAt(*battle, {270.0f, 370.0f}), Color{0x3F, 0xA3, 0x4D, 255})) << "the menu is gone";
}

}  // namespace
}  // namespace project
