// UiSystem: the UI's services and its frame: canvases, the event system,
// localization, sprites, views, popups, the back button, signals and text
// input, on top of the platform's loop, input, draw queue and tweens.
//
// Each frame, early in Update (UiLoopOrder::Events), it raises due signals,
// hands typed text to the focused field and routes the fingers to the event
// system; at EndOfFrame, just before the draw queue is flushed
// (UiLoopOrder::Draw), it fits every canvas to the screen, lays out the nodes
// marked changed and the groups that place them (a pass that moves something
// is checked by one more the next frame; a new screen size, safe area or
// language lays out every canvas whole), and submits
// their graphics in sort order on the "UI" sorting layer, in screen
// space, after the world (define the world's layers before the first frame). It installs the over-UI query on
// the input.
//
// The screen size is the main camera's; the safe area defaults to the whole
// screen. The services must outlive the system, and the system must outlive
// every canvas tree (destroy the scenes first). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/loop/FrameLoop.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/SceneFwd.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class Assets;
class DrawQueue;
class InputSystem;
class TextSystem;
class TextureCache;
class TweenManager;
namespace di {
class Container;
}

namespace UiLoopOrder {
inline constexpr int Events = LoopOrder::Input + 10;  // Update: signals, text input, pointers
inline constexpr int Draw = LoopOrder::Render - 100;  // EndOfFrame: layout and drawing
}  // namespace UiLoopOrder

struct UiServices {
    FrameLoop& loop;
    InputSystem& input;
    DrawQueue& draw;
    SortingLayers& layers;
    TextSystem& text;
    TextureCache& textures;
    TweenManager& tweens;
    // Templates, popups and flow graphs; without it they are logged and refused.
    Assets* assets = nullptr;
};

class UiSystem {
public:
    static constexpr const char* LayerName = "UI";

    explicit UiSystem(const UiServices& services);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    [[nodiscard]] EventSystem& Events() { return *_events; }
    [[nodiscard]] Localization& GetLocalization() { return *_localization; }
    [[nodiscard]] const Localization& GetLocalization() const { return *_localization; }
    [[nodiscard]] SpriteLibrary& Sprites() { return *_sprites; }
    [[nodiscard]] ViewRegistry& Views() { return *_views; }
    [[nodiscard]] PopupService& Popups() { return *_popups; }
    [[nodiscard]] BackButtonService& BackButton() { return *_backButton; }
    [[nodiscard]] SignalService& Signals() { return *_signals; }
    [[nodiscard]] TextInput& GetTextInput() { return *_textInput; }
    [[nodiscard]] TweenManager& Tweens() { return _services.tweens; }
    [[nodiscard]] TextSystem& GetTextSystem() { return _services.text; }
    [[nodiscard]] FrameLoop& Loop() { return _services.loop; }
    [[nodiscard]] Assets* GetAssets() { return _services.assets; }
    // The "UI" sorting layer, defined at the first draw so that layers the game
    // defines at set-up come below it; a layer defined later would draw over
    // the UI and is reported once.
    [[nodiscard]] SortingLayerId Layer();

    // Screen pixels (the main camera's screen size).
    [[nodiscard]] glm::vec2 ScreenSize() const;
    // The part of the screen clear of notches, in pixels; an empty rectangle means all of it.
    [[nodiscard]] Rect SafeArea() const;
    void SetSafeArea(const Rect& pixels) { _safeArea = pixels; }

    // A new canvas root object in scene, ready to hold UI.
    Canvas& CreateCanvas(Scene& scene, std::string name, int sortOrder = 0);
    // Enabled canvases, back to front.
    [[nodiscard]] const std::vector<Canvas*>& SortedCanvases();
    // Instantiates a UI template under parent; through the container (injected) when given.
    GameObject* Instantiate(std::string_view key, GameObject& parent, di::Container* container = nullptr);
    // A flow graph from a JSON asset; null (logged) when it does not load.
    std::unique_ptr<FlowGraph> LoadFlowGraph(std::string_view key);

    // The frame's two steps; the loop runs them, tests may call them directly.
    void ProcessInput();
    void LayoutAndDraw();
    // Fits and lays out every canvas now (no drawing).
    void UpdateLayout();

    // The UI system of the canvas above object, or null.
    [[nodiscard]] static UiSystem* Of(const GameObject& object);
    // Expires when the system is destroyed.
    [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return _alive; }

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void DrawCanvas(Canvas& canvas);

    UiServices _services;
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::unique_ptr<ViewRegistry> _views;
    std::unique_ptr<SignalService> _signals;
    std::unique_ptr<BackButtonService> _backButton;
    std::unique_ptr<TextInput> _textInput;
    std::unique_ptr<EventSystem> _events;
    std::unique_ptr<PopupService> _popups;
    std::vector<Canvas*> _canvases;
    SortingLayerId _layer = SortingLayers::DefaultLayer;
    bool _layerDefined = false;
    bool _layerReported = false;
    Rect _safeArea;
    // What the last layout saw of the screen, the safe area and the terms.
    glm::vec2 _laidOutScreen{-1.0f};
    Rect _laidOutSafeArea;
    std::uint64_t _laidOutTerms = 0;
    LoopCallbackId _inputStep = 0;
    LoopCallbackId _drawStep = 0;
    std::shared_ptr<const char> _alive = std::make_shared<const char>(0);
};

}  // namespace platform
