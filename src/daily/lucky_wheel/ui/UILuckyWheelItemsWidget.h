// The wheel's sectors: one UILuckyWheelItemWidget per wheel position (the template has at least as
// many as there are sectors), each showing its sector's rewards as entries taken from the pool of
// UILuckyWheelRewardsSpawner and given back on every refill, so re-laying the wheel makes no new
// entries once the pool holds enough. The won sector's entries glow after the spin and lose the
// glow when the reward was claimed.
// Template fields: UILuckyWheelItemsWidget wheelItemWidgets; UILuckyWheelItemWidget
// rewardItemWidgetTemplate (a template key), rewardsContainer, jackpotElements;
// UILuckyWheelRewardItemWidget fxGlow, amountText, icon, glowAnimationDuration.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/rewards/RewardEntityData.h"
#include "daily/lucky_wheel/ui/UIBaseLuckyWheelWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Image;
class Text;
class TweenManager;
}  // namespace platform
namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::App::LuckyWheel::UI {

class UILuckyWheelRewardsSpawner;

class UILuckyWheelRewardItemWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    void SetData(const project::Rewards::RewardEntityData& reward, const std::string& iconSprite);
    void Highlight();
    void ResetHighlight(bool immediate);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::GameObject> _fxGlow;
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::Image> _icon;
    float _glowAnimationDuration = 0.3f;
    glm::vec2 _originalGlowScale{1.0f, 1.0f};
    platform::TweenManager* _tweens = nullptr;
    platform::Tween _glowTween;
    int _shownAmount = -1;
    // The icons this entry has shown, resolved once each, so a pooled entry's refill allocates nothing.
    std::vector<std::pair<std::string, platform::Sprite>> _sprites;
};

class UILuckyWheelItemWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(UILuckyWheelRewardsSpawner& spawner, project::Rewards::RewardsIconsProvider& icons);

    void SetData(std::span<const project::Rewards::RewardEntityData> rewards, bool isJackpot);
    void Highlight();
    void ResetHighlight(bool immediate);
    [[nodiscard]] std::span<UILuckyWheelRewardItemWidget* const> Entries() const {
        return _rewardItemWidgets;
    }

protected:
    void OnDestroy() override;

private:
    void Clear();
    // The icon of a reward's type and id, looked up once per sector.
    [[nodiscard]] const std::string& IconFor(const project::Rewards::RewardEntityData& reward);

    struct CachedIcon {
        project::Rewards::ERewardType type;
        std::string id;
        std::string icon;
    };

    std::string _rewardItemWidgetTemplate;
    platform::Ref<platform::GameObject> _rewardsContainer;
    std::vector<platform::Ref<platform::GameObject>> _jackpotElements;
    UILuckyWheelRewardsSpawner* _spawner = nullptr;
    project::Rewards::RewardsIconsProvider* _iconsProvider = nullptr;
    std::vector<UILuckyWheelRewardItemWidget*> _rewardItemWidgets;
    std::vector<CachedIcon> _icons;
};

class UILuckyWheelItemsWidget final : public UIBaseLuckyWheelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void OnRewardsSet(std::span<const LuckyWheelSectorRewards> rewards) override;
    void OnSpinAnimationCompleted(int position) override;
    void OnRewardClaimed(int position) override;

    [[nodiscard]] UILuckyWheelItemWidget* Item(int position) const;

private:
    std::vector<platform::Ref<UILuckyWheelItemWidget>> _wheelItemWidgets;
};

}  // namespace brevok::App::LuckyWheel::UI
