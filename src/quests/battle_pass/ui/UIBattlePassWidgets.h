// The battle-pass screen's smaller widgets, each drawing the snapshot:
// - UIBattlePassClaimAllButtonWidget: the available look and a live button while anything can be
//   claimed; a tap claims everything. Fields: button, availableState, unavailableState.
// - UIBattlePassProgressbarWidget: the bar of the progress inside the level (or the endless bar at the
//   last level), "{0}/{1}" points, the next level's number or the bonus look at the last level; all
//   empty while the pass is unavailable. Fields: fill, pointsLabel, pointsFormat, targetLevelGroup,
//   targetLevelLabel, bonusGroup.
// - UIBattlePassSeasonNameWidget: the season's title term. Field: label.
// - UIBattlePassSeasonNumberWidget: the parameter "VALUE" = the season number. Field: label.
// - UIBattlePassTimerWidget: a countdown to the season's end in local time. Field: timer.
// - UIBattlePassTrackHeadersWidget: stands on the top of level 1.
// - UIBattlePassEndlessRewardWidget: stands under the last level: the endless reward, its
//   description ("COUNT", "POINTS", "REWARD") and, while one can be taken, its claimable frame and
//   button. Fields: claimableFrame, claimButton, rewardIcon, amountText, description,
//   rewardTitleTermFormat, progressTarget.
#pragma once

#include <string>

#include "app/time/DateTime.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/ui/BaseUIBattlePassWidget.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class Image;
class RectTransform;
class Text;
class UiSystem;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace brevok::Store {
class UILocalizedTimerWidget;
}
namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::BattlePass {

class BattlePassScreenController;

class UIBattlePassClaimAllButtonWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassScreenController& screen) { _screenController = &screen; }
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::CanvasGroup> _availableStateCanvasGroup;
    platform::Ref<platform::CanvasGroup> _unavailableStateCanvasGroup;
    BattlePassScreenController* _screenController = nullptr;
    bool _canClaim = false;
    platform::SubscriptionId _clicked = 0;
};

class UIBattlePassProgressbarWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

private:
    platform::Ref<platform::RectTransform> _progressFillRectTransform;
    platform::Ref<platform::Text> _pointsLabel;
    std::string _pointsFormat = "{0}/{1}";
    platform::Ref<platform::CanvasGroup> _targetLevelCanvasGroup;
    platform::Ref<platform::Text> _targetLevelLabel;
    platform::Ref<platform::CanvasGroup> _bonusCanvasGroup;
};

class UIBattlePassSeasonNameWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

private:
    platform::Ref<platform::Text> _localize;
};

class UIBattlePassSeasonNumberWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

private:
    platform::Ref<platform::Text> _label;
    int _seasonNumber = -1;
};

class UIBattlePassTimerWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

protected:
    void OnDisable() override;

private:
    platform::Ref<Store::UILocalizedTimerWidget> _timerWidget;
    app::DateTime _endUtc;
    bool _hasEnd = false;
};

class UIBattlePassTrackHeadersWidget final : public BaseUIBattlePassScrollWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    // The world height of its upper edge while it stands on level 1.
    [[nodiscard]] float GetTopWorldYPosition() const;

protected:
    void OnContent(const BattlePassScreenSnapshot&) override {}
    void RefreshLayout() override;
};

class UIBattlePassEndlessRewardWidget final : public BaseUIBattlePassScrollWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassScreenController& screen, project::Rewards::RewardsIconsProvider& icons,
                   platform::UiSystem& ui);
    // The world height of the rail's end while the widget stands in its place.
    [[nodiscard]] float GetProgressTargetWorldYPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnContent(const BattlePassScreenSnapshot& snapshot) override;
    void RefreshLayout() override;

private:
    platform::Ref<platform::CanvasGroup> _claimableFrameCanvasGroup;
    platform::Ref<platform::Button> _claimButton;
    platform::Ref<platform::Image> _rewardIcon;
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::Text> _description;
    std::string _rewardTitleTermFormat = "BattlePass/Reward/{0}/{1}";
    platform::Ref<platform::RectTransform> _progressTargetRectTransform;
    BattlePassScreenController* _screenController = nullptr;
    project::Rewards::RewardsIconsProvider* _icons = nullptr;
    platform::UiSystem* _ui = nullptr;
    bool _canClaim = false;
    platform::SubscriptionId _clicked = 0;
};

// The format with "{0}" and "{1}" replaced by the two numbers.
[[nodiscard]] std::string FormatPoints(std::string_view format, int first, int second);

}  // namespace brevok::BattlePass
