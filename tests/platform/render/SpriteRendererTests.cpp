/*
 * Draws a tinted sprite through the queue into a null renderer and reads the recorded frame back.
 */
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"

namespace platform {
namespace {

TEST(SpriteRendererTest, DrawsInItsColourTimesItsMaterialColourTimesTheStyle) {
    DrawQueue queue;
    NullRenderer renderer;
    SpriteRenderer sprite;
    sprite.SetSprite(Sprite{7, PixelRect{0, 0, 8, 8}});
    sprite.SetColor(Color{255, 128, 0, 255});
    sprite.SetMaterialColor(Color{128, 255, 255, 255});
    DrawStyle style;
    style.color = Color{255, 255, 255, 128};

    sprite.Draw(queue, {1.0f, 2.0f}, {3.0f, 3.0f}, 0.0f, style);
    SpriteRenderer{}.Draw(queue, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, style);  // no texture: nothing
    // LastFrame is read only after this flush.
    queue.Flush(renderer);

    EXPECT_EQ(sprite.DrawColor(), (Color{128, 128, 0, 255}));
    const FrameCommands& frame = queue.LastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_EQ(frame.commands[0].kind, DrawKind::Sprite);
    // Channels multiply as fractions of 255: green is 128 * 255 / 255 = 128, and alpha drops to
    // 128 through the style, which DrawColor leaves out.
    EXPECT_EQ(frame.commands[0].color, (Color{128, 128, 0, 128}));
    EXPECT_EQ(frame.commands[0].sprite.texture, 7u);
}

}  // namespace
}  // namespace platform
