/*
 * Turns a recorded frame into SDL draw calls. RenderFrame fixes the drawing area and the camera,
 * then walks the commands in draw order; each command is converted to pixels and appended as
 * triangles to one shared pair of vertex and index lists. UseTexture has to run before triangles
 * are added, because it sends the waiting ones when the texture changes. What is left goes out at
 * the end of the frame, while the viewport is still set.
 */
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/core/Log.h"
#include "platform/render/FrameCommands.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"

namespace platform {
namespace {

// Vertices per SDL_RenderGeometry call before the batch is sent anyway.
constexpr std::size_t MaxBatchVertices = 1 << 16;

// Share of the text's width that goes left of an anchor: a centred text 100 pixels wide starts 50
// pixels left of it.
float AlignFactor(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

// Share of the spare height that goes above the text in a box, or of the text's own height that
// goes above an anchor.
float VerticalFactor(TextVerticalAlign align) {
    return align == TextVerticalAlign::Top ? 0.0f : align == TextVerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& textures, TextSystem& text)
    : _renderer(renderer),
      _textures(textures),
      _text(text),
      _glyphs(std::make_unique<detail::GlyphAtlas>(renderer, text.Fonts())) {
    // Triangles waiting in the batch may still refer to the unloaded texture, so they are sent
    // before it is destroyed. Erasing the entry lets a later use of the same id upload again.
    _subscriptions.Add(_textures.Unloaded, [this](TextureId id) {
        if (auto found = _gpuTextures.find(id); found != _gpuTextures.end()) {
            if (_batchTexture == found->second) {
                FlushBatch();
            }
            SDL_DestroyTexture(found->second);
            _gpuTextures.erase(found);
        }
    });
}

SdlRenderer::~SdlRenderer() {
    // The handler captures this and edits the map walked below, so the subscriptions go first.
    _subscriptions.Clear();
    for (auto& [id, texture] : _gpuTextures) {
        SDL_DestroyTexture(texture);
    }
}

// Asks SDL each time, so a resize shows at once; the zeros stand if SDL cannot give a size.
glm::ivec2 SdlRenderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {width, height};
}

// Flips y against the height of the drawing area, not of the window. In an area 600 pixels high,
// screen y 100 becomes 500. Relies on _output and _camera, which RenderFrame sets before drawing.
glm::vec2 SdlRenderer::ToPixels(DrawSpace space, glm::vec2 point) const {
    glm::vec2 screen = space == DrawSpace::World ? _camera.WorldToScreen(point) : point;
    return {screen.x, _output.y - screen.y};
}

// For lengths such as radii and widths, which need scaling but no flip.
float SdlRenderer::Scale(DrawSpace space) const {
    return space == DrawSpace::World ? _camera.PixelsPerUnit() : 1.0f;
}

// Only stores the values; the next RenderFrame clamps and applies them.
void SdlRenderer::SetViewport(glm::ivec2 topLeft, glm::ivec2 size) {
    _viewportTopLeft = topLeft;
    _viewportSize = size;
}

void SdlRenderer::RenderFrame(const FrameCommands& frame) {
    const glm::ivec2 output = OutputSize();
    // Clamped to the output as it is now: a resize may not have reached whoever sets the viewport yet.
    const glm::ivec2 low = glm::clamp(_viewportTopLeft, glm::ivec2(0), output);
    // Both corners are clamped, so a part hanging over the edge is cut off. With an output of 800
    // by 600, a viewport at x 700 and 200 wide keeps only the 100 pixels from 700 to 800.
    const glm::ivec2 high = glm::clamp(_viewportTopLeft + _viewportSize, glm::ivec2(0), output);
    // False as well when the viewport covers the whole output, since there is nothing left to
    // paint black.
    const bool bars = _viewportSize.x > 0 && _viewportSize.y > 0 && high.x > low.x && high.y > low.y &&
                      (low != glm::ivec2(0) || high != output);
    const SDL_Rect area =
        bars ? SDL_Rect{low.x, low.y, high.x - low.x, high.y - low.y} : SDL_Rect{0, 0, output.x, output.y};
    _output = glm::vec2(area.w, area.h);
    _camera = frame.camera;
    // The camera copy gets the size of the area, so world points and the y flip in ToPixels agree
    // on the same height.
    _camera.SetScreenSize(_output);
    _batches = 0;
    // SDL resets the viewport when the window changes size, so it is set for every frame.
    SDL_RenderSetViewport(_renderer, nullptr);
    if (bars) {
        // SDL_RenderClear ignores the viewport and fills the whole target. The bars are therefore
        // cleared first, and the area gets its own colour from a filled rectangle.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        SDL_RenderSetViewport(_renderer, &area);
        // Starts at zero because SDL measures drawing from the viewport's corner.
        const SDL_Rect whole{0, 0, area.w, area.h};
        // Without blending the fill replaces the black, even when the clear colour has an alpha
        // below 255.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b,
                               frame.clearColor.a);
        SDL_RenderFillRect(_renderer, &whole);
    } else {
        SDL_SetRenderDrawColor(_renderer, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b,
                               frame.clearColor.a);
        SDL_RenderClear(_renderer);
    }
    // Triangles without a texture take their blending from this setting; without it the faded
    // edges of shapes would come out solid.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (std::uint32_t index : frame.drawOrder) {
        Draw(frame, frame.commands[index]);
    }
    // Sends what the last commands left in the lists. Resetting the viewport first would shift
    // those triangles out of the area.
    FlushBatch();
    if (bars) {
        SDL_RenderSetViewport(_renderer, nullptr);
    }
}

// Sprites and text return early because they choose their own textures; the other kinds share the
// untextured batch set up after the first switch.
void SdlRenderer::Draw(const FrameCommands& frame, const DrawCommand& command) {
    const float scale = Scale(command.space);
    switch (command.kind) {
        case DrawKind::Sprite:
            DrawSprite(command);
            return;
        case DrawKind::Text:
            DrawText(frame, command);
            return;
        default:
            break;
    }
    UseTexture(nullptr);
    switch (command.kind) {
        case DrawKind::Circle:
            _tessellator.FillCircle(ToPixels(command.space, command.position), command.radius * scale,
                                    command.color);
            break;
        case DrawKind::Circles:
            // One command covers a run of circles starting at command.first. A white command
            // colour means no tint, so each circle then keeps its own colour.
            for (std::uint32_t i = 0; i < command.count; ++i) {
                const CircleDraw& circle = frame.circles[command.first + i];
                _tessellator.FillCircle(
                    ToPixels(command.space, circle.center), circle.radius * scale,
                    command.color == Colors::White ? circle.color : circle.color.Tinted(command.color));
                // Sent where separate circles would have been sent: the same calls, the same pixels.
                if (_vertices.size() > MaxBatchVertices) {
                    FlushBatch();
                }
            }
            break;
        case DrawKind::Ring:
            _tessellator.Ring(ToPixels(command.space, command.position), command.radius * scale,
                              command.width * scale, command.color);
            break;
        case DrawKind::RoundedRect: {
            // The position is the bottom-left corner in y-up space, so the height is added before
            // converting. Position (10, 20) with size (30, 40) gives the corner (10, 60), which is
            // pixel (10, 540) in an area 600 high.
            glm::vec2 topLeft =
                ToPixels(command.space, {command.position.x, command.position.y + command.size.y});
            _tessellator.FillRoundedRect(topLeft, command.size * scale, command.radius * scale,
                                         command.color);
            break;
        }
        case DrawKind::Polyline:
        case DrawKind::Stroke: {
            // A polyline has one width and one colour: its points are made white and the tint
            // passed to Stroke colours them. A stroke brings width and colour with each point.
            const bool uniform = command.kind == DrawKind::Polyline;
            _strokeScratch.clear();
            for (std::uint32_t i = 0; i < command.count; ++i) {
                const StrokePoint& point = frame.points[command.first + i];
                _strokeScratch.push_back({ToPixels(command.space, point.position),
                                          (uniform ? command.width : point.width) * scale,
                                          uniform ? Colors::White : point.color});
            }
            _tessellator.Stroke(_strokeScratch, command.closed, command.color);
            break;
        }
        default:
            break;
    }
    // Checked after the shape is complete, so a batch can pass the limit by one shape but never
    // splits one.
    if (_vertices.size() > MaxBatchVertices) {
        FlushBatch();
    }
}

void SdlRenderer::DrawSprite(const DrawCommand& command) {
    glm::vec2 textureSize;
    SDL_Texture* texture = TextureFor(command.sprite.texture, textureSize);
    if (texture == nullptr) {
        return;
    }
    UseTexture(texture);
    const float radians = command.rotation * 3.14159265358979f / 180.0f;
    // Half the width and half the height as rotated vectors, from which the corners are sums. For
    // size (4, 2) turned by 90 degrees they are (0, 2) and (-1, 0), which puts the image's
    // top-left corner at the centre plus (-1, -2).
    const glm::vec2 axisX = glm::vec2(std::cos(radians), std::sin(radians)) * (command.size.x * 0.5f);
    const glm::vec2 axisY = glm::vec2(-std::sin(radians), std::cos(radians)) * (command.size.y * 0.5f);
    const glm::vec2 c = command.position;
    // Corners in the draw's y-up space: top-left, top-right, bottom-right, bottom-left.
    const glm::vec2 corners[4] = {
        ToPixels(command.space, c - axisX + axisY),
        ToPixels(command.space, c + axisX + axisY),
        ToPixels(command.space, c + axisX - axisY),
        ToPixels(command.space, c - axisX - axisY),
    };
    const PixelRect& source = command.sprite.source;
    // Texture coordinates run from 0 to 1: in a texture 64 pixels wide, a source at x 16 with
    // width 32 spans 0.25 to 0.75.
    const glm::vec2 uvMin = glm::vec2(source.x, source.y) / textureSize;
    const glm::vec2 uvMax = glm::vec2(source.x + source.w, source.y + source.h) / textureSize;
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    _tessellator.Quad(corners, uvs, command.color);
}

void SdlRenderer::DrawText(const FrameCommands& frame, const DrawCommand& command) {
    const TextStyle& style = frame.textStyles[command.style];
    const float scale = Scale(command.space);
    // The box's top-left in SDL pixels; a box without width or height is an anchor.
    const glm::vec2 boxSize = command.size * scale;
    const glm::vec2 boxTopLeft =
        ToPixels(command.space, {command.position.x, command.position.y + command.size.y});
    // Laid out at the final scale, so the sizes and positions in the layout are already pixels and
    // are not scaled again.
    const TextLayout& layout = _text.Layout(frame.TextOf(command), style, scale, boxSize.x);
    glm::vec2 origin = boxTopLeft;
    // Only an anchor needs the shift here; with a box width the origin stays at the box's left
    // edge.
    if (boxSize.x <= 0.0f) {
        origin.x -= layout.size.x * AlignFactor(style.align);
    }
    const float vertical = VerticalFactor(style.verticalAlign);
    // With Middle, a text 40 high in a box 100 high moves down by 30; on an anchor without height
    // it moves up by 20.
    origin.y += boxSize.y > 0.0f ? (boxSize.y - layout.size.y) * vertical : -layout.size.y * vertical;
    origin = glm::round(origin);

    // The command's alpha fades everything in the text. Glyphs without a colour of their own use
    // command.color, which already carries it.
    const float alpha = command.color.a / 255.0f;
    // Rounded to whole pixels, so an outline below half a pixel is not drawn.
    const int outline = static_cast<int>(std::lround(style.outlineWidth * scale));
    detail::GlyphAtlas::Glyph glyph;
    auto drawGlyphs = [&](int outlinePixels, bool outlinePass) {
        for (const LaidOutGlyph& laid : layout.glyphs) {
            if (!_glyphs->TryGet(laid.face, laid.glyph, laid.pixelSize, laid.bold, outlinePixels, glyph)) {
                continue;
            }
            Color color = outlinePass     ? style.outlineColor.Faded(alpha)
                          : laid.hasColor ? laid.color.Faded(alpha)
                                          : command.color;
            // Comes before Quad, so the glyph's triangles join the batch of their own texture.
            UseTexture(glyph.texture);
            // Whole pixels keep the glyph images sharp.
            const glm::vec2 min = glm::round(origin + laid.position) + glyph.offset;
            const glm::vec2 max = min + glyph.size;
            const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
            const glm::vec2 uvs[4] = {
                glyph.uvMin, {glyph.uvMax.x, glyph.uvMin.y}, glyph.uvMax, {glyph.uvMin.x, glyph.uvMax.y}};
            _tessellator.Quad(corners, uvs, color);
        }
    };
    // All outlines go first; drawn glyph by glyph, an outline could cover the fill of the
    // neighbour before it.
    if (outline > 0) {
        drawGlyphs(outline, true);
    }
    drawGlyphs(0, false);

    for (const LaidOutSprite& laid : layout.sprites) {
        Sprite sprite;
        glm::vec2 textureSize;
        SDL_Texture* texture = nullptr;
        // An unknown sprite or one without a texture is skipped, and the rest of the text is drawn
        // as laid out.
        if (_text.InlineSprites().TryGet(laid.index, sprite)) {
            texture = TextureFor(sprite.texture, textureSize);
        }
        if (texture == nullptr) {
            continue;
        }
        UseTexture(texture);
        const glm::vec2 min = origin + laid.position;
        const glm::vec2 max = min + laid.size;
        const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
        const glm::vec2 uvMin = glm::vec2(sprite.source.x, sprite.source.y) / textureSize;
        const glm::vec2 uvMax =
            glm::vec2(sprite.source.x + sprite.source.w, sprite.source.y + sprite.source.h) / textureSize;
        const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
        // White keeps the image's own colours, so only the alpha of the text applies.
        _tessellator.Quad(corners, uvs, Colors::White.Faded(alpha));
    }
}

// A batch can hold one texture only, with null for plain shapes. Draws that alternate between
// textures therefore cost a call each.
void SdlRenderer::UseTexture(SDL_Texture* texture) {
    if (texture != _batchTexture) {
        FlushBatch();
        _batchTexture = texture;
    }
}

// Both lists are cleared together because the indices count from the start of the vertex list. A
// batch that SDL refuses is logged and dropped, yet still counted.
void SdlRenderer::FlushBatch() {
    if (!_indices.empty()) {
        if (SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size())) != 0) {
            Log::Error("SdlRenderer", "FlushBatch", SDL_GetError());
        }
        ++_batches;
    }
    _vertices.clear();
    _indices.clear();
}

// Gives the texture and its size in pixels. Null means there is nothing to draw, either because
// the cache has no surface or because the upload failed.
SDL_Texture* SdlRenderer::TextureFor(TextureId id, glm::vec2& size) {
    SDL_Surface* surface = _textures.Surface(id);
    if (surface == nullptr) {
        return nullptr;
    }
    size = glm::vec2(surface->w, surface->h);
    // The entry found may be the null of an earlier failed upload.
    if (auto found = _gpuTextures.find(id); found != _gpuTextures.end()) {
        return found->second;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (texture == nullptr) {
        Log::Error("SdlRenderer", "TextureFor",
                   fmt::format("cannot upload texture {}: {}", id, SDL_GetError()));
    } else {
        // Set explicitly so that transparent pixels and faded colours blend with what lies below.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A failed upload is remembered as null so it is not retried every frame.
    _gpuTextures.emplace(id, texture);
    // A remembered null lasts until the cache unloads the id, when the handler in the constructor
    // erases it.
    return texture;
}

}  // namespace platform
