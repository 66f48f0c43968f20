// The main menu's battle-pass panel (MenuCanvas/MainMenu/battle_pass): shown while the snapshot says
// the pass is available, its widgets drawn from each available snapshot (an unavailable one leaves
// them as they were); a tap opens the battle-pass popup with the placement "icon". Its widgets: the
// badge (UIBattlePassNotificationWidget, shown while something can be claimed) and the progress
// (UIBattlePassMenuProgressWidget: bar, "{0}/{1}" points, the next level or the bonus label),
// which draws the points the quest stars have brought so far while stars are on their way.
// Template fields: Panel showHideCanvasGroup, button, widgets; Notification canvasGroup; Progress
// slider (the fill's RectTransform), pointsLabel, pointsFormat, levelLabel, levelFormat, bonusLabel.
#pragma once

#include <string>
#include <vector>

#include "menu/ui_kit/UIBaseSecondaryButton.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/ui/BaseUIBattlePassWidget.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class RectTransform;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::BattlePass {

class BattlePassPopupService;
class BattlePassProgressProvider;
class BattlePassQuestStarsContext;
class BattlePassScreenController;
class BattlePassStateService;

class UIBattlePassMenuPanel final : public UIKit::UIBaseSecondaryButton {
public:
    static constexpr std::string_view Placement = "icon";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassPopupService& popups, BattlePassScreenController& screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartListening();
    void StopListening();
    void Apply(const BattlePassScreenSnapshot& snapshot);

    platform::Ref<platform::Button> _uiButton;
    std::vector<platform::Ref<BaseUIBattlePassWidget>> _widgets;
    BattlePassPopupService* _battlePassPopupService = nullptr;
    BattlePassScreenController* _screenController = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _listening = false;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _snapshotChanged = 0;
};

class UIBattlePassNotificationWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

class UIBattlePassMenuProgressWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassQuestStarsContext& stars, BattlePassProgressProvider& progress,
                   BattlePassStateService& state);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartListening();
    void StopListening();
    void RedrawFromDisplayedPoints();
    void Draw(int reachedLevel, int maxLevel, const BattlePassProgressSegment& segment);

    platform::Ref<platform::RectTransform> _progressSlider;
    platform::Ref<platform::Text> _pointsLabel;
    std::string _pointsFormat = "{0}/{1}";
    platform::Ref<platform::Text> _levelLabel;
    std::string _levelFormat = "{0}";
    platform::Ref<platform::Text> _bonusLabel;
    BattlePassQuestStarsContext* _questStarsContext = nullptr;
    BattlePassProgressProvider* _progressProvider = nullptr;
    BattlePassStateService* _stateService = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _listening = false;
    platform::SubscriptionId _displayedChanged = 0;
};

}  // namespace brevok::BattlePass
