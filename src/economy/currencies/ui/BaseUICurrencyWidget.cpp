/*
 * Applies one availability answer to four lists of node paths. UpdateActiveState asks the derived
 * widget once, then switches objects by active state and canvas groups by alpha.
 */
#include "economy/currencies/ui/BaseUICurrencyWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Quenby::Currencies {
namespace {

platform::GameObject* Node(platform::GameObject& self, const std::string& path) {
    return path.empty() ? &self : self.Find(path);
}

}  // namespace

void BaseUICurrencyWidget::UpdateActiveState() {
    const bool available = IsAvailable();
    // The hide lists run last, so a node named in both a show and a hide list ends in the state
    // the hide list gives it.
    SetObjectsActive(_objectsToShow, available);
    SetGroupsVisible(_groupsToShow, available);
    SetObjectsActive(_objectsToHide, !available);
    SetGroupsVisible(_groupsToHide, !available);
}

void BaseUICurrencyWidget::SetObjectsActive(const std::vector<std::string>& paths, bool isActive) {
    for (const std::string& path : paths) {
        if (platform::GameObject* node = Node(GetGameObject(), path)) {
            node->SetActive(isActive);
        }
    }
}

void BaseUICurrencyWidget::SetGroupsVisible(const std::vector<std::string>& paths, bool isVisible) {
    for (const std::string& path : paths) {
        platform::GameObject* node = Node(GetGameObject(), path);
        // A missing node or one without a CanvasGroup is skipped. Only alpha changes; the object's
        // active state is untouched.
        if (auto* group = node != nullptr ? node->GetComponent<platform::CanvasGroup>() : nullptr) {
            group->SetAlpha(isVisible ? 1.0f : 0.0f);
        }
    }
}

}  // namespace Quenby::Currencies
