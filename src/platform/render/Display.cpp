/*
 * Sets up an SDL renderer over either a window or a memory surface, and saves what it has drawn as
 * PNG files. Both open functions fill in a Display step by step and return null on failure,
 * leaving the destructor to release whatever was already made. SavePng reads the pixels back into
 * a surface, encodes them into memory through OpenBufferStream and then hands the bytes to
 * WriteFile, so the target file is not touched until encoding has succeeded.
 */
#include "platform/render/Display.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

// An SDL stream that appends what is written to a byte buffer, so the PNG is
// encoded in memory and its file written by us, with every error seen.
SDL_RWops* OpenBufferStream(std::vector<unsigned char>& bytes) {
    // The stream holds a plain pointer to the caller's vector, so the vector must outlive it. The
    // callbacks capture nothing, which lets them convert to the C function pointers SDL expects.
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        // Writers only ask where they are; the stream is always at its end.
        const auto size =
            static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size());
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts in items, not bytes: size * count bytes are appended, and count is returned to
    // report that all were taken.
    stream->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
        const auto* first = static_cast<const unsigned char*>(data);
        out->insert(out->end(), first, first + size * count);
        return count;
    };
    // Frees the stream itself; the bytes stay with the caller.
    stream->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    return stream;
}

// The whole of bytes to path; the reason on failure, where a partial regular file is removed.
std::string WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    // O_TRUNC empties an existing file at once, so its former contents are gone even if a later
    // write fails.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::string error;
    std::size_t done = 0;
    // One write may take only part of the data. If 4096 of 10000 bytes go through, the next call
    // starts at offset 4096 with 5904 left. A call interrupted by a signal is repeated.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // Zero progress counts as an error too, otherwise the loop could spin forever.
        if (wrote <= 0) {
            error = wrote < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Asked while the descriptor is still open. Only a regular file may be unlinked on failure; a
    // path naming a device or a pipe must stay.
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // Closing can report a write error that was delayed until now. An earlier error is kept, being
    // closer to the cause.
    if (::close(fd) != 0 && error.empty()) {
        error = std::strerror(errno);
    }
    if (!error.empty() && regular) {
        ::unlink(path.c_str());
    }
    return error;
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const DisplaySettings& settings) {
    // Stops SDL from producing touch events out of mouse input, so one click does not arrive
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On Android the back button then arrives as a key event and does not leave the app by itself.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    // No X11 or Wayland display: go straight to the offscreen driver instead of
    // letting every backend probe (and complain) first.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning("Display", "OpenWindow", fmt::format("no video: {}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<Display> display(new Display());
    // Set only after the subsystem has started, so the destructor's quit matches a successful
    // init. From here on, an early return cleans up through the destructor.
    display->_videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL may return null here, and a string_view must not be built from a null pointer.
    const std::string_view driverName = driver ? driver : "";
    display->_headlessVideo = driverName == "offscreen" || driverName == "dummy";
    display->_window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.size.x, settings.size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (display->_window == nullptr) {
        Log::Warning("Display", "OpenWindow", fmt::format("cannot open a window: {}", SDL_GetError()));
        return nullptr;
    }
    if (settings.minimumSize.x > 0 && settings.minimumSize.y > 0) {
        SDL_SetWindowMinimumSize(display->_window, settings.minimumSize.x, settings.minimumSize.y);
    }
    if (display->_headlessVideo) {
        // No screen to show it on: draw in software rather than through a GL
        // stand-in, for the renderer and for the window's own framebuffer.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // A headless run passes no flags, since the software renderer is not an accelerated one and
    // there is no screen to sync with.
    display->_renderer = SDL_CreateRenderer(display->_window, -1, display->_headlessVideo ? 0 : flags);
    if (display->_renderer == nullptr) {
        // Second try for machines without a usable accelerated renderer; it does not ask for
        // vsync, whatever the settings say.
        display->_renderer = SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (display->_renderer == nullptr) {
        Log::Warning("Display", "OpenWindow", fmt::format("cannot make a renderer: {}", SDL_GetError()));
        return nullptr;
    }
    return display;
}

std::unique_ptr<Display> Display::OpenOffscreen(glm::ivec2 pixels) {
    std::unique_ptr<Display> display(new Display());
    // Each side is raised to at least one pixel, so a request for 0x300 gives 1x300.
    display->_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(pixels.x, 1), std::max(pixels.y, 1), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (display->_surface != nullptr) {
        display->_renderer = SDL_CreateSoftwareRenderer(display->_surface);
    }
    // Covers both failures: without a surface no renderer was attempted, so it is still null.
    if (display->_renderer == nullptr) {
        Log::Error("Display", "OpenOffscreen",
                   fmt::format("cannot make a software renderer: {}", SDL_GetError()));
        return nullptr;
    }
    return display;
}

// The order matters: the renderer goes before the surface or window it draws to, and video stops
// last. The tests let a partly opened display be destroyed.
Display::~Display() {
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

glm::ivec2 Display::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {width, height};
}

glm::vec2 Display::PixelsPerPoint() const {
    if (_window == nullptr) {
        return glm::vec2(1.0f);
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    glm::ivec2 pixels = PixelSize();
    // Avoids dividing by zero. Normally a 540x960 point window with a 1080x1920 output gives 2 on
    // both axes.
    if (width <= 0 || height <= 0) {
        return glm::vec2(1.0f);
    }
    return glm::vec2(pixels) / glm::vec2(width, height);
}

void Display::Present() {
    if (_window != nullptr) {
        SDL_RenderPresent(_renderer);
    }
}

bool Display::SavePng(const std::string& path) const {
    return SavePng(path, glm::ivec2(0), PixelSize());
}

bool Display::SavePng(const std::string& path, glm::ivec2 topLeft, glm::ivec2 size) const {
    const glm::ivec2 output = PixelSize();
    // Both corners are clamped, not the size: on a 540x960 output, corner (-10, 20) with size
    // 50x50 becomes (0, 20) to (40, 70), so a 40x50 image. A part wholly outside collapses to an
    // empty one and is refused below.
    const glm::ivec2 low = glm::clamp(topLeft, glm::ivec2(0), output);
    const glm::ivec2 high = glm::clamp(topLeft + size, glm::ivec2(0), output);
    if (high.x <= low.x || high.y <= low.y) {
        Log::Error("Display", "SavePng",
                   fmt::format("cannot save '{}': the part {}x{} at {},{} is not on the {}x{} output", path,
                               size.x, size.y, topLeft.x, topLeft.y, output.x, output.y));
        return false;
    }
    const SDL_Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
    SDL_Surface* capture = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (capture == nullptr) {
        Log::Error("Display", "SavePng",
                   fmt::format("cannot make a {}x{} surface: {}", area.w, area.h, SDL_GetError()));
        return false;
    }
    // Read with the whole output as the viewport, so the part is where the caller says.
    SDL_Rect oldViewport{};
    SDL_RenderGetViewport(_renderer, &oldViewport);
    SDL_RenderSetViewport(_renderer, nullptr);
    bool ok = SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, capture->pixels,
                                   capture->pitch) == 0;
    // Put back even when the read failed, so that saving does not disturb later drawing.
    SDL_RenderSetViewport(_renderer, &oldViewport);
    if (!ok) {
        Log::Error("Display", "SavePng", fmt::format("cannot read the frame: {}", SDL_GetError()));
    } else {
        // A screen is opaque; some back buffers read back with alpha 0.
        for (int y = 0; y < capture->h; ++y) {
            // Rows are stepped by pitch because a surface row may be longer than its visible
            // pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(capture->pixels) +
                                                         y * capture->pitch);
            for (int x = 0; x < capture->w; ++x) {
                // In ARGB8888 alpha is the top byte of the 32-bit value, so this sets it to 255
                // and leaves the colour alone.
                row[x] |= 0xFF000000u;
            }
        }
    }
    std::vector<unsigned char> png;
    if (ok) {
        SDL_RWops* stream = OpenBufferStream(png);
        // The null test must come first, as the encoder needs a stream. The final 1 makes the
        // encoder close the stream, which frees it, while png keeps the bytes.
        if (stream == nullptr || IMG_SavePNG_RW(capture, stream, 1) != 0 || png.empty()) {
            Log::Error("Display", "SavePng", fmt::format("cannot encode '{}': {}", path, IMG_GetError()));
            ok = false;
        }
    }
    // Failures after the surface was made only clear ok and do not return, so this one call frees
    // it on every path.
    SDL_FreeSurface(capture);
    if (ok) {
        if (const std::string error = WriteFile(path, png); !error.empty()) {
            Log::Error("Display", "SavePng", fmt::format("cannot write '{}': {}", path, error));
            ok = false;
        }
    }
    return ok;
}

}  // namespace platform
