/*
 * Exercises a display without a real screen, once as a window on SDL's offscreen driver and
 * otherwise as a plain offscreen output. The window must keep its minimum size, and saving a PNG
 * must cut out just the requested rectangle or refuse with a logged reason.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/render/Display.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(DisplayTest, AWindowCannotBeMadeSmallerThanItsMinimum) {
    // SDL's offscreen video driver: a real window object without a screen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    DisplaySettings settings;
    settings.minimumSize = {270, 480};
    std::unique_ptr<Display> display = Display::OpenWindow(settings);
    // SDL picks its driver when video starts, so the hint is needed only while the window opens.
    // Resetting it before the assertions keeps a failure from leaving it set for later tests.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->Window(), nullptr);

    SDL_SetWindowSize(display->Window(), 100, 1000);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(display->Window(), &width, &height);

    // Each side is held separately: 100 is raised to 270 while 1000 passes unchanged.
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 1000);
    SDL_SetWindowSize(display->Window(), 1000, 100);
    SDL_GetWindowSize(display->Window(), &width, &height);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 480);
}

TEST(DisplayTest, SavesThePartOfTheOutputItIsAskedFor) {
    testing_support::TempFolder folder;
    std::unique_ptr<Display> display = Display::OpenOffscreen({100, 100});
    ASSERT_NE(display, nullptr);
    SDL_SetRenderDrawColor(display->Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(display->Renderer());
    // The red column covers x 25 to 74 over the full height, exactly the part saved below, so a
    // cut shifted sideways would bring in black pixels.
    const SDL_Rect column{25, 0, 50, 100};
    SDL_SetRenderDrawColor(display->Renderer(), 255, 0, 0, 255);
    SDL_RenderFillRect(display->Renderer(), &column);
    const std::string path = folder.File("column.png");

    ASSERT_TRUE(display->SavePng(path, {25, 0}, {50, 100}));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 50);
    EXPECT_EQ(image->h, 100);
    int red = 0;
    for (int y = 0; y < image->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than four bytes per pixel times the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < image->w; ++x) {
            red += (row[x] & 0xFFFFFFu) == 0xFF0000u ? 1 : 0;
        }
    }
    SDL_FreeSurface(image);
    EXPECT_EQ(red, 50 * 100) << "no bar in the saved part";
}

TEST(DisplayTest, APartOffTheOutputIsRefusedWithTheReason) {
    testing_support::TempFolder folder;
    testing_support::LogCapture log;
    std::unique_ptr<Display> display = Display::OpenOffscreen({100, 100});
    ASSERT_NE(display, nullptr);

    // The part begins at x 200 on an output 100 wide, so the two do not overlap at all.
    EXPECT_FALSE(display->SavePng(folder.File("off.png"), {200, 0}, {50, 100}));

    EXPECT_EQ(log.Count(LogLevel::Error, "is not on the 100x100 output"), 1);
}

}  // namespace
}  // namespace platform
