/*
 * Decides whether a skin card carries its badge and applies the answer as the alpha of a
 * CanvasGroup, without switching the object off. Construct must supply the new-skin state before
 * Setup, or the badge stays hidden.
 */
#include "skins/boosters/screen/UINewBadgeIcon.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "skins/manager/NewStateSkinController.h"

namespace brevok::Boosters {

void UINewBadgeIcon::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UINewBadgeIcon>(registry, "UINewBadgeIcon").Field("canvasGroup", &UINewBadgeIcon::_canvasGroup);
}

void UINewBadgeIcon::Construct(Skins::NewStateSkinController& newStateSkinController) {
    _newStateSkinController = &newStateSkinController;
}

void UINewBadgeIcon::Setup(const Quenby::SkinSystem::Skin* skin, int totalFragmentsBeforeReward, bool isEnabled) {
    // The null tests stand before the call because && stops at the first false and the skin is
    // dereferenced last. With 0 fragments before the reward the controller decides; with 1 it is
    // not even asked.
    _isVisible = isEnabled && totalFragmentsBeforeReward < 1 && skin != nullptr &&
                 _newStateSkinController != nullptr && _newStateSkinController->ShouldShowNewBadge(*skin);
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        group = GetGameObject().GetComponent<platform::CanvasGroup>();
    }
    if (group != nullptr) {
        group->SetAlpha(_isVisible ? 1.0f : 0.0f);
    }
}

}  // namespace brevok::Boosters
