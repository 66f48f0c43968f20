/*
 * Runs the UI's share of each frame through two loop callbacks: ProcessInput, then LayoutAndDraw.
 * Both work on services the system owns and on a list of canvases, which SortedCanvases keeps
 * ordered in place. Layout uses that order and drawing reuses it, walking each canvas tree
 * recursively with a context that carries alpha and clipping downwards. Layout does a full rebuild
 * of a canvas only when it is marked dirty, and otherwise handles just the queued changes.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/di/ObjectContext.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/BackButtonService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FlowGraph.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PopupService.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SignalService.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewRegistry.h"

namespace platform {
namespace {

// Rectangles that do not meet give a zero size rather than a negative one: x ranges 0 to 10 and 20
// to 30 give low 20, high 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::min(a.Max(), b.Max());
    return Rect{low, glm::max(high - low, glm::vec2(0.0f))};
}

// The context is passed by value, so a node's alpha and clip changes reach its descendants but not
// its siblings. An inactive or destroyed node ends the walk for its whole subtree.
void DrawNode(GameObject& node, UiDrawContext context) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        // Alpha multiplies down the tree: a 0.5 group under a 0.5 group draws at 0.25, or at 0.5
        // if it ignores its parents.
        context.alpha = group->IgnoreParentGroups() ? group->Alpha() : context.alpha * group->Alpha();
    }
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* graphic = node.GetComponentAt(i)->As<Graphic>();
        if (graphic != nullptr && graphic->IsActiveAndEnabled()) {
            graphic->Draw(context);
        }
    }
    // Applied after the node's own graphics are drawn, so a mask clips its children but not the
    // graphics beside it. Nested masks can only narrow the clip.
    if (const RectMask* mask = node.GetComponent<RectMask>(); mask != nullptr && mask->IsEnabled()) {
        context.clip = context.clipped ? Intersect(context.clip, mask->ClipRect()) : mask->ClipRect();
        context.clipped = true;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (GameObject* child = node.GetChild(i)) {
            DrawNode(*child, context);
        }
    }
}

}  // namespace

// Members are built in the order the class declares them. The event system and popup service
// receive *this, so they come after the other services; the canvas list and the fields below it
// are not yet constructed at that point and must not be used from their constructors.
UiSystem::UiSystem(const UiServices& services)
    : _services(services),
      _localization(std::make_unique<Localization>()),
      _sprites(std::make_unique<SpriteLibrary>(
          services.textures, services.assets != nullptr ? services.assets->Root() : Assets::DefaultRoot())),
      _views(std::make_unique<ViewRegistry>()),
      _signals(std::make_unique<SignalService>(services.loop.GetClock())),
      _backButton(std::make_unique<BackButtonService>(&services.input)),
      _textInput(std::make_unique<TextInput>()),
      _events(std::make_unique<EventSystem>(*this)),
      _popups(std::make_unique<PopupService>(*this)) {
    _services.input.SetOverUiQuery([this](glm::vec2 point) { return _events->IsPointerOverUi(point); });
    _inputStep = _services.loop.Add(
        FramePhase::Update, [this] { ProcessInput(); }, UiLoopOrder::Events);
    _drawStep = _services.loop.Add(
        FramePhase::EndOfFrame, [this] { LayoutAndDraw(); }, UiLoopOrder::Draw);
}

// The callbacks and the query capture this, so they are taken back before any member goes. Members
// are then destroyed in reverse order, which expires the life token before the services.
UiSystem::~UiSystem() {
    _services.loop.Remove(_inputStep);
    _services.loop.Remove(_drawStep);
    _services.input.SetOverUiQuery({});
}

glm::vec2 UiSystem::ScreenSize() const {
    return _services.draw.MainCamera().ScreenSize();
}

Rect UiSystem::SafeArea() const {
    // One non-positive dimension is enough to count as unset, so a size of 1080 by 0 also gives
    // the whole screen.
    if (_safeArea.size.x <= 0.0f || _safeArea.size.y <= 0.0f) {
        return Rect{glm::vec2(0.0f), ScreenSize()};
    }
    return _safeArea;
}

Canvas& UiSystem::CreateCanvas(Scene& scene, std::string name, int sortOrder) {
    GameObject& object = scene.CreateObject(std::move(name), nullptr, false);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.SetSystem(*this);
    // Activated last, so anything that activation sets off finds the canvas with its transform,
    // sort order and system in place.
    object.SetActive(true);
    return canvas;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice has no effect; a second entry would lay it out and draw it twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) {
        _canvases.push_back(&canvas);
    }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

// Sorts the member list itself and returns it by reference, so adding or removing a canvas while
// iterating over the result invalidates the loop. Orders 2, 0, 1 become 0, 2, 1 and then 0, 1, 2.
// A list already in order costs one comparison per canvas.
const std::vector<Canvas*>& UiSystem::SortedCanvases() {
    // An insertion sort: stable, and unlike std::stable_sort it needs no buffer every frame.
    for (std::size_t i = 1; i < _canvases.size(); ++i) {
        Canvas* canvas = _canvases[i];
        std::size_t j = i;
        for (; j > 0 && _canvases[j - 1]->SortOrder() > canvas->SortOrder(); --j) {
            _canvases[j] = _canvases[j - 1];
        }
        _canvases[j] = canvas;
    }
    return _canvases;
}

GameObject* UiSystem::Instantiate(std::string_view key, GameObject& parent, di::Container* container) {
    // The container route does not use this system's asset loader, so the null check below applies
    // only to plain instantiation.
    if (container != nullptr) {
        return di::InstantiateTemplate(*container, key, &parent);
    }
    if (_services.assets == nullptr) {
        Log::Error("UiSystem", "Instantiate", "no asset loader to read '" + std::string(key) + "'");
        return nullptr;
    }
    return _services.assets->Instantiate(key, parent.GetScene(), &parent);
}

std::unique_ptr<FlowGraph> UiSystem::LoadFlowGraph(std::string_view key) {
    if (_services.assets == nullptr) {
        Log::Error("UiSystem", "LoadFlowGraph", "no asset loader to read '" + std::string(key) + "'");
        return nullptr;
    }
    std::shared_ptr<const Asset> asset = _services.assets->Load(key);
    if (asset == nullptr) {
        return nullptr;
    }
    std::unique_ptr<FlowGraph> graph;
    // A wrong type leaves graph null but still falls through to Release, so each successful Load
    // is paired with one Release.
    if (asset->Type() != AssetType::Json) {
        // Appended, not concatenated: GCC 12 warns falsely about the temporary's memcpy.
        std::string message(key);
        message += " is not a json asset";
        Log::Error("UiSystem", "LoadFlowGraph", message);
    } else {
        graph = FlowGraph::Load(asset->Json(), asset->Path().string(),
                                FlowGraph::Services{_services.loop, *_signals, *_views});
    }
    // The graph keeps what it read; the file need not stay loaded.
    _services.assets->Release(key);
    return graph;
}

void UiSystem::ProcessInput() {
    // Due signals and typed text are handled before the fingers, so pointer routing sees the
    // changes they make in this frame.
    _signals->RaiseDue();
    _textInput->Dispatch();
    _events->Process(_services.input.Fingers());
}

void UiSystem::UpdateLayout() {
    const glm::vec2 screen = ScreenSize();
    const Rect safeArea = SafeArea();
    const std::uint64_t terms = _localization->Version();
    // These reach every canvas's layout without touching a node.
    const bool everything = screen != _laidOutScreen || safeArea.min != _laidOutSafeArea.min ||
                            safeArea.size != _laidOutSafeArea.size || terms != _laidOutTerms;
    // Recorded before the canvases are visited, so a change made to these during the pass is
    // noticed by the next one. The stored screen starts at -1, which makes the first pass a full
    // one.
    _laidOutScreen = screen;
    _laidOutSafeArea = safeArea;
    _laidOutTerms = terms;
    for (Canvas* canvas : SortedCanvases()) {
        if (!canvas->IsActiveAndEnabled()) {
            continue;
        }
        if (everything) {
            canvas->MarkLayoutDirty();
        }
        // Fitting comes before the dirty test, so layout works from this frame's screen size.
        canvas->FitToScreen(screen);
        RectTransform& rect = RectTransform::Of(canvas->GetGameObject());
        if (canvas->IsLayoutDirty()) {
            // Cleared before the rebuild, so a mark made while rebuilding survives and triggers
            // another pass next frame.
            canvas->ClearLayoutDirty();
            LayoutRebuilder::Rebuild(rect);
            // Catches re-parented nodes and moves made on Transforms since the last pass.
            rect.Refresh();
            // The refresh from the root has covered the tree, so the queued single refreshes are
            // no longer needed.
            canvas->ForgetQueuedRefreshes();
            continue;
        }
        LayoutRebuilder::RebuildChanged(rect);
        canvas->RefreshQueued();
    }
}

SortingLayerId UiSystem::Layer() {
    if (!_layerDefined) {
        _layer = _services.layers.Define(LayerName);
        _layerDefined = true;
    }
    return _layer;
}

void UiSystem::LayoutAndDraw() {
    const SortingLayerId layer = Layer();
    // The UI layer should be the last one: id 3 with 4 layers passes, while with 5 the warning
    // names layer 4.
    if (!_layerReported && layer + 1u != _services.layers.Count()) {
        _layerReported = true;
        Log::Warning("UiSystem", "LayoutAndDraw",
                     "a sorting layer was defined after \"UI\" and draws over the UI: " +
                         std::string(_services.layers.Name(static_cast<SortingLayerId>(layer + 1))));
    }
    UpdateLayout();
    // Reads the list directly because UpdateLayout has just sorted it.
    for (Canvas* canvas : _canvases) {
        if (canvas->IsActiveAndEnabled()) {
            DrawCanvas(*canvas);
        }
    }
}

void UiSystem::DrawCanvas(Canvas& canvas) {
    // Each canvas starts from a fresh context, so alpha and clipping do not carry over from the
    // canvas drawn before it.
    UiDrawContext context;
    context.queue = &_services.draw;
    context.sprites = _sprites.get();
    context.text = &_services.text;
    context.localization = _localization.get();
    context.style.layer = Layer();
    context.style.order = canvas.SortOrder();
    context.style.space = DrawSpace::Screen;
    DrawNode(canvas.GetGameObject(), context);
}

UiSystem* UiSystem::Of(const GameObject& object) {
    // Canvases are found through the nodes' cached ones; a nested canvas without a system passes on up.
    for (const Canvas* canvas = Canvas::Of(object); canvas != nullptr;) {
        if (UiSystem* system = canvas->System()) {
            return system;
        }
        // Continues from the parent, since asking from the canvas's own object would find the same
        // canvas again and never end.
        const GameObject* above = canvas->GetGameObject().Parent();
        canvas = above != nullptr ? Canvas::Of(*above) : nullptr;
    }
    return nullptr;
}

}  // namespace platform
