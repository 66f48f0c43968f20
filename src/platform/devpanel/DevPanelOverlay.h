// DevPanelOverlay: draws the developer panel over the game in an SDL window.
//
// It owns the Dear ImGui context, the SDL2 platform backend, our SDL_Renderer
// backend and the DevToolView that pages reach through the container. Each
// frame the runner hands it the window's events (HandleEvent says whether the
// panel took one, so the game does not get it) and calls Draw after the game
// has drawn and before the frame is presented. DrawAgain repeats the last
// frame's panel, for a screenshot drawn after the run. One overlay at a time
// (ImGui's context is global); the window and renderer must outlive it.
// Main thread only.
#pragma once

#include <memory>

#include <SDL2/SDL.h>

#include "platform/devpanel/DevToolAssetInstaller.h"
#include "platform/devpanel/DevToolView.h"

struct ImGuiContext;

namespace platform {

class ImGuiDevToolGui;
class ImGuiSdlRenderer;

class DevPanelOverlay {
public:
    // Sizes the panel's fonts for the renderer's output height.
    DevPanelOverlay(SDL_Window* window, SDL_Renderer* renderer);
    ~DevPanelOverlay();
    DevPanelOverlay(const DevPanelOverlay&) = delete;
    DevPanelOverlay& operator=(const DevPanelOverlay&) = delete;

    [[nodiscard]] DevToolView& View() { return _view; }
    [[nodiscard]] glm::vec2 ScreenPixels() const;

    // True when the event is the panel's: a press or release (mouse or touch)
    // or a wheel over the panel while its input blocker is on.
    bool HandleEvent(const SDL_Event& event);
    // One GUI pass drawn over what the renderer holds.
    void Draw();
    void DrawAgain();

private:
    [[nodiscard]] bool PointerOverPanel(float windowX, float windowY) const;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    ImGuiContext* _context = nullptr;
    std::unique_ptr<ImGuiSdlRenderer> _backend;
    std::unique_ptr<ImGuiDevToolGui> _gui;
    DevToolView _view;
    bool _drawn = false;
};

}  // namespace platform
