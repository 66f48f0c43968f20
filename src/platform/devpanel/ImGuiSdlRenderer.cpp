/*
 * Turns ImGui's finished draw lists into textured triangles on an SDL renderer. The constructor
 * uploads the font atlas once and leaves the texture's pointer in the atlas, from where it comes
 * back as the texture id of draw commands. Render walks the lists in order, so later commands
 * paint over earlier ones, and puts back the scale and clip it changed.
 */
#include "platform/devpanel/ImGuiSdlRenderer.h"

#include <cstddef>

#include <fmt/core.h>
#include <imgui.h>

#include "platform/core/Log.h"

namespace platform {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A, the order in
    // which the atlas gives its pixels.
    _fontTexture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (_fontTexture == nullptr) {
        Log::Error("ImGuiSdlRenderer", "ImGuiSdlRenderer",
                   fmt::format("no font texture: {}", SDL_GetError()));
        return;
    }
    // The pitch is bytes per row at four bytes a pixel: an atlas 512 wide has rows of 2048 bytes.
    SDL_UpdateTexture(_fontTexture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(_fontTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_fontTexture, SDL_ScaleModeLinear);
    io.Fonts->SetTexID(static_cast<ImTextureID>(_fontTexture));
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    if (_fontTexture != nullptr) {
        if (ImGui::GetCurrentContext() != nullptr) {
            // The atlas belongs to the context and lives on, so it must not keep a pointer to a
            // destroyed texture.
            ImGui::GetIO().Fonts->SetTexID(nullptr);
        }
        SDL_DestroyTexture(_fontTexture);
    }
}

void ImGuiSdlRenderer::Render(const ImDrawData* data) {
    if (data == nullptr || !Ready() || data->CmdListsCount == 0) {
        return;
    }
    // ImGui works in window points; the renderer may have more pixels (high DPI).
    const float scaleX = data->FramebufferScale.x;
    const float scaleY = data->FramebufferScale.y;
    float oldScaleX = 1.0f;
    float oldScaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &oldScaleX, &oldScaleY);
    SDL_Rect oldClip{};
    const bool hadClip = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    // Read before the scale changes, because SDL reports the clip rectangle in units of the
    // current scale.
    SDL_RenderGetClipRect(_renderer, &oldClip);
    SDL_RenderSetScale(_renderer, scaleX, scaleY);

    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback != nullptr) {
                // We install no callbacks of our own; ImGui's reset marker needs nothing here.
                if (command.UserCallback != ImDrawCallback_ResetRenderState) {
                    command.UserCallback(list, &command);
                }
                continue;
            }
            // ClipRect holds two corners, not a corner and a size. With DisplayPos (100, 50), the
            // corners (110, 60) and (310, 160) become a clip at (10, 10), 200 wide and 100 high.
            const float left = command.ClipRect.x - origin.x;
            const float top = command.ClipRect.y - origin.y;
            const float right = command.ClipRect.z - origin.x;
            const float bottom = command.ClipRect.w - origin.y;
            if (right <= left || bottom <= top) {
                continue;
            }
            const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                static_cast<int>(bottom - top)};
            SDL_RenderSetClipRect(_renderer, &clip);

            // Indices count from the command's own first vertex. In a list of 100 vertices with
            // VtxOffset 60, index 0 means vertex 60 and 40 vertices are left to pass on.
            const ImDrawVert* first = vertices + command.VtxOffset;
            const int stride = static_cast<int>(sizeof(ImDrawVert));
            // ImGui packs colours as R, G, B, A bytes, the layout of SDL_Color.
            SDL_RenderGeometryRaw(_renderer, static_cast<SDL_Texture*>(command.TextureId),
                                  reinterpret_cast<const float*>(reinterpret_cast<const std::byte*>(first) +
                                                                 offsetof(ImDrawVert, pos)),
                                  stride,
                                  reinterpret_cast<const SDL_Color*>(
                                      reinterpret_cast<const std::byte*>(first) + offsetof(ImDrawVert, col)),
                                  stride,
                                  reinterpret_cast<const float*>(reinterpret_cast<const std::byte*>(first) +
                                                                 offsetof(ImDrawVert, uv)),
                                  stride, list->VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                                  indices + command.IdxOffset, static_cast<int>(command.ElemCount),
                                  static_cast<int>(sizeof(ImDrawIdx)));
        }
    }

    // The scale goes back before the clip, since the saved clip was measured under the old scale.
    SDL_RenderSetScale(_renderer, oldScaleX, oldScaleY);
    SDL_RenderSetClipRect(_renderer, hadClip ? &oldClip : nullptr);
}

}  // namespace platform
