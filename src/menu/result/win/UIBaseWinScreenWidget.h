// One visual concern of the win screen; the screen's root hands each enabled widget the screen's
// moments and its reward buttons' events (continue goes to every widget, enabled or not).
#pragma once

#include "app/types/ECostType.h"
#include "menu/result/win/UIWinScreenAnimatorProvider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace brevok::Menu {

class IWinScreenController;

class UIBaseWinScreenWidget : public platform::Component {
public:
    virtual void OnShowStarted(IWinScreenController& /*controller*/) {}
    virtual void OnHideStarted() {}
    virtual void OnContinueClicked() {}
    virtual void OnRewardPreparationStarted() {}
    virtual void OnRewardIssued(bool /*result*/) {}
    virtual void OnRewardRequested(app::ECostType /*costType*/, int /*cost*/) {}

protected:
    // The screen's animation, found on this object or above it.
    [[nodiscard]] UIWinScreenAnimatorProvider* FindAnimatorProvider() const {
        for (platform::GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent()) {
            if (auto* provider = node->GetComponent<UIWinScreenAnimatorProvider>()) {
                return provider;
            }
        }
        return nullptr;
    }
};

}  // namespace brevok::Menu
