#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <SDL2/SDL.h>

#include "UiTestSupport.h"
#include "platform/render/Display.h"
#include "platform/render/SdlRenderer.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Draws the UI through the software renderer on a 540x960 screen and reads
// the pixels back. BREVOK_UI_SCREENSHOT=path also saves the frame as a PNG.
class UiScreenshotTest : public ui_tests::UiFixture {
protected:
    void SetUp() override {
        _display = Display::OpenOffscreen({540, 960});
        ASSERT_NE(_display, nullptr);
        _sdl = std::make_unique<SdlRenderer>(_display->Renderer(), _textures, _text);
        _draw.MainCamera().SetScreenSize({540.0f, 960.0f});
        _ui.GetLocalization().LoadFolder(Assets::DefaultRoot() / "ui/test/localization");
    }

    void Render() {
        _sdl->RenderFrame(_draw.LastFrame());
        _pixels.assign(540 * 960, 0u);
        ASSERT_EQ(SDL_RenderReadPixels(_display->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       _pixels.data(), 540 * 4),
                  0);
        if (const char* path = std::getenv("BREVOK_UI_SCREENSHOT")) {
            _display->SavePng(path);
        }
    }

    // The pixel at (x, y), y up from the bottom.
    Color Pixel(int x, int y) const {
        const std::uint32_t p = _pixels[static_cast<std::size_t>((959 - y) * 540 + x)];
        return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                     static_cast<std::uint8_t>(p), 255};
    }

    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
    }

    std::unique_ptr<Display> _display;
    std::unique_ptr<SdlRenderer> _sdl;
    std::vector<std::uint32_t> _pixels;
};

TEST_F(UiScreenshotTest, TheMainViewDrawsWhereItsTemplateSays) {
    ASSERT_NE(_ui.Instantiate("ui/test/view_main", Root()), nullptr);
    Frame(2);
    Render();

    const Color background{0x20, 0x28, 0x40, 255};
    const Color green{0x3F, 0xA3, 0x4D, 255};
    const Color row{0x50, 0x60, 0xA0, 255};
    // At half scale: the play button spans 150..390 across and 340..420 up.
    EXPECT_TRUE(Near(Pixel(160, 380), green));
    EXPECT_TRUE(Near(Pixel(380, 350), green));
    EXPECT_TRUE(Near(Pixel(140, 380), background));
    // The first list row: 580 x 80 units, its top 10 below the list's top (960 + 300 + 200).
    EXPECT_TRUE(Near(Pixel(270, 705), row));
    EXPECT_TRUE(Near(Pixel(270, 680), background));
    // The title writes white somewhere along its line.
    int lit = 0;
    for (int x = 40; x < 500; ++x) {
        lit += Pixel(x, 900).r > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 5);
}

TEST_F(UiScreenshotTest, AHoleMaskDimsAllButTheHighlightedButton) {
    GameObject* view = _ui.Instantiate("ui/test/view_main", Root());
    ASSERT_NE(view, nullptr);
    GameObject& overlay = Node(Root(), "overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& hole = overlay.AddComponent<HoleMask>();
    hole.SetColor(Color{0, 0, 0, 200});
    hole.SetTarget(&RectTransform::Of(*view->Find("play")));
    hole.SetPadding(20.0f);
    Frame(2);
    Render();

    const Color green{0x3F, 0xA3, 0x4D, 255};
    EXPECT_TRUE(Near(Pixel(270, 380), green));
    const Color dimmedRow = Pixel(270, 705);
    EXPECT_LT(dimmedRow.b, 0xA0 / 2);
}

}  // namespace
}  // namespace platform
