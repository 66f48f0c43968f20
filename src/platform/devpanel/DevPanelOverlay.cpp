/*
 * Runs Dear ImGui over an SDL renderer for the panel. Events go to ImGui first, then are tested
 * against the view's blocked area to decide whether the game should miss them. Draw builds a new
 * ImGui frame from the view's GUI pass and renders it; DrawAgain renders that same draw data
 * without another pass. Hit tests work in renderer output pixels, so window and touch coordinates
 * are converted before they reach the view.
 */
#include "platform/devpanel/DevPanelOverlay.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/devpanel/ImGuiDevToolGui.h"
#include "platform/devpanel/ImGuiSdlRenderer.h"
#include "platform/render/FontLibrary.h"

namespace platform {
namespace {

// Font size in panel units; the panel is 600 units high.
constexpr float FontUnits = 14.0f;
constexpr float PanelUnitsHigh = 600.0f;
// Latin text and the geometric shapes, for the fold-outs' arrows.
constexpr ImWchar GlyphRanges[] = {0x0020, 0x00FF, 0x25A0, 0x25FF, 0};

}  // namespace

// The context comes first, since the style, the fonts and both backends work on the current one.
DevPanelOverlay::DevPanelOverlay(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _gui(std::make_unique<ImGuiDevToolGui>()) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the panel is saved between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // An output 1200 pixels high gives a scale of 2, so the 14-unit font is loaded at 28 pixels.
    const float scale = ScreenPixels().y / PanelUnitsHigh;
    ImGui::GetStyle().ScaleAllSizes(scale);
    // Without the font file the panel still has text, in ImGui's built-in font.
    if (io.Fonts->AddFontFromFileTTF(DefaultFontPath, FontUnits * scale, nullptr, GlyphRanges) == nullptr) {
        io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDL2_InitForSDLRenderer(_window);
    _backend = std::make_unique<ImGuiSdlRenderer>(_renderer);
}

// Takes things down in reverse order: both backends go while the context they use still exists.
DevPanelOverlay::~DevPanelOverlay() {
    _backend.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

glm::vec2 DevPanelOverlay::ScreenPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool DevPanelOverlay::HandleEvent(const SDL_Event& event) {
    // ImGui sees every event, even those reported as not taken, so its pointer and key state stays
    // current.
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return PointerOverPanel(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window.
            const glm::vec2 pixels = ScreenPixels();
            return _view.BlocksPixel(event.tfinger.x * pixels.x, event.tfinger.y * pixels.y);
        }
        case SDL_MOUSEWHEEL:
            return ImGui::GetIO().WantCaptureMouse && _view.IsCanvasEnabled();
        default:
            return false;
    }
}

bool DevPanelOverlay::PointerOverPanel(float windowX, float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const glm::vec2 pixels = ScreenPixels();
    // Mouse positions are in window units, which differ from pixels on a high-density display: a
    // window 400 wide with an 800-pixel output gives 2, so x 100 becomes 200. The horizontal ratio
    // serves both axes.
    const float toPixels = windowWidth > 0 ? pixels.x / static_cast<float>(windowWidth) : 1.0f;
    return _view.BlocksPixel(windowX * toPixels, windowY * toPixels);
}

// The platform backend's new frame must precede ImGui's, because it supplies the display size,
// time and input.
void DevPanelOverlay::Draw() {
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _gui->BeginPass();
    _view.RaiseGUI(*_gui);
    ImGui::Render();
    _drawn = true;
    _backend->Render(ImGui::GetDrawData());
}

void DevPanelOverlay::DrawAgain() {
    // Before the first Draw there is no finished frame to repeat.
    if (_drawn) {
        _backend->Render(ImGui::GetDrawData());
    }
}

}  // namespace platform
