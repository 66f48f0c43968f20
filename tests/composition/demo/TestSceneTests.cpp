/*
 * Steps the test scene on bare platform services, without an app, and checks the colours it draws.
 * The loop feeds a null renderer, which counts draw commands; Screenshot then draws the last
 * recorded frame into a PNG and loads it into the fixture's surface. PixelAt reads that surface,
 * so a test steps first, takes the screenshot next and looks at pixels last. World positions go
 * through the main camera to find their pixel.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "composition/demo/TestScene.h"
#include "platform/render/Display.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "support/TempFolder.h"

namespace project {
namespace {

using namespace platform;

// Runs the test scene headless, renders its last frame in software to a PNG
// and reads the PNG back, as `brevok --headless --screenshot` does.
class TestSceneTest : public ::testing::Test {
protected:
    // The scene is created last, on services whose screen size is set and whose input and drawing
    // are already attached to the loop.
    void SetUp() override {
        _services.draw.MainCamera().SetScreenSize({540.0f, 960.0f});
        _services.input.SetScreenSize({540.0f, 960.0f});
        _services.input.Attach(_services.loop);
        _services.draw.Attach(_services.loop, _null);
        _scene = std::make_unique<TestScene>(_services);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            _services.loop.Step(1.0 / 60.0);
        }
    }

    // Returns void because the ASSERT macros need that; the result is left in _png for PixelAt.
    void Screenshot() {
        auto display = Display::OpenOffscreen({540, 960});
        ASSERT_NE(display, nullptr);
        SdlRenderer renderer(display->Renderer(), _services.textures, _services.text);
        renderer.RenderFrame(_services.draw.LastFrame());
        const std::string path = _folder.File("scene.png");
        ASSERT_TRUE(display->SavePng(path));
        _png.reset(IMG_Load(path.c_str()));
        ASSERT_NE(_png, nullptr);
        // The loaded surface is still owned while it is converted, and reset frees it only after
        // the new one is stored.
        _png.reset(SDL_ConvertSurfaceFormat(_png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    // The pixel under a screen position (bottom-left origin, y up).
    Color PixelAt(glm::vec2 screen) const {
        const int x = static_cast<int>(screen.x);
        // Image rows run downwards: in a 960 high picture, y 3 reads row 956.
        const int y = _png->h - 1 - static_cast<int>(screen.y);
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(_png->pixels) + y * _png->pitch);
        const std::uint32_t p = row[x];
        return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                     static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
    }

    glm::vec2 ToScreen(glm::vec2 world) const { return _services.draw.MainCamera().WorldToScreen(world); }

    // Allows a difference of 4 per channel and ignores alpha, which PixelAt does fill in from the
    // top byte.
    static ::testing::AssertionResult Near(Color a, Color b) {
        if (std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "pixel is " << int(a.r) << "," << int(a.g) << "," << int(a.b);
    }

    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    // The scene is declared after the services and the renderer, so it is destroyed before them.
    testing_support::TempFolder _folder;
    PlatformServices _services;
    NullRenderer _null;
    std::unique_ptr<TestScene> _scene;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> _png;
};

TEST_F(TestSceneTest, ScreenshotShowsTheScene) {
    Step(10);
    Screenshot();
    ASSERT_EQ(_png->w, 540);
    ASSERT_EQ(_png->h, 960);
    EXPECT_TRUE(Near(PixelAt({3.0f, 3.0f}), TestScene::Background));
    // Together with the check above, this covers two opposite corners, 3 pixels in from the edges.
    EXPECT_TRUE(Near(PixelAt({536.0f, 956.0f}), TestScene::Background));
    EXPECT_TRUE(Near(PixelAt(ToScreen(TestScene::LeftDiscCenter)), TestScene::LeftDiscColor));
    EXPECT_TRUE(Near(PixelAt(ToScreen(TestScene::RightDiscCenter)), TestScene::RightDiscColor));
    // A point 0.1 world units beyond the top of the left disc must already be background, which
    // limits how large the disc may be drawn.
    const glm::vec2 justOutside = TestScene::LeftDiscCenter + glm::vec2(0.0f, TestScene::DiscRadius + 0.1f);
    EXPECT_TRUE(Near(PixelAt(ToScreen(justOutside)), TestScene::Background));

    // The title is white text somewhere across the top band.
    int white = 0;
    // Scans 340 pixels along one line: 960 * 0.87 is 835.2, cut to y 835, which is row 124. More
    // than 10 near-white hits are enough, so the exact shape of the letters does not matter.
    for (int x = 100; x < 440; ++x) {
        white += Near(PixelAt({static_cast<float>(x), 960.0f * 0.87f}), Colors::White) ? 1 : 0;
    }
    EXPECT_GT(white, 10);
}

TEST_F(TestSceneTest, FingersShowAsMarkers) {
    // No release follows, so the finger is still down when the frame is captured.
    _services.input.Push({InputEventKind::Down, 0, {270.0f, 300.0f}});
    Step(2);
    Screenshot();
    EXPECT_TRUE(Near(PixelAt({270.0f, 300.0f}), TestScene::FingerColor));
    // The count comes from the stepped frames; Screenshot uses its own renderer and adds nothing
    // to it.
    EXPECT_EQ(_null.CommandCount(DrawKind::Text), 4);
}

}  // namespace
}  // namespace project
