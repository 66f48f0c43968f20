/*
 * Redraws the current skins through the subclass's UpdateContent on enable, and switches its own
 * object on or off by the tab's groups.
 */
#include "skins/inventory/previews/UIPreviewerWidget.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {

void UIPreviewerWidget::OnEnable() {
    if (_skinSystem == nullptr) {
        return;
    }
    std::vector<Quenby::SkinSystem::Skin*> current;
    _skinSystem->GetCurrent(current);
    for (Quenby::SkinSystem::Skin* skin : current) {
        if (skin != nullptr) {
            UpdateContent(*skin);
        }
    }
}

void UIPreviewerWidget::OnTabChanged(const Quenby::SkinSystem::Filter& tabFilter) {
    // One shared group is enough. If either list is empty nothing matches, so the object is turned
    // off.
    const bool active =
        std::any_of(tabFilter.Groups.begin(), tabFilter.Groups.end(), [this](const std::string& group) {
            return std::find(_targetGroups.begin(), _targetGroups.end(), group) != _targetGroups.end();
        });
    GetGameObject().SetActive(active);
}

}  // namespace brevok::Inventory
