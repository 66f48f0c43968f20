// One counter of the top bar: a currency's number with its icon and a "+" button, faded in and out
// as a whole. Parts: a UICurrencyUpdater on the same object, "plus" (button, optional).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class CanvasGroup;
class TweenManager;
}  // namespace platform

namespace Quenby::Currencies {

class UICurrencyUpdater;

class UICurrencyView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::TweenManager& tweens);

    [[nodiscard]] std::string CurrencyId() const;
    [[nodiscard]] UICurrencyUpdater* Updater() const;
    // Fades in (0.25 s when animated); with interactable the counter takes input once shown.
    void Show(bool animated, bool interactable);
    void Hide(bool animated, bool interactable);
    void SetPlusButtonActiveState(bool active);

    platform::Event<const std::string&> CurrencyButtonClicked;

protected:
    void OnDestroy() override;

private:
    void SetState(bool visible, bool interactable);

    platform::TweenManager* _tweens = nullptr;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _plus;
    platform::Tween _tween;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace Quenby::Currencies
