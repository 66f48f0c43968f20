// One mission card of the daily-operations list and its parts. A card holds one layer per state
// (current, completed, locked); SetState shows the matching layer. Play presses travel from a
// layer's button through the card (with its mission number) to the list. The locked layer never
// touches its play button. Templates: ui/daily/operation_item.
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardsCollectionData.h"
#include "menu/ui_kit/TooltipData.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform
namespace brevok::Gameplays {
struct ObjectiveVisualData;
}
namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipParams;
}  // namespace Dravik::Tooltips
namespace project::Rewards {
class RewardsTooltipsDataProvider;
}
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsRewardGiftBoxesConfig;
}

namespace brevok::App::DailyOperations::UI {

class UICombatObjectiveInfoWidget;

// The state a card is in; the template's layers name theirs by these values.
enum class EOperationItemState { CURRENT = 0, COMPLETED = 1, LOCKED = 2 };

// What a layer of state layerState does while its card is in itemState.
struct OperationLayerLook {
    bool Visible = false;
    bool PlayInteractable = false;

    [[nodiscard]] static OperationLayerLook For(EOperationItemState layerState, EOperationItemState itemState);
};

// The mission number of a layer's title. Fields: missionNumberText, isMissionNumberEnabled.
class UIOperationTitleWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    // The number in decimal; with the number switched off the template's text stays.
    void SetData(int missionNumber);

private:
    platform::Ref<platform::Text> _missionNumberText;
    bool _isMissionNumberEnabled = true;
};

// The gift box of a mission's win rewards and the tooltip that lists them. Fields: iconImage,
// uiTooltipButton, uiTooltipParams.
class UIOperationRewardInfoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const Configs::DailyOperationsRewardGiftBoxesConfig& giftBoxesConfig);
    void Setup(Dravik::Tooltips::TooltipSystem& tooltipSystem,
               const project::Rewards::RewardsTooltipsDataProvider& dataProvider);
    // The mission's opened or closed box and one tooltip entry per reward; a mission without a usable
    // box throws std::logic_error (the box config's message) and changes nothing.
    void SetData(int missionNumber, bool isOpened, const project::Rewards::RewardDataList& rewards);

    [[nodiscard]] const std::vector<Dravik::Tooltips::TooltipData>& TooltipEntries() const { return _tooltipData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTooltip();

    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Button> _uiTooltipButton;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _uiTooltipParams;
    Dravik::Tooltips::TooltipSystem* _tooltipSystem = nullptr;
    const project::Rewards::RewardsTooltipsDataProvider* _rewardsTooltipsDataProvider = nullptr;
    const Configs::DailyOperationsRewardGiftBoxesConfig* _giftBoxesConfig = nullptr;
    std::vector<Dravik::Tooltips::TooltipData> _tooltipData;
    platform::SubscriptionId _tooltipClicked = 0;
};

// One state layer of a card. Fields: container, state (0 current, 1 completed, 2 locked),
// titleWidget, combatObjectiveInfoWidget, rewardInfoWidget, playButton.
class UIOperationInfoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] EOperationItemState State() const { return static_cast<EOperationItemState>(_state); }
    void SetupRewardInfo(Dravik::Tooltips::TooltipSystem& tooltipSystem,
                         const project::Rewards::RewardsTooltipsDataProvider& dataProvider);
    // Title, objective and gift box (opened on the completed layer).
    void SetData(int missionNumber, const Gameplays::ObjectiveVisualData& visualData,
                 const project::Rewards::RewardDataList& rewards);
    // Alpha 1 or 0; interactable and blocking touches only while visible.
    void SetVisible(bool visible);
    // Ignored by the locked layer.
    void SetPlayButtonInteractable(bool interactable);

    // The play button was pressed while interactable.
    platform::Event<> PlayClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _container;
    int _state = 0;
    platform::Ref<UIOperationTitleWidget> _titleWidget;
    platform::Ref<UICombatObjectiveInfoWidget> _combatObjectiveInfoWidget;
    platform::Ref<UIOperationRewardInfoWidget> _rewardInfoWidget;
    platform::Ref<platform::Button> _playButton;
    platform::SubscriptionId _playClicked = 0;
};

// A mission card. Fields: operationImage, operationInfoWidgets.
class UIOperationItem final : public platform::Component {
public:
    using EState = EOperationItemState;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetupRewardInfo(Dravik::Tooltips::TooltipSystem& tooltipSystem,
                         const project::Rewards::RewardsTooltipsDataProvider& dataProvider);
    void SetData(int missionNumber, const Gameplays::ObjectiveVisualData& visualData,
                 const project::Rewards::RewardDataList& rewards);
    void SetState(EState state);

    [[nodiscard]] int MissionNumber() const { return _missionNumber; }
    [[nodiscard]] EState State() const { return _shownState; }
    [[nodiscard]] const std::vector<platform::Ref<UIOperationInfoWidget>>& Layers() const {
        return _operationInfoWidgets;
    }

    // The card's mission number, when an interactable play button was pressed.
    platform::Event<int> PlayClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Image> _operationImage;
    std::vector<platform::Ref<UIOperationInfoWidget>> _operationInfoWidgets;
    int _missionNumber = 0;
    EState _shownState = EState::LOCKED;
    std::vector<platform::SubscriptionId> _layerClicks;
};

}  // namespace brevok::App::DailyOperations::UI
