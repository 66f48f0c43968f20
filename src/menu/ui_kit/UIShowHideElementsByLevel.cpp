/*
 * Splits the menu parts into two sets of which one is shown at a time. Once both Construct and
 * OnEnable have run, in either order, OnInjectedEnable subscribes to the level number and applies
 * the current one. Apply compares it with _fromLevel and hands opposite flags to SetShown, which
 * resolves the node paths anew on each call.
 */
#include "menu/ui_kit/UIShowHideElementsByLevel.h"

#include "battle/progress/ILevelProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::UIKit {

void UIShowHideElementsByLevel::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIShowHideElementsByLevel>(registry, "UIShowHideElementsByLevel")
        .Field("fromLevel", &UIShowHideElementsByLevel::_fromLevel)
        .Field("showFromLevelObjects", &UIShowHideElementsByLevel::_showFromLevelObjects)
        .Field("showFromLevelCanvases", &UIShowHideElementsByLevel::_showFromLevelCanvases)
        .Field("showFromLevelCanvasGroups", &UIShowHideElementsByLevel::_showFromLevelCanvasGroups)
        .Field("showUpToLevelObjects", &UIShowHideElementsByLevel::_showUpToLevelObjects)
        .Field("showUpToLevelCanvases", &UIShowHideElementsByLevel::_showUpToLevelCanvases)
        .Field("showUpToLevelCanvasGroups", &UIShowHideElementsByLevel::_showUpToLevelCanvasGroups);
}

void UIShowHideElementsByLevel::Construct(Gameplays::ILevelProvider& gameplayDataController) {
    _gameplayDataController = &gameplayDataController;
    _isInjected = true;
    if (_isEnabled) {
        OnInjectedEnable();
    }
}

void UIShowHideElementsByLevel::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

// Level changes are missed from here on; the next enable makes up for them by reading the current
// number.
void UIShowHideElementsByLevel::OnDisable() {
    _isEnabled = false;
    _subscriptions.Clear();
}

void UIShowHideElementsByLevel::OnInjectedEnable() {
    // Clearing first keeps one subscription at most, even if this runs again without a disable
    // between.
    _subscriptions.Clear();
    _subscriptions.Add(_gameplayDataController->LevelNumChanged, [this](int level) { Apply(level); });
    // The event only reports changes, so the state at enabling has to be applied by hand.
    Apply(_gameplayDataController->AbsoluteLevelNum());
}

// The boundary level belongs to the first set: with _fromLevel 5, level 4 shows the "up to" set
// and level 5 the "from" set. The "up to" set is applied last, so an element listed the same way
// in both ends up hidden from level 5 on and shown before it.
void UIShowHideElementsByLevel::Apply(int level) {
    const bool reached = level >= _fromLevel;
    SetShown(_showFromLevelObjects, _showFromLevelCanvases, _showFromLevelCanvasGroups, reached);
    SetShown(_showUpToLevelObjects, _showUpToLevelCanvases, _showUpToLevelCanvasGroups, !reached);
}

// A path that finds no node, or a node without the wanted component, is skipped, so one bad entry
// does not stop the rest. Empty lists do nothing.
void UIShowHideElementsByLevel::SetShown(const std::vector<std::string>& objects,
                                         const std::vector<std::string>& canvases,
                                         const std::vector<std::string>& canvasGroups, bool shown) {
    for (const std::string& path : objects) {
        if (platform::GameObject* node = GetGameObject().Find(path)) {
            node->SetActive(shown);
        }
    }
    for (const std::string& path : canvases) {
        platform::GameObject* node = GetGameObject().Find(path);
        if (auto* canvas = node != nullptr ? node->GetComponent<platform::Canvas>() : nullptr) {
            canvas->SetEnabled(shown);
        }
    }
    for (const std::string& path : canvasGroups) {
        platform::GameObject* node = GetGameObject().Find(path);
        if (auto* group = node != nullptr ? node->GetComponent<platform::CanvasGroup>() : nullptr) {
            group->SetAlpha(shown ? 1.0f : 0.0f);
        }
    }
}

}  // namespace brevok::UIKit
