// The renderer that draws with an SDL_Renderer: a window's, or a software
// renderer on a surface for screenshots without a display. It draws on the
// whole output, or on a viewport inside it with black bars around (a portrait
// screen in a window of another shape); draws of others after a frame see
// the whole output again.
//
// Shapes, strokes and sprites go through SDL_RenderGeometry, batched while
// the texture stays the same; text draws from a glyph atlas. GPU textures are
// made from the TextureCache on first use and dropped when it unloads them.
// The SDL_Renderer, texture cache and text system must outlive this object.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_render.h>

#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/IRenderer.h"
#include "platform/render/ShapeTessellator.h"

namespace platform {

class TextureCache;
class TextSystem;
struct FrameCommands;
namespace detail {
class GlyphAtlas;
}

class SdlRenderer final : public IRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, TextSystem& text);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void RenderFrame(const FrameCommands& frame) override;
    [[nodiscard]] glm::ivec2 OutputSize() const override;
    // Draws frames into the part of the output with this top-left corner (pixels, y down) and size,
    // and the rest of the output black (bars around a screen of another shape). A size with a side
    // of zero or less, or an area wholly off the output, draws on the whole output (the default).
    void SetViewport(glm::ivec2 topLeft, glm::ivec2 size);
    [[nodiscard]] SDL_Renderer* Native() const { return _renderer; }
    // SDL_RenderGeometry calls of the last frame.
    [[nodiscard]] int LastFrameBatches() const { return _batches; }

private:
    void Draw(const FrameCommands& frame, const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const FrameCommands& frame, const DrawCommand& command);
    void UseTexture(SDL_Texture* texture);
    void FlushBatch();
    SDL_Texture* TextureFor(TextureId id, glm::vec2& size);

    // The command's space to SDL pixels (y down) and its units to pixels.
    [[nodiscard]] glm::vec2 ToPixels(DrawSpace space, glm::vec2 point) const;
    [[nodiscard]] float Scale(DrawSpace space) const;

    SDL_Renderer* _renderer;
    TextureCache& _textures;
    TextSystem& _text;
    std::unique_ptr<detail::GlyphAtlas> _glyphs;
    std::unordered_map<TextureId, SDL_Texture*> _gpuTextures;
    SubscriptionBag _subscriptions;

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    detail::ShapeTessellator _tessellator{_vertices, _indices};
    std::vector<StrokePoint> _strokeScratch;
    SDL_Texture* _batchTexture = nullptr;
    Camera _camera;
    glm::ivec2 _viewportTopLeft{0};
    glm::ivec2 _viewportSize{0};
    glm::vec2 _output{1.0f};
    int _batches = 0;
};

}  // namespace platform
