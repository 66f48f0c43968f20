// The reward card with a picture and an amount. Parts: "card/icon" (image), "card/title" (text).
#pragma once

#include <string>

#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class Text;
class TweenManager;
}  // namespace platform

namespace project::Rewards {

class UICommonRewardEntity final : public BaseUIRewardEntity {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::TweenManager& tweens);

    // An empty title hides the title.
    void Setup(const RewardEntityData& reward, const std::string& title, const std::string& icon);
    void SetTitle(const std::string& title);
    void SetTitleAnimated(double amount) override;
    [[nodiscard]] std::string Icon() const override { return _iconSprite; }
    [[nodiscard]] std::string Title() const;

protected:
    void InternalDespawn() override;

private:
    float _titleNumberAnimationDuration = 0.4f;
    platform::TweenManager* _tweens = nullptr;
    platform::Ref<platform::Text> _title;
    platform::Ref<platform::Image> _icon;
    std::string _iconSprite;
    platform::Tween _titleTween;
};

}  // namespace project::Rewards
