/*
 * Keeps a canvas registered with its UiSystem while it is enabled, and sizes its node to the
 * screen. Join and Leave pair up through _registered, so SetSystem, OnEnable, OnDisable and
 * OnDestroy may call them in any order without adding or removing twice. Construction, destruction
 * and a change of system each advance the shared CanvasEpoch counter. Nodes waiting for a refresh
 * queue up here until RefreshQueued runs.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform {

Canvas::Canvas() {
    ++detail::CanvasEpoch();
}

Canvas::~Canvas() {
    ++detail::CanvasEpoch();
}

void Canvas::SetSystem(UiSystem& system) {
    ++detail::CanvasEpoch();
    MarkLayoutDirty();
    // Must run before _system is overwritten: Leave removes the canvas from whatever System()
    // returns, and that still has to be the old system.
    Leave();
    _system = &system;
    _systemAlive = system.LifeToken();
    if (IsActiveAndEnabled()) {
        Join();
        FitToScreen(system.ScreenSize());
    }
}

void Canvas::Join() {
    if (UiSystem* system = System(); system != nullptr && !_registered) {
        system->AddCanvas(*this);
        _registered = true;
    }
}

void Canvas::Leave() {
    if (UiSystem* system = System(); system != nullptr && _registered) {
        system->RemoveCanvas(*this);
    }
    // Cleared even when the system is already gone, so that a later system can be joined.
    _registered = false;
}

void Canvas::Awake() {
    if (GetGameObject().Parent() != nullptr) {
        Log::Warning("Canvas", "Awake", GetGameObject().Path() + ": a canvas should be a scene root");
    }
    (void)RectTransform::Of(GetGameObject());
}

void Canvas::OnEnable() {
    UiSystem* system = System();
    if (system == nullptr) {
        Log::Warning("Canvas", "OnEnable", GetGameObject().Path() + ": no UI system; nothing will be drawn");
        // Nothing is lost by stopping here: SetSystem joins and fits the canvas itself if it is
        // active and enabled by then.
        return;
    }
    Join();
    MarkLayoutDirty();
    FitToScreen(system->ScreenSize());
}

void Canvas::OnDisable() {
    Leave();
}

void Canvas::OnDestroy() {
    ++detail::CanvasEpoch();
    Leave();
}

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    // Only stored; ScaleFactor() and Size() keep their old values until the next FitToScreen.
    _referenceResolution = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = std::clamp(match, 0.0f, 1.0f);
}

void Canvas::SetScaleWithScreenSize(bool on, float scaleFactor) {
    _scaleWithScreenSize = on;
    _scaleFactor = scaleFactor;
}

float Canvas::ComputeScaleFactor(glm::vec2 screenPixels) const {
    if (!_scaleWithScreenSize) {
        // A zero or negative factor falls back to 1, because FitToScreen divides by the result.
        return _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    }
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f || _referenceResolution.x <= 0.0f ||
        _referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending on a log scale keeps a screen twice as wide and half as tall at scale 1.
    const float logWidth = std::log2(screenPixels.x / _referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / _referenceResolution.y);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080x1920 reference and a 2160x1920 screen the logs are 1 and 0, so match 0 gives
    // scale 2, match 0.5 about 1.41 and match 1 gives 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::Size() const {
    return RectTransform::Of(GetGameObject()).SizeDelta();
}

void Canvas::FitToScreen(glm::vec2 screenPixels) {
    // On a 540x1170 screen with the default settings the scale is 0.5, the size 1080x2340 units
    // and the position (270, 585) pixels. Each setter below is skipped when its value already
    // matches, so a frame without changes writes nothing to the node.
    const float scale = ComputeScaleFactor(screenPixels);
    _appliedScale = scale;
    GameObject& object = GetGameObject();
    Transform& transform = object.GetTransform();
    if (transform.LocalScale() != glm::vec2(scale)) {
        transform.SetLocalScale(glm::vec2(scale));
    }
    RectTransform& rect = RectTransform::Of(object);
    if (rect.AnchorMin() != glm::vec2(0.0f) || rect.AnchorMax() != glm::vec2(0.0f)) {
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    }
    if (rect.Pivot() != glm::vec2(0.5f)) {
        rect.SetPivot(glm::vec2(0.5f));
    }
    const glm::vec2 size = screenPixels / scale;
    if (rect.SizeDelta() != size) {
        rect.SetSizeDelta(size);
    }
    if (rect.AnchoredPosition() != screenPixels * 0.5f) {
        rect.SetAnchoredPosition(screenPixels * 0.5f);
    }
}

void Canvas::QueueRefresh(RectTransform& node) {
    _refreshQueue.emplace_back(node);
}

void Canvas::RefreshQueued() {
    // Swapped: a refresh may queue more, for the next layout.
    _refreshing.swap(_refreshQueue);
    for (const Ref<RectTransform>& node : _refreshing) {
        if (RectTransform* rect = node.Get()) {
            rect->Refresh();
        }
    }
    // Clearing keeps the capacity, so the two vectors trade their buffers back and forth between
    // layouts.
    _refreshing.clear();
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (const RectTransform* rect = node->GetComponent<RectTransform>()) {
            // The first RectTransform up the chain settles the answer, even when that is null; the
            // Canvas check below serves only nodes without one.
            return rect->GetCanvas();
        }
        if (Canvas* canvas = node->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace platform
