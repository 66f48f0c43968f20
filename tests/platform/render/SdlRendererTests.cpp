/*
 * Renders queued draws into a 100x100 offscreen output, reads the pixels back and samples them at
 * points worked out from the geometry. A test queues draws, calls Render and then asks for pixels
 * by position with y up, comparing colours within a tolerance because edges and scaling blend.
 * Circles, sprites, strokes, rounded rectangles, viewports and text are covered this way. The
 * textures, sprite sheets and text measuring that the renderer relies on are then checked without
 * rendering.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// Differs from black by more than the default tolerance in each channel, so untouched background
// cannot pass for a black bar or a blacked-out pixel.
const Color Background{10, 20, 30, 255};
const Color Red{255, 0, 0, 255};
const Color Green{0, 255, 0, 255};
const Color Blue{0, 0, 255, 255};

// Draws into a 100x100 software surface: no video driver needed.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        _display = Display::OpenOffscreen({100, 100});
        ASSERT_NE(_display, nullptr);
        _renderer = std::make_unique<SdlRenderer>(_display->Renderer(), _textures, _text);
        _queue.SetClearColor(Background);
        // 100 pixels over 10 units: 10 pixels per unit, the origin in the middle.
        _queue.MainCamera().SetOrthographicSize(5.0f);
        _queue.MainCamera().SetScreenSize({100.0f, 100.0f});
    }

    // Flushes the queue, which also empties it, so a later call draws only what was queued since.
    void Render() {
        _queue.Flush(*_renderer);
        // Zeroed first so that a failed read cannot leave the previous frame to be sampled: the
        // assertion below returns from this method only, not from the test that called it.
        _pixels.assign(100 * 100, 0u);
        // The last argument is the bytes per row: 100 pixels of 4 bytes each.
        ASSERT_EQ(SDL_RenderReadPixels(_display->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       _pixels.data(), 400),
                  0);
    }

    // The pixel at screen position (x, y) with y up from the bottom.
    Color Pixel(int x, int y) const {
        // The buffer starts with the top row, so y is turned over: pixel (70, 60) lies in row 39,
        // at index 39 * 100 + 70 = 3970.
        const std::uint32_t p = _pixels[static_cast<std::size_t>((99 - y) * 100 + x)];
        return Color{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                     static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
    }

    // Compares red, green and blue and leaves alpha out. The subtraction happens in int, so a
    // darker first colour gives a negative difference instead of wrapping round.
    static ::testing::AssertionResult Near(Color a, Color b, int tolerance = 3) {
        if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
            std::abs(a.b - b.b) <= tolerance) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "pixel is " << int(a.r) << "," << int(a.g) << "," << int(a.b)
                                             << " not " << int(b.r) << "," << int(b.g) << "," << int(b.b);
    }

    // A 32x32 PNG in quadrants: red, green on top; blue, white below.
    TextureId LoadQuadrants() {
        // The pixel values below are written as alpha, red, green, blue from the highest byte
        // down, which is what this format means for a 32-bit pixel.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 32; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                         y * surface->pitch);
            for (int x = 0; x < 32; ++x) {
                row[x] = y < 16 ? (x < 16 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 16 ? 0xFF0000FFu : 0xFFFFFFFFu);
            }
        }
        const std::string path = _folder.File("quadrants.png");
        // Not an ASSERT, because gtest's fatal assertions return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
        SDL_FreeSurface(surface);
        return _textures.Load(path);
    }

    // For draws given directly in pixels from the bottom-left, on layer 0 so that only order and
    // submission decide what covers what.
    static DrawStyle Screen(Color color, int order = 0) {
        return DrawStyle{color, 0, order, DrawSpace::Screen};
    }

    testing_support::TempFolder _folder;
    TextureCache _textures;
    TextSystem _text;
    DrawQueue _queue;
    // Members are destroyed in reverse order, so the renderer goes before the display whose SDL
    // renderer it was built on. Keep the display declared first.
    std::unique_ptr<Display> _display;
    std::unique_ptr<SdlRenderer> _renderer;
    std::vector<std::uint32_t> _pixels;
};

TEST_F(SdlRendererTest, ClearsToTheClearColour) {
    // Nothing was queued: a frame without commands must still clear the whole output.
    Render();
    EXPECT_TRUE(Near(Pixel(0, 0), Background));
    EXPECT_TRUE(Near(Pixel(99, 99), Background));
}

TEST_F(SdlRendererTest, WorldCircleLandsWhereTheCameraPutsIt) {
    // The centre lands at 50 + 2 * 10 = 70 and 50 + 1 * 10 = 60 with a radius of 10 pixels. So y
    // 68 is inside, 72 is outside, and x 80 lies on the edge.
    _queue.DrawCircle({2.0f, 1.0f}, 1.0f, DrawStyle{Red});
    Render();
    EXPECT_TRUE(Near(Pixel(70, 60), Red));
    EXPECT_TRUE(Near(Pixel(70, 68), Red));
    EXPECT_TRUE(Near(Pixel(70, 72), Background));
    EXPECT_TRUE(Near(Pixel(50, 50), Background));
    // The edge blends: neither colour.
    const Color edge = Pixel(80, 60);
    EXPECT_FALSE(Near(edge, Red, 20));
}

TEST_F(SdlRendererTest, LaterLayersCoverEarlierOnesWhateverTheSubmission) {
    // Green wins twice. Its layer 2 beats red's layer 1 whatever red's higher order, and within
    // layer 2 its order 0 beats blue's -1, although blue was submitted last.
    _queue.DrawCircle({50.0f, 50.0f}, 20.0f, DrawStyle{Green, 2, 0, DrawSpace::Screen});
    _queue.DrawCircle({50.0f, 50.0f}, 20.0f, DrawStyle{Red, 1, 5, DrawSpace::Screen});
    _queue.DrawCircle({50.0f, 50.0f}, 10.0f, DrawStyle{Blue, 2, -1, DrawSpace::Screen});
    Render();
    EXPECT_TRUE(Near(Pixel(50, 50), Green));
}

TEST_F(SdlRendererTest, CircleBatchesDrawTheSamePixelsAsTheirCirclesOneByOne) {
    struct Case {
        const char* name;
        int count;
        float largest;  // radius, world units (10 pixels each)
        Color tint;
    };
    const Case cases[] = {
        {"an overlapping crowd", 300, 0.6f, Colors::White},
        {"an overlapping crowd, tinted", 300, 0.6f, Color{200, 90, 255, 160}},
        {"more vertices than one geometry call takes", 1500, 8.0f, Colors::White},
    };
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-5.0f, 5.0f);
    std::uniform_int_distribution<int> channel(0, 255);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::uniform_real_distribution<float> radius(0.05f, test.largest);
        // Bodies with a nose each, the noses drawn over every body.
        std::vector<CircleDraw> bodies;
        std::vector<CircleDraw> noses;
        for (int i = 0; i < test.count; ++i) {
            // Braces evaluate their values from left to right, so the generator is drawn on in a
            // fixed order for the four channels.
            const Color color{
                static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
                static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random))};
            const CircleDraw body{{across(random), across(random)}, radius(random), color};
            bodies.push_back(body);
            // The nose sits 0.45 of the radius to the right and is as large itself, so it reaches
            // 0.9 of the radius and stays within its body.
            noses.push_back({body.center + glm::vec2(body.radius * 0.45f, 0.0f), body.radius * 0.45f,
                             Color::Lerp(color, Colors::White, 0.55f)});
        }
        DrawStyle style{test.tint, 3, 1, DrawSpace::World};
        // Bodies and noses are submitted in turn, but their orders 1 and 2 put every nose after
        // every body. Within each order the submission order is kept, which matters because
        // overlapping circles with alpha blend differently when swapped.
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            style.order = 1;
            // A single circle has just its style colour, so the tint is multiplied in beforehand.
            // The batch below gets the untinted colours and the tint as its style colour, and both
            // ways must give the same result.
            style.color = bodies[i].color.Tinted(test.tint);
            _queue.DrawCircle(bodies[i].center, bodies[i].radius, style);
            style.order = 2;
            style.color = noses[i].color.Tinted(test.tint);
            _queue.DrawCircle(noses[i].center, noses[i].radius, style);
        }
        Render();
        // Copied because the next Render overwrites the buffer.
        const std::vector<std::uint32_t> oneByOne = _pixels;
        const int oneByOneBatches = _renderer->LastFrameBatches();

        style.color = test.tint;
        style.order = 2;
        // The noses go in first with the higher order, so the two batches must be sorted as
        // commands for the bodies to end up underneath.
        _queue.DrawCircles(noses, style);
        style.order = 1;
        _queue.DrawCircles(bodies, style);
        Render();

        // Exact equality, with no tolerance. Comparing inside EXPECT_TRUE keeps a mismatch from
        // printing both pixel buffers.
        EXPECT_TRUE(_pixels == oneByOne);
        // Single circles must be merged as well as a ready-made batch is: both ways take the same
        // number of batches.
        EXPECT_EQ(_renderer->LastFrameBatches(), oneByOneBatches);
    }
    // After the loop this is the count for the last case. More than one batch confirms that it
    // really went past what a single call takes.
    EXPECT_GT(_renderer->LastFrameBatches(), 1);
}

TEST_F(SdlRendererTest, SpritesKeepTheirOrientationAndTakeTheTint) {
    const Sprite sprite = _textures.WholeSprite(LoadQuadrants());
    ASSERT_TRUE(sprite.IsValid());
    // The sprite fills the whole output, making each quadrant 50 pixels wide. Sampling at 25 and
    // 75 stays well clear of the blended seams between them.
    _queue.DrawSprite(sprite, {50.0f, 50.0f}, {100.0f, 100.0f}, 0.0f, Screen(Colors::White));
    Render();
    EXPECT_TRUE(Near(Pixel(25, 75), Red));
    EXPECT_TRUE(Near(Pixel(75, 75), Green));
    EXPECT_TRUE(Near(Pixel(25, 25), Blue));
    EXPECT_TRUE(Near(Pixel(75, 25), Colors::White));

    // A quarter turn counter-clockwise moves the red corner to the bottom-left; the tint drops green.
    _queue.DrawSprite(sprite, {50.0f, 50.0f}, {100.0f, 100.0f}, 90.0f, Screen(Color{255, 0, 255, 255}));
    Render();
    EXPECT_TRUE(Near(Pixel(25, 25), Red));
    // The green quadrant has turned to the top-left, and the tint's green of 0 makes it black. The
    // white one is now top-right and shows the tint itself.
    EXPECT_TRUE(Near(Pixel(25, 75), Color{0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(75, 75), Color{255, 0, 255, 255}));
}

TEST_F(SdlRendererTest, UnloadedTexturesStopDrawing) {
    const TextureId id = LoadQuadrants();
    const Sprite sprite = _textures.WholeSprite(id);
    _queue.DrawSprite(sprite, {50.0f, 50.0f}, {100.0f, 100.0f}, 0.0f, Screen(Colors::White));
    // This first frame makes the renderer use the texture before it is unloaded, so a copy kept
    // from here would show up in the second frame.
    Render();
    _textures.Unload(id);
    _queue.DrawSprite(sprite, {50.0f, 50.0f}, {100.0f, 100.0f}, 0.0f, Screen(Colors::White));
    Render();
    EXPECT_TRUE(Near(Pixel(25, 75), Background));
}

TEST_F(SdlRendererTest, AViewportDrawsTheFrameInsideItAndBlackBarsAround) {
    struct Case {
        const char* name;
        glm::ivec2 topLeft;  // y down, as SDL counts
        glm::ivec2 size;
        glm::ivec2 bar;     // y up, as Pixel reads
        glm::ivec2 corner;  // the viewport's bottom-left pixel, y up
    };
    // Bars are the same width on both sides, so one bar pixel gives the other by mirroring through
    // the centre: (10, 50) is checked together with (89, 49). In the second case the viewport ends
    // at 20 + 60 = 80 from the top, which is 20 up from the bottom.
    const Case cases[] = {
        {"bars left and right", {25, 0}, {50, 100}, {10, 50}, {25, 0}},
        {"bars above and below", {0, 20}, {100, 60}, {50, 90}, {0, 20}},
    };
    const Color black{0, 0, 0, 255};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The viewport stays set on the renderer between frames, so each case replaces the one
        // before it.
        _renderer->SetViewport(test.topLeft, test.size);
        // A world circle at the origin lands in the viewport's middle, a screen square at its corner.
        _queue.DrawCircle({0.0f, 0.0f}, 1.0f, DrawStyle{Red});
        _queue.DrawRoundedRect(Rect{{0.0f, 0.0f}, {6.0f, 6.0f}}, 0.0f, Screen(Green));

        Render();

        EXPECT_TRUE(Near(Pixel(test.bar.x, test.bar.y), black));
        EXPECT_TRUE(Near(Pixel(99 - test.bar.x, 99 - test.bar.y), black));
        const glm::ivec2 middle = test.corner + test.size / 2;
        EXPECT_TRUE(Near(Pixel(middle.x, middle.y), Red));
        // Fifteen pixels to the right is past the circle but still inside the narrower viewport,
        // which ends 25 from its middle. The clear colour must fill this area while the bars stay
        // black.
        EXPECT_TRUE(Near(Pixel(middle.x + 15, middle.y), Background));
        // Screen positions count from the viewport's corner, not from that of the output, so the
        // square drawn at (0, 0) is found here.
        EXPECT_TRUE(Near(Pixel(test.corner.x + 2, test.corner.y + 2), Green));
    }

    // An empty size takes the viewport away: the places where the bars were show the clear colour
    // again.
    _renderer->SetViewport({0, 0}, {0, 0});
    Render();
    EXPECT_TRUE(Near(Pixel(10, 50), Background));
    EXPECT_TRUE(Near(Pixel(50, 90), Background));
}

TEST_F(SdlRendererTest, RoundedRectsLeaveTheirCornersOut) {
    // The rectangle runs from 10 to 90, with the bottom-left corner rounded about (30, 30). Pixel
    // (11, 11) is about 27 from that point, beyond the radius of 20, while (50, 12) lies on the
    // straight part of the edge.
    _queue.DrawRoundedRect(Rect{{10.0f, 10.0f}, {80.0f, 80.0f}}, 20.0f, Screen(Green));
    Render();
    EXPECT_TRUE(Near(Pixel(50, 50), Green));
    EXPECT_TRUE(Near(Pixel(50, 12), Green));
    EXPECT_TRUE(Near(Pixel(11, 11), Background));
    EXPECT_TRUE(Near(Pixel(88, 88), Background));
}

TEST_F(SdlRendererTest, PolylinesAndStrokesCoverTheirWidth) {
    const glm::vec2 line[] = {{10.0f, 30.0f}, {90.0f, 30.0f}};
    // A width of 6 reaches 3 to either side of y 30, so 28 is covered and 36 is not.
    _queue.DrawPolyline(line, 6.0f, Screen(Red));
    // The point colours multiply the style's blue, so the stroke runs from solid blue to fully
    // clear. The samples lie 2 of 80 pixels from the ends, where the fade is slightly under way,
    // hence the wider tolerance.
    const StrokePoint fading[] = {{{10.0f, 70.0f}, 6.0f, Colors::White},
                                  {{90.0f, 70.0f}, 6.0f, Colors::Clear}};
    _queue.DrawStroke(fading, Screen(Blue));
    Render();
    EXPECT_TRUE(Near(Pixel(50, 30), Red));
    EXPECT_TRUE(Near(Pixel(50, 28), Red));
    EXPECT_TRUE(Near(Pixel(50, 36), Background));
    EXPECT_TRUE(Near(Pixel(12, 70), Blue, 20));
    EXPECT_TRUE(Near(Pixel(88, 70), Background, 20));
}

TEST_F(SdlRendererTest, TextDrawsGlyphsWithTheirOutline) {
    ASSERT_TRUE(_text.Fonts().IsAvailable()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    TextStyle style;
    style.size = 60.0f;
    style.bold = true;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    style.outlineWidth = 3.0f;
    style.outlineColor = Blue;
    _queue.DrawText("I", Rect{{0.0f, 0.0f}, {100.0f, 100.0f}}, style, Screen(Colors::White));
    Render();
    EXPECT_TRUE(Near(Pixel(50, 50), Colors::White));
    // Where the letter's edge falls depends on the font, so the row is searched from x 30 up to
    // the middle for outline pixels instead of sampling one point.
    int blue = 0;
    for (int x = 30; x < 50; ++x) {
        blue += Near(Pixel(x, 50), Blue, 40) ? 1 : 0;
    }
    EXPECT_GE(blue, 1);
    EXPECT_TRUE(Near(Pixel(5, 50), Background));
    EXPECT_TRUE(Near(Pixel(50, 95), Background));
}

TEST_F(SdlRendererTest, RichTextColoursAndInlineSprites) {
    ASSERT_TRUE(_text.Fonts().IsAvailable());
    // Cutting the image two by two makes each quadrant a sprite, numbered along the top row first.
    _text.SetInlineSprites(SpriteSheet::Grid(_textures, LoadQuadrants(), 2, 2));
    TextStyle style;
    style.size = 40.0f;
    // The rectangle has no size and gives only a starting point. The scan below covers the area to
    // the right of it and beneath it, counting pixels because exact glyph positions depend on the
    // font.
    _queue.DrawText("<color=#00FF00>I</color><sprite=3>", Rect{{10.0f, 90.0f}, {0.0f, 0.0f}}, style,
                    Screen(Red));
    Render();
    int green = 0;
    int white = 0;
    int red = 0;
    for (int y = 40; y < 90; ++y) {
        for (int x = 10; x < 90; ++x) {
            green += Near(Pixel(x, y), Green, 10) ? 1 : 0;
            white += Near(Pixel(x, y), Colors::White, 10) ? 1 : 0;
            red += Near(Pixel(x, y), Red, 10) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(white, 100);  // sprite 3 is the white quadrant
    EXPECT_EQ(red, 0);      // the colour tag replaces the draw colour
}

TEST(TextureCacheTest, LoadsOncePerPathAndReportsMissingFiles) {
    testing_support::TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::string path = folder.File("six-by-four.png");
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    TextureCache cache;

    const TextureId id = cache.Load(path);
    EXPECT_NE(id, NoTexture);
    EXPECT_EQ(cache.Load(path), id);
    EXPECT_EQ(cache.Size(id), glm::ivec2(6, 4));
    EXPECT_EQ(cache.WholeSprite(id).source, (PixelRect{0, 0, 6, 4}));
    // The file that is not there is asked for on purpose, so logging is silenced for that call
    // alone and turned back on for whatever runs next.
    Log::SetQuiet(true);
    EXPECT_EQ(cache.Load(folder.File("missing.png")), NoTexture);
    Log::SetQuiet(false);

    std::vector<TextureId> unloaded;
    cache.Unloaded.Subscribe([&](TextureId gone) { unloaded.push_back(gone); });
    cache.Unload(id);
    // The second call for the same id must do nothing: the event is expected exactly once.
    cache.Unload(id);
    EXPECT_EQ(unloaded, std::vector<TextureId>{id});
    EXPECT_EQ(cache.Surface(id), nullptr);
    EXPECT_FALSE(cache.WholeSprite(id).IsValid());
    EXPECT_NE(cache.Load(path), id);  // ids are never reused
}

TEST(SpriteSheetTest, CutsAGridLeftToRightTopToBottom) {
    TextureCache cache;
    const TextureId id =
        cache.Adopt(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888), "grid");
    const SpriteSheet sheet = SpriteSheet::Grid(cache, id, 3, 2);
    ASSERT_EQ(sheet.Count(), 6);
    Sprite sprite;
    // Cells are 30 / 3 by 20 / 2, so 10 by 10. Index 4 is one full row of three plus one, which is
    // column 1 of row 1 and starts at (10, 10).
    ASSERT_TRUE(sheet.TryGet(4, sprite));
    EXPECT_EQ(sprite.source, (PixelRect{10, 10, 10, 10}));
    EXPECT_FALSE(sheet.TryGet(6, sprite));
    EXPECT_FALSE(sheet.TryGet(-1, sprite));
    // No columns, or an id the cache never gave out, yields an empty sheet instead of a division
    // by zero or sprites without a texture.
    EXPECT_EQ(SpriteSheet::Grid(cache, id, 0, 2).Count(), 0);
    EXPECT_EQ(SpriteSheet::Grid(cache, 999, 1, 1).Count(), 0);
}

TEST(TextSystemTest, MeasuresWithTheRealFont) {
    TextSystem text;
    ASSERT_TRUE(text.Fonts().IsAvailable());
    TextStyle style;
    style.size = 20.0f;
    const glm::vec2 regular = text.Measure("brevok", style);
    style.bold = true;
    const glm::vec2 bold = text.Measure("brevok", style);
    EXPECT_GT(regular.x, 40.0f);
    // At the same size, a wider result shows that the bold face was really used for measuring.
    EXPECT_GT(bold.x, regular.x);
    EXPECT_NEAR(regular.y, 20.0f * 1.17f, 3.0f);
    style.bold = false;
    // The limit is one and a half words, so each of the three words takes its own line. Two lines
    // would stay below 2.5 times the height.
    EXPECT_GT(text.Measure("brevok brevok brevok", style, regular.x * 1.5f).y, regular.y * 2.5f);
    // World-sized text measures in its own units.
    style.size = 0.5f;
    // Size 0.5 is a fortieth of 20, so the width must shrink by 40 too. The tolerance is a tenth
    // of that width, which allows for rounding.
    EXPECT_NEAR(text.Measure("brevok", style).x, regular.x / 40.0f, regular.x / 400.0f);
}

TEST(TextSystemTest, MissingFontStillLaysOut) {
    // Silenced before the text system is built, because opening the fonts is what fails.
    Log::SetQuiet(true);
    TextSystem text("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
    TextStyle style;
    style.size = 20.0f;
    EXPECT_FALSE(text.Fonts().IsAvailable());
    // Without a font the text must still take up some width, so layout code does not see
    // everything collapse to nothing.
    EXPECT_GT(text.Measure("abc", style).x, 0.0f);
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace platform
