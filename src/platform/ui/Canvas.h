// Canvas: the root of a UI tree drawn over the world in screen pixels.
//
// The canvas sizes its own RectTransform to the screen, in canvas units: with
// scaling on, a unit is a pixel of the reference resolution, and the scale
// factor blends the width and height ratios by matchWidthOrHeight (0 width,
// 1 height) on a log scale, so a 1080x1920 layout fits any 9:16 screen
// exactly and stays balanced on others. With scaling off the scale factor is
// fixed. Canvases draw and take input by ascending sort order (higher on
// top). A canvas must be a scene root; it gets its UiSystem through Construct
// (template instances made through the container) or SetSystem, and draws
// nothing without one. Lives with its object; main thread only.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFwd.h"

namespace platform {

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    void Construct(UiSystem& system) { SetSystem(system); }
    // Joins the system's canvases while enabled; replaces an earlier system.
    void SetSystem(UiSystem& system);
    // Null when it has none or the system is gone.
    [[nodiscard]] UiSystem* System() const { return _systemAlive.expired() ? nullptr : _system; }

    [[nodiscard]] int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    [[nodiscard]] glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution);
    [[nodiscard]] float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // Turns reference-resolution scaling on or off (then scaleFactor is used as is).
    void SetScaleWithScreenSize(bool on, float scaleFactor = 1.0f);

    // Screen pixels per canvas unit, as of the last fit.
    [[nodiscard]] float ScaleFactor() const { return _appliedScale; }
    // The canvas size in canvas units, as of the last fit.
    [[nodiscard]] glm::vec2 Size() const;
    // Fits the canvas to a screen of this many pixels; the system does it every frame.
    void FitToScreen(glm::vec2 screenPixels);
    // The scale factor for a screen of this size with the current settings.
    [[nodiscard]] float ComputeScaleFactor(glm::vec2 screenPixels) const;

    // The canvas whose tree holds object (the nearest one up the chain), or null.
    [[nodiscard]] static Canvas* Of(const GameObject& object);

    // Asks for a layout of the whole canvas at the end of the frame (its nodes mark
    // only what they change: RectTransform::MarkLayoutDirty).
    void MarkLayoutDirty() { _layoutDirty = true; }
    [[nodiscard]] bool IsLayoutDirty() const { return _layoutDirty; }
    // Clears the mark before a pass: what the pass itself changes is marked again,
    // so a layout that settles over two frames still settles.
    void ClearLayoutDirty() { _layoutDirty = false; }
    // Writes node's position again after the next layout (a re-parented node's is stale).
    void QueueRefresh(RectTransform& node);
    // Refreshes the queued nodes that are still alive, and forgets them.
    void RefreshQueued();
    // Forgets the queued nodes (a refresh of the whole canvas covered them).
    void ForgetQueuedRefreshes() { _refreshQueue.clear(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::UiFields;

    void Join();
    void Leave();

    UiSystem* _system = nullptr;
    std::weak_ptr<const void> _systemAlive;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.0f;
    bool _scaleWithScreenSize = true;
    float _scaleFactor = 1.0f;
    int _sortOrder = 0;
    float _appliedScale = 1.0f;
    bool _registered = false;
    bool _layoutDirty = true;
    std::vector<Ref<RectTransform>> _refreshQueue;
    std::vector<Ref<RectTransform>> _refreshing;
};

}  // namespace platform
