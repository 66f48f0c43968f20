// The leaderboard popup's stage look and lists, all set at show start: the background colour, the
// map, the road colours, the level count in the description, the reward entries, the reward
// tooltip button and the racers' names with their leaders.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform
namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipEntity;
}  // namespace Dravik::Tooltips
namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Pvp {
class PvpPlayerDataController;
}
namespace brevok::RegionRush {
class RegionRushConfigWrapper;
class RegionRushProvider;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

// A stage-looked widget: the provider and config of the current stage's visuals.
class UIRegionRushStageLookWidget : public UIBaseRegionRushWidget {
public:
    void Construct(RegionRushProvider& provider, const RegionRushConfigWrapper& config);

protected:
    RegionRushProvider* _regionRushProvider = nullptr;
    const RegionRushConfigWrapper* _regionRushConfigWrapper = nullptr;
};

// Template field: backgroundImage.
class UIRegionRushLeaderboardBackgroundWidget final : public UIRegionRushStageLookWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void OnShowRequested() override;

private:
    platform::Ref<platform::Image> _backgroundImage;
};

// Template field: mapImage.
class UIRegionRushMapWidget final : public UIRegionRushStageLookWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void OnShowRequested() override;

private:
    platform::Ref<platform::Image> _mapImage;
};

// One lane's road. Template fields: useFade, fadeCanvasGroup, fadeImage, roadMarksImage.
class UIRegionRushLeaderboardRoad final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void Apply(platform::Color fade, platform::Color marks);

private:
    bool _useFade = true;
    platform::Ref<platform::CanvasGroup> _fadeCanvasGroup;
    platform::Ref<platform::Image> _fadeImage;
    platform::Ref<platform::Image> _roadMarksImage;
};

// Template field: roads.
class UIRegionRushLeaderboardTrackWidget final : public UIRegionRushStageLookWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void OnShowRequested() override;

private:
    std::vector<platform::Ref<UIRegionRushLeaderboardRoad>> _roads;
};

// The term's "LEVEL" parameter is the stage's level count. Template field: localizationParamsManager.
class UIRegionRushLeaderboardDescriptionWidget final : public UIBaseRegionRushWidget {
public:
    static constexpr const char* LEVEL = "LEVEL";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider) { _regionRushProvider = &provider; }
    void OnShowRequested() override;

private:
    platform::Ref<platform::Text> _localizationParamsManager;
    RegionRushProvider* _regionRushProvider = nullptr;
};

// One entry per stage reward, in order, in the template's entries; the rest hidden. Template field:
// tooltipEntities.
class UIRegionRushLeaderboardTooltipsFillerWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider) { _regionRushProvider = &provider; }
    void OnShowRequested() override;
    void OnHidden() override;

private:
    std::vector<platform::Ref<Dravik::Tooltips::UITooltipEntity>> _tooltipEntities;
    RegionRushProvider* _regionRushProvider = nullptr;
};

// A press shows the stage rewards in one tooltip. Template fields: button, targetRectTransform,
// screenBorderMargin, stepDuration, targetPosition, showDelay, hideDelay.
class UIRegionRushLeaderboardRewardTooltipInvoker final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Dravik::Tooltips::TooltipSystem& tooltips, RegionRushProvider& provider);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::RectTransform> _targetRectTransform;
    float _screenBorderMargin = 50.0f;
    float _stepDuration = 0.2f;
    glm::vec2 _targetPosition{0.0f};
    float _showDelay = 0.0f;
    float _hideDelay = 1.5f;
    Dravik::Tooltips::TooltipSystem* _tooltipSystem = nullptr;
    RegionRushProvider* _regionRushProvider = nullptr;
    platform::SubscriptionId _clicked = 0;
};

// One name-list unit. Template fields: leaderIcon, nickNameText.
class UIRegionRushStaticLeaderboardUnit final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void Set(const std::string& sprite, const std::string& name);

private:
    platform::Ref<platform::Image> _leaderIcon;
    platform::Ref<platform::Text> _nickNameText;
};

// The i-th rival fills the i-th unit; the player's unit shows the player's leader and nickname.
// Template fields: staticLeaderboardUnits, staticLeaderboardPlayerUnit.
class UIRegionRushStaticLeaderboardWidget final : public UIBaseRegionRushWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushProvider& provider, Quenby::SkinSystem::SkinSystem& skins,
                   Pvp::PvpPlayerDataController& player);
    void OnShowRequested() override;

private:
    std::vector<platform::Ref<UIRegionRushStaticLeaderboardUnit>> _staticLeaderboardUnits;
    platform::Ref<UIRegionRushStaticLeaderboardUnit> _staticLeaderboardPlayerUnit;
    RegionRushProvider* _regionRushProvider = nullptr;
    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    Pvp::PvpPlayerDataController* _playerDataController = nullptr;
};

}  // namespace brevok::RegionRush::UI
