// ImGuiSdlRenderer: draws Dear ImGui's draw data with an SDL_Renderer
// (SDL_RenderGeometryRaw, one call per draw command, clipped to its
// rectangle). It owns the font atlas texture, made on construction from the
// current ImGui context's atlas. The renderer and the context must outlive
// it. Main thread only.
#pragma once

#include <SDL2/SDL.h>

struct ImDrawData;

namespace platform {

class ImGuiSdlRenderer {
public:
    explicit ImGuiSdlRenderer(SDL_Renderer* renderer);
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    // False when the font texture could not be made (logged); nothing is drawn then.
    [[nodiscard]] bool Ready() const { return _fontTexture != nullptr; }
    // Draws over what the renderer holds; keeps its clip rectangle and scale as they were.
    void Render(const ImDrawData* data);

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _fontTexture = nullptr;
};

}  // namespace platform
