// Where frames appear: a resizable, high-DPI aware window with its SDL
// renderer, or an offscreen surface with SDL's software renderer (screenshots
// and runs without a display).
//
// A window display starts SDL's video for its lifetime; an offscreen one
// needs no video driver. Sizes are in pixels (the renderer's output), which
// on high-DPI screens differ from window points. Main thread only.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

struct DisplaySettings {
    std::string title = "brevok";
    glm::ivec2 size{540, 960};  // points; portrait 9:16
    // The window cannot be made smaller than this (points); a side of zero or less: no limit.
    glm::ivec2 minimumSize{0, 0};
    bool vsync = true;
};

class Display {
public:
    // Opens a window; null, with the reason logged, when no video is available.
    static std::unique_ptr<Display> OpenWindow(const DisplaySettings& settings);
    // A surface of pixels with a software renderer; null (logged) on failure.
    static std::unique_ptr<Display> OpenOffscreen(glm::ivec2 pixels);

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    [[nodiscard]] SDL_Renderer* Renderer() const { return _renderer; }
    // Null for an offscreen display.
    [[nodiscard]] SDL_Window* Window() const { return _window; }
    // True when SDL had no real screen and used its offscreen or dummy driver.
    [[nodiscard]] bool IsHeadlessVideo() const { return _headlessVideo; }
    // The renderer's output in pixels.
    [[nodiscard]] glm::ivec2 PixelSize() const;
    // Pixels per window point on each axis (2 on a typical high-DPI screen).
    [[nodiscard]] glm::vec2 PixelsPerPoint() const;

    // Shows the frame drawn since the last Present (a no-op offscreen).
    void Present();
    // Writes what the renderer holds now (drawn, not yet presented) to a PNG;
    // false, with the reason logged, when it cannot.
    bool SavePng(const std::string& path) const;
    // The same for the part with this top-left corner (pixels, y down) and size, cut to the output.
    bool SavePng(const std::string& path, glm::ivec2 topLeft, glm::ivec2 size) const;

private:
    Display() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    bool _videoStarted = false;
    bool _headlessVideo = false;
};

}  // namespace platform
