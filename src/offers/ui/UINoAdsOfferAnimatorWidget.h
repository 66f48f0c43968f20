// The entrance of the no-ads offer's content. As the popup starts to show, the no-ads item (when
// used) goes back to its resting place, invisible at full size, the offer items turn invisible at
// their start scale and the buy button hides. Once the popup has shown, the no-ads item comes in
// from noAdsMoveDistance away, growing from its start scale with an out-back overshoot and fading
// in; offer item i fades in and grows to full size from offerItemsAnimationDelay + k x
// sequentialAnimationDelay x i on (k is 1 with useSequentialAnimation, else 0); and the buy button
// appears 2 x commonAnimationDuration + k x sequentialAnimationDelay x (number of item canvas groups)
// after the popup has shown. Every animation lasts commonAnimationDuration, on game time.
// Fields: "commonAnimationDuration", "commonOvershoot", "useNoAdsItem", "noAdsItemTransform",
// "noAdsItemCanvasGroup", "noAdsMoveDistance", "noAdsAnimationStartScale", "offerItemsTransforms",
// "offerItemsCanvasGroups", "offerItemsAnimationStartScale", "offerItemsAnimationDelay",
// "useSequentialAnimation", "sequentialAnimationDelay", "noAdsBuyButton".
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class TweenManager;
}  // namespace platform

namespace brevok::OfferSystem::UI {

class UINoAdsOfferAnimatorWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    void OnShowStarted() override;
    void OnShowFinished() override;

    // When item index starts, counted from the popup having shown.
    [[nodiscard]] float ItemStartDelay(int index) const;
    // When the buy button appears, counted from the popup having shown.
    [[nodiscard]] float BuyButtonDelay() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] platform::TweenManager* Tweens() const;
    void AnimateNoAdsItem(platform::TweenManager& tweens);
    void AnimateOfferItems(platform::TweenManager& tweens);

    float _commonAnimationDuration = 0.3f;
    float _commonOvershoot = 1.70158f;
    bool _useNoAdsItem = true;
    platform::Ref<platform::GameObject> _noAdsItemTransform;
    platform::Ref<platform::CanvasGroup> _noAdsItemCanvasGroup;
    glm::vec2 _noAdsMoveDistance{0.0f, -200.0f};
    float _noAdsAnimationStartScale = 0.5f;
    std::vector<platform::Ref<platform::GameObject>> _offerItemsTransforms;
    std::vector<platform::Ref<platform::CanvasGroup>> _offerItemsCanvasGroups;
    float _offerItemsAnimationStartScale = 0.5f;
    float _offerItemsAnimationDelay = 0.0f;
    bool _useSequentialAnimation = false;
    float _sequentialAnimationDelay = 0.1f;
    platform::Ref<platform::GameObject> _noAdsBuyButton;
    glm::vec2 _noAdsItemStartPosition{0.0f, 0.0f};
};

}  // namespace brevok::OfferSystem::UI
